#pragma once

#include <string>

#include "game/config/BaseCfg.h"

// One interface word in the current language. A record needs the string members "ID" (a decimal
// integer) and "Word"; other members are ignored.
class UIWordCfg : public BaseCfg {
 public:
  std::string Word;

  bool Parse(const nlohmann::json& data) override;
};
