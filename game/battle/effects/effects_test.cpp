/*
 * Checks the floating numbers, pooled effects, draw order and timers of the battle effects. The
 * plain tests call static functions; the EffectsTest ones run real components in a scene. The
 * fixture registers two small templates and builds a pool over them, so a component's request ends
 * either as an entry in RecordedNumber's lists or as a spark in use. Objects are mostly built
 * inactive, given their fields and then activated, because the components subscribe or start their
 * timers in OnEnable. Time passes only through Frame and Frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "framework/pool/object_pool.h"
#include "framework/pool/pool_object.h"
#include "game/battle/effects/delta_score_visual.h"
#include "game/battle/effects/disable_after_time.h"
#include "game/battle/effects/dynamic_sorting_group_index.h"
#include "game/battle/effects/effect_templates.h"
#include "game/battle/effects/enable_collider_after_delay.h"
#include "game/battle/effects/play_delta_score_on_attribute_change.h"
#include "game/battle/effects/play_delta_score_on_item_change.h"
#include "game/battle/effects/play_vfx_on_attribute_change.h"
#include "game/battle/effects/play_vfx_on_item_change.h"
#include "game/battle/effects/play_vfx_on_unit_end_play.h"
#include "game/battle/effects/set_sorting_layer_and_order.h"
#include "game/battle/effects/sorting_order.h"
#include "game/battle/units/unit.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Attribute sets take plain integer ids, so the enum values are converted once here.
constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);
constexpr std::int32_t kDamage = static_cast<std::int32_t>(Constants::EAttributes::DAMAGE);
constexpr char kNumberTemplate[] = "Assets/Test/RecordedNumber.prefab";
constexpr char kSparkTemplate[] = "Assets/Test/Spark.prefab";

// A floating number that records what it is asked to show.
class RecordedNumber : public engine::Component, public IDeltaScoreVisual {
 public:
  // Static because the pool creates the instances and a test holds no pointer to them. Both lists
  // grow together, so one index describes one call.
  static inline std::vector<DeltaScoreShowData> s_shown;
  static inline std::vector<engine::Vec3> s_where;
  void Show(const DeltaScoreShowData& a_data) override {
    s_shown.push_back(a_data);
    // Copied during the call, so it tells where the object stood when asked to show, whatever
    // moves it later.
    s_where.push_back(GetTransform().Position());
  }
};

class EffectsTest : public testing::GameCoreTest {
 protected:
  EffectsTest() {
    // The lists outlive a fixture, so without this a test would count the numbers of the one
    // before.
    RecordedNumber::s_shown.clear();
    RecordedNumber::s_where.clear();
    // There is no canvas or label here: what these tests look at is the data handed to Show and
    // the place.
    engine::Templates::Register(kNumberTemplate, [](engine::SceneObject& a_root) {
      a_root.AddComponent<Ferrule::PoolObject>();
      a_root.AddComponent<RecordedNumber>();
    });
    engine::Templates::Register(kSparkTemplate, [](engine::SceneObject& a_root) {
      a_root.AddComponent<Ferrule::PoolObject>();
      // The sprite is added first, because the next line looks it up to list it in m_renderers.
      a_root.AddComponent<engine::WorldSprite>();
      a_root.AddComponent<SetSortingLayerAndOrder>()->m_renderers = {a_root.GetComponent<engine::WorldSprite>()};
    });
    // The pool names both template addresses, so they are registered before it is built. The
    // recorder's pool takes the tag DELTA_SCORE, which puts it in the place of the real number
    // when a component asks for one.
    engine::BuildObject("ThePool", [](engine::SceneObject& a_object) {
      a_object.AddComponent<Ferrule::TheObjectPool>()->m_pools = std::vector<Ferrule::TheObjectPool::Pool>{
          {Constants::VFX::DELTA_SCORE, {kNumberTemplate}, 4, Ferrule::EResizePolicy::GROW},
          {"SPARK", {kSparkTemplate}, 4, Ferrule::EResizePolicy::GROW}};
    });
  }

  // The pooled sparks now handed out.
  static std::vector<engine::SceneObject*> Sparks() {
    std::vector<engine::SceneObject*> out;
    Ferrule::GOPool* pool = Ferrule::TheObjectPool::I()->FindPool("SPARK");
    // InUseCapacity bounds the slots and does not count the sparks, so slots that give null are
    // skipped. Without a pool the result is empty.
    for (int id = 0; pool && id < pool->InUseCapacity(); ++id) {
      if (Ferrule::PoolObject* object = pool->InUse(id)) out.push_back(&object->Owner());
    }
    return out;
  }

  // An object with an attribute set of 100 HEALTH (big) and 10 DAMAGE (float), inactive so
  // that components can be set up before they come alive.
  static engine::SceneObject* Fighter(engine::Vec3 a_at = {}) {
    engine::SceneObject* object = engine::SceneObject::Create("Fighter");
    object->SetActive(false);
    object->GetTransform().SetPosition(a_at);
    auto* set = object->AddComponent<Ferrule::AttributeSet>();
    set->AddAttribute(Ferrule::Attribute{kDamage, 0.0f, 1000.0f, 10.0f});
    set->AddBigAttribute(Ferrule::BigAttribute{kHealth, 100});
    return object;
  }

  static Ferrule::AttributeSet& Set(engine::SceneObject* a_object) { return *a_object->GetComponent<Ferrule::AttributeSet>(); }
  static void HitBig(engine::SceneObject* a_object, long a_value) {
    // The divider of 1 makes a_value the change itself: -40 takes 40 away.
    Set(a_object).ApplyBigAttributeModifier(Ferrule::BigAttributeModifier{kHealth, Ferrule::EModifierType::ADD, a_value, 1, {}});
  }
  static void ChangeFloat(engine::SceneObject* a_object, float a_value) {
    Set(a_object).ApplyAttributeModifier(Ferrule::AttributeModifier{kDamage, Ferrule::EModifierType::ADD, a_value});
  }
};

TEST(FloatingNumberTest, DirectionStepsClockwiseFromUpAndWrapsWithTheIndexSign) {
  struct Case {
    std::int32_t index;
    float x;
    float y;
  };
  const float d = std::sqrt(0.5f);
  // Eight directions make 45 degrees a step, so index 1 points up and right, and 9 wraps to 1.
  // Wrapping keeps the sign: -3 stays -3 and -9 becomes -1, and both are expected to point up, not
  // 5 or 7 steps round.
  const Case cases[] = {{0, 0.0f, 1.0f}, {1, d, d}, {2, 1.0f, 0.0f}, {3, d, -d}, {4, 0.0f, -1.0f},
                        {9, d, d},       {8, 0.0f, 1.0f}, {-3, 0.0f, 1.0f}, {-9, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    const engine::Vec2 direction = DeltaScoreVisual::Direction(c.index, 8);
    EXPECT_NEAR(direction.x, c.x, 1e-5f) << "index " << c.index;
    EXPECT_NEAR(direction.y, c.y, 1e-5f) << "index " << c.index;
  }
  EXPECT_NEAR(DeltaScoreVisual::Direction(3, 0).y, 1.0f, 1e-6f) << "no directions: up, no division by zero";
}

TEST(FloatingNumberTest, TextRoundsTiesToEvenAndSignsOnlyGains) {
  struct Case {
    float delta;
    std::string postfix;
    std::string text;
  };
  // Ties go to the even number, so 0.5 gives 0 while 1.5 and 2.5 both give 2. In the last case the
  // delta is 0: no number is written and the postfix brings its own sign, which is how big numbers
  // are shown.
  const Case cases[] = {{0.5f, "<sprite name=ATTRIBUTE_DAMAGE>", "+0<sprite name=ATTRIBUTE_DAMAGE>"},
                        {1.5f, "", "+2"},
                        {2.5f, "", "+2"},
                        {-1500.0f, "x", "-1.50Kx"},
                        {1234567.0f, "", "+1.23M"},
                        {0.0f, "+7<sprite name=BIGNUM_SOFT>", "+7<sprite name=BIGNUM_SOFT>"}};
  for (const Case& c : cases) {
    DeltaScoreShowData data;
    data.delta = c.delta;
    data.postfix = c.postfix;
    EXPECT_EQ(DeltaScoreVisual::Text(data), c.text) << c.delta;
  }
}

TEST(SortingOrderTest, MinusTheRoundedHeightAndOffsetSaturating) {
  struct Case {
    float y;
    std::int32_t offset;
    std::int32_t order;
  };
  // Halves go to the even number here too: 2.5 gives 2 and 3.5 gives 4 before the sign is turned.
  // At the extremes, 1e20 is held at 2147483647 and negated, while -1e20 is held at -2147483648,
  // so adding 5 and negating gives 2147483643 without overflow.
  const Case cases[] = {{2.5f, 0, -2},  {0.0f, 0, 0},   {-0.5f, 0, 0},  {3.5f, 0, -4},
                        {2.5f, 10, -12}, {-7.4f, 0, 7}, {1e20f, 0, -2147483647}, {-1e20f, 5, 2147483643}};
  for (const Case& c : cases) EXPECT_EQ(SortingOrderAtHeight(c.y, c.offset), c.order) << c.y << " " << c.offset;
  // Converting NaN to an integer is undefined in C++, so it needs a result of its own.
  EXPECT_EQ(SortingOrderAtHeight(std::nanf(""), 0), 0);
}

TEST_F(EffectsTest, TheFloatingNumberMovesOutOrInAlongItsDirectionAndFades) {
  RegisterEffectTemplates();
  // Instantiated straight from the template, since the fixture's pool holds RecordedNumber under
  // the number's tag.
  engine::SceneObject* object = engine::Templates::Instantiate(DeltaScoreTemplateAddress());
  ASSERT_NE(object, nullptr);
  auto* visual = object->GetComponent<DeltaScoreVisual>();
  engine::SceneObject* mover = visual->m_tweenTransform.Get();
  engine::Label* label = visual->m_deltaText.Get();

  DeltaScoreShowData data;
  data.delta = 12;
  data.index = 2;  // right
  data.radius = 100.0f;
  data.duration = 1.0f;
  data.fontSize = 60.0f;
  data.color = {1.0f, 0.0f, 0.0f, 1.0f};
  visual->Show(data);
  EXPECT_EQ(label->Text(), "+12");
  EXPECT_EQ(label->FontSize(), 60.0f);
  // The frames have to outlast the duration of 1 second, so that the checks see the end values and
  // not a point on the way.
  Frames(70);
  EXPECT_NEAR(mover->GetTransform().LocalPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(mover->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
  EXPECT_NEAR(label->GetColor().a, 0.0f, 1e-3f) << "faded out";
  EXPECT_NEAR(mover->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the punch ends where it began";

  // The same visual is shown again while its label is still at alpha 0, so this also checks that
  // nothing of the last show remains.
  data.outwardFlag = false;
  data.index = 4;  // down
  visual->Show(data);
  EXPECT_NEAR(label->GetColor().a, 1.0f, 1e-6f) << "a new show starts opaque";
  Frame(1.0 / 60.0);
  // One frame of a 1 second move has already passed, so the limit is -90 and not the exact start
  // of -100.
  EXPECT_LT(mover->GetTransform().LocalPosition().y, -90.0f) << "inward starts at the far end";
  Frames(70);
  EXPECT_NEAR(mover->GetTransform().LocalPosition().y, 0.0f, 1e-3f);

  object->SetActive(false);
  EXPECT_EQ(mover->GetTransform().LocalScale().x, 0.0f) << "back in its pool it is shrunk to nothing";
}

TEST_F(EffectsTest, AttributeChangesShowNumbersByTheirFilters) {
  engine::SceneObject* fighter = Fighter({1.0f, 2.0f, 0.0f});
  auto* numbers = fighter->AddComponent<PlayDeltaScoreOnAttributeChange>();
  numbers->m_attributesOfInterest = {kHealth, kDamage};
  numbers->m_colors = {{1.0f, 0.0f, 0.0f, 1.0f}};  // no colour for increases: white
  numbers->m_offset = {0.0f, 0.5f, 0.0f};
  numbers->m_fontSizeCoef = 1.5f;
  numbers->m_index = 3;
  fighter->SetActive(true);
  EXPECT_THAT(RecordedNumber::s_shown, IsEmpty()) << "the present values come with empty modifiers";

  // The filter is changed on the live component: the same gain of 0.5 shows nothing here and a
  // number once the flag is set.
  ChangeFloat(fighter, 0.5f);
  EXPECT_THAT(RecordedNumber::s_shown, IsEmpty()) << "gains need m_positiveChangeToo";
  numbers->m_positiveChangeToo = true;
  ChangeFloat(fighter, 0.5f);
  ChangeFloat(fighter, 1.5f);
  HitBig(fighter, -1500);  // cut to nothing by no one here: the set takes it as it is
  // A change of 0 is dropped, so the four calls made since the flag was set leave three numbers.
  HitBig(fighter, 0);
  ASSERT_EQ(RecordedNumber::s_shown.size(), 3u);

  const DeltaScoreShowData& half = RecordedNumber::s_shown[0];
  EXPECT_EQ(DeltaScoreVisual::Text(half), "+0<sprite name=ATTRIBUTE_DAMAGE>");
  EXPECT_EQ(half.color, engine::Color::White());
  EXPECT_EQ(half.index, 3);
  // 72 is the coefficient 1.5 times a base size of 48.
  EXPECT_EQ(half.fontSize, 72.0f);
  EXPECT_EQ(DeltaScoreVisual::Text(RecordedNumber::s_shown[1]), "+2<sprite name=ATTRIBUTE_DAMAGE>");
  const DeltaScoreShowData& hit = RecordedNumber::s_shown[2];
  // A big change travels as finished text in the postfix, with its own minus sign, and leaves the
  // delta at 0.
  EXPECT_EQ(hit.delta, 0.0f);
  EXPECT_EQ(hit.postfix, "-1.50K<sprite name=ATTRIBUTE_HEALTH>") << "shown although health is now below 0";
  EXPECT_EQ(hit.color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(hit.index, 3) << "its direction does not advance";
  // The object's height of 2 plus the offset of 0.5.
  EXPECT_NEAR(RecordedNumber::s_where[2].y, 2.5f, 1e-5f);

  fighter->SetActive(false);
  // The set still takes the modifier while its object is inactive; it is the component that has
  // stopped listening.
  HitBig(fighter, -5);
  EXPECT_EQ(RecordedNumber::s_shown.size(), 3u) << "disabled, it no longer listens";
}

TEST_F(EffectsTest, ABigFormOfAFloatModifierShowsTheChangeItMakes) {
  engine::SceneObject* fighter = Fighter();
  fighter->AddComponent<PlayDeltaScoreOnAttributeChange>()->m_attributesOfInterest = {kHealth};
  fighter->SetActive(true);
  // The change is -2500000 / 100000 = -25. Shown without the division it would read as millions.
  Set(fighter).ApplyBigAttributeModifier(Ferrule::BigAttributeModifier{kHealth, Ferrule::EModifierType::ADD, -2500000, 100000, {}});
  ASSERT_EQ(RecordedNumber::s_shown.size(), 1u);
  EXPECT_EQ(RecordedNumber::s_shown[0].postfix, "-25<sprite name=ATTRIBUTE_HEALTH>");
}

TEST_F(EffectsTest, StoreGainsShowNumbersAndTurnTheDirection) {
  // The changes below go through MainGameMode, so play is started before the first of them.
  StartPlaying();
  engine::SceneObject* object = engine::SceneObject::Create("Gains");
  object->SetActive(false);
  auto* numbers = object->AddComponent<PlayDeltaScoreOnItemChange>();
  numbers->m_typesOfInterest = {Type::CURRENCY};
  numbers->m_idsOfInterest = {Id::HARD, Id::SOFT};
  // The last of the eight directions, so that a single number is enough to reach the wrap.
  numbers->m_index = 7;
  object->SetActive(true);

  MainGameMode::Add(Ferrule::Item(Type::CURRENCY, Id::HARD, 5));
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::HARD, 5));      // type not of interest
  MainGameMode::Add(Ferrule::Item(Type::CURRENCY, Id::PARTS, 5));  // id not of interest
  // The removal fails on its negative delta and XP below on its id, so two of the six changes show
  // a number.
  MainGameMode::Remove(Ferrule::Item(Type::CURRENCY, Id::HARD, 2));
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 1500), true);
  MainGameMode::Add(Ferrule::BigNum(Id::XP, 10), true);

  ASSERT_EQ(RecordedNumber::s_shown.size(), 2u);
  EXPECT_EQ(DeltaScoreVisual::Text(RecordedNumber::s_shown[0]), "+5<sprite name=CURRENCY_HARD>");
  EXPECT_EQ(RecordedNumber::s_shown[0].index, 7);
  EXPECT_EQ(DeltaScoreVisual::Text(RecordedNumber::s_shown[1]), "+1.50K<sprite name=BIGNUM_SOFT>");
  EXPECT_EQ(RecordedNumber::s_shown[1].index, 0) << "7 + 1 wraps to 0";
}

TEST_F(EffectsTest, PooledEffectsNeedAValueAboveZeroAndAChange) {
  engine::SceneObject* fighter = Fighter({3.0f, 1.0f, 0.0f});
  auto* vfx = fighter->AddComponent<PlayVFXOnAttributeChange>();
  vfx->m_attributesOfInterest = {kHealth};
  vfx->m_onNegativeChange = "SPARK";
  vfx->m_offset = {0.0f, 1.0f, 0.0f};
  // Only x is random, which lets y be checked exactly.
  vfx->m_rndOffset = {0.2f, 0.0f, 0.0f};
  fighter->SetActive(true);

  // Health goes from 100 to 60, so it is still above 0 when the change is reported.
  HitBig(fighter, -40);
  ASSERT_EQ(Sparks().size(), 1u);
  const engine::Vec3 at = Sparks()[0]->GetTransform().Position();
  // The spark may stand anywhere from 2.8 to 3.2; the extra 0.0001 allows for float rounding.
  EXPECT_NEAR(at.x, 3.0f, 0.2001f);
  EXPECT_FLOAT_EQ(at.y, 2.0f);
  HitBig(fighter, 40);   // a gain: its tag is empty
  // The gain before it brought health back to 100, so this hit leaves exactly 0, which no longer
  // counts as above 0.
  HitBig(fighter, -100);  // the killing hit: nothing left to spark
  // No frame runs in this test, so the first spark has had no time to go back to its pool.
  EXPECT_EQ(Sparks().size(), 1u);
}

TEST_F(EffectsTest, ItemGainsOfAWatchedTypePlayAnEffect) {
  StartPlaying();
  engine::SceneObject* object = engine::SceneObject::Create("Chest");
  object->SetActive(false);
  auto* vfx = object->AddComponent<PlayVFXOnItemChange>();
  vfx->m_typesOfInterest = {Type::CURRENCY};
  vfx->m_playMe = "SPARK";
  object->SetActive(true);
  // STAGE is not a watched type, and the removal below has a negative delta, so only the middle
  // call plays. This component has no filter for ids.
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 1));
  MainGameMode::Add(Ferrule::Item(Type::CURRENCY, Id::HARD, 1));
  MainGameMode::Remove(Ferrule::Item(Type::CURRENCY, Id::HARD, 1));
  EXPECT_EQ(Sparks().size(), 1u);
}

TEST_F(EffectsTest, ADestroyedUnitLeavesItsEffectAtItsPlaceScaleAndDrawOrder) {
  engine::SceneObject* object = Fighter({0.0f, 2.5f, 0.0f});
  // The negative x scale mirrors the unit, and the effect has to take over that facing.
  object->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Unit* unit = object->AddComponent<Unit>();
  auto* vfx = object->AddComponent<PlayVFXOnUnitEndPlay>();
  vfx->m_playMe = "SPARK";
  vfx->m_offset = {0.0f, 0.3f, 0.0f};
  object->SetActive(true);
  unit->BeginPlay(UnitData{}, 2);
  unit->EndPlay(true);

  ASSERT_EQ(Sparks().size(), 1u);
  engine::SceneObject* spark = Sparks()[0];
  // The unit's height of 2.5 plus the offset of 0.3.
  EXPECT_NEAR(spark->GetTransform().Position().y, 2.8f, 1e-5f);
  EXPECT_EQ(spark->GetTransform().LocalScale().x, -1.0f);
  const auto* sprite = spark->GetComponent<engine::WorldSprite>();
  EXPECT_EQ(sprite->SortingLayer(), "Units");
  // The order follows the unit's own height and not the spark's: 2.8 would round to 3 and give -3.
  EXPECT_EQ(sprite->SortingOrder(), -2) << "2.5 rounds to 2";
}

TEST_F(EffectsTest, SortingGroupFollowsHeightWithItsOffsets) {
  struct Case {
    float y;
    std::int32_t orderOffset;
    float posOffset;
    std::int32_t order;
  };
  // m_posOffset is added to the height before rounding, so 2.0 + 1.5 = 3.5 gives -4. m_orderOffset
  // counts in whole orders: 2 + 10 gives -12.
  const Case cases[] = {{2.5f, 0, 0.0f, -2}, {2.5f, 10, 0.0f, -12}, {0.0f, 0, 0.0f, 0}, {2.0f, 0, 1.5f, -4}};
  for (const Case& c : cases) {
    engine::SceneObject* object = engine::SceneObject::Create("Grouped");
    object->SetActive(false);
    object->GetTransform().SetPosition({0.0f, c.y, 0.0f});
    auto* group = object->AddComponent<engine::SortGroup>();
    auto* index = object->AddComponent<DynamicSortingGroupIndex>();
    index->m_orderOffset = c.orderOffset;
    index->m_posOffset = c.posOffset;
    object->SetActive(true);
    Frame();
    EXPECT_EQ(group->SortingOrder(), c.order) << c.y << " " << c.orderOffset << " " << c.posOffset;
  }

  engine::SceneObject* walker = engine::SceneObject::Create("Walker");
  auto* group = walker->AddComponent<engine::SortGroup>();
  auto* index = walker->AddComponent<DynamicSortingGroupIndex>();
  Frame();
  // A height of -3 calls for order 3, so the 0 below proves that the move went unnoticed.
  walker->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
  Frame();
  EXPECT_EQ(group->SortingOrder(), 0) << "set once unless asked every frame";
  // The flag is read while running: set on a live component, it takes effect in the next frame.
  index->m_updateEveryFrame = true;
  Frame();
  EXPECT_EQ(group->SortingOrder(), 3);
}

TEST_F(EffectsTest, TimersSwitchObjectsOffAndCollidersOnAfterTheirDelay) {
  engine::SceneObject* flash = engine::SceneObject::Create("Flash");
  flash->SetActive(false);
  flash->AddComponent<DisableAfterTime>()->m_disableAfterInSeconds = 0.5f;
  flash->SetActive(true);
  Frames(20, 0.02);  // 0.4 s
  EXPECT_TRUE(flash->ActiveSelf());
  // Together 0.6 s, past the limit of 0.5 s.
  Frames(10, 0.02);
  EXPECT_FALSE(flash->ActiveSelf());
  flash->SetActive(true);
  // Again 0.4 s. Had the earlier time carried over, the object would be off by now.
  Frames(20, 0.02);
  EXPECT_TRUE(flash->ActiveSelf()) << "each enabling starts the time anew";

  engine::SceneObject* spark = engine::SceneObject::Create("Spark");
  spark->SetActive(false);
  spark->AddComponent<DisableAfterTime>()->m_disableAfterInSeconds = 0.0f;
  spark->SetActive(true);
  // No frame has run since the activation, so the switch happens within SetActive itself.
  EXPECT_FALSE(spark->ActiveSelf()) << "no time: off at once";

  engine::SceneObject* area = engine::SceneObject::Create("Area");
  area->SetActive(false);
  auto* collider = area->AddComponent<engine::BoxCollider2D>();
  // Enabling with a delay does not switch the collider off, so it has to start off for the first
  // wait to mean anything.
  collider->SetEnabled(false);
  auto* delayed = area->AddComponent<EnableColliderAfterDelay>();
  delayed->m_collider = collider;
  delayed->m_delay = 0.3f;
  area->SetActive(true);
  Frames(10, 0.02);
  EXPECT_FALSE(collider->Enabled());
  area->SetActive(false);
  area->SetActive(true);
  // Two runs of 0.2 s make 0.4 s, more than the delay of 0.3 s, so a surviving first wait would
  // have switched the collider on. Six more frames bring the second wait to 0.32 s.
  Frames(10, 0.02);
  EXPECT_FALSE(collider->Enabled()) << "disabling cancelled the first wait";
  Frames(6, 0.02);
  EXPECT_TRUE(collider->Enabled());
  area->SetActive(false);
  // Off again at this point, so the last check can only pass if the enabling itself switches it
  // on.
  EXPECT_FALSE(collider->Enabled());
  delayed->m_delay = 0.0f;
  area->SetActive(true);
  EXPECT_TRUE(collider->Enabled()) << "no delay: on at once";
}

}  // namespace
}  // namespace game
