#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace upmerge::app {

// A script line that is malformed or cannot apply; the driver reports it with its line number
// and ends the run.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One command line of a script, split into blank-separated words.
class ScriptLine {
 public:
  explicit ScriptLine(const std::string& text);

  // Blank, or a comment.
  bool Ignored() const { return words_.empty() || words_[0][0] == '#'; }
  const std::string& Command() const { return words_.at(0); }
  // The arguments: the words after the command.
  size_t ArgCount() const { return words_.size() - 1; }
  const std::string& Arg(size_t index) const { return words_.at(index + 1); }
  // The text from the argument `index` to the end of the line, blanks inside kept; "" when the
  // line has fewer arguments.
  std::string TextFrom(size_t index) const;

 private:
  std::string text_;
  std::vector<std::string> words_;
  std::vector<size_t> starts_;  // where each word begins in text_
};

// Argument readers: the whole word must be the value, else a ScriptError naming `what`.
int32_t ParseInt(const std::string& word, const char* what);
float ParseFloat(const std::string& word, const char* what);
// A number of seconds from 0 to 1e9.
double ParseSeconds(const std::string& word);

}  // namespace upmerge::app
