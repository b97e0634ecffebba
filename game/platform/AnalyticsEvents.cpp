/*
 * Holds the table that pairs each event name with its token, and the lookup that turns a name into
 * that token.
 */
#include "game/platform/AnalyticsEvents.h"

const std::array<AnalyticsEvent, 22> kAnalyticsEvents{{
    {"EnterLoading", "q7k2m9"}, {"FinishLoading", "h3x8v1"}, {"Diamond500", "d5n0a4"},
    {"Diamond1000", "d1k7w2"},  {"Diamond1500", "d9p3e6"},   {"Diamond2000", "d2r8t5"},
    {"Diamond2500", "d6y1u0"},  {"UseHammer", "u4h9c3"},     {"UseChangeItem", "u8g2j7"},
    {"Finish2048", "f0b6s1"},   {"Finish16K", "f3m5z8"},     {"Finish128K", "f7c1q4"},
    {"Finish1M", "f2w9k6"},     {"Finish16M", "f5e4x0"},     {"Finish128M", "f8t7n3"},
    {"Finish1G", "f1v3h9"},     {"Finish16G", "f6a0r2"},     {"Finish128G", "f9j8p5"},
    {"Finish1T", "f4l2y7"},     {"Finish16T", "f0s5d3"},     {"Finish128T", "f3u6g8"},
    {"Finish256T", "f7i9b1"},
}};

// Scans the table from the top for an exact, case-sensitive match, so "useHammer" finds nothing. A
// caller must check for the empty result before sending.
std::string AnalyticsToken(const std::string& name) {
  for (const AnalyticsEvent& event : kAnalyticsEvents) {
    if (name == event.name) return event.token;
  }
  return "";
}
