#pragma once

#include <cstdint>

// The configuration tables the manager holds.
enum class CfgType : int32_t { UIWord = 0, ItemPrice = 1 };
