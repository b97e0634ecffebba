#pragma once

#include <string>

// The interface words of the game's utility class, from the loaded word table.
namespace CommonFunc {

// The word with this ID in the current table exactly as stored; "" when there is none.
std::string UIWordAsStored(int id);
// The same word with every backslash-n turned into a line break.
std::string UIWord(int id);

}  // namespace CommonFunc
