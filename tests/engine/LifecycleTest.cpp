#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  std::vector<std::string>& journal_;
  std::string tag_;
};

struct LifecycleTest : ::testing::Test {
  std::vector<std::string> journal;  // outlives the world, whose end still reports
  testing_support::TestWorld tw;

  void RegisterTwoProbeScene(const std::string& name) {
    tw->RegisterScene(name, [this](engine::World& w) {
      w.CreateObject("a")->AddComponent<Probe>(journal, "a");
      w.CreateObject("b")->AddComponent<Probe>(journal, "b");
      GameObject* hidden = w.CreateObject("hidden");
      hidden->AddComponent<Probe>(journal, "h");
      hidden->SetActive(false);
    });
  }
};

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
  EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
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

TEST_F(LifecycleTest, DestroyAtEndOfFrameKeepsObjectUntilThenAndRefsReadNullAfter) {
  RegisterTwoProbeScene("S");
  tw->LoadScene("S");
  tw->Tick(0.016f);
  GameObject* a = tw->Find("a");
  engine::Ref<GameObject> ref(a);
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
  GameObject* block = tw->Instantiate(prefab, tw->Find("board"));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"p1.Awake", "p2.Awake", "p1.OnEnable", "p2.OnEnable"}));
  EXPECT_EQ(block->Parent(), tw->Find("board"));
  EXPECT_EQ(block->Path(), "board/block");
}

}  // namespace
