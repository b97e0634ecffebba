#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/DriverHarness.h"
#include "app/StoreTempDir.h"
#include "app/headless/CommandLine.h"
#include "app/headless/CommandTable.h"

// The manual (packaging/upmerge.6) and docs/headless.md name every option of the program and
// every headless command: an option or a command added without its documentation fails here.
namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || c == '-';
}

// The manual's text with groff's escaped hyphens as plain ones.
std::string ManualText() {
  std::string text = store_test::ReadBytes(SourceDir() / "packaging/upmerge.6");
  for (size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
    text.erase(at, 1);
  }
  return text;
}

// The part of `text` from the line `heading` to the next line starting with `next`.
std::string Section(const std::string& text, const std::string& heading, const std::string& next) {
  const size_t start = text.find(heading);
  if (start == std::string::npos) return "";
  const size_t end = text.find(next, start + heading.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::set<std::string> HelpOptions() {
  upmerge::app::Options options;
  std::ostringstream out;
  std::ostringstream err;
  const char* argv[] = {"upmerge", "--help"};
  upmerge::app::ParseCommandLine(2, argv, options, out, err);
  std::set<std::string> found;
  const std::string help = out.str();
  for (size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
    size_t end = at + 2;
    while (end < help.size() && IsNameChar(help[end])) ++end;
    if (end > at + 2) found.insert(help.substr(at, end - at));
  }
  return found;
}

// Whether `word` stands in `text` on its own: not inside a longer name.
bool HasWord(const std::string& text, const std::string& word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !IsNameChar(text[at - 1])) && (end == text.size() || !IsNameChar(text[end]))) {
      return true;
    }
  }
  return false;
}

TEST(Documents, NameEveryOptionOfTheProgram) {
  const std::set<std::string> options = HelpOptions();
  ASSERT_GT(options.size(), 10u);
  const std::string manual = Section(ManualText(), ".SH OPTIONS", ".SH ");
  const std::string guide = store_test::ReadBytes(SourceDir() / "docs/headless.md");
  for (const std::string& option : options) {
    EXPECT_TRUE(HasWord(manual, option)) << option << " is not in the manual's OPTIONS";
    EXPECT_TRUE(HasWord(guide, option)) << option << " is not in docs/headless.md";
  }
}

TEST(Documents, NameEveryHeadlessCommand) {
  const std::string manual = Section(ManualText(), ".SH HEADLESS COMMANDS", ".SH ");
  const std::string guide =
      Section(store_test::ReadBytes(SourceDir() / "docs/headless.md"), "## Commands", "\n## ");
  for (const std::string& command : upmerge::app::CommandNames()) {
    EXPECT_TRUE(HasWord(manual, command)) << command << " is not in the manual's commands";
    const bool inGuide = guide.find("`" + command + " ") != std::string::npos ||
                         guide.find("`" + command + "`") != std::string::npos;
    EXPECT_TRUE(inGuide) << command << " is not in the command table of docs/headless.md";
  }
}

// The README's headless example does what it says: a block goes up road 2.
TEST(Documents, TheReadmeExampleSendsABlock) {
  const std::string example = Section(store_test::ReadBytes(SourceDir() / "README.md"),
                                      "--scene GameScene --seed 1 <<'END'\n", "    END\n");
  ASSERT_FALSE(example.empty());
  std::istringstream lines(example.substr(example.find('\n') + 1));
  std::string script;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("screenshot") == std::string::npos) script += line + "\n";
  }
  upmerge::app::Options options = driver_test::TestOptions();
  options.scene = "GameScene";
  const auto run = driver_test::RunScript(script, options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.LastJson()["board"][2].size(), 1u) << script;
}

}  // namespace
