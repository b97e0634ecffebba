#pragma once

#include <cstdint>

#include "game/config/BaseCfg.h"

// The diamond price of a board item, by item id. A record needs the string members "ID" and
// "Price", both decimal integers, the price at least 0; other members are ignored.
class ItemPriceCfg : public BaseCfg {
 public:
  int32_t Price = 0;

  bool Parse(const nlohmann::json& data) override;
};
