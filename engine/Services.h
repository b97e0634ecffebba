#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Log;
class PrefsStore;
class Random;

// Packaged text resources, addressed by a path without extension ("Cfg/Language/English/x").
class TextResources {
 public:
  virtual ~TextResources() = default;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalNetwork };

// What the device tells the game: wall clock, system language, network, and quitting.
class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  // Seconds since 1970-01-01 00:00 UTC, with fractions.
  virtual double UnixTimeNow() const = 0;
  // The system language as a locale tag ("ja-JP", "zh_TW.UTF-8", "C", "" when none).
  virtual std::string SystemLanguage() const = 0;
  virtual NetworkReachability Reachability() const = 0;
  virtual void Quit() = 0;
  // What the player asked of the system's look, where the system tells: a dark colour scheme,
  // and less motion. False where it does not tell.
  virtual bool PrefersDarkScheme() const { return false; }
  virtual bool PrefersReducedMotion() const { return false; }
};

// An argument of a call into the Android layer.
using BridgeArg = std::variant<std::string, int32_t>;

// The Android-layer bridge: objects of named classes and static calls on them. An object is a
// handle; 0 means "no object" (construction failed or never happened).
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  virtual int32_t Construct(const std::string& className) = 0;
  virtual void CallStatic(int32_t object, const std::string& method,
                          const std::vector<BridgeArg>& args) = 0;
  // True when the host runs without adverts (a development run): the game's bridge then works
  // in its debug mode, and every rewarded advert succeeds at once.
  virtual bool AdvertsDisabled() const { return false; }
  // Whether the adverts need the network, as a phone's do: the game then watches the network
  // and says when it is gone. A host whose adverts need none plays offline for good.
  virtual bool NeedsNetwork() const { return true; }
};

// Sound output: plays a named clip once, layered over clips still playing.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void PlayOneShot(const std::string& clip, float volume) = 0;
};

// Everything the runtime and the game reach outside themselves. The frontend owns the backends;
// the world only refers to them.
struct Services {
  Log* log = nullptr;
  PrefsStore* prefs = nullptr;
  TextResources* text = nullptr;
  DeviceServices* device = nullptr;
  AndroidBridge* bridge = nullptr;
  AudioOutput* audio = nullptr;
  Random* random = nullptr;
};

}  // namespace engine
