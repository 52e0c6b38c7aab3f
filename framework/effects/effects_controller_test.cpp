/*
 * Drives an EffectsController through whole steps and checks the power of small units, the active
 * effects and the add and remove events. The fixture builds a table of effects and a controller
 * that has not begun; a test makes its units, calls Begin, activates effects by id and then steps.
 * Steps come either from Tick with an exact time or from Frame and Frames, which go through the
 * engine and its time scale. The last tests add a registered template and an instigator to follow
 * effects that spawn objects.
 */
#include "framework/effects/effects_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/effects/effect_object_base.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using EType = EffectData::EType;
using ::testing::ElementsAre;

// The payload entries below start with this number as text, so the two must change together.
constexpr std::int32_t kPower = 1;

// Records who began it.
class SparkObject : public EffectObjectBase {
 public:
  void BeginPlay(const engine::Ref<engine::SceneObject>& a_instigator) override {
    EffectObjectBase::BeginPlay(a_instigator);
    ++begun;
  }
  // A count rather than a flag, so that an object begun twice would fail the test.
  int begun = 0;
};

std::shared_ptr<EffectData> Definition(std::string a_id, EType a_type, float a_duration, std::vector<std::string> a_payload) {
  return std::make_shared<EffectData>(EffectData{std::move(a_id), a_type, a_duration, std::move(a_payload)});
}

// A controller over a table of small effects, and units whose power starts at 10 of 100.
class EffectsControllerTest : public engine::testing::RuntimeTest {
 protected:
  EffectsControllerTest() {
    auto config = std::make_shared<EffectsConfig>();
    // E_GROW carries an entry that does not parse and one for attribute -1, which the units lack;
    // its first entry must work in spite of both. E_RESERVED has a kind for which no effect can be
    // made.
    config->allEffects = {{
        Definition("E_BOOST", EType::ATTRIBUTE_MODIFIER, 2.0f, {"1|ADD|5"}),
        Definition("E_HEAL", EType::ATTRIBUTE_MODIFIER, 0.0f, {"1|ADD|10"}),
        Definition("E_GROW", EType::ATTRIBUTE_MAX_VALUE_MODIFIER, 1.0f, {"1|MULTIPLY|2", "oops", "-1|ADD|3"}),
        Definition("E_FIX", EType::ATTRIBUTE_MODIFIER, 1.0f, {"1|SET|50"}),
        Definition("E_SPARK", EType::SPAWN_OBJECT, 0.0f, {"Effects/Spark.prefab", "Effects/Missing.prefab"}),
        Definition("E_RESERVED", EType::PLACEHODLER_2, 5.0f, {}),
    }};
    config->Build();
    m_config = config;
    m_controller = engine::SceneObject::Create("Team")->AddComponent<EffectsController>();
    // Only the addresses are recorded. An effect that was instant or merely extended another may
    // be gone after the step, so its pointer is for comparing and must not be followed.
    m_controller->e_onEffectAdd.Add(this, 1, [this](AEffect& a_effect) { m_added.push_back(&a_effect); });
    m_controller->e_onEffectRemove.Add(this, 2, [this](AEffect& a_effect) { m_removed.push_back(&a_effect); });
  }

  AttributeSet* MakeUnit(const std::string& a_name) {
    AttributeSet* set = engine::SceneObject::Create(a_name)->AddComponent<AttributeSet>();
    set->AddAttribute(Attribute{kPower, 0.0f, 100.0f, 10.0f});
    return set;
  }
  // Kept out of the constructor so that tests can choose the group and can act before play has
  // begun.
  void Begin(const std::vector<engine::Ref<AttributeSet>>& a_sets) { m_controller->BeginPlay(m_config, a_sets); }
  static float Power(const AttributeSet* a_set) { return a_set->GetAttributeValue(kPower); }

  std::shared_ptr<const EffectsConfig> m_config;
  EffectsController* m_controller;
  std::vector<AEffect*> m_added;
  std::vector<AEffect*> m_removed;
};

