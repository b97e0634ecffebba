#pragma once

#include <cstdint>
#include <map>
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
  // Empties `singleCfgDic` and fills it from the table file `path`. A table the run has already
  // taken whole from the same text is copied instead of parsed again (every screen
  // builds its own manager); a table that logged an error is parsed each time, so its errors are
  // reported each time.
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
  // The tables parsed whole in this run, by resource path, with the text each was parsed from.
  template <class T>
  struct ParsedTables {
    struct Table {
      std::string text;
      CfgDic<T> records;
    };
    std::map<std::string, Table> byPath;
  };

  void AnnounceTablesLoaded();
  std::string ReadTable(const std::string& resourcePath);
};

template <class T>
void CfgMgr::LoadCfg(bool isLanCfg, const std::string& path, CfgDic<T>& singleCfgDic) {
  const std::string resourcePath = GetCfgPath(isLanCfg, path);
  std::string text = ReadTable(resourcePath);
  auto& parsed = world().State<ParsedTables<T>>().byPath;
  if (const auto it = parsed.find(resourcePath); it != parsed.end() && it->second.text == text) {
    singleCfgDic = it->second.records;
    return;
  }
  singleCfgDic.clear();
  if (BaseCfg::Load(world().log(), resourcePath, text, singleCfgDic)) {
    parsed[resourcePath] = {std::move(text), singleCfgDic};
  }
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
