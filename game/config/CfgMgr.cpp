/*
 * Loads the word and price tables on waking and answers price lookups from them. LoadConfigs can
 * run again later, and each run schedules its own delayed notice to the profile.
 */
#include "game/config/CfgMgr.h"

#include "engine/Instance.h"
#include "engine/Log.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsFramework.h"

void CfgMgr::Awake() {
  Instance = this;
  LoadConfigs();
}

void CfgMgr::OnDestroy() {
  // A newer manager may already have taken Instance over; the test keeps this one from clearing
  // it.
  if (Instance == this) Instance = nullptr;
}

void CfgMgr::LoadConfigs() {
  LoadCfg(true, UIWordCfgName, uiWordCfgDic);
  LoadCfg(false, ItemPriceCfgName, itemPriceCfgDic);
  Utils::DelayToInvokeDo(
      *this, [this] { AnnounceTablesLoaded(); }, 0.1f);
  world().log().Info("配置表加载完成");
}

std::string CfgMgr::GetCfgPath(bool isLanCfg, const std::string& cfgName) const {
  if (!isLanCfg) return "Cfg/" + cfgName;
  return std::string("Cfg/Language/") + LanguageName(CommonFunc::GetUseLanguage(world())) + "/" +
         cfgName;
}

std::string CfgMgr::ReadTable(const std::string& resourcePath) {
  return Utils::ReadTxt(world(), resourcePath);
}

std::optional<int32_t> CfgMgr::ItemPrice(int32_t itemId) const {
  const auto* record = Get<ItemPriceCfg>(CfgType::ItemPrice, itemId);
  // None keeps a missing record distinct from a configured price of 0.
  if (!record) return std::nullopt;
  return record->Price;
}

void CfgMgr::AnnounceTablesLoaded() {
  engine::Need(UserManager::Ins).FinishLoadLanguageCfg();
}
