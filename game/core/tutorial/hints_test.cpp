/*
 * Exercises the hint chain from an item in the store to the end of the last step, and the two
 * overlay widgets by themselves. HintsTest registers small templates, starts play and adds a
 * spawner; its tests then change item amounts through SetHint and report steps directly on the
 * hints they find under the spawner. HintWidgetsTest builds its widgets by hand and advances time
 * in fixed frames, so its expected values follow from summed frame lengths.
 */
#include <gmock/gmock.h>

#include <string>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/core/tutorial/hints_base.h"
#include "game/core/tutorial/hints_spawner.h"
#include "game/core/tutorial/ui_hint_message.h"
#include "game/core/tutorial/ui_hint_pointer.h"
#include "game/core/tutorial/ui_hints_base.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

using Ferrule::Item;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kOverlay[] = "Assets/_Orvane/Prefabs/UI/Hints/UIHints_Test";

// A hint whose steps are finished from the test; it counts its endings.
class TestHint : public HintsBase {
 public:
  // Static, so the count can still be read after the hint's object is gone; the fixture's
  // constructor sets it back to zero for each test.
  inline static int s_completed = 0;
  using HintsBase::CompleteStep;

 protected:
  void OnHintsComplete() override { ++s_completed; }
};

// A main scene in play with a spawner and two hint templates: "7" walks A, B, C and "8" has
// the single step ONLY. The overlay has a blocker for A (twice, once through the parent) and B.
class HintsTest : public testing::GameCoreTest {
 protected:
  HintsTest() {
    TestHint::s_completed = 0;
    // The templates must be registered before a test adds an item, because the spawner finds them
    // by address only.
    engine::Templates::Register(kOverlay, [](engine::SceneObject& a_root) {
      auto* ui = a_root.AddComponent<UIHintsBase>();
      auto* parent = engine::SceneObject::Create("Blockers", &a_root);
      for (const char* name : {"A", "B"}) {
        auto* blocker = engine::SceneObject::Create(name, parent);
        blocker->SetActive(false);
      }
      auto* loose = engine::SceneObject::Create("A", &a_root);
      loose->SetActive(false);
      // This A is listed directly while the other A and B are reached through the parent, so a
      // finished overlay should hold three blockers. C has none, which lets a test see a step that
      // shows nothing.
      ui->m_raycastBlockers.emplace_back(loose);
      ui->m_raycastBlockersParent = engine::Ref<engine::SceneObject>(parent);
    });
    RegisterHint("7", {"A", "B", "C"});
    RegisterHint("8", {"ONLY"});
    StartPlaying();
    auto* spawnerObject = engine::SceneObject::Create("HintsSpawner");
    m_spawner = spawnerObject->AddComponent<HintsSpawner>();
    Frame();
  }

  static void RegisterHint(const std::string& a_id, std::vector<std::string> a_steps) {
    // The step list is captured by copy because the builder runs on a later spawn, after this
    // function's parameters are gone.
    engine::Templates::Register(std::string(Constants::Path::HINTS_FOLDER) + "Hints_" + a_id,
                                [a_steps](engine::SceneObject& a_root) {
                                  auto* hint = a_root.AddComponent<TestHint>();
                                  hint->m_steps = a_steps;
                                  hint->m_uiPrefab = kOverlay;
                                });
  }

  // The spawner passes its own object as the parent, so its hints are found below it; a hint
  // created elsewhere is not counted.
  std::vector<TestHint*> Hints() const { return m_spawner->GetComponentsInChildren<TestHint>(true); }
  // Takes the amount wanted and applies only the difference: from 1 to 2 it adds 1, from 2 to 0 it
  // removes 2. The frames that follow give the asynchronous instantiation time to finish.
  void SetHint(const std::string& a_id, std::int32_t a_amount) {
    const std::int32_t now = MainGameMode::GetItemAmount(Constants::Item::Type::HINT, a_id);
    if (a_amount > now) MainGameMode::Add(Item(Constants::Item::Type::HINT, a_id, a_amount - now));
    if (a_amount < now) MainGameMode::Remove(Item(Constants::Item::Type::HINT, a_id, now - a_amount));
    Frames(3);
  }
  static std::vector<std::string> ActiveBlockers(TestHint& a_hint) {
    std::vector<std::string> names;
    for (const auto& blocker : a_hint.m_ui->m_raycastBlockers) {
      // Names are kept with their repeats, so step A is expected to give "A" twice. Only the
      // blocker's own active flag counts, not that of its parents.
      if (blocker && blocker->ActiveSelf()) names.push_back(blocker->Name());
    }
    return names;
  }

