/*
 * Asks the desktop's settings portal for one value over the user's D-Bus session bus and turns it
 * into a yes or no. DesktopPrefersDark opens the connection, sets the timeout before any call, and
 * lets ReadScheme try the newer method, then the older one. Any failure ends as false.
 */
#include "app/desktop/DesktopScheme.h"

#include <systemd/sd-bus.h>

#include <cstdint>

namespace upmerge::app {
namespace {

constexpr uint64_t kAnswerWithinUs = 100000;
constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
constexpr const char* kAppearance = "org.freedesktop.appearance";
constexpr const char* kColorScheme = "color-scheme";
constexpr uint32_t kPreferDark = 1;

// One settings call; the answer's value, a variant (ReadOne) or a variant in a variant (Read,
// of older portals), read as an unsigned number.
bool ReadScheme(sd_bus* bus, const char* method, bool nested, uint32_t& scheme) {
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  int r = sd_bus_call_method(bus, kPortal, kPortalPath, kSettings, method, &error, &reply, "ss",
                             kAppearance, kColorScheme);
  // Steps into the outer variant, so that the read below meets the inner one in both cases.
  if (r >= 0 && nested) r = sd_bus_message_enter_container(reply, 'v', "v");
  if (r >= 0) r = sd_bus_message_read(reply, "v", "u", &scheme);
  // Reached on failure too, when the reply may still be null; sd-bus accepts that.
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  return r >= 0;
}

}  // namespace

bool DesktopPrefersDark() {
  sd_bus* bus = nullptr;
  if (sd_bus_open_user(&bus) < 0) return false;
  sd_bus_set_method_call_timeout(bus, kAnswerWithinUs);
  uint32_t scheme = 0;
  const bool read =
      ReadScheme(bus, "ReadOne", false, scheme) || ReadScheme(bus, "Read", true, scheme);
  sd_bus_flush_close_unref(bus);
  return read && scheme == kPreferDark;
}

}  // namespace upmerge::app
