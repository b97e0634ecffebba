/*
 * Holds delayed calls until their time comes. Arrange appends to calls_, and RunDue moves the due
 * ones into batch_ before running them, so an action can arrange or cancel calls while the batch
 * runs. Cancelling therefore looks in both lists: entries of calls_ are erased, those of batch_
 * are only flagged and then skipped.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::Arrange(Component* owner, double due, std::function<void()> action,
                        std::string method) {
  auto call = std::make_shared<Call>();
  call->owner = owner;
  call->due = due;
  call->method = std::move(method);
  call->action = std::move(action);
  calls_.push_back(std::move(call));
}

void Scheduler::CancelOwner(const Component* owner) {
  for (auto& c : batch_) {
    if (c->owner == owner) c->cancelled = true;
  }
  std::erase_if(calls_, [owner](const std::shared_ptr<Call>& c) { return c->owner == owner; });
}

void Scheduler::CancelMethod(const Component* owner, const std::string& method) {
  for (auto& c : batch_) {
    if (c->owner == owner && c->method == method) c->cancelled = true;
  }
  for (auto& c : calls_) {
    if (c->owner == owner && c->method == method) c->cancelled = true;
  }
  std::erase_if(calls_, [](const std::shared_ptr<Call>& c) { return c->cancelled; });
}

// Only waiting calls count: one that RunDue has taken into its batch is no longer seen here, even
// from its own action. An empty method name never matches.
bool Scheduler::HasMethod(const Component* owner, const std::string& method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const std::shared_ptr<Call>& c) {
    return c->owner == owner && c->method == method && !c->method.empty();
  });
}

std::optional<double> Scheduler::NextDue() const {
  std::optional<double> next;
  for (const auto& c : calls_) {
    if (!next || c->due < *next) next = c->due;
  }
  return next;
}

void Scheduler::RunDue(double now) {
  std::vector<std::shared_ptr<Call>> due;
  for (auto& c : calls_) {
    if (c->due <= now) due.push_back(c);
  }
  if (due.empty()) return;
  // Taken out before the first action runs, so a call arranged by an action waits for the next
  // RunDue even if its due time is not after `now`.
  std::erase_if(calls_, [now](const std::shared_ptr<Call>& c) { return c->due <= now; });
  // A call may cancel a later one of this batch (by destroying or hiding its owner), so the
  // batch stays where the cancels find it.
  batch_.swap(due);
  for (size_t i = 0; i < batch_.size(); ++i) {
    const std::shared_ptr<Call> call = batch_[i];
    if (!call->cancelled) call->action();
  }
  batch_.clear();
}

}  // namespace engine