  HintsSpawner* m_spawner = nullptr;
};

TEST_F(HintsTest, WalksItsStepsShowingEachStepsBlockersAndEndsAfterTheLast) {
  SetHint("7", 1);
  ASSERT_EQ(Hints().size(), 1u);
  TestHint& hint = *Hints()[0];
  ASSERT_TRUE(hint.m_ui);
  EXPECT_EQ(hint.m_ui->m_raycastBlockers.size(), 3u);
  EXPECT_EQ(hint.CurrentStep(), "A");
  EXPECT_THAT(ActiveBlockers(hint), ElementsAre("A", "A"));

  engine::LogCapture log;
  hint.CompleteStep("B");  // not the current step: nothing, silently
  // Step names are compared exactly, so a different case is another step.
  hint.CompleteStep("a");
  EXPECT_EQ(hint.CurrentStep(), "A");
  EXPECT_THAT(log.Errors(), IsEmpty());

  hint.CompleteStep("A");
  EXPECT_EQ(hint.CurrentStep(), "B");
  EXPECT_THAT(ActiveBlockers(hint), ElementsAre("B"));
  hint.CompleteStep("B");
  EXPECT_EQ(hint.CurrentStep(), "C");
  EXPECT_THAT(ActiveBlockers(hint), IsEmpty());
  EXPECT_EQ(TestHint::s_completed, 0);
  hint.CompleteStep("C");
  hint.CompleteStep("C");  // again, before the object goes at the end of the frame
  // The second report finds m_ended set and returns before the hook. The reference is still good
  // here because no frame has run since the first.
  EXPECT_EQ(TestHint::s_completed, 1);
  Frames(2);
  EXPECT_THAT(Hints(), IsEmpty());
}

TEST_F(HintsTest, AOneStepHintEndsOnItsFirstCompletion) {
  SetHint("8", 1);
  ASSERT_EQ(Hints().size(), 1u);
  // The only step has index 0, which is also the last index, so the hint ends without beginning
  // another step.
  Hints()[0]->CompleteStep("ONLY");
  Frames(2);
  EXPECT_EQ(TestHint::s_completed, 1);
  EXPECT_THAT(Hints(), IsEmpty());
}

TEST_F(HintsTest, StepErrorsAreLoggedAndChangeNothing) {
  SetHint("7", 1);
  TestHint& hint = *Hints()[0];
  engine::LogCapture log;
  hint.BeginStep("");
  EXPECT_TRUE(log.Contains("Step is null!"));
  // BeginStep returns on the empty name before it touches m_currentStep, so the hint stays on A.
  EXPECT_EQ(hint.CurrentStep(), "A");
  EXPECT_EQ(hint.GetStepIndex("Z"), -1);
  EXPECT_EQ(hint.GetNextStep("Z"), "");
  // C has index 2 in a list of three; index 3 is out of range and gives an empty name.
  EXPECT_EQ(hint.GetNextStep("C"), "");

  auto* bare = engine::SceneObject::Create("Bare")->AddComponent<TestHint>();  // no steps: no step begins
  EXPECT_TRUE(log.Contains("Step is null!"));
  // With no step under way and the hint not ended, the report reaches the error branch, which adds
  // the reported step's name to the message.
  bare->CompleteStep("A");
  EXPECT_TRUE(log.Contains("OnStepComplete -> Current step is empty! A"));
}

