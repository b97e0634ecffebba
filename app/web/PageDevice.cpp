/*
 * Answers the game's questions about the device, keeping the language and preferences read at
 * construction and asking the browser anew for the time and the online state.
 */
#include "app/web/PageDevice.h"

#include <emscripten/html5.h>

#include <cstdlib>

#include "app/web/PageApi.h"

namespace upmerge::web {

PageDevice::PageDevice() {
  char* language = upmerge_page_language();
  // Copied before the script's buffer is freed; null becomes an empty language.
  language_ = language ? language : "";
  std::free(language);
  dark_ = upmerge_page_prefers_dark() != 0;
  reducedMotion_ = upmerge_page_prefers_reduced_motion() != 0;
}

double PageDevice::UnixTimeNow() const {
  return emscripten_date_now() / 1000.0;
}

engine::NetworkReachability PageDevice::Reachability() const {
  // The browser cannot tell a phone's carrier network from any other.
  return upmerge_page_online() ? engine::NetworkReachability::ViaLocalNetwork
                               : engine::NetworkReachability::NotReachable;
}

}  // namespace upmerge::web
