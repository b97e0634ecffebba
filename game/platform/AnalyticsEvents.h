#pragma once

#include <array>
#include <string>

// One analytics event: the descriptive name the game uses and the token the analytics account
// knows it by (six lowercase letters and digits). Only the token reaches the Android layer.
struct AnalyticsEvent {
  const char* name;
  const char* token;
};

// The analytics account's events, one entry per event the game reports.
extern const std::array<AnalyticsEvent, 22> kAnalyticsEvents;

// The token of the event with this descriptive name, or "" when there is no such event.
std::string AnalyticsToken(const std::string& name);
