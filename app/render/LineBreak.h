#pragma once

#include <functional>
#include <string>
#include <vector>

namespace upmerge::render {

// The code point of the UTF-8 text `s` starting at `at`, and the length of its sequence (1 for a
// sequence cut short).
char32_t CodePointAt(const std::string& s, size_t at, size_t& length);

// The width in pixels of a text set on one line.
using MeasureText = std::function<int(const std::string& text)>;

// Breaks a UTF-8 text into lines no wider than `width` pixels where it can: at its line breaks,
// then between words, between any two Chinese or Japanese characters, and inside a word that is
// wider than a line. The lines follow the usual rules of Chinese and Japanese setting: closing
// marks and small kana (。、，．！？）」』〕ー ぁ ッ …) never begin a line, opening brackets
// (（「『 …) never end one; the character before is taken along to the next line instead.
// Blanks at a break are dropped. A width of 0 or less breaks only at line breaks.
std::vector<std::string> BreakLines(const std::string& text, int width, const MeasureText& measure);

// The lines joined again with line breaks, as the text renderers take them.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace upmerge::render
