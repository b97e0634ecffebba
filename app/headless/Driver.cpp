/*
 * Plays a script against a game host without a window. RunHeadless checks the first scene, starts
 * the host, runs the lines and stops the host, turning each outcome into an exit status.
 */
#include "app/headless/Driver.h"

#include <string>

#include "app/common/GameHost.h"
#include "app/headless/CommandTable.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"
#include "app/store/SqlitePrefs.h"

namespace upmerge::app {
namespace {

// Runs the script to its end or its first bad line; returns the exit status.
int RunLines(Session& session, std::istream& script, std::ostream& err) {
  std::string text;
  // The number grows for blank and comment lines too, so it matches the line in the script.
  for (int number = 1; !session.Ended() && std::getline(script, text); ++number) {
    try {
      RunScriptLine(session, ScriptLine(text));
    } catch (const ScriptError& e) {
      // Called before returning, so that stopping the host does not save what follows the bad
      // line.
      session.host.DiscardLaterWrites();
      err << "line " << number << ": " << e.what() << '\n' << std::flush;
      return 2;
    }
  }
  return 0;
}

}  // namespace

int RunHeadless(const Options& options, std::istream& script, std::ostream& out, std::ostream& err,
                Screenshotter* shots) {
  if (!IsSceneName(options.scene)) {
    err << "upmerge: unknown scene: " << options.scene << '\n';
    return 2;
  }
  GameHost host(options, {.openStore = SavesIn(options.dataDir)});
  engine::LogRecorder logLines(host.log());
  std::string error;
  if (!host.Start(error)) {
    err << "upmerge: " << error << '\n';
    return 1;
  }
  Session session{host, logLines, out, shots};
  const int status = RunLines(session, script, err);
  // Stop runs even after a bad line, but its failure only replaces a status of 0; a script error
  // keeps its 2.
  if (!host.Stop() && status == 0) {
    err << "upmerge: the last moves could not be saved: " << host.prefs().CommitError().value_or("")
        << '\n';
    return 1;
  }
  return status;
}

}  // namespace upmerge::app