// E_BOOST lasts 2 seconds: the steps leave 1.5, then 0.5, then -0.1, and the last one takes the 5
// back from both units.
TEST_F(EffectsControllerTest, ATimedEffectActsOnEverySetUntilItRunsOut) {
  AttributeSet* one = MakeUnit("One");
  AttributeSet* two = MakeUnit("Two");
  Begin({one, two});
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  EXPECT_EQ(Power(one), 10.0f) << "waits for the next step";

  m_controller->Tick(0.5f);
  EXPECT_EQ(Power(one), 15.0f);
  EXPECT_EQ(Power(two), 15.0f);
  ASSERT_EQ(m_added.size(), 1u);
  EXPECT_EQ(m_controller->GetEffect("E_BOOST").get(), m_added[0]);
  EXPECT_FLOAT_EQ(m_added[0]->RemainedDuration(), 1.5f) << "counted in the step that added it";

  m_controller->Tick(1.0f);
  EXPECT_EQ(Power(one), 15.0f);
  m_controller->Tick(0.6f);
  EXPECT_EQ(Power(one), 10.0f);
  EXPECT_EQ(Power(two), 10.0f);
  // The same object must come out that went in, not another one with the same id.
  EXPECT_EQ(m_removed, m_added);
  EXPECT_EQ(m_controller->GetEffect("E_BOOST"), nullptr);
}

// The first step leaves 0.5 of 2 seconds. The repeat adds its full 2 before the count, and the
// step takes 0.25, which leaves 2.25.
TEST_F(EffectsControllerTest, ARepeatedEffectExtendsTheActiveOneByItsFullDuration) {
  AttributeSet* unit = MakeUnit("Unit");
  Begin({unit});
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->Tick(1.5f);
  const std::shared_ptr<AEffect> active = m_controller->GetEffect("E_BOOST");
  ASSERT_TRUE(active);

  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->Tick(0.25f);
  EXPECT_EQ(Power(unit), 15.0f) << "not applied again";
  EXPECT_FLOAT_EQ(active->RemainedDuration(), 0.5f + 2.0f - 0.25f);
  ASSERT_EQ(m_added.size(), 2u);
  EXPECT_NE(m_added[1], active.get()) << "the add event carries the new, dropped object";
  EXPECT_THAT(m_controller->ActiveEffects(), ElementsAre(active));
}

// The first effect is already active when the second is taken from the same batch, so the second
// only adds its time: 2 + 2 - 1 = 3.
TEST_F(EffectsControllerTest, TwoActivationsBeforeOneStepApplyOnceAndStack) {
  AttributeSet* unit = MakeUnit("Unit");
  Begin({unit});
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->Tick(1.0f);
  EXPECT_EQ(Power(unit), 15.0f);
  ASSERT_EQ(m_controller->ActiveEffects().size(), 1u);
  EXPECT_FLOAT_EQ(m_controller->ActiveEffects()[0]->RemainedDuration(), 3.0f);
  EXPECT_EQ(m_added.size(), 2u);
}

// The heal lifts 10 to 20 in the first step, and the long second step must change nothing. As it
// never joined the active effects, removing it by id is an error.
TEST_F(EffectsControllerTest, AnInstantEffectIsAppliedOnceAndNeverReverted) {
  AttributeSet* one = MakeUnit("One");
  AttributeSet* two = MakeUnit("Two");
  Begin({one, two});
  m_controller->ActivateEffect(nullptr, "E_HEAL");
  m_controller->Tick(0.1f);
  m_controller->Tick(5.0f);
  EXPECT_EQ(Power(one), 20.0f);
  EXPECT_EQ(Power(two), 20.0f);
  EXPECT_EQ(m_added.size(), 1u);
  EXPECT_TRUE(m_removed.empty());
  EXPECT_TRUE(m_controller->ActiveEffects().empty());

  m_controller->RemoveEffectById("E_HEAL");
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Unable to remove effect with id: E_HEAL -> There is no such effect!"});
}

