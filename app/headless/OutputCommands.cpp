/*
 * Handlers that print the state dump or the object tree to the session's output, or have its
 * Screenshotter write an image.
 */
#include "app/headless/Commands.h"
#include "app/headless/JsonLine.h"
#include "app/headless/SceneTree.h"
#include "app/headless/Screenshot.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"
#include "app/headless/StateDump.h"

namespace upmerge::app {

void Dump(Session& session, const ScriptLine& /*line*/) {
  session.PrintLine(JsonLine(StateDump(session.world(), session.logLines)));
}

void Tree(Session& session, const ScriptLine& line) {
  // The command table already limits the line to one argument, so only the word itself is left to
  // check.
  if (line.ArgCount() == 1 && line.Arg(0) != "rects") throw ScriptError("usage: tree [rects]");
  // A null window makes SceneTreeLines leave out the pixel boxes.
  const render::WindowView* window = line.ArgCount() == 1 ? &session.host.window() : nullptr;
  for (const std::string& text : SceneTreeLines(session.world(), window)) {
    session.out << text << '\n';
  }
  session.out.flush();
}

void Screenshot(Session& session, const ScriptLine& line) {
  // A session may have no Screenshotter, so the pointer is tested before use.
  if (!session.shots) throw ScriptError("screenshot: not available yet");
  std::string error;
  if (!session.shots->Write(session.world(), session.host.window(), line.Arg(0), error)) {
    throw ScriptError("screenshot: " + error);
  }
}

}  // namespace upmerge::app
