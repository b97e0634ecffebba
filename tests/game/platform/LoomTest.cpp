/*
 * Checks Loom, a queue that accepts work from other threads and runs it on the main thread when
 * the world ticks. The tests queue actions that record themselves, run frames and compare what
 * ran, in which order and in which frame. Work travels on an immediate or a delayed path, and
 * within one frame the immediate work runs first. The overloads without a world return false when
 * no usable queue exists, so a program with producer threads has to create the queue beforehand
 * with Initialize.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "game/platform/Loom.h"
#include "support/TestWorld.h"

namespace {

using Strings = std::vector<std::string>;

struct LoomTest : ::testing::Test {
  testing_support::TestWorld tw;
  Strings ran;

  // An action that records its text parameter, tagged with the frame it ran in.
  LoomAction Record() {
    // The cast throws unless the parameter holds exactly a std::string, which is why callers wrap
    // their literals: std::any("a") would hold a const char*.
    return [this](const std::any& p) {
      ran.push_back(std::any_cast<std::string>(p) + "@" + std::to_string(tw->FrameCount()));
    };
  }
  // A delay of 0 joins the immediate work, while a negative delay takes the delayed path and is
  // due at the next update.
  void Queue(const std::string& tag, float delay) {
    Loom::AddToQueueHasDelay(*tw, Record(), std::any(tag), delay);
  }
  // A quarter of a second is exact in binary, so delays of 0.5 and 1.0 fall due precisely at
  // frames 2 and 4, with no rounding to push them a frame later.
  void Frame(float dt = 0.25f) { tw->Tick(dt); }
};

// Frames of 0.25 s; frame 1 is the first update after queuing.
TEST_F(LoomTest, RunsWorkAtTheRightFrameInQueueOrder) {
  struct Case {
    std::string name;
    std::function<void(LoomTest&)> queue;
    Strings expected;
  };
  const std::vector<Case> cases = {
      {"no delay runs at the next update",
       [](LoomTest& t) {
         Loom::AddToQueueNoDelay(*t.tw, t.Record(), std::any(std::string("a")));
         t.Queue("b", 0);
       },
       {"a@1", "b@1"}},
      {"a negative delay runs next, after that frame's immediate work",
       [](LoomTest& t) {
         t.Queue("late", -1);
         t.Queue("now", 0);
       },
       {"now@1", "late@1"}},
      {"equal delays run together in queue order; due order does not reorder",
       [](LoomTest& t) {
         // With x and z due at 1.0 and y at 0.5, y runs at frame 2, and x and z follow together at
         // frame 4 in the order they were queued.
         t.Queue("x", 1.0f);
         t.Queue("y", 0.5f);
         t.Queue("z", 1.0f);
       },
       {"y@2", "x@4", "z@4"}},
      {"identical items both run once",
       [](LoomTest& t) {
         LoomAction same = t.Record();
         Loom::AddToQueueHasDelay(*t.tw, same, std::any(std::string("s")), 0.5f);
         Loom::AddToQueueHasDelay(*t.tw, same, std::any(std::string("s")), 0.5f);
       },
       {"s@2", "s@2"}},
      {"work queued by running work waits for the next update",
       [](LoomTest& t) {
         Loom::AddToQueueNoDelay(
             *t.tw,
             [&t](const std::any&) {
               t.ran.push_back("outer@" + std::to_string(t.tw->FrameCount()));
               // Adds to the queue while it is running its items. The new item must neither
               // disturb that pass nor join it, or work that queues itself again would keep a
               // frame from ending.
               t.Queue("inner", 0);
             },
             std::any());
       },
       {"outer@1", "inner@2"}},
  };
  for (const Case& c : cases) {
    // A new world starts its frame count again, which the "@1" style tags rely on.
    tw.Reset();
    ran.clear();
    c.queue(*this);
    // Six frames cover 1.5 seconds, past the longest delay of 1.0, so an item that ran a second
    // time shortly afterwards would show up too.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(ran, c.expected) << c.name;
  }
}

TEST_F(LoomTest, FirstUseCreatesOneQueueThatOutlivesScreenChanges) {
  tw->RegisterScene("A", [](engine::World& w) { w.CreateObject("Thing"); });
  tw->LoadScene("A");
  Frame();
  EXPECT_EQ(Loom::ins(*tw), Loom::ins(*tw));
  // Two null results would also compare equal above; this shows that a queue object was really
  // created.
  EXPECT_NE(tw->Find("Loom"), nullptr);
  tw->LoadScene("A");
  Frame();
  Queue("kept", 0);
  Frame();
  // The frame count carries on across scene loads, so the third Frame call of this test is frame
  // 3.
  EXPECT_EQ(ran, Strings{"kept@3"});
  int queues = 0;
  for (engine::GameObject* obj : tw->AllObjects()) queues += obj->GetComponent<Loom>() != nullptr;
  EXPECT_EQ(queues, 1);
}

TEST_F(LoomTest, WorkQueuedOnceTheQueueIsGoneIsDropped) {
  Queue("before", 0);
  Frame();
  tw->Find("Loom")->SetActive(false);
  // An inactive queue counts as gone, and asking for it does not create a replacement.
  EXPECT_EQ(Loom::ins(*tw), nullptr);
  EXPECT_FALSE(Loom::AddToQueueNoDelay(Record(), std::any(std::string("disabled"))));
  tw.Reset();  // shutdown: the world and its queue are destroyed
  EXPECT_FALSE(Loom::AddToQueueNoDelay(Record(), std::any(std::string("after"))));
  EXPECT_EQ(ran, Strings{"before@1"});
}

// Several producer threads queue while the main thread runs frames: every item runs exactly
// once, on the main thread, in each producer's order.
TEST_F(LoomTest, ProducerThreadsWhileTheMainThreadTicks) {
  constexpr int kProducers = 4;
  constexpr int kItems = 20000;
  // Creates the queue on the main thread before any producer starts, since the producers use the
  // overload that is given no world.
  Loom::Initialize(*tw);
  std::vector<std::vector<int>> seen(kProducers);
  std::atomic<int> ready{0};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      // Holds every producer until all have started, so that they really compete for the queue.
      ++ready;
      while (ready < kProducers) std::this_thread::yield();
      for (int i = 0; i < kItems; ++i) {
        // Every fourth item takes the delayed path with a due time already reached.
        const float delay = i % 4 == 0 ? -1.0f : 0.0f;
        Loom::AddToQueueHasDelay(
            [&seen, p](const std::any& v) { seen[p].push_back(std::any_cast<int>(v)); },
            std::any(i), delay);
      }
    });
  }
  // Reads seen without a lock. That is sound because the actions that write to it run inside Tick,
  // on this same thread.
  auto total = [&] {
    size_t n = 0;
    for (const auto& s : seen) n += s.size();
    return n;
  };
  int frames = 0;
  // The frame limit turns a lost item into a failed size check below instead of an endless loop.
  while (total() < static_cast<size_t>(kProducers * kItems) && frames < 1000000) {
    tw->Tick(0.001f);
    ++frames;
  }
  for (auto& t : producers) t.join();
  // One more frame after the producers have ended, so that a surplus item still waiting would run
  // and spoil the counts.
  tw->Tick(0.001f);
  for (int p = 0; p < kProducers; ++p) {
    ASSERT_EQ(seen[p].size(), static_cast<size_t>(kItems)) << p;
    // Immediate items keep their order, and so do delayed ones; each path is checked on its own.
    std::vector<int> immediate;
    std::vector<int> delayed;
    // Items 4 and 5 queued before the same frame run as 5, 4, because immediate work goes first,
    // so the whole sequence need not be sorted.
    for (int v : seen[p]) (v % 4 == 0 ? delayed : immediate).push_back(v);
    EXPECT_TRUE(std::is_sorted(immediate.begin(), immediate.end())) << p;
    EXPECT_TRUE(std::is_sorted(delayed.begin(), delayed.end())) << p;
    // A sorted list may still hold equal neighbours, so this looks separately for an item that ran
    // twice in a row.
    EXPECT_EQ(std::adjacent_find(seen[p].begin(), seen[p].end()), seen[p].end()) << p;
  }
}

}  // namespace
