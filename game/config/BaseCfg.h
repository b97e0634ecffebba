#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Log;
}  // namespace engine

// One entry of a card-amount list ("3:10,5:2").
struct CardAmount {
  int32_t cardId = 0;
  int32_t amount = 0;
};

// A table: records keyed by their id, owned by the table.
template <class T>
using CfgDic = std::map<int32_t, T>;

// The base of every configuration record, with the file loader and the list parsers that record
// fields use.
class BaseCfg {
 public:
  int32_t id = 0;

  virtual ~BaseCfg() = default;
  // Fills the record from one JSON record; false when the record is unusable.
  virtual bool Parse(const nlohmann::json& data);

  // Adds one record per good JSON record of `text`, the table read from `path`. A bad record, or
  // one whose id is already in the table, is skipped with one error line; the first one wins.
  // True when the whole table was taken without an error.
  template <class T>
  static bool Load(engine::Log& log, const std::string& path, const std::string& text,
                   CfgDic<T>& singleCfgDic);

  // A decimal 32-bit integer: optional surrounding blanks, an optional sign, then digits.
  static std::optional<int32_t> ParseInt(std::string_view text);

  // "3:10,5:2" with ',' and ':' appends (3, 10), (5, 2), then sorts the whole list by cardId. The
  // text "0" alone is the empty list. A piece that is not two numbers is skipped with "异常".
  static void ParseCardNumList(engine::Log& log, std::vector<CardAmount>& cardNumList,
                               const std::string& contenStr, char itemSplitChar, char numSplitChar);
  // "3:10" appends (3, 10); pieces after the second are ignored. Anything else logs "异常".
  static void ParseCardNum(engine::Log& log, std::vector<CardAmount>& cardNumList,
                           const std::string& contenStr, char numSplitChar);
  // "1,2,3" appends 1, 2, 3 in order; a piece that is not a number is skipped with an error line.
  static void ParseIntList(engine::Log& log, std::vector<int32_t>& intList,
                           const std::string& contenStr, char numSplitChar);

 private:
  // Runs `add` on every JSON record of `text`, in file order. `add` returns null when it took the
  // record, else what is wrong with it, which is logged as one error line naming `path`. False
  // when anything was logged.
  static bool ForEachRecord(engine::Log& log, const std::string& path, const std::string& text,
                            const std::function<const char*(const nlohmann::json&)>& add);
};

template <class T>
bool BaseCfg::Load(engine::Log& log, const std::string& path, const std::string& text,
                   CfgDic<T>& singleCfgDic) {
  return ForEachRecord(log, path, text,
                       [&singleCfgDic](const nlohmann::json& record) -> const char* {
                         T cfg;
                         if (!cfg.Parse(record)) return "malformed record";
                         if (!singleCfgDic.emplace(cfg.id, std::move(cfg)).second)
                           return "repeated ID";
                         return nullptr;
                       });
}
