/*
 * Checks the order of an event's handlers and what happens when subscriptions or owners change
 * during a raise. Each handler is subscribed with an owner, which is the handle for unsubscribing
 * and, once destroyed, silences the handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Event.h"
#include "support/TestWorld.h"

namespace {

class Owner : public engine::Component {};

struct EventTest : ::testing::Test {
  testing_support::TestWorld tw;
  engine::Event<int> event;
  std::vector<int> calls;
  Owner* a = nullptr;
  Owner* b = nullptr;
  engine::GameObject* bObj = nullptr;

  void SetUp() override {
    a = tw->CreateObject("a")->AddComponent<Owner>();
    bObj = tw->CreateObject("b");
    b = bObj->AddComponent<Owner>();
  }
};

TEST_F(EventTest, SubscribersRunInOrderAndUnsubscribeIsByOwner) {
  event.Subscribe(a, [&](int v) { calls.push_back(v); });
  event.Subscribe(b, [&](int v) { calls.push_back(v * 10); });
  event.Subscribe(a, [&](int v) { calls.push_back(v * 100); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 100}));
  event.Unsubscribe(a);
  calls.clear();
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{20}));
}

TEST_F(EventTest, RaiseUsesSnapshotSoHandlersMayChangeSubscriptions) {
  // The handler swaps itself for one of b's in the middle of a raise. The first raise still gives
  // just 1; the new handler first runs in the second and adds -2.
  event.Subscribe(a, [&](int v) {
    calls.push_back(v);
    event.Unsubscribe(a);
    event.Subscribe(b, [&](int w) { calls.push_back(-w); });
  });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{1, -2}));
}

TEST_F(EventTest, DestroyedSubscriberIsNeverCalled) {
  // Runs before b's handler, so b is destroyed when its turn comes: the owner has to be checked at
  // the call, not just when the raise starts.
  event.Subscribe(a, [&](int) { bObj->DestroyImmediate(); });
  event.Subscribe(b, [&](int v) { calls.push_back(v); });
  event.Raise(1);
  EXPECT_TRUE(calls.empty());
  // A null owner means no owner, which must not be taken for a destroyed one.
  event.Subscribe(nullptr, [&](int v) { calls.push_back(v); });
  event.Raise(3);
  EXPECT_EQ(calls, (std::vector<int>{3}));
}

}  // namespace
