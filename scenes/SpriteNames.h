#pragma once

#include <string>

// The names of the sprites that the screens use. The frontends draw each of them procedurally;
// a name they do not know is drawn as a plain rounded panel.
namespace sprites {

inline constexpr const char* kBackground = "background";
inline constexpr const char* kPanel = "panel";             // dialog frame
inline constexpr const char* kPanelInset = "panel/inset";  // darker area inside a panel
inline constexpr const char* kBoard = "board";             // the board's backing
inline constexpr const char* kRoad = "road";               // one road's lane
inline constexpr const char* kRoadHighlight = "road/highlight";
inline constexpr const char* kRoadHint = "road/hint";  // a rail of the best-road hint
inline constexpr const char* kDim = "dim";  // full-screen darkening behind dialogs, dim covers
inline constexpr const char* kButtonGreen = "button/green";
inline constexpr const char* kButtonBlue = "button/blue";
inline constexpr const char* kButtonOrange = "button/orange";
inline constexpr const char* kButtonRed = "button/red";
inline constexpr const char* kButtonGrey = "button/grey";
inline constexpr const char* kButtonRound = "button/round";
inline constexpr const char* kIconDiamond = "icon/diamond";
inline constexpr const char* kIconHammer = "icon/hammer";
inline constexpr const char* kIconChange = "icon/change";
inline constexpr const char* kIconCrown = "icon/crown";
inline constexpr const char* kIconGear = "icon/gear";
inline constexpr const char* kIconSound = "icon/sound";
inline constexpr const char* kIconVibration = "icon/vibration";
inline constexpr const char* kIconBack = "icon/back";
inline constexpr const char* kIconRestart = "icon/restart";
inline constexpr const char* kIconPlus = "icon/plus";
inline constexpr const char* kIconCalendar = "icon/calendar";
inline constexpr const char* kIconQuest = "icon/quest";
inline constexpr const char* kIconVideo = "icon/video";  // "watch an advert"
inline constexpr const char* kIconCheck = "icon/check";
inline constexpr const char* kIconArrow = "icon/arrow";  // pointer of the multiplier scale
inline constexpr const char* kIconStar = "icon/star";
inline constexpr const char* kIconMoon = "icon/moon";        // the theme
inline constexpr const char* kIconPalette = "icon/palette";  // the block colours
inline constexpr const char* kIconMotion = "icon/motion";    // the amount of motion
inline constexpr const char* kIconRoad = "icon/road";        // the best-road hint
inline constexpr const char* kIconRecords = "icon/records";  // a bar chart
inline constexpr const char* kIconUndo = "icon/undo";        // the undo item
inline constexpr const char* kGlow = "glow";                 // soft highlight behind a selection
inline constexpr const char* kGlowWarm = "glow/warm";        // the golden light behind a reward
inline constexpr const char* kRays = "rays";                 // beams of light behind a reward
inline constexpr const char* kSelectFrame = "frame/select";
inline constexpr const char* kSwitchOn = "switch/on";
inline constexpr const char* kSwitchOff = "switch/off";
inline constexpr const char* kProgressBack = "progress/back";
inline constexpr const char* kProgressFill = "progress/fill";
inline constexpr const char* kMultiplierScale = "scale/multiplier";  // the 1-5x zones
inline constexpr const char* kChartBar = "chart/bar";                // a bar of the records' charts
inline constexpr const char* kChartBarBest = "chart/bar/best";

// Block faces: "block/<k>" is the face of the value 2^(k+1); frontends give every k up to at
// least 40 its own look, then repeat a scheme.
inline constexpr int kBlockFaceCount = 40;
inline std::string BlockFace(int k) {
  return "block/" + std::to_string(k);
}
// The wordmark's letter tiles: "wordmark/<i>" looks as the block face i in the standard colours.
inline constexpr int kWordmarkTiles = 7;
inline std::string WordmarkTile(int i) {
  return "wordmark/" + std::to_string(i);
}
// Frame sequences: "<name>/<i>".
inline std::string HammerHitFrame(int i) {
  return "fx/hammer/" + std::to_string(i);
}
inline std::string StarFrame(int i) {
  return "fx/star/" + std::to_string(i);
}
inline constexpr int kHammerHitFrames = 8;
inline constexpr int kStarFrames = 8;
// Digit pictures of the combo banner.
inline std::string ComboDigit(int d) {
  return "combo/digit/" + std::to_string(d);
}
inline constexpr const char* kComboCaption = "combo/caption";

}  // namespace sprites