// OnAdd is called for each set, and here there is none. The remaining time is thus not above 0
// when the step checks it, and the effect leaves in the step that added it.
TEST_F(EffectsControllerTest, ATimedEffectWithoutSetsComesAndGoesInOneStep) {
  Begin({});
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->Tick(0.1f);
  EXPECT_EQ(m_added.size(), 1u);
  EXPECT_EQ(m_removed, m_added) << "its time never started";
  EXPECT_TRUE(m_controller->ActiveEffects().empty());
}

// The early unit goes from 10 to 15 and back. The late one only loses 5, and the one that left is
// no longer reached by the revert.
TEST_F(EffectsControllerTest, TheGroupAsItIsWhenTheEffectEndsGetsTheRevert) {
  AttributeSet* early = MakeUnit("Early");
  AttributeSet* leaving = MakeUnit("Leaving");
  Begin({early, leaving});
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->Tick(0.5f);
  AttributeSet* late = MakeUnit("Late");
  m_controller->AddNewSet(late);
  // A second entry would be reverted twice and bring the late unit to 0 instead of 5.
  m_controller->AddNewSet(late);  // once only
  m_controller->RemoveSetFromList(leaving);
  m_controller->Tick(2.0f);
  EXPECT_EQ(Power(early), 10.0f);
  EXPECT_EQ(Power(late), 5.0f) << "never boosted, yet reverted";
  EXPECT_EQ(Power(leaving), 15.0f) << "keeps what it got";
}

// The controller is not told of the loss: the set is still listed, but its reference no longer
// resolves, so both the heal and Sets pass over it.
TEST_F(EffectsControllerTest, ADestroyedSetIsSkipped) {
  AttributeSet* kept = MakeUnit("Kept");
  AttributeSet* gone = MakeUnit("Gone");
  Begin({kept, gone});
  engine::Destroy(&gone->Owner(), true);
  m_controller->ActivateEffect(nullptr, "E_HEAL");
  m_controller->Tick(0.1f);
  EXPECT_EQ(Power(kept), 20.0f);
  EXPECT_EQ(m_controller->Sets(), std::vector<AttributeSet*>{kept});
}

// The repeat extends the effect from 1.5 to 3.5 seconds, and the count leaves 3. The removal
// already queued still takes the active object, and the time added by the repeat goes with it.
TEST_F(EffectsControllerTest, RemovedByIdAndActivatedAgainStillEndsInThatStep) {
  AttributeSet* unit = MakeUnit("Unit");
  Begin({unit});
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->Tick(0.5f);
  m_controller->RemoveEffectById("E_BOOST");
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->Tick(0.5f);
  EXPECT_EQ(Power(unit), 10.0f);
  EXPECT_EQ(m_added.size(), 2u);
  EXPECT_EQ(m_removed.size(), 1u);
  EXPECT_EQ(m_controller->GetEffect("E_BOOST"), nullptr);
}

// Power goes from 10 to 15 with the boost, to 25 one step later with the heal, and back to 20 when
// the boost ends. The heal, being instant, stays.
TEST_F(EffectsControllerTest, WhatTheEventsAskForWaitsForTheNextStep) {
  AttributeSet* unit = MakeUnit("Unit");
  Begin({unit});
  m_controller->e_onEffectAdd.Add(this, 3, [this](AEffect& a_effect) {
    // The check of the id matters: without it the heal's own add event would ask for another heal
    // in every step.
    if (a_effect.Id() == "E_BOOST") m_controller->ActivateEffect(nullptr, "E_HEAL");
  });
  m_controller->e_onEffectRemove.Add(this, 4, [this](AEffect&) { m_controller->RemoveEffectById("E_BOOST"); });
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  m_controller->Tick(0.1f);
  EXPECT_EQ(Power(unit), 15.0f) << "the heal waits";
  m_controller->Tick(0.1f);
  EXPECT_EQ(Power(unit), 25.0f);

  m_controller->Tick(5.0f);
  EXPECT_EQ(Power(unit), 20.0f);
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Unable to remove effect with id: E_BOOST -> There is no such effect!"})
      << "the removal asked for by the remove event came after the effect had gone";
}

