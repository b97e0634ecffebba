/*
 * Flattens the world's placed objects into a list of images and texts to draw. ForEachPlaced hands
 * over each object before its children, so appending keeps the list back to front.
 */
#include "engine/ui/DrawList.h"

#include "engine/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

std::vector<DrawCommand> BuildDrawList(const World& world) {
  std::vector<DrawCommand> list;
  ForEachPlaced(world, [&](GameObject* obj, const Placement& placement) {
    for (Component* c : obj->Components()) {
      if (!c->IsEnabled()) continue;
      if (auto* image = As<Image>(c)) {
        list.push_back(
            {placement.toCanvas, placement.rect, image, nullptr, nullptr, placement.fit});
      } else if (auto* text = As<Text>(c)) {
        // An outline applies to the text on its own object, and a disabled one counts as none.
        auto* outline = obj->GetComponent<Outline>();
        if (outline && !outline->IsEnabled()) outline = nullptr;
        list.push_back({placement.toCanvas, placement.rect, nullptr, text, outline, placement.fit});
      }
    }
  });
  return list;
}

}  // namespace engine::ui
