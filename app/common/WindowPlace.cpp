/*
 * Keeps the window's position and size in a small JSON file and fits a loaded place to the
 * displays present now. Loading gives none for a missing, malformed or out-of-range file. A loaded
 * place may belong to a display that is gone, so Settle bounds its size and marks it centred when
 * it cannot be reached.
 */
#include "app/common/WindowPlace.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace upmerge::app {
namespace {

constexpr const char* kFile = "window.json";
constexpr int kLargest = 16384;
constexpr int kGrip = 48;  // of the top edge that must lie on a display, to drag the window by

std::filesystem::path FileIn(const std::string& dataDir) {
  return std::filesystem::path(dataDir) / kFile;
}

std::optional<int> IntAt(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  // A number written with a fraction, such as 12.0, is refused as well.
  if (it == j.end() || !it->is_number_integer()) return std::nullopt;
  const auto v = it->get<int64_t>();
  // Checked before narrowing to int; the bound also keeps the additions in Reachable far from
  // overflow.
  if (v < -kLargest || v > kLargest) return std::nullopt;
  return static_cast<int>(v);
}

// Whether enough of the window's top edge lies on a display to drag the window by.
bool Reachable(const WindowPlace& p, const DisplayArea& d) {
  // The width shared by window and display, negative when they are apart. A 450-wide window at x
  // -400 shows 50 pixels on a display starting at 0 and passes; at -410 it shows 40 and fails.
  const int shown = std::min(p.x + p.width, d.x + d.width) - std::max(p.x, d.x);
  // A window narrower than the grip needs its full width on the display. The top edge must lie on
  // it too, with the bottom row's successor excluded.
  return shown >= std::min(kGrip, p.width) && p.y >= d.y && p.y < d.y + d.height;
}

}  // namespace

std::optional<WindowPlace> LoadWindowPlace(const std::string& dataDir) {
  std::ifstream in(FileIn(dataDir));
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // The false turns exceptions off: malformed text gives a discarded value, which the object test
  // rejects.
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto x = IntAt(j, "x"), y = IntAt(j, "y");
  const auto w = IntAt(j, "width"), h = IntAt(j, "height");
  if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
  const auto maximized = j.find("maximized");
  // The flag is optional: absent or not a boolean, it reads as false and the rest still counts.
  return WindowPlace{*x, *y, *w, *h,
                     maximized != j.end() && maximized->is_boolean() && maximized->get<bool>()};
}

bool SaveWindowPlace(const std::string& dataDir, const WindowPlace& place, std::string& error) {
  const nlohmann::json j = {{"x", place.x},
                            {"y", place.y},
                            {"width", place.width},
                            {"height", place.height},
                            {"maximized", place.maximized}};
  const std::filesystem::path file = FileIn(dataDir);
  std::ofstream out(file, std::ios::trunc);
  out << j.dump() << '\n';
  // Closing flushes the buffer, so the test after it covers opening, writing and flushing
  // together.
  out.close();
  if (!out) {
    error = "cannot keep the window's place in " + file.string();
    return false;
  }
  return true;
}

WindowPlace Settle(WindowPlace place, const std::vector<DisplayArea>& displays, int leastWidth,
                   int leastHeight) {
  int widest = kLargest, tallest = kLargest;
  if (!displays.empty()) {
    widest = tallest = 0;
    // The two limits may come from different displays: 1920x1080 beside 1080x1920 allows 1920 by
    // 1920.
    for (const DisplayArea& d : displays) {
      widest = std::max(widest, d.width);
      tallest = std::max(tallest, d.height);
    }
  }
  // std::clamp needs its upper bound no lower than its lower one, hence the max: a least width of
  // 300 on a display 240 wide gives 300.
  place.width = std::clamp(place.width, leastWidth, std::max(leastWidth, widest));
  place.height = std::clamp(place.height, leastHeight, std::max(leastHeight, tallest));
  // Uses the sizes just clamped, so it must follow them. With no displays none_of is true and the
  // window is centred; a place already marked centred stays so.
  place.centred =
      place.centred || std::none_of(displays.begin(), displays.end(),
                                    [&](const DisplayArea& d) { return Reachable(place, d); });
  return place;
}

}  // namespace upmerge::app
