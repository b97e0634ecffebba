#pragma once

namespace upmerge::app {

// Whether the desktop's settings portal says that the user prefers a dark colour scheme
// (org.freedesktop.appearance color-scheme 1). False without a session bus or a portal, or when
// the portal does not answer within a tenth of a second: the start never waits longer.
bool DesktopPrefersDark();

}  // namespace upmerge::app
