/*
 * Looks interface words up through the current CfgMgr and gives "" when there is no manager or no
 * record.
 */
#include "game/config/CommonFuncWords.h"

#include "game/config/CfgMgr.h"

namespace CommonFunc {

std::string UIWordAsStored(int id) {
  const UIWordCfg* cfg =
      CfgMgr::Instance ? CfgMgr::Instance->Get<UIWordCfg>(CfgType::UIWord, id) : nullptr;
  return cfg ? cfg->Word : "";
}

std::string UIWord(int id) {
  const std::string stored = UIWordAsStored(id);
  std::string word;
  for (size_t i = 0; i < stored.size(); ++i) {
    const bool lineBreak = stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n';
    word.push_back(lineBreak ? '\n' : stored[i]);
    // Skips the 'n' as well, so the four characters a, backslash, n, b become three.
    if (lineBreak) ++i;
  }
  return word;
}

}  // namespace CommonFunc
