#include "app/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "app/render/FontFile.h"
#include "app/render/LineBreak.h"

namespace upmerge::render {
namespace {

// The faces kept open, each set to a style: more than a screen's labels use at once.
constexpr size_t kMostFaces = 24;

int WrappedAlign(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case engine::TextAlign::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// The alpha channel of a rendered text surface.
TextMask AlphaMask(SDL_Surface* surface) {
  // RGBA32 fixes the byte order in memory on either endianness, so alpha is byte 3 of each pixel
  // below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  TextMask mask{
      rgba->w, rgba->h,
      std::vector<unsigned char>(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h))};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond 4 * w bytes; the mask has no
    // padding.
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      mask.coverage[static_cast<size_t>(y * rgba->w + x)] = row[4 * x + 3];
    }
  }
  SDL_FreeSurface(rgba);
  return mask;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  size_t size = 0;
  void* file = SDL_LoadFile(path.c_str(), &size);
  if (!file) {
    error = "cannot read the font " + path + ": " + SDL_GetError();
    TTF_Quit();
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font(file, size));
  font->shared_.font = font->OpenFace(32);
  if (!font->shared_.font) {
    error = "cannot open the font " + path + ": " + TTF_GetError();
    return nullptr;  // the font frees its bytes and ends the font renderer
  }
  return font;
}

std::unique_ptr<Font> Font::OpenDefault(std::string& error) {
  const auto path = FindFontFile(FontSearchDirs());
  if (!path) {
    error = MissingFontMessage();
    return nullptr;
  }
  return Open(*path, error);
}

Font::~Font() {
  for (const Face& face : faces_) TTF_CloseFont(face.font);
  if (shared_.font) TTF_CloseFont(shared_.font);
  SDL_free(file_);
  TTF_Quit();
}

TTF_Font* Font::OpenFace(int size) const {
  SDL_RWops* bytes = SDL_RWFromConstMem(file_, static_cast<int>(fileSize_));
  return bytes ? TTF_OpenFontIndexRW(bytes, 1, size, 0) : nullptr;
}

void Font::SetStyle(TTF_Font* font, const Face& face) {
  TTF_SetFontSize(font, face.size);
  TTF_SetFontStyle(font, face.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(font, face.outline);
}

Font::Face& Font::FaceFor(const TextStyle& style, int outline) {
  Face wanted{
      std::clamp(style.pixelSize, 1, 1024), style.bold, std::max(outline, 0), nullptr, ++uses_, {}};
  const auto same = [&](const Face& face) {
    return face.size == wanted.size && face.bold == wanted.bold && face.outline == wanted.outline;
  };
  for (Face& face : faces_) {
    if (same(face)) {
      face.used = uses_;
      return face;
    }
  }
  wanted.font = OpenFace(wanted.size);
  if (!wanted.font) {
    if (!same(shared_)) {  // set to another style, it forgets its glyphs
      wanted.font = shared_.font;
      shared_ = wanted;
      SetStyle(shared_.font, shared_);
    }
    return shared_;
  }
  SetStyle(wanted.font, wanted);
  if (faces_.size() >= kMostFaces) {
    const auto oldest = std::min_element(
        faces_.begin(), faces_.end(), [](const Face& a, const Face& b) { return a.used < b.used; });
    TTF_CloseFont(oldest->font);
    *oldest = std::move(wanted);
    return *oldest;
  }
  faces_.push_back(std::move(wanted));
  return faces_.back();
}

int Font::Measure(const std::string& text, const TextStyle& style) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(FaceFor(style, 0).font, text.c_str(), &w, &h) == 0 ? w : 0;
}

bool Font::Ready(const std::string& text, const TextStyle& style, double ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const SDL_Color white{255, 255, 255, 255};
  bool loadedOne = false;
  const auto spent = [&] {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  // The lines are measured by the face without an outline (Render), then set by the style's.
  for (const int outline : {0, style.outline}) {
    Face& face = FaceFor(style, outline);
    // A glyph rendered alone is loaded as a text's rendering loads it, and kept by the face.
    for (size_t at = 0, length = 1; at < text.size(); at += length) {
      const bool lineBreak = CodePointAt(text, at, length) == U'\n';
      const std::string character = text.substr(at, length);
      if (lineBreak || face.loaded.find(character) != std::string::npos) continue;
      if (loadedOne && spent() >= ms) return false;
      SDL_FreeSurface(TTF_RenderUTF8_Blended(face.font, character.c_str(), white));
      face.loaded += character;
      loadedOne = true;
    }
  }
  return !loadedOne || spent() < ms / 2;
}

SDL_Surface* Font::Render(const std::string& text, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return nullptr;
  // The lines are measured without the outline, so that a text and its outline ring break alike.
  const std::string lines = JoinLines(
      BreakLines(text, style.wrapWidth, [&](const std::string& s) { return Measure(s, style); }));
  TTF_Font* face = FaceFor(style, style.outline).font;
  TTF_SetFontWrappedAlign(face, WrappedAlign(style.align));
  const SDL_Color white{255, 255, 255, 255};
  // Already broken: the renderer breaks only at the line breaks, and the surface is as wide as the
  // widest line.
  return TTF_RenderUTF8_Blended_Wrapped(face, lines.c_str(), white, 0);
}

TextMask Font::Write(const std::string& text, const TextStyle& style) {
  SDL_Surface* surface = Render(text, style);
  if (!surface) return {};
  TextMask mask = AlphaMask(surface);
  // The mask holds its own copy of the alpha, and Render's surface belongs to its caller.
  SDL_FreeSurface(surface);
  return mask;
}

int Font::Width(const std::string& text, const TextStyle& style) {
  const bool oneLine = style.wrapWidth <= 0 && text.find('\n') == std::string::npos;
  if (style.outline > 0 || !oneLine) return Lettering::Width(text, style);
  return style.pixelSize > 0 ? Measure(text, style) : 0;
}

}  // namespace upmerge::render
