#pragma once

#include <cstdint>

// The interface languages; the names are also the folder names of the language tables.
enum class LocalLanguage : int32_t { English = 0, Chinese = 1, Japanese = 2 };

inline const char* LanguageName(LocalLanguage lan) {
  switch (lan) {
    case LocalLanguage::Chinese:
      return "Chinese";
    case LocalLanguage::Japanese:
      return "Japanese";
    case LocalLanguage::English:
      break;
  }
  return "English";
}
