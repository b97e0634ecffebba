#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace engine {

// A device whose clock, language and network are set by the caller: tests and the headless
// driver.
class ManualDevice : public DeviceServices {
 public:
  double unixTime = 1767225600;  // 2026-01-01 00:00 UTC
  std::string systemLanguage = "en-US";
  NetworkReachability reachability = NetworkReachability::ViaLocalNetwork;
  int quitRequests = 0;
  bool prefersDark = false;
  bool prefersReducedMotion = false;

  double UnixTimeNow() const override { return unixTime; }
  std::string SystemLanguage() const override { return systemLanguage; }
  NetworkReachability Reachability() const override { return reachability; }
  void Quit() override { ++quitRequests; }
  bool PrefersDarkScheme() const override { return prefersDark; }
  bool PrefersReducedMotion() const override { return prefersReducedMotion; }
};

// Text resources held in memory, keyed by path.
class MemoryText : public TextResources {
 public:
  std::map<std::string, std::string> files;
  std::optional<std::string> Read(const std::string& path) const override {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

// An Android layer that records every call. Every class name constructs.
class RecordingBridge : public AndroidBridge {
 public:
  struct Call {
    std::string className;
    std::string method;
    std::vector<BridgeArg> args;
  };
  std::vector<std::string> constructed;
  std::vector<Call> calls;
  bool advertsDisabled = false;

  bool AdvertsDisabled() const override { return advertsDisabled; }

  int32_t Construct(const std::string& className) override {
    constructed.push_back(className);
    return static_cast<int32_t>(constructed.size());
  }
  void CallStatic(int32_t object, const std::string& method,
                  const std::vector<BridgeArg>& args) override {
    std::string cls = object > 0 && object <= static_cast<int32_t>(constructed.size())
                          ? constructed[static_cast<size_t>(object - 1)]
                          : "";
    calls.push_back({cls, method, args});
  }
};

// Sound output that records what played and how loud.
class RecordingAudio : public AudioOutput {
 public:
  struct Played {
    std::string clip;
    float volume;
  };
  std::vector<Played> played;
  void PlayOneShot(const std::string& clip, float volume) override {
    played.push_back({clip, volume});
  }
};

}  // namespace engine
