#include "app/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "app/render/FontFile.h"

namespace upmerge::render {
namespace {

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

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 32, 0);
  if (!font) {
    error = "cannot open the font " + path + ": " + TTF_GetError();
    TTF_Quit();
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(font));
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
  TTF_CloseFont(font_);
  TTF_Quit();
}

SDL_Surface* Font::Render(const std::string& text, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return nullptr;
  TTF_SetFontSize(font_, std::clamp(style.pixelSize, 1, 1024));
  TTF_SetFontStyle(font_, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(font_, std::max(style.outline, 0));
  TTF_SetFontWrappedAlign(font_, WrappedAlign(style.align));
  const SDL_Color white{255, 255, 255, 255};
  return TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), white,
                                        static_cast<Uint32>(std::max(style.wrapWidth, 0)));
}

}  // namespace upmerge::render
