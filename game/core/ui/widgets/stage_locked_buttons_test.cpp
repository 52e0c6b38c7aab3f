// Buttons locked by the common stage: the lock of UIButtonLockedByStage (stage + 1 against
// its unlock stage), its unlocking on the change that reaches it, its wait for play to begin
// and its clicks; and the placeholder button that hides itself at its stage.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/core/ui/widgets/ui_button_locked_by_stage.h"
#include "game/core/ui/widgets/ui_main_fake_lock_button.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using Strings = std::vector<std::string>;

// A minimal feature whose unlock stage can be changed during a test and whose OnClickRoutine()
// counts the clicks that got past the lock.
class FeatureButton : public UIButtonLockedByStage {
 public:
  std::int32_t m_unlockAt = 10;
  int m_clicks = 0;

 protected:
  std::int32_t GetUnlockStage() override { return m_unlockAt; }
  void OnClickRoutine() override { ++m_clicks; }
};

class StageLockedButtonsTest : public testing::MainUiTest {
 protected:
  // Add() takes a change and not a total, so the difference is added; going from 9 back to 3 adds
  // -6.
  void SetStage(std::int32_t a_stage) {
    const std::int32_t now = MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
    MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, a_stage - now), true);
  }
  // A button object with its engine button, a lock overlay and a stage label.
  FeatureButton* MakeFeatureButton(std::int32_t a_unlockAt) {
    engine::SceneObject* object = engine::BuildObject("Feature", [](engine::SceneObject& a_object) {
      a_object.AddComponent<engine::Button>();
      engine::SceneObject::Create("Lock", &a_object);
      engine::SceneObject::Create("StageText", &a_object)->AddComponent<engine::Label>();
    });
    // Switched off until the fields below are set, because enabling is what fills in the label,
    // the overlay and the scale once play has begun.
    object->SetActive(false);
    FeatureButton* button = object->AddComponent<FeatureButton>();
    button->m_unlockAt = a_unlockAt;
    button->m_lockObject = object->FindChild("Lock");
    button->m_stageText = object->FindChild("StageText")->GetComponent<engine::Label>();
    // x is the scale while locked and y the scale once unlocked.
    button->m_lockUnlockScale = {0.8f, 1.0f};
    object->SetActive(true);
    return button;
  }
  static bool LockShown(const FeatureButton* a_button) { return a_button->m_lockObject->ActiveSelf(); }
  // Reading x is enough, as the button gives all three axes the same scale.
  static float Scale(const engine::Component* a_button) { return a_button->GetTransform().LocalScale().x; }
};

TEST_F(StageLockedButtonsTest, LockedWhileTheStageAfterTheCommonOneIsBelowTheUnlockStage) {
  struct Case {
    std::int32_t stage;
    std::int32_t unlockAt;
    bool locked;
  };
  // The pair at the edge is 8 and 9 against 10: 8 + 1 is below 10 and locks, 9 + 1 is not and
  // opens. At stage 0 an unlock stage of 1 is already open.
  const Case cases[] = {{8, 10, true}, {9, 10, false}, {0, 1, false}, {0, 2, true}, {12, 0, false}};
  StartPlaying();
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + ", unlock at " + std::to_string(c.unlockAt));
    SetStage(c.stage);
    // A new button for each case, so the lock is worked out on enabling and not by a change of
    // stage.
    FeatureButton* button = MakeFeatureButton(c.unlockAt);
    EXPECT_EQ(button->IsLocked(), c.locked);
    EXPECT_EQ(LockShown(button), c.locked);
    EXPECT_FLOAT_EQ(Scale(button), c.locked ? 0.8f : 1.0f);
    EXPECT_EQ(button->m_stageText->Text(), "SID_STAGE_COMMON " + std::to_string(c.unlockAt));
  }
}

TEST_F(StageLockedButtonsTest, UnlocksOnTheChangeThatReachesTheUnlockStage) {
  StartPlaying();
  SetStage(7);
  // 7 + 1 is below 10, so the button starts locked and listens for changes.
  FeatureButton* button = MakeFeatureButton(10);
  SetStage(8);
  EXPECT_TRUE(LockShown(button)) << "8 + 1 is still below 10";
  // 20 would be well past the unlock stage if the id were not compared.
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::RAID, 20), true);
  EXPECT_TRUE(LockShown(button)) << "another stage counts for nothing";
  SetStage(9);
  EXPECT_FALSE(LockShown(button));
  EXPECT_FLOAT_EQ(Scale(button), 1.0f);

  // Unlocked, it no longer follows the stage: a reset back below leaves it as it is.
  SetStage(3);
  EXPECT_FALSE(LockShown(button));
}

