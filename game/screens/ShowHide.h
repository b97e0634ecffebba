#pragma once

#include "engine/GameObject.h"

// Shows or hides an object of the screen data; an object the screen data left unset is skipped.
inline void SetShown(engine::GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