// E_GROW doubles the maximum from 100 to 200 and leaves the value at 10. Two half steps use up its
// 1 second exactly, and a remaining time of 0 already counts as run out.
TEST_F(EffectsControllerTest, MaximumValueEffectsChangeTheMaximum) {
  AttributeSet* unit = MakeUnit("Unit");
  Begin({unit});
  m_controller->ActivateEffect(nullptr, "E_GROW");
  m_controller->Tick(0.5f);
  const std::shared_ptr<AEffect> grow = m_controller->GetEffect("E_GROW");
  ASSERT_TRUE(grow);
  EXPECT_EQ(unit->GetAttribute(kPower).maxValue, 200.0f);
  EXPECT_EQ(Power(unit), 10.0f);
  m_controller->Tick(0.5f);
  EXPECT_EQ(unit->GetAttribute(kPower).maxValue, 100.0f);
}

// The power stays at 50 after the effect has ended; the 10 it had before is not restored.
TEST_F(EffectsControllerTest, ASetModifierHasNoRevert) {
  AttributeSet* unit = MakeUnit("Unit");
  Begin({unit});
  m_controller->ActivateEffect(nullptr, "E_FIX");
  m_controller->Tick(0.5f);
  EXPECT_EQ(Power(unit), 50.0f);
  m_controller->Tick(0.5f);
  EXPECT_EQ(Power(unit), 50.0f) << "applied again unchanged";
  EXPECT_TRUE(m_log.Contains("Unable to generate Revert for AttributeModifier type: SET"));
}

TEST_F(EffectsControllerTest, OnlyEffectsThatCanBeMadeAreQueued) {
  Begin({MakeUnit("Unit")});
  // Three ways to get no effect: an empty id, an id the table lacks and a kind without effects.
  // The null definition below is the fourth.
  for (const char* id : {"", "E_UNKNOWN", "E_RESERVED"}) m_controller->ActivateEffect(nullptr, id);
  m_controller->ActivateEffect(nullptr, std::shared_ptr<const EffectData>());
  m_controller->Tick(0.1f);
  EXPECT_TRUE(m_added.empty());

  m_controller->ActivateEffect(nullptr, Definition("E_OWN", EType::ATTRIBUTE_MODIFIER, 1.0f, {}));
  m_controller->Tick(0.1f);
  // Duration is the full time and does not shrink: a step of 0.1 has passed and it still reads 1.
  // The empty payload does not keep the effect from becoming active.
  EXPECT_EQ(m_controller->GetEffect("E_OWN")->Duration(), 1.0f) << "a definition of its own, not in the table";
}

// Only the activation is reported. Adding a set and stepping are passed over silently, so exactly
// one error is expected.
TEST_F(EffectsControllerTest, NothingHappensBeforeBeginPlay) {
  AttributeSet* unit = MakeUnit("Unit");
  m_controller->AddNewSet(unit);
  m_controller->ActivateEffect(nullptr, "E_HEAL");
  Frames(3);
  m_controller->Tick(0.1f);
  EXPECT_EQ(Power(unit), 10.0f);
  EXPECT_TRUE(m_added.empty());
  EXPECT_EQ(m_log.Errors(),
            std::vector<std::string>{"Effect E_HEAL activated before the effects controller began play; it was dropped."});
}

