/*
 * Script commands for taps, keys, scene changes and quitting. Each acts on the session's world or
 * flags, and a name that does not fit becomes a ScriptError.
 */
#include "app/common/GameKeys.h"
#include "app/headless/Commands.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"
#include "app/headless/Targets.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"

namespace upmerge::app {

void Tap(Session& session, const ScriptLine& line) {
  TapCentreOf(session.world(), FindActiveByPath(session.world(), line.Arg(0)));
}

void TapAt(Session& session, const ScriptLine& line) {
  const char* what = "a canvas coordinate";
  // A tap by coordinates puts the keyboard's focus ring away first.
  engine::ui::KeyFocus::Of(session.world()).Hide();
  engine::ui::Tap(session.world(), {ParseFloat(line.Arg(0), what), ParseFloat(line.Arg(1), what)});
}

void Load(Session& session, const ScriptLine& line) {
  if (!session.world().LoadScene(line.Arg(0))) throw ScriptError("unknown scene: " + line.Arg(0));
}

void Key(Session& session, const ScriptLine& line) {
  if (!IsGameKey(line.Arg(0))) throw ScriptError("unknown key: " + line.Arg(0));
  PressGameKey(session.world(), line.Arg(0), MenuEscape::AsksToQuit);
}

void Quit(Session& session, const ScriptLine& /*line*/) {
  // Only sets a flag; the driver's loop asks whether the session has ended before it reads another
  // line.
  session.quit = true;
}

}  // namespace upmerge::app