TEST_F(StageLockedButtonsTest, ButtonsEnabledBeforePlayWaitForItToBegin) {
  // Enabled before there is a game mode, so all it can do is wait for the begin-play event; the
  // empty label shows that the set-up has not run.
  FeatureButton* early = MakeFeatureButton(10);
  EXPECT_FALSE(MainGameMode::Initialized());
  EXPECT_EQ(early->m_stageText->Text(), "") << "not set up before play";
  StartPlaying();
  EXPECT_EQ(early->m_stageText->Text(), "SID_STAGE_COMMON 10");
  EXPECT_TRUE(LockShown(early));
  SetStage(9);
  EXPECT_FALSE(LockShown(early)) << "and then follow the stage";
}

TEST_F(StageLockedButtonsTest, ALockedClickAsksForMoreStagesAndAnUnlockedOneRunsTheFeature) {
  StartPlaying();
  // The toasts belong to the main screen, which has to exist before a locked click can show one.
  BuildMainUI();
  SetStage(8);
  FeatureButton* button = MakeFeatureButton(10);
  button->MyButton->Click();
  Frame();
  EXPECT_EQ(button->m_clicks, 0);
  EXPECT_EQ(ToastTexts(), Strings{"SID_PLAY_MORE_STAGES_TO_UNLOCK"});

  SetStage(9);
  button->MyButton->Click();
  Frame();
  EXPECT_EQ(button->m_clicks, 1);
  // The one toast still counted is that of the first, locked click.
  EXPECT_EQ(ToastTexts().size(), 1u) << "no second toast";

  // The unlock stage is asked afresh at each click.
  button->m_unlockAt = 50;
  // 9 + 1 is below 50, so this click is refused and the count stays at 1, although the overlay was
  // lifted at stage 9.
  button->MyButton->Click();
  EXPECT_EQ(button->m_clicks, 1);
}

// The stage is compared here without the + 1: at 99 the placeholder is still shown, where a
// feature button with an unlock stage of 100 would already be open.
TEST_F(StageLockedButtonsTest, APlaceholderButtonHidesItselfOnceTheStageReachesItsOwn) {
  struct Case {
    std::int32_t stage;
    bool shown;
  };
  StartPlaying();
  BuildMainUI();
  // Each element names its type because a loop over a bare brace list has to deduce one type from
  // them all.
  for (const Case& c : {Case{99, true}, Case{100, false}, Case{250, false}}) {
    SCOPED_TRACE(c.stage);
    SetStage(c.stage);
    engine::SceneObject* object = engine::SceneObject::Create("Placeholder");
    object->AddComponent<engine::Button>();
    object->SetActive(false);
    UIMainFakeLockButton* button = object->AddComponent<UIMainFakeLockButton>();
    button->m_lockStageText = engine::SceneObject::Create("Text", object)->AddComponent<engine::Label>();
    object->SetActive(true);
    // Read straight after enabling, which may itself have switched the object off again; the label
    // is filled in either case.
    EXPECT_EQ(object->ActiveSelf(), c.shown);
    EXPECT_EQ(button->m_lockStageText->Text(), "SID_STAGE_COMMON 100");
  }

  // Back from 250, so that the button starts out shown and the change to 100 is what hides it.
  // This one has no label set and is added to an active object.
  SetStage(98);
  engine::SceneObject* object = engine::SceneObject::Create("Placeholder");
  object->AddComponent<engine::Button>();
  UIMainFakeLockButton* button = object->AddComponent<UIMainFakeLockButton>();
  button->MyButton->Click();
  Frame();
  EXPECT_EQ(ToastTexts(), Strings{"SID_PLAY_MORE_STAGES_TO_UNLOCK"});
  SetStage(99);
  EXPECT_TRUE(object->ActiveSelf());
  SetStage(100);
  EXPECT_FALSE(object->ActiveSelf()) << "hidden on the change that reaches its stage";
}

}  // namespace
}  // namespace game
