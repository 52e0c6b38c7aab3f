/*
 * Plays whole payouts in a running engine by stepping frames of chosen length. The fixture
 * registers an icon template that counts its builds and can be told to fail, creates the counter
 * the icons fly to, and records the sounds played. Tests either let the loads finish inside Init,
 * through AsyncLoadsAtOnce, or step frames to finish them one by one. The frame counts follow from
 * the icons' default timings: icon n lands n × 0.08 + 0.35 + 0.6 s after its start.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/testing/scripted_random.h"
#include "framework/ui/ui_sounds.h"
#include "framework/vfx/ui_res_vfx_bunch_async.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"

namespace Ferrule {
namespace {

constexpr const char* kIcon = "Assets/Test/ResIcon.prefab";

class FlyingIconsTest : public engine::testing::RuntimeTest {
 protected:
  FlyingIconsTest() {
    engine::Templates::Register(kIcon, [this](engine::SceneObject& a_root) {
      // Throws before the count goes up, so m_made counts successful builds only. With m_failFrom
      // at 2, two icons are built and every later attempt fails; -1 turns failing off.
      if (m_failFrom >= 0 && m_made >= m_failFrom) throw std::runtime_error("no icon today");
      ++m_made;
      a_root.AddComponent<engine::Image>();
      UIResVFXAsync* icon = a_root.AddComponent<UIResVFXAsync>();
      icon->Random = &m_random;
      icon->AudioSound = "CurrencyAdd";
    });
    m_counter = engine::SceneObject::Create("counter");
    m_counter->GetTransform().SetPosition({300.0f, 500.0f, 0.0f});
    // The player captures this fixture, so the destructor must take it out again before the next
    // test.
    UiSounds::SetPlayer([this](std::string_view a_id) { m_sounds.emplace_back(a_id); });
  }
  ~FlyingIconsTest() override { UiSounds::SetPlayer(nullptr); }

  UIResVFXBunchAsync* MakeGroup() {
    UIResVFXBunchAsync* group = engine::SceneObject::Create("bunch")->AddComponent<UIResVFXBunchAsync>();
    group->ResVFXAsyncAddressablePath = kIcon;
    return group;
  }
  engine::Task<> Start(UIResVFXBunchAsync* a_group, std::optional<Item> a_item) {
    // The empty icon path makes Init skip the sprite load.
    return a_group->Init(std::move(a_item), "", m_counter, {10.0f, 20.0f, 0.0f}, 1.0f);
  }
  std::size_t Icons(const engine::Ref<UIResVFXBunchAsync>& a_group) const {
    // A group that has left counts as having no icons.
    return a_group ? a_group->Owner().ChildCount() : 0;
  }

  testing::ScriptedRandom m_random;
  engine::SceneObject* m_counter;
  std::vector<std::string> m_sounds;
  int m_made = 0;
  int m_failFrom = -1;
};

TEST_F(FlyingIconsTest, IconCountFollowsTheItemUpToTwelve) {
  struct Case {
    std::optional<Item> item;
    int icons;
  };
  const Case cases[] = {{Item("BIGNUM", "SOFT", 20), 12}, {Item("BIGNUM", "SOFT", 3), 3}, {std::nullopt, 10},
                        {Item("BIGNUM", "SOFT", 0), 0},   {Item("BIGNUM", "SOFT", -5), 0}};
  // Lets the counts be checked right after Start, with no frame in between.
  engine::AsyncLoadsAtOnce atOnce;
  for (const Case& c : cases) {
    m_made = 0;
    const engine::Ref<UIResVFXBunchAsync> group(MakeGroup());
    Start(group.Get(), c.item);
    EXPECT_EQ(m_made, c.icons);
    EXPECT_EQ(static_cast<int>(Icons(group)), c.icons);
    // Three seconds are enough for the longest case: the twelfth icon lands after 0.88 + 0.95 =
    // 1.83 s.
    Frames(60, 0.05);
    EXPECT_FALSE(group) << "the group leaves with its last icon, or at once without icons";
  }
}

TEST_F(FlyingIconsTest, IconsScatterInTurnFlyAndLand) {
  const engine::Ref<UIResVFXBunchAsync> group(MakeGroup());
  Start(group.Get(), Item("BIGNUM", "SOFT", 3));
  EXPECT_EQ(Icons(group), 0u) << "the loads are asynchronous";
  Frames(3, 0.0);  // the three loads, one after another, with no time passing
  ASSERT_EQ(Icons(group), 3u);
  engine::SceneObject* first = group->Owner().Child(0);
  engine::SceneObject* second = group->Owner().Child(1);
  engine::SceneObject* third = group->Owner().Child(2);
  EXPECT_EQ(second->GetTransform().Position(), (engine::Vec3{10.0f, 20.0f, 0.0f}));
  EXPECT_TRUE(first->ActiveSelf()) << "the first icon has no delay";
  EXPECT_FALSE(second->ActiveSelf()) << "hidden until its scatter begins";
  EXPECT_EQ(third->GetComponent<UIResVFXAsync>()->Bunch(), &group->Owner()) << "only the last icon takes the group";
  EXPECT_EQ(first->GetComponent<UIResVFXAsync>()->Bunch(), nullptr);
  // Together with the next 0.1 s step this brackets the third icon's start at 0.16 s: still hidden
  // at 0.1 s, visible at 0.2 s.
  Frame(0.1);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FALSE(third->ActiveSelf()) << "the third waits 0.16 s";
  Frame(0.1);
  EXPECT_TRUE(third->ActiveSelf());

  const engine::Ref<engine::SceneObject> firstRef(first);
  const engine::Ref<engine::SceneObject> thirdRef(third);
  bool punchedAtFirstLanding = false;
  // The first icon lands at about 0.95 s, well inside the 2 s limit. The loop ends on the frame it
  // disappears, because the punch lasts only 0.1 s and has to be looked for in that same frame.
  for (int i = 0; i < 40 && firstRef; ++i) {
    Frame(0.05);
    if (!firstRef) punchedAtFirstLanding = engine::Tweens::IsTweening(m_counter->GetTransform());
  }
  EXPECT_TRUE(punchedAtFirstLanding) << "the counter punches as an icon lands";
  EXPECT_TRUE(group) << "the group waits for its last icon";
  EXPECT_TRUE(thirdRef);
  // The third icon lands 0.16 s after the first, so half a second covers it and the group's
  // removal.
  Frames(10, 0.05);
  EXPECT_FALSE(group);
  EXPECT_EQ(m_sounds, (std::vector<std::string>(3, "CurrencyAdd"))) << "one sound a landing";
  // Gives the last 0.1 s punch time to end, after which the counter must be back at its resting
  // scale.
  Frames(4, 0.05);
  EXPECT_EQ(m_counter->GetTransform().LocalScale(), engine::Vec3::One());
}

TEST_F(FlyingIconsTest, IconsHoldStillWhileGameTimeStands) {
  engine::AsyncLoadsAtOnce atOnce;
  const engine::Ref<UIResVFXBunchAsync> group(MakeGroup());
  Start(group.Get(), Item("BIGNUM", "SOFT", 2));
  // Set after the icons were sent off, so their tweens already exist and must stand still through
  // two seconds of frames.
  engine::Time::SetTimeScale(0.0f);
  Frames(20, 0.1);
  ASSERT_EQ(Icons(group), 2u);
  EXPECT_EQ(group->Owner().Child(0)->GetTransform().Position(), (engine::Vec3{10.0f, 20.0f, 0.0f}));
  EXPECT_EQ(group->Owner().Child(0)->GetTransform().LocalScale(), engine::Vec3::One());
  EXPECT_FALSE(group->Owner().Child(1)->ActiveSelf());
  engine::Time::SetTimeScale(1.0f);
  // Once time runs again, the second icon needs 0.08 + 0.95 = 1.03 s of these 2 s.
  Frames(40, 0.05);
  EXPECT_FALSE(group);
}

TEST_F(FlyingIconsTest, GroupWhoseLastIconFailsStillLeaves) {
  engine::AsyncLoadsAtOnce atOnce;
  m_failFrom = 2;  // the third of three fails
  const engine::Ref<UIResVFXBunchAsync> group(MakeGroup());
  Start(group.Get(), Item("BIGNUM", "SOFT", 3));
  ASSERT_EQ(Icons(group), 2u);
  EXPECT_EQ(group->Owner().Child(1)->GetComponent<UIResVFXAsync>()->Bunch(), &group->Owner())
      << "the last icon that loaded takes the group";
  // The second icon, now carrying the group, lands after 1.03 s.
  Frames(40, 0.05);
  EXPECT_FALSE(group);
}

TEST_F(FlyingIconsTest, DestroyedGroupCancelsItsLoads) {
  const engine::Ref<UIResVFXBunchAsync> group(MakeGroup());
  // The task is kept here so that its final state can be read.
  engine::Task<> task = Start(group.Get(), Item("BIGNUM", "SOFT", 5));
  // One frame finishes the first load, so the group is destroyed while the second is still under
  // way.
  Frame(0.0);
  engine::Destroy(&group->Owner(), true);
  Frames(5, 0.05);
  EXPECT_TRUE(task.IsCancelled());
  EXPECT_EQ(m_made, 1);
  // A cancelled load is no failure and must not be logged as one.
  EXPECT_TRUE(m_log.Errors().empty());
}

}  // namespace
}  // namespace Ferrule
