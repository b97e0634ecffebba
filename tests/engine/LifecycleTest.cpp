/*
 * Pins down when a world calls its components and in which order, from waking to destruction.
 * Probes write each call into one journal, and a test compares the whole journal, so a missing,
 * extra or misplaced call fails it. LoadScene merely asks for a screen; the next Tick, or an
 * explicit switch, builds it, which is why tests run a frame before they look objects up. Further
 * tests cover the active flag, component lookup and builds that never wake.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace {

using engine::Component;
using engine::GameObject;

// Records every lifecycle call as "<tag>.<call>".
class Probe : public Component {
 public:
  Probe(std::vector<std::string>& journal, std::string tag)
      : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update(float) override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { journal_.push_back(tag_ + "." + call); }
  // One list shared by the probes of a test and not owned by them; sharing it is what makes the
  // order between different objects visible.
  std::vector<std::string>& journal_;
  std::string tag_;
};

// Members are destroyed in reverse order of declaration, so the journal has to stay declared above
// the world.
struct LifecycleTest : ::testing::Test {
  std::vector<std::string> journal;  // outlives the world, whose end still reports
  testing_support::TestWorld tw;

  void RegisterTwoProbeScene(const std::string& name) {
    tw->RegisterScene(name, [this](engine::World& w) {
      w.CreateObject("a")->AddComponent<Probe>(journal, "a");
      w.CreateObject("b")->AddComponent<Probe>(journal, "b");
      GameObject* hidden = w.CreateObject("hidden");
      hidden->AddComponent<Probe>(journal, "h");
      // Hiding it after adding the probe is early enough: components wake once the builder has
      // returned, so "h" notes nothing until a test activates the object.
      hidden->SetActive(false);
    });
  }
};

// Each phase runs over the whole screen before the next begins, so a Start can rely on other
// objects being awake and enabled. The screen's first frame also runs Update.
TEST_F(LifecycleTest, SceneLoadAwakesAndEnablesEveryComponentBeforeAnyStarts) {
  RegisterTwoProbeScene("S");
  ASSERT_TRUE(tw->LoadScene("S"));
  tw->Tick(0.016f);
  std::vector<std::string> expected{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable",
                                    "a.Start", "b.Start", "a.Update",   "b.Update"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(tw->SceneName(), "S");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsNextFrame) {
  RegisterTwoProbeScene("S");
  tw->LoadScene("S");
  tw->Tick(0.016f);
  journal.clear();
  ASSERT_NE(tw->Find("a"), nullptr);
  GameObject* hidden = nullptr;
  for (GameObject* o : tw->AllObjects()) {
    if (o->Name() == "hidden") hidden = o;
  }
  hidden->SetActive(true);
  // Activation wakes and enables at once, inside SetActive; Start is left to the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
  // Toggling before that frame repeats the disable and enable calls, but neither wakes the probe a
  // second time nor makes it start twice.
  hidden->SetActive(false);
  hidden->SetActive(true);
  tw->Tick(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.OnDisable", "h.OnEnable",
                                               "h.Start", "a.Update", "b.Update", "h.Update"}));
}

TEST_F(LifecycleTest, SceneSwitchAtFrameBoundaryDestroysAllButKeptObjects) {
  RegisterTwoProbeScene("S");
  tw->RegisterScene(
      "T", [this](engine::World& w) { w.CreateObject("t")->AddComponent<Probe>(journal, "t"); });
  tw->LoadScene("S");
  tw->Tick(0.016f);
  // Must come before the switch. The kept object passes through it without a disable, enable or
  // second Start, and its Update still runs ahead of the newer "t".
  tw->KeepAcrossScenes(tw->Find("b"));
  journal.clear();
  tw->LoadScene("T");
  EXPECT_TRUE(journal.empty());  // nothing happens until the next frame
  tw->Tick(0.016f);
  // The hidden object was never awoken, so it gets no OnDestroy.
  std::vector<std::string> expected{"a.OnDisable", "a.OnDestroy", "t.Awake", "t.OnEnable",
                                    "t.Start",     "b.Update",    "t.Update"};
  EXPECT_EQ(journal, expected);
  EXPECT_NE(tw->Find("b"), nullptr);
  EXPECT_EQ(tw->Find("a"), nullptr);
}

// A host may build the next screen in a frame of its own: it is awoken and enabled then, with no
// game time passing and no frame run, and starts in the next frame as a switch within it would.
TEST_F(LifecycleTest, ScreenSwitchedWithoutAFrameStartsInTheNext) {
  RegisterTwoProbeScene("S");
  tw->LoadScene("S");
  ASSERT_TRUE(tw->ScenePending());
  // Does the switch that Tick would do at its beginning, but leaves Start, Update, the frame count
  // and the clock alone.
  tw->SwitchPendingScene();
  EXPECT_FALSE(tw->ScenePending());
  EXPECT_EQ(tw->SceneName(), "S");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  EXPECT_EQ(tw->FrameCount(), 0);
  EXPECT_EQ(tw->Time(), 0);
  tw->SwitchPendingScene();  // none pending: nothing happens
  tw->Tick(0.016f);
  // The journal was not cleared, so this also shows that neither the second switch nor the frame
  // woke anything again.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable",
                                               "a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameKeepsObjectUntilThenAndRefsReadNullAfter) {
  RegisterTwoProbeScene("S");
  tw->LoadScene("S");
  tw->Tick(0.016f);
  GameObject* a = tw->Find("a");
  engine::Ref<GameObject> ref(a);
  // Only marks the object. The raw pointer is good for the check below but is not used after the
  // next Tick, where the Ref reads null.
  a->Destroy();
  EXPECT_TRUE(ref);
  EXPECT_TRUE(a->IsPendingDestroy());
  tw->Tick(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(tw->Find("a"), nullptr);
}

TEST_F(LifecycleTest, InstantiateBuildsTemplateBeforeWakingIt) {
  tw->RegisterScene("S", [](engine::World& w) { w.CreateObject("board"); });
  tw->LoadScene("S");
  tw->Tick(0.016f);
  engine::Prefab prefab = [this](engine::World& w, GameObject* parent) {
    GameObject* root = w.CreateObject("block", parent);
    root->AddComponent<Probe>(journal, "p1");
    w.CreateObject("label", root)->AddComponent<Probe>(journal, "p2");
    return root;
  };
  // Unlike a screen load this wakes the new objects before it returns, yet p1 still waits until
  // its child p2 has been built. No frame follows, so neither has started.
  GameObject* block = tw->Instantiate(prefab, tw->Find("board"));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"p1.Awake", "p2.Awake", "p1.OnEnable", "p2.OnEnable"}));
  EXPECT_EQ(block->Parent(), tw->Find("board"));
  EXPECT_EQ(block->Path(), "board/block");
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderWhicheverStartsFirst) {
  tw->RegisterScene("S", [this](engine::World& w) {
    GameObject* early = w.CreateObject("early");
    early->AddComponent<Probe>(journal, "e");
    early->SetActive(false);
    // Stands between the two probes so that a component without an Update is passed over without
    // upsetting the order of the others.
    w.CreateObject("plain")->AddComponent<Component>();  // no Update of its own
    w.CreateObject("late")->AddComponent<Probe>(journal, "l");
  });
  tw->LoadScene("S");
  tw->Tick(0.016f);
  journal.clear();
  tw->Find("late")->SetActive(false);
  // Wakes early for the first time and re-enables late, which started in the first frame and so
  // gets no second Start. Although early starts later than late did, its Update comes first
  // because it was created first.
  for (GameObject* o : tw->AllObjects()) o->SetActive(true);
  tw->Tick(0.016f);
  tw->Tick(0.016f);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"l.OnDisable", "e.Awake", "e.OnEnable", "l.OnEnable",
                                      "e.Start", "e.Update", "l.Update", "e.Update", "l.Update"}));
}

// After each change every object's flag equals what its ancestors say.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsActivationMovesAndDestruction) {
  GameObject* root = tw->CreateObject("root");
  GameObject* mid = tw->CreateObject("mid", root);
  GameObject* leaf = tw->CreateObject("leaf", mid);
  GameObject* other = tw->CreateObject("other");
  std::vector<GameObject*> all{root, mid, leaf, other};
  // The slow but plain answer to compare with: an object is active if neither it nor an ancestor
  // is hidden or destroyed. Running out of parents means nothing stood in the way.
  const auto walked = [](const GameObject* o) {
    for (; o; o = o->Parent()) {
      if (!o->ActiveSelf() || o->IsDestroyed()) return false;
    }
    return true;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // Each step starts from the state the previous one left. Hiding mid while showing root, for
  // example, checks that leaf stays inactive through mid alone. The last step needs destroyed
  // objects to remain readable, as the loop below still asks them for their flags.
  const Step steps[] = {
      {"root hidden", [&] { root->SetActive(false); }},
      {"leaf moved to an active root", [&] { leaf->SetParent(other); }},
      {"leaf moved back under the hidden root", [&] { leaf->SetParent(mid); }},
      {"mid hidden, root shown", [&] { mid->SetActive(false), root->SetActive(true); }},
      {"mid shown", [&] { mid->SetActive(true); }},
      {"created under a hidden parent",
       [&] { other->SetActive(false), all.push_back(tw->CreateObject("x", other)); }},
      {"mid destroyed", [&] { mid->DestroyImmediate(); }},
  };
  for (const Step& step : steps) {
    // Runs before the loop over the objects because a step may add to that list, and growing a
    // vector while iterating over it would invalidate the loop.
    step.change();
    for (const GameObject* o : all) {
      EXPECT_EQ(o->ActiveInHierarchy(), walked(o)) << step.what << ": " << o->Name();
    }
  }
}

TEST(ComponentLookupTest, FindsAComponentByItsClassOrABaseClass) {
  testing_support::TestWorld tw;
  GameObject* obj = tw->CreateObject("o");
  auto* text = obj->AddComponent<engine::Text>();
  auto* button = obj->AddComponent<engine::Button>();
  EXPECT_EQ(obj->GetComponent<engine::Text>(), text);
  EXPECT_EQ(obj->GetComponent<engine::Graphic>(), text);
  EXPECT_EQ(obj->GetComponent<engine::PointerClickHandler>(), button);
  // Both components fit this base class; the one added first is returned.
  EXPECT_EQ(obj->GetComponent<engine::Component>(), text);
  EXPECT_EQ(obj->GetComponent<engine::Image>(), nullptr);
  // The cast checks the real class and gives null on a mismatch, even though both classes share
  // the base Component.
  EXPECT_EQ(engine::As<engine::Button>(text), nullptr);
  EXPECT_EQ(engine::As<engine::Graphic>(button), nullptr);
}

TEST_F(LifecycleTest, AnInertBuildNeverWakesItsComponents) {
  // The builder runs at once, with no frame needed, so the child can be found right after.
  tw->BuildInert([this](engine::World& w) {
    GameObject* root = w.CreateObject("screen");
    root->AddComponent<Probe>(journal, "r");
    w.CreateObject("child", root)->AddComponent<Probe>(journal, "c");
  });
  ASSERT_NE(tw->Find("child"), nullptr);
  EXPECT_EQ(tw->Find("child")->Path(), "screen/child");
  tw->Tick(0.016f);
  tw->Tick(0.016f);
  // Ends the world before the check; left to the fixture's teardown, disable or destroy calls
  // would arrive too late to be seen.
  tw.Reset();  // the world's end calls nothing either
  EXPECT_TRUE(journal.empty());
}

}  // namespace