// After half a second the boost has 1.5 seconds left. The five frames of 1 second would end it if
// steps still ran, but the inactive owner gets none.
TEST_F(EffectsControllerTest, EndPlayKeepsWhatWasAppliedAndStopsTheFrames) {
  AttributeSet* unit = MakeUnit("Unit");
  Begin({unit});
  EXPECT_TRUE(m_controller->Owner().ActiveSelf());
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  Frame(0.5);  // the engine runs the step once a frame
  EXPECT_EQ(Power(unit), 15.0f);
  m_controller->ActivateEffect(nullptr, "E_HEAL");

  m_controller->EndPlay();
  EXPECT_FALSE(m_controller->Owner().ActiveSelf());
  Frames(5, 1.0);
  EXPECT_EQ(Power(unit), 15.0f) << "not reverted";
  EXPECT_TRUE(m_removed.empty());

  // Beginning again clears the queue before a step can apply the heal. The old boost is forgotten,
  // so its 5 points now stay for good.
  Begin({unit});
  Frame(0.5);
  EXPECT_EQ(Power(unit), 15.0f) << "the heal still waiting was dropped";
  EXPECT_EQ(m_added.size(), 1u);
}

// The first frame leaves 1.5 seconds. At half speed five frames take 0.25 each and leave 0.25,
// which the next frame uses up.
TEST_F(EffectsControllerTest, TheEngineCountsInGameTime) {
  AttributeSet* unit = MakeUnit("Unit");
  Begin({unit});
  m_controller->ActivateEffect(nullptr, "E_BOOST");
  Frame(0.5);
  engine::Time::SetTimeScale(0.5f);
  Frames(5, 0.5);  // 1.25 s of game time
  EXPECT_EQ(Power(unit), 15.0f);
  Frames(2, 0.5);
  EXPECT_EQ(Power(unit), 10.0f);
}

class SpawningEffectsTest : public EffectsControllerTest {
 protected:
  SpawningEffectsTest() {
    // Only the spark is registered. The other path in E_SPARK stays unknown and gives the one
    // error that the first test below expects.
    engine::Templates::Register("Effects/Spark.prefab", [](engine::SceneObject& a_root) { a_root.AddComponent<SparkObject>(); });
    m_instigator = engine::SceneObject::Create("Pet");
    m_instigator->GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
  }
  engine::SceneObject* m_instigator;
};

// The group is empty, so OnAdd is never called: the spawning starts from the activation itself.
// Moving the instigator afterwards shows that its position was taken at that moment.
TEST_F(SpawningEffectsTest, ObjectsAppearAtTheInstigatorAndAreBegunWithIt) {
  Begin({});
  m_controller->ActivateEffect(m_instigator, "E_SPARK");
  m_instigator->GetTransform().SetPosition({9.0f, 9.0f, 0.0f});  // where it was when activated counts
  Frames(2);
  const std::vector<SparkObject*> sparks = engine::FindObjectsOfType<SparkObject>();
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0]->GetTransform().Position(), engine::Vec3(3.0f, 4.0f, 0.0f));
  EXPECT_EQ(sparks[0]->Owner().Parent(), nullptr);
  EXPECT_EQ(sparks[0]->Instigator().Get(), m_instigator);
  EXPECT_EQ(sparks[0]->begun, 1);
  EXPECT_EQ(m_added.size(), 1u) << "the effect itself went through the step";
  EXPECT_EQ(m_log.Errors().size(), 1u) << "the missing template is reported and spawns nothing";
}

TEST_F(SpawningEffectsTest, AnInstigatorThatIsGoneSpawnsNothing) {
  Begin({});
  // Taken while the object still lives, so that the activation gets a reference to a destroyed
  // object rather than one that was null from the start.
  engine::Ref<engine::SceneObject> gone(m_instigator);
  engine::Destroy(m_instigator, true);
  m_controller->ActivateEffect(gone, "E_SPARK");
  Frames(2);
  EXPECT_TRUE(engine::FindObjectsOfType<SparkObject>().empty());
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Effect E_SPARK has no instigator to spawn its objects at."});
  // Having nothing to spawn does not stop the effect: it is still queued and raises its add event.
  EXPECT_EQ(m_added.size(), 1u);
}

}  // namespace
}  // namespace Ferrule
