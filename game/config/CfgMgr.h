#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/World.h"
#include "game/config/BaseCfg.h"
#include "game/config/CfgType.h"
#include "game/config/ItemPriceCfg.h"
#include "game/config/UIWordCfg.h"

// The configuration manager: loads the tables when created and again on request (after a
// language change), and answers lookups by table type and ID.
class CfgMgr : public engine::Component {
 public:
  // One per thread that runs a world (the balance simulator runs a world on each of several).
  static inline thread_local CfgMgr* Instance = nullptr;
  // File name of the interface-word table, one in each language folder.
  static constexpr const char* UIWordCfgName = "界面文字配置表";
  // File name of the items' price table, the same for every language.
  static constexpr const char* ItemPriceCfgName = "道具配置表";

  CfgDic<UIWordCfg> uiWordCfgDic;
  CfgDic<ItemPriceCfg> itemPriceCfgDic;

  // Reloads every table, then tells the profile 0.1 s later that the tables are loaded.
  void LoadConfigs();
  // Empties `singleCfgDic` and fills it from the table file `path`.
  template <class T>
  void LoadCfg(bool isLanCfg, const std::string& path, CfgDic<T>& singleCfgDic);
  // "Cfg/{name}", or "Cfg/Language/{current language}/{name}" for a language table.
  std::string GetCfgPath(bool isLanCfg, const std::string& cfgName) const;
  // The configured diamond price of an item, or none when the price table lacks it.
  std::optional<int32_t> ItemPrice(int32_t itemId) const;
  // The record of that table and ID as the requested record type, or null.
  template <class T>
  const T* Get(CfgType type, int32_t id) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AnnounceTablesLoaded();
};

template <class T>
void CfgMgr::LoadCfg(bool isLanCfg, const std::string& path, CfgDic<T>& singleCfgDic) {
  const std::string resourcePath = GetCfgPath(isLanCfg, path);
  singleCfgDic.clear();
  BaseCfg::Load(world(), resourcePath, singleCfgDic);
}

template <class T>
const T* CfgMgr::Get(CfgType type, int32_t id) const {
  const auto find = [id](const auto& dic) -> const T* {
    const auto it = dic.find(id);
    return it == dic.end() ? nullptr : dynamic_cast<const T*>(&it->second);
  };
  if (type == CfgType::UIWord) return find(uiWordCfgDic);
  if (type == CfgType::ItemPrice) return find(itemPriceCfgDic);
  return nullptr;
}
