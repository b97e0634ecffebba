#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace upmerge::app {

class ScriptLine;
struct Session;

// One script command: its name, how it is written, how many arguments it takes, and what it
// does. A handler reports a line that cannot apply by throwing ScriptError.
struct Command {
  const char* name;
  const char* usage;
  size_t minArgs;
  size_t maxArgs;
  void (*run)(Session&, const ScriptLine&);
};

// The command of that name, or null.
const Command* FindCommand(const std::string& name);
// The names of every command, in the table's order (for the documents' test).
std::vector<std::string> CommandNames();

// Runs one script line (blank and comment lines do nothing). Throws ScriptError.
void RunScriptLine(Session& session, const ScriptLine& line);

}  // namespace upmerge::app
