#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;

// Delayed calls and timed invocations. Each belongs to a component and is dropped when that
// component is destroyed or its object deactivated. A call is due on the first frame whose game
// time is at or after its due time; due calls run in the order they were arranged.
class Scheduler {
 public:
  void Arrange(Component* owner, double due, std::function<void()> action, std::string method = "");
  void CancelOwner(const Component* owner);
  void CancelMethod(const Component* owner, const std::string& method);
  bool HasMethod(const Component* owner, const std::string& method) const;
  // Runs every call due at `now` that was arranged before this run began.
  void RunDue(double now);
  int PendingCount() const { return static_cast<int>(calls_.size()); }
  // The earliest due time of a call still to run, if any.
  std::optional<double> NextDue() const;

 private:
  struct Call {
    Component* owner;
    double due;
    std::string method;
    std::function<void()> action;
    bool cancelled = false;
  };
  std::vector<std::shared_ptr<Call>> calls_;  // in arrangement order
  std::vector<std::shared_ptr<Call>> batch_;  // the calls RunDue is running
};

}  // namespace engine