TEST_F(HintsTest, EachRiseOfAHintItemSpawnsAnInstanceAndNoneForZeroOrUnknown) {
  SetHint("7", 1);
  SetHint("7", 2);
  // The spawner keeps no record, so the second rise makes a second hint beside the first.
  EXPECT_EQ(Hints().size(), 2u);
  SetHint("7", 0);
  // At amount 0 SpawnHint returns early, and hints already made are left alone.
  EXPECT_EQ(Hints().size(), 2u);
  engine::LogCapture log;
  SetHint("99", 1);  // no such template: nothing made
  EXPECT_EQ(Hints().size(), 2u);
  // The item itself stays in the store even though no hint could be made from it.
  EXPECT_EQ(MainGameMode::GetItemAmount(Constants::Item::Type::HINT, "99"), 1);
}

class HintWidgetsTest : public engine::testing::RuntimeTest {};

TEST_F(HintWidgetsTest, MessageTypesOneCharacterPerTickAfterTheInitialDelay) {
  auto* object = engine::SceneObject::Create("Message");
  // Kept inactive while it is put together, so that the label and the timings are set before the
  // typing starts.
  object->SetActive(false);
  auto* label = object->AddComponent<engine::Label>();
  label->SetText("Buy a gun!!!");  // 12 characters
  auto* message = object->AddComponent<UIHintMessage>();
  message->m_message = engine::Ref<engine::Label>(label);
  message->InitialDelayTimeInSec = 0.1f;
  message->TickDeltaTimeInSec = 0.05f;
  object->SetActive(true);
  EXPECT_EQ(label->VisibleCharacters(), 0);
  Frames(4, 0.025);  // 0.1 s
  // Four frames add up to exactly the initial delay; the extra millisecond carries the clock
  // clearly past it, whatever the rounding.
  Frame(0.001);
  EXPECT_EQ(label->VisibleCharacters(), 1);
  Frames(20, 0.025);  // 0.5 s
  // The first character comes at 0.1 s and the twelfth 11 ticks later, at 0.65 s. The clock is at
  // 0.601 s here, and three more frames bring it to 0.676 s.
  EXPECT_LT(label->VisibleCharacters(), 12);
  Frames(3, 0.025);
  EXPECT_EQ(label->VisibleCharacters(), 12);
  Frames(10, 0.025);
  // Further ticks must not count beyond the length of the text.
  EXPECT_EQ(label->VisibleCharacters(), 12);
}

TEST_F(HintWidgetsTest, DragPointerRestartsFromItsStartEachCycleAndStopsWhenOff) {
  auto* object = engine::SceneObject::Create("Pointer");
  auto* pointer = object->AddComponent<UIHintPointer>();
  const engine::Vec3 from{100, 200, 0};
  const engine::Vec3 to{500, 200, 0};
  pointer->Toggle(true, from, to);
  // A frame of zero length places the pointer without moving it along the path.
  Frame(0.0);
  EXPECT_EQ(object->GetTransform().Position().x, from.x);
  Frames(30, 0.05);  // 1.5 s: at the end of the drag
  EXPECT_NEAR(object->GetTransform().Position().x, to.x, 1.0f);
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 0.75f, 0.05f);
  Frames(6, 0.05);  // 1.8 s: the next cycle began at the start point
  // Six more frames pass the end of the cycle, and the hand is expected back at its start rather
  // than travelling in reverse.
  EXPECT_NEAR(object->GetTransform().Position().x, from.x, 1.0f);
  pointer->Toggle(false, from, to);
  // Switching off hides the object at once, without waiting for a frame.
  EXPECT_FALSE(object->ActiveSelf());

  auto* aim = engine::SceneObject::Create("Aim");
  aim->GetTransform().SetPosition({7, 8, 0});
  // This overload takes an object instead of two points. The pointer must follow it, so moving the
  // target from 7 to 9 shows after the next frame.
  pointer->Toggle(true, engine::Ref<engine::SceneObject>(aim));
  Frame();
  EXPECT_EQ(object->GetTransform().Position().x, 7.0f);
  aim->GetTransform().SetPosition({9, 8, 0});
  Frame();
  EXPECT_EQ(object->GetTransform().Position().x, 9.0f);
}

}  // namespace
}  // namespace game
