#include "app/render/LineBreak.h"

#include <cstddef>
#include <cstdint>

namespace upmerge::render {

char32_t CodePointAt(const std::string& s, size_t at, size_t& length) {
  const auto lead = static_cast<unsigned char>(s[at]);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length > s.size()) length = 1;
  char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i)
    cp = (cp << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
  return cp;
}

namespace {

// Chinese and Japanese characters and marks: a line may break before or after each of them.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}

bool In(char32_t c, const std::u32string& set) {
  return set.find(c) != std::u32string::npos;
}

// What may not begin a line: closing brackets and marks, small kana, the prolonged sound mark.
bool NoStart(char32_t c) {
  static const std::u32string kSet =
      U"、。，．！？：；）」』】〕〉》〙〗］｝〟’”・…‥ー〜ゝゞヽヾ々"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      U"!),.:;?]}";
  return In(c, kSet);
}

// What may not end a line: opening brackets.
bool NoEnd(char32_t c) {
  static const std::u32string kSet = U"（「『【〔〈《〘〖［｛〝‘“([{";
  return In(c, kSet);
}

bool IsHiragana(char32_t c) {
  return c >= 0x3041 && c <= 0x309F;
}

bool IsKatakana(char32_t c) {
  return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool IsKanji(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'々';
}

// Hiragana that end a Japanese phrase when a word in kanji, katakana or Latin letters follows:
// the particles and the endings of verbs and adjectives.
bool EndsPhrase(char32_t c) {
  static const std::u32string kSet = U"をにがはでとものへやてらいるたすばうずねよ";
  return In(c, kSet);
}

// Whether a Japanese line may break between `before` and `c` (`earlier` comes before `before`):
// after punctuation, before an opening bracket, after a particle or an ending ahead of a new
// word, after "から", and where kanji and katakana meet. Never inside a word written in one
// script, nor inside the kana that follow a kanji.
bool PhraseBreak(char32_t earlier, char32_t before, char32_t c) {
  if (NoStart(c) || NoEnd(before)) return false;
  if (NoStart(before) && !IsHiragana(before) && !IsKatakana(before)) return true;
  if (NoEnd(c)) return true;
  if (IsHiragana(before)) {
    if (!IsHiragana(c)) return EndsPhrase(before);
    return earlier == U'か' && before == U'ら';
  }
  return (IsKanji(before) && IsKatakana(c)) || (IsKatakana(before) && IsKanji(c));
}

bool HasAny(const std::string& text, bool (*is)(char32_t)) {
  for (size_t at = 0, length = 0; at < text.size(); at += length) {
    if (is(CodePointAt(text, at, length))) return true;
  }
  return false;
}

bool HasKana(const std::string& text) {
  return HasAny(text, [](char32_t c) { return IsHiragana(c) || IsKatakana(c); });
}

bool HasWide(const std::string& text) {
  return HasAny(text, IsWide);
}

// A piece that a line break may not split (but an overlong one): a wide character, a Japanese
// phrase, a word, or a run of blanks.
struct Unit {
  std::string text;
  char32_t first = 0;
  char32_t last = 0;
  bool blank = false;
  int characters = 1;
};

// The pieces of a paragraph. In Japanese text, wide characters join into phrases; elsewhere a
// wide character stands alone (Chinese lines break between any two characters). Blanks and the
// other characters join their own kind.
std::vector<Unit> Units(const std::string& paragraph, bool phrases) {
  std::vector<Unit> units;
  char32_t earlier = 0;
  char32_t before = 0;
  for (size_t at = 0, length = 0; at < paragraph.size(); at += length) {
    const char32_t c = CodePointAt(paragraph, at, length);
    const bool blank = IsBlank(c);
    bool joins = !units.empty() && units.back().blank == blank;
    if (joins && (IsWide(c) || IsWide(before))) {
      joins = phrases && IsWide(c) && IsWide(before) && !PhraseBreak(earlier, before, c);
    }
    if (!joins) units.push_back({"", c, c, blank, 0});
    units.back().text += paragraph.substr(at, length);
    units.back().last = c;
    ++units.back().characters;
    earlier = before;
    before = c;
  }
  return units;
}

// The single characters of a piece, each a piece of its own.
std::vector<Unit> Characters(const Unit& unit) {
  std::vector<Unit> characters;
  for (size_t at = 0; at < unit.text.size();) {
    size_t length = 0;
    const char32_t c = CodePointAt(unit.text, at, length);
    characters.push_back({unit.text.substr(at, length), c, c, unit.blank});
    at += length;
  }
  return characters;
}

// Builds the lines of one paragraph.
class Setter {
 public:
  Setter(int width, const MeasureText& measure) : width_(width), measure_(measure) {}

  void Add(const Unit& unit) {
    if (line_.empty() && unit.blank) return;
    if (Fits(line_, unit)) {
      line_.push_back(unit);
      return;
    }
    // A phrase longer than a line breaks between its characters, by the usual rules.
    if (IsWide(unit.first) && unit.characters > 1 && !Fits({}, unit)) {
      for (const Unit& character : Characters(unit)) Add(character);
      return;
    }
    if (line_.empty()) return SplitWord(unit);
    std::vector<Unit> carried = Carry(unit);
    Flush();
    line_ = std::move(carried);
    if (unit.blank) return;
    if (line_.empty() && !Fits(line_, unit)) return SplitWord(unit);
    line_.push_back(unit);
  }
  std::vector<std::string> Finish() {
    Flush();
    if (lines_.empty()) lines_.emplace_back();
    return std::move(lines_);
  }

 private:
  static std::string Text(const std::vector<Unit>& units) {
    size_t end = units.size();
    while (end > 0 && units[end - 1].blank) --end;
    std::string out;
    for (size_t i = 0; i < end; ++i) out += units[i].text;
    return out;
  }
  bool Fits(std::vector<Unit> units, const Unit& next) const {
    units.push_back(next);
    return measure_(Text(units)) <= width_;
  }
  // What leaves the line with a break before `next`: the last character when `next` may not begin
  // a line, and any opening bracket that would end it; none of it if that would empty the line.
  std::vector<Unit> Carry(const Unit& next) {
    size_t keep = line_.size();
    while (keep > 0 && line_[keep - 1].blank) --keep;
    if (keep > 1 && !next.blank && NoStart(next.first)) --keep;
    while (keep > 1 && NoEnd(line_[keep - 1].last)) --keep;
    if (keep == 0) return {};
    std::vector<Unit> carried(line_.begin() + static_cast<std::ptrdiff_t>(keep), line_.end());
    line_.resize(keep);
    while (!carried.empty() && carried.back().blank) carried.pop_back();
    return carried;
  }
  // A word wider than a line, broken between its characters.
  void SplitWord(const Unit& unit) {
    std::string piece;
    for (size_t at = 0; at < unit.text.size();) {
      size_t length = 0;
      CodePointAt(unit.text, at, length);
      const std::string ch = unit.text.substr(at, length);
      if (!piece.empty() && measure_(piece + ch) > width_) {
        lines_.push_back(piece);
        piece.clear();
      }
      piece += ch;
      at += length;
    }
    line_ = {{piece, unit.first, unit.last, false}};
  }
  void Flush() {
    if (!line_.empty()) lines_.push_back(Text(line_));
    line_.clear();
  }

  int width_;
  const MeasureText& measure_;
  std::vector<Unit> line_;
  std::vector<std::string> lines_;
};

std::vector<std::string> SetParagraph(const std::vector<Unit>& units, int width,
                                      const MeasureText& measure) {
  Setter setter(width, measure);
  for (const Unit& unit : units) setter.Add(unit);
  return setter.Finish();
}

int CharacterCount(const std::string& text) {
  int count = 0;
  for (size_t at = 0, length = 0; at < text.size(); at += length, ++count) {
    CodePointAt(text, at, length);
  }
  return count;
}

// The lines of a paragraph wider than `width`. In Chinese and Japanese, a last line of one or
// two characters takes more along from the lines before: they are set narrower, down to half
// the width, as long as that needs no more lines, and the longest last line wins.
std::vector<std::string> BreakParagraph(const std::string& paragraph, int width,
                                        const MeasureText& measure) {
  const std::vector<Unit> units = Units(paragraph, HasKana(paragraph));
  std::vector<std::string> lines = SetParagraph(units, width, measure);
  if (!HasWide(paragraph) || lines.size() < 2) return lines;
  constexpr int kSteps = 12;
  constexpr int kShortLine = 2;
  int last = CharacterCount(lines.back());
  for (int step = 1; step <= kSteps && last <= kShortLine; ++step) {
    std::vector<std::string> narrower =
        SetParagraph(units, width - width * step / (2 * kSteps), measure);
    if (narrower.size() > lines.size()) break;
    if (const int count = CharacterCount(narrower.back()); count > last) {
      last = count;
      lines = std::move(narrower);
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, int width,
                                    const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string paragraph = text.substr(start, end - start);
    if (width <= 0 || measure(paragraph) <= width) {
      lines.push_back(paragraph);
    } else {
      for (std::string& line : BreakParagraph(paragraph, width, measure)) {
        lines.push_back(std::move(line));
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

}  // namespace upmerge::render
