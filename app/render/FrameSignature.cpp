/*
 * Reduces draw commands to a 64-bit number by feeding their fields, one after another, into a
 * running hash. FrameSignature starts with the viewport, the look and the command count, then adds
 * the commands in list order; CommandSignature hashes one command alone. Order counts, so two
 * swapped commands change the frame's result.
 */
#include "app/render/FrameSignature.h"

#include <cstring>
#include <string>

#include "engine/ui/Widgets.h"

namespace upmerge::render {
namespace {

// FNV-1a over the values that decide how a frame looks.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Value(const T& v) {
    // Hashes raw bytes, so padding in a struct could make equal values differ: pass scalars, as
    // Colour does with its four floats. 0.0f and -0.0f hash differently.
    Bytes(&v, sizeof v);
  }
  void Text(const std::string& s) {
    // The length keeps neighbours apart: "ab" then "c" would otherwise hash like "a" then "bc".
    Value(s.size());
    Bytes(s.data(), s.size());
  }
  void Colour(const engine::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) Value(v);
  }
  uint64_t Result() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

void AddCommand(Hasher& h, const engine::ui::DrawCommand& c) {
  const engine::Affine& m = c.toCanvas;
  for (float v :
       {m.a, m.b, m.c, m.d, m.tx, m.ty, c.rect.xMin, c.rect.yMin, c.rect.xMax, c.rect.yMax}) {
    h.Value(v);
  }
  // The content behind the pointers is hashed, not their addresses. A sprite counts by its name.
  if (const engine::Image* image = c.image) {
    h.Text(image->sprite);
    h.Colour(image->color);
    h.Value(image->fillMethod);
    h.Value(image->fillAmount);
  }
  if (const engine::Text* text = c.text) {
    h.Text(text->text);
    h.Colour(text->color);
    h.Value(text->fontSize);
    h.Value(text->alignment);
    h.Value(text->bold);
  }
  if (const engine::Outline* outline = c.outline) {
    h.Colour(outline->effectColor);
    h.Value(outline->effectDistance);
  }
  h.Value(c.image != nullptr);
  h.Value(c.outline != nullptr);
}

}  // namespace

uint64_t FrameSignature(const std::vector<engine::ui::DrawCommand>& commands,
                        const Viewport& viewport, const Look& look) {
  Hasher h;
  for (int v : {viewport.x, viewport.y, viewport.width, viewport.height}) h.Value(v);
  h.Value(look.night);
  h.Value(look.safeBlocks);
  h.Value(commands.size());
  for (const engine::ui::DrawCommand& c : commands) AddCommand(h, c);
  return h.Result();
}

uint64_t CommandSignature(const engine::ui::DrawCommand& command) {
  Hasher h;
  AddCommand(h, command);
  return h.Result();
}

}  // namespace upmerge::render
