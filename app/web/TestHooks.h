#pragma once

namespace upmerge::web {

class PageGame;

// Serves the page's test hooks (hooks.js) from `game`: the state dump of the headless driver,
// a tap on a named object, and the frame measurements.
void ServeTestHooks(PageGame& game);

}  // namespace upmerge::web
