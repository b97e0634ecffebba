/*
 * Sets the reachability of the host's device and the reward outcome of its Android layer from a
 * word in the script. Both handlers pass the word through Choice, whose map holds the accepted
 * words and their values.
 */
#include <map>
#include <string>

#include "app/headless/Commands.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"

namespace upmerge::app {
namespace {

// The word of a choice, or a ScriptError naming the choices.
template <class T>
T Choice(const std::string& word, const std::map<std::string, T>& choices, const char* usage) {
  auto it = choices.find(word);
  // The match is exact, so "LAN" gets the usage message just as an unknown word does.
  if (it == choices.end()) throw ScriptError(std::string("usage: ") + usage);
  return it->second;
}

}  // namespace

void Network(Session& session, const ScriptLine& line) {
  using engine::NetworkReachability;
  // Choice throws before the assignment happens, so a bad word leaves the earlier reachability in
  // place.
  session.host.device().reachability =
      Choice<NetworkReachability>(line.Arg(0),
                                  {{"none", NetworkReachability::NotReachable},
                                   {"carrier", NetworkReachability::ViaCarrier},
                                   {"lan", NetworkReachability::ViaLocalNetwork}},
                                  "network none|carrier|lan");
}

void Reward(Session& session, const ScriptLine& line) {
  session.host.android().SetRewardEarned(
      Choice<bool>(line.Arg(0), {{"ok", true}, {"fail", false}}, "reward ok|fail"));
}

}  // namespace upmerge::app
