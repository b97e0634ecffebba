/*
 * Maps each command word of a script to its handler, usage text and argument limits. RunScriptLine
 * looks up the word, tests the argument count and calls the handler, so handlers can read their
 * required arguments without counting them first.
 */
#include "app/headless/CommandTable.h"

#include <limits>

#include "app/headless/Commands.h"
#include "app/headless/ScriptLine.h"

namespace upmerge::app {
namespace {

// Stands for no upper limit: pref takes a different number of words for each of its own commands
// and counts them itself.
constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();

// Every command of the driver. A new command is one more entry.
constexpr Command kCommands[] = {
    {"wait", "wait SECONDS", 1, 1, Wait},
    {"frames", "frames N", 1, 1, Frames},
    {"tap", "tap PATH", 1, 1, Tap},
    {"tapat", "tapat X Y", 2, 2, TapAt},
    {"tapcell", "tapcell ROAD ROW", 2, 2, TapCell},
    {"load", "load SCENE", 1, 1, Load},
    {"key", "key NAME", 1, 1, Key},
    {"pref", "pref set|del|board|dump ...", 1, kAnyCount, Pref},
    {"advance-clock", "advance-clock SECONDS", 1, 1, AdvanceClock},
    {"background", "background", 0, 0, Background},
    {"foreground", "foreground", 0, 0, Foreground},
    {"network", "network none|carrier|lan", 1, 1, Network},
    {"reward", "reward ok|fail", 1, 1, Reward},
    {"dump", "dump", 0, 0, Dump},
    {"tree", "tree [rects]", 0, 1, Tree},
    {"screenshot", "screenshot FILE", 1, 1, Screenshot},
    {"render", "render N", 1, 1, Render},
    {"quit", "quit", 0, 0, Quit},
};

}  // namespace

const Command* FindCommand(const std::string& name) {
  for (const Command& command : kCommands) {
    // Points into the constant table, so the pointer stays valid for the whole run and the caller
    // owns nothing.
    if (name == command.name) return &command;
  }
  return nullptr;
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const Command& command : kCommands) names.emplace_back(command.name);
  return names;
}

void RunScriptLine(Session& session, const ScriptLine& line) {
  // Must come before the lookup, or a blank or comment line would end as an unknown command.
  if (line.Ignored()) return;
  const Command* command = FindCommand(line.Command());
  if (!command) throw ScriptError("unknown command: " + line.Command());
  if (line.ArgCount() < command->minArgs || line.ArgCount() > command->maxArgs) {
    throw ScriptError(std::string("usage: ") + command->usage);
  }
  command->run(session, line);
}

}  // namespace upmerge::app
