/*
 * Checks the sound player, the companions of a button and the native advert carrier against
 * recording audio and bridge backends. BootSound adds the player and a dialog to the booted screen
 * and runs a frame so that they have started; a test then plays by index, through PlaySound or by
 * a click, and reads what was recorded. Switching the effect setting off does not block a clip but
 * plays it at volume 0.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/Audio.h"
#include "engine/ui/Widgets.h"
#include "game/platform/AutoShowNative.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/platform/BtnClickAudio.h"
#include "game/platform/BtnVibrator.h"

namespace {

using platform_testing::PlatformFixture;

// The bridge and profile screen, plus the sound player with the eight clips (slot 3 empty) and
// a dialog with a button that carries both companions.
struct SoundTest : PlatformFixture {
  BaseAudioMgr* mgr = nullptr;
  engine::GameObject* dialog = nullptr;
  engine::Button* button = nullptr;

  void BootSound(bool effectOn) {
    // Has to be written before Boot, which creates and starts the profile.
    tw.prefs.SetInt("isEffectOn", effectOn ? 1 : 0);
    Boot(false);
    engine::GameObject* audio = tw->CreateObject("Audio");
    audio->AddComponent<engine::AudioSource>();
    mgr = audio->AddComponent<BaseAudioMgr>();
    for (int i = 0; i < 8; ++i) mgr->audioClips.push_back(i == 3 ? "" : "sfx/" + std::to_string(i));
    dialog = tw->CreateObject("dialog");
    engine::GameObject* btn = tw->CreateObject("OnCloseBtn", dialog);
    button = btn->AddComponent<engine::Button>();
    btn->AddComponent<BtnClickAudio>();
    btn->AddComponent<BtnVibrator>();
    // These objects are added after Boot has run its frame, so they need one of their own to
    // start.
    Frame();
    tw.audio.played.clear();
  }
};

TEST_F(SoundTest, PlayFollowsTheSettingAndSwallowsBadIndices) {
  struct Case {
    bool effectOn;
    int index;
    std::optional<float> volume;  // none: nothing plays
  };
  // Index 8 is past the end, -1 is before the start and slot 3 is empty, so none of them plays.
  // With the setting off, index 2 is still recorded, at volume 0.
  for (const Case& c :
       {Case{true, 0, 1.0f}, Case{true, 5, 1.0f}, Case{true, 7, 1.0f}, Case{true, 8, std::nullopt},
        Case{true, -1, std::nullopt}, Case{true, 3, std::nullopt}, Case{false, 2, 0.0f}}) {
    Restart();
    // Restart does not renew the audio backend, so it is replaced here.
    tw.audio = engine::RecordingAudio();
    BootSound(c.effectOn);
    mgr->Play(c.index);
    SCOPED_TRACE(std::to_string(c.index) + (c.effectOn ? " on" : " off"));
    ASSERT_EQ(tw.audio.played.size(), c.volume ? 1u : 0u);
    if (c.volume) {
      EXPECT_EQ(tw.audio.played[0].clip, "sfx/" + std::to_string(c.index));
      EXPECT_EQ(tw.audio.played[0].volume, *c.volume);
    }
    EXPECT_TRUE(tw.logLines.Lines().empty());
  }
}

TEST_F(SoundTest, StartSetsTheVolumeAndTheNextPlayFollowsASettingChange) {
  BootSound(false);
  EXPECT_EQ(BaseAudioMgr::ins, mgr);
  EXPECT_EQ(mgr->audioSource->volume, 0.0f);
  // No frame or event follows this change, so the volume has to be read again at the next play.
  user->isEffectOn = true;
  PlaySound(1);
  ASSERT_EQ(tw.audio.played.size(), 1u);
  EXPECT_EQ(tw.audio.played[0].volume, 1.0f);
}

TEST_F(SoundTest, WithoutPlayerOrProfileNothingPlays) {
  BootSound(true);
  mgr->audioSource->gameObject()->DestroyImmediate();
  EXPECT_EQ(BaseAudioMgr::ins, nullptr);
  PlaySound(0);
  // Index 0 is valid here, so it is the missing AudioSource that keeps this player silent.
  auto* bare = tw->CreateObject("Bare")->AddComponent<BaseAudioMgr>();
  bare->audioClips = {"sfx/0"};
  Frame();
  bare->Play(0);
  user->gameObject()->DestroyImmediate();
  PlaySound(0);
  EXPECT_TRUE(tw.audio.played.empty());
}

TEST_F(SoundTest, ButtonClicksOnceAfterBeingHiddenAndShownAgain) {
  BootSound(true);
  for (int i = 0; i < 3; ++i) {
    dialog->SetActive(false);
    dialog->SetActive(true);
  }
  // If each showing added another click handler, the three rounds would leave four and the clip
  // would play four times.
  button->OnPointerClick();
  ASSERT_EQ(tw.audio.played.size(), 1u);
  EXPECT_EQ(tw.audio.played[0].clip, "sfx/0");
  EXPECT_TRUE(TakeCalls().empty()) << "a button press never vibrates";
}

TEST_F(SoundTest, NativeAdvertFollowsItsCarrier) {
  Boot(false);
  engine::GameObject* carrier = tw->CreateObject("NativeSlot");
  carrier->AddComponent<AutoShowNative>();
  carrier->SetActive(false);
  // No frame has run since the carrier was added, so both calls have to come directly from its
  // becoming active and inactive.
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"NativeADRight.ShowAD", "NativeADRight.DestroyAD"}));
}

}  // namespace
