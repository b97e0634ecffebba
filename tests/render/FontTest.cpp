#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/render/Font.h"

namespace {

using upmerge::render::Font;
using upmerge::render::TextStyle;

std::unique_ptr<Font> Open() {
  std::string error;
  std::unique_ptr<Font> font = Font::OpenDefault(error);
  EXPECT_TRUE(font) << error;
  return font;
}

// A rendered text as its size and its pixels, row by row.
std::vector<uint32_t> Pixels(SDL_Surface* surface) {
  std::vector<uint32_t> out;
  if (!surface) return out;
  out.push_back(static_cast<uint32_t>(surface->w));
  out.push_back(static_cast<uint32_t>(surface->h));
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    std::vector<uint32_t> line(static_cast<size_t>(surface->w));
    std::memcpy(line.data(), row, line.size() * sizeof(uint32_t));
    out.insert(out.end(), line.begin(), line.end());
  }
  SDL_FreeSurface(surface);
  return out;
}

// Labels of a screen set in turn, in more styles than the font keeps faces for and each style
// more than once, look exactly as each set alone by a font that set nothing before.
TEST(FontTest, TextsSetInTurnInManyStylesLookAsEachSetAlone) {
  std::vector<TextStyle> styles;
  for (int size = 14; size <= 74; size += 4) {
    styles.push_back({size, size % 8 == 0, 0, 0, engine::TextAlign::Center});
    styles.push_back({size, true, 2, 400, engine::TextAlign::Left});
  }
  const std::vector<std::string> words{"Claim x2", "No Thanks", "1024", "Great Job!"};
  const std::unique_ptr<Font> shared = Open();
  ASSERT_TRUE(shared);
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < styles.size(); ++i) {
      const std::string& text = words[(i + static_cast<size_t>(round)) % words.size()];
      const std::unique_ptr<Font> alone = Open();
      ASSERT_TRUE(alone);
      const std::vector<uint32_t> expected = Pixels(alone->Render(text, styles[i]));
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(Pixels(shared->Render(text, styles[i])), expected)
          << text << " at " << styles[i].pixelSize << " outline " << styles[i].outline << " round "
          << round;
      EXPECT_EQ(shared->Measure(text, styles[i]), alone->Measure(text, styles[i])) << text;
      // An outline ring is as much larger than its glyphs all round as it is thick.
      TextStyle glyphs = styles[i];
      glyphs.outline = 0;
      const std::vector<uint32_t> plain = Pixels(shared->Render(text, glyphs));
      ASSERT_FALSE(plain.empty());
      const auto grown = static_cast<uint32_t>(2 * styles[i].outline);
      EXPECT_EQ(expected[0], plain[0] + grown) << text << " at " << styles[i].pixelSize;
      EXPECT_EQ(expected[1], plain[1] + grown) << text << " at " << styles[i].pixelSize;
    }
  }
}

// A text's width, measured or written, is the width of what Write gives, in every style: labels
// fit their texts by it and then write them only once.
TEST(FontTest, AWidthIsTheWidthOfTheWrittenText) {
  const std::unique_ptr<Font> font = Open();
  ASSERT_TRUE(font);
  const std::vector<std::string> texts{"x1.5", "COMBO", "1024", "Claim x2", "No Thanks\nOK", "W"};
  const std::vector<TextStyle> styles{
      {1, true, 0, 0, engine::TextAlign::Center},  {13, false, 0, 0, engine::TextAlign::Center},
      {57, true, 0, 0, engine::TextAlign::Center}, {180, true, 0, 0, engine::TextAlign::Center},
      {40, true, 3, 0, engine::TextAlign::Center}, {30, false, 0, 90, engine::TextAlign::Left}};
  for (const TextStyle& style : styles) {
    for (const std::string& text : texts) {
      EXPECT_EQ(font->Width(text, style), font->Write(text, style).width)
          << text << " at " << style.pixelSize << " outline " << style.outline << " wrap "
          << style.wrapWidth;
    }
  }
  EXPECT_EQ(font->Width("", styles[1]), 0);
}

// A font that cannot be read, or read but not opened as a font, gives no font and says which.
TEST(FontTest, AFileThatIsNoFontOpensNone) {
  const std::string notAFont = testing::TempDir() + "not-a-font.ttf";
  FILE* file = std::fopen(notAFont.c_str(), "wb");
  ASSERT_TRUE(file);
  std::fputs("no glyphs here", file);
  std::fclose(file);
  for (const std::string& path : {notAFont, testing::TempDir() + "missing.ttf"}) {
    std::string error;
    EXPECT_EQ(Font::Open(path, error), nullptr) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

// Glyphs loaded ahead a few at a time, in a face shared with other texts, give a text set exactly
// as a font that loaded nothing before sets it: plain, outlined, wrapped, on several lines, in
// Chinese with characters repeated.
TEST(FontTest, ATextWhoseGlyphsAreLoadedAFewACallIsSetAsOneSetAtOnce) {
  const std::unique_ptr<Font> font = Open();
  ASSERT_TRUE(font);
  const std::vector<std::pair<std::string, TextStyle>> cases{
      {"Your progress can't be saved right now.", {24, false, 0, 300, engine::TextAlign::Center}},
      {"Your progress can't be saved right now.", {24, false, 2, 300, engine::TextAlign::Center}},
      {"No room left!\nUse an item?", {36, true, 0, 0, engine::TextAlign::Left}},
      {"你的进度暂时无法保存，进度会保存。", {30, false, 3, 200, engine::TextAlign::Center}}};
  for (const auto& [text, style] : cases) {
    int calls = 1;
    while (!font->Ready(text, style, 0) && calls < 200) ++calls;
    EXPECT_GT(calls, 5) << text;  // a glyph a call when there is no time
    EXPECT_TRUE(font->Ready(text, style, 0)) << text;
    const std::unique_ptr<Font> fresh = Open();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Pixels(font->Render(text, style)), Pixels(fresh->Render(text, style)))
        << text << " outline " << style.outline;
  }
}

}  // namespace
