/*
 * Keeps one chooser entry's widgets in step with its value, its selection and the player's
 * diamonds. The first two change through calls from outside; the cover follows the diamond event,
 * which is heard only while the entry is enabled.
 */
#include "game/screens/StartBlockItem.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockFace.h"
#include "game/profile/UserManager.h"

void StartBlockItem::ChangeNumber(float cnt) {
  numberCnt = cnt;
  numberText->text = UserManager::GetSize(cnt);
  const auto faces = static_cast<int32_t>(blockSprList.size());
  auto* picture = block->GetComponent<engine::Image>();
  if (picture && faces > 0) {
    picture->sprite = blockSprList[static_cast<size_t>(BlockFaceIndex(numberCnt, faces))];
  }
}

void StartBlockItem::ChangeSelectedStatus(bool value) {
  isSelected = value;
  lightObj->SetActive(value);
  box->SetActive(value);
}

void StartBlockItem::OnEnable() {
  RefreshShader();
  engine::Need(UserManager::Ins).OnChangeDiamondEvent.Subscribe(this, [this](int32_t) {
    RefreshShader();
  });
}

void StartBlockItem::OnDisable() {
  if (UserManager* user =
          engine::Seek(UserManager::Ins, world(), "StartBlockItem.OnDisable: no UserManager")) {
    user->OnChangeDiamondEvent.Unsubscribe(this);
  }
}

void StartBlockItem::RefreshShader() {
  // Strictly greater: with a price of 100, 99 diamonds leave the cover on and 100 remove it.
  shader->SetActive(static_cast<double>(needDiamond) > engine::Need(UserManager::Ins).diamondCnt);
}
