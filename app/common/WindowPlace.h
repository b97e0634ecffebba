#pragma once

#include <optional>
#include <string>
#include <vector>

namespace upmerge::app {

// Where the window was and how large, in desktop coordinates, kept across starts in the data
// folder. The size is that of the window when not maximised.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool maximized = false;
  bool centred = false;  // no position to keep: the window opens centred
  bool operator==(const WindowPlace&) const = default;
};

// The place saved in `dataDir`; none when there is none, or what is there is not one.
std::optional<WindowPlace> LoadWindowPlace(const std::string& dataDir);
// Writes the place; false with `error` set when it cannot be written.
bool SaveWindowPlace(const std::string& dataDir, const WindowPlace& place, std::string& error);

// A display's usable area in desktop coordinates.
struct DisplayArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A place as the window can take it on the displays there are now: at least the least size, at
// most a display's; centred instead when its top edge, where the window is dragged, would lie on
// no display (one since unplugged, or a smaller desktop). A centred place stays centred.
WindowPlace Settle(WindowPlace place, const std::vector<DisplayArea>& displays, int leastWidth,
                   int leastHeight);

}  // namespace upmerge::app
