/*
 * Runs the real player controller inside a game mode whose squad and stages are fakes. Tests add
 * experience through the game mode, as play does, and read the level, the leftover experience and
 * the upgrade points back from the store. The journal records what the fake squad was told, and
 * the hub's level-up event shows what was announced. BuildWithPlayer has to come before play
 * begins, and StartPlaying does both.
 */
#include "game/progression/player/player_controller.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::Journal;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The shipped curve 2·x² + 10·x + 10 gives level 1 the bound 38 and level 2 the bound 58.
class PlayerControllerTest : public testing::TimedPlayTest {
 protected:
  // The point flies to the counter of UPGRADE and starts at a screen position, so both that
  // counter and a camera have to exist.
  PlayerControllerTest() {
    BuildMainUIWithCounters({}, {Id::UPGRADE});
    m_camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  }

  // The mode with the real player controller, at (5, 1), its squad's start point at (3, -2).
  void BuildWithPlayer() {
    BuildMode();
    m_player = ReplaceFake<PlayerController>(m_fakes.player.Get());
    m_player->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    // The squad stays a fake, so its begin and end calls can be read from the journal.
    m_player->m_squad = InterfaceRef<IPlayerSquad>(m_fakes.squad.Get());
    engine::SceneObject* start = engine::SceneObject::Create("Start", &m_player->Owner());
    start->GetTransform().SetPosition({3.0f, -2.0f, 0.0f});
    m_player->m_playerStartPosition = start;
  }
  void StartPlaying() {
    BuildWithPlayer();
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void.
    ASSERT_TRUE(RunUntilPlaying());
  }
  static void GainXp(long a_amount) { MainGameMode::Add(Ferrule::BigNum(Id::XP, a_amount), true); }
  static std::int32_t Level() { return MainGameMode::GetItemAmount(Type::PLAYER, Id::LEVEL); }
  static mpz_class Xp() { return MainGameMode::GetBigNumAmount(Id::XP); }
  static mpz_class UpgradePoints() { return MainGameMode::GetBigNumAmount(Id::UPGRADE); }

  engine::Ref<PlayerController> m_player;
  engine::Ref<engine::Camera> m_camera;
};

TEST_F(PlayerControllerTest, BeginPlayPlacesTheSquadAtItsStartAndMakesSureOfTheXpItem) {
  StartPlaying();
  // The start point (3, -2) differs from the player's own (5, 1), so the entry shows which of the
  // two was used.
  EXPECT_THAT(Journal(), Contains("squad.begin (3,-2)"));
  ASSERT_TRUE(MainGameMode::Get(Type::PLAYER, Id::XP));
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PLAYER, Id::XP), 0);
  EXPECT_EQ(m_player->Squad(), m_fakes.squad.Get());
}

// Level 1 has the bound 38, so 38 changes nothing and 39 gives level 2. A gain of 5000 gives the
// same result as 39, with nothing carried over.
TEST_F(PlayerControllerTest, ALevelNeedsExperienceAboveTheBoundAndOneChangeGivesOneLevelAtMost) {
  struct Case {
    long gained;
    std::int32_t level;
    long xpLeft;
  };
  const Case cases[] = {
      {38, 1, 38},  // exactly the bound
      {39, 2, 0},
      {5000, 2, 0},  // worth many levels: one, and the rest is gone
  };
  StartPlaying();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gained);
    MainGameMode::Get(Type::PLAYER, Id::LEVEL)->amount = 1;
    // Without this the 38 left by the first case would be added to the 39 of the second.
    MainGameMode::Remove(MainGameMode::Get(Id::XP));
    const mpz_class pointsBefore = UpgradePoints();
    GainXp(c.gained);
    EXPECT_EQ(Level(), c.level);
    EXPECT_EQ(Xp(), c.xpLeft);
    // Each case starts at level 1, so the points gained equal the level reached minus 1.
    EXPECT_EQ(UpgradePoints() - pointsBefore, c.level - 1);
  }
  // The last case left level 2 with no experience. Exactly 58 meets its bound and is not enough;
  // one more makes 59 and gives level 3.
  GainXp(58);
  EXPECT_EQ(Level(), 2) << "the next level counts from 0 against its own bound";
  GainXp(1);
  EXPECT_EQ(Level(), 3);
}

// Listens to the hub's event and not to the controller's own e_onLevelUp, so the way from one to
// the other is covered too.
TEST_F(PlayerControllerTest, ALevelUpIsAnnouncedWithTheNewLevelAndFliesItsPointFromThePlayer) {
  StartPlaying();
  std::vector<std::int32_t> levels;
  int tag = 0;
  GameWideEvents::e_onPlayerLevelUp.Add(&tag, 1, [&levels](std::int32_t a_level) { levels.push_back(a_level); });
  GainXp(100);
  // The handler refers to the local vector, so it is removed under the same key before the test
  // ends.
  GameWideEvents::e_onPlayerLevelUp.Remove(&tag, 1);
  EXPECT_THAT(levels, ElementsAre(2));
  const std::vector<engine::Vec3> icons = IconStartsUntilLanded();
  ASSERT_EQ(icons.size(), 1u) << "one icon for the one point";
  // The player's world position goes through the camera, as the icon start is compared in screen
  // coordinates, within 40 on each axis.
  const engine::Vec3 player = m_camera->ToScreen({5.0f, 1.0f, 0.0f});
  EXPECT_NEAR(icons[0].x, player.x, 40.0f) << "from the player on screen";
  EXPECT_NEAR(icons[0].y, player.y, 40.0f);
}

// One level-up grants one point before the multiplier, so the points column is the multiplier
// itself: 3 with the pet's skill and 1 otherwise.
TEST_F(PlayerControllerTest, TheUpgradePointGetsTheIncomeMultiplierOfUpgrade) {
  struct Case {
    const char* what;
    std::vector<Ferrule::Item> owned;
    long points;
  };
  const Case cases[] = {
      {"no multiplier", {}, 1},
      {"the pet's second skill alone", {Ferrule::Item(Type::PET_SKILL, "1", 1)}, 3},
      {"bundles of other ids", {Ferrule::Item(Type::INAPP, Id::VIP, 1)}, 1},
  };
  StartPlaying();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Ferrule::Item& item : c.owned) MainGameMode::Add(item, true);
    const mpz_class before = UpgradePoints();
    const std::int32_t level = Level();
    // The level is not reset between cases, so the bounds are 38, 58 and, by the curve, 82. This
    // gain is above them all and still gives one level each time.
    GainXp(100000);
    EXPECT_EQ(Level(), level + 1);
    EXPECT_EQ(UpgradePoints() - before, c.points);
    // The owned items are taken back so that their multiplier does not reach the next case.
    for (const Ferrule::Item& item : c.owned) MainGameMode::Remove(item, true);
  }
}

TEST_F(PlayerControllerTest, ExperienceFromBeforeBeginPlayCountsAtTheNextChange) {
  BuildWithPlayer();
  // Holding back the first stage leaves time to gain experience before the controller's BeginPlay
  // subscribes.
  m_fakes.stages->m_completeAtOnce = false;
  Frames(5);
  GainXp(100);
  m_fakes.stages->CompleteFirstStage();
  ASSERT_TRUE(RunUntilPlaying());
  // The 100 experience is above the bound of 38, yet BeginPlay makes no check of its own. The next
  // gain makes it 101 and triggers the level.
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Xp(), 100);
  GainXp(1);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Xp(), 0);
}

TEST_F(PlayerControllerTest, WithoutTheLevelItemOrAfterEndPlayNoLevelIsGained) {
  StartPlaying();
  // Removing the full amount takes the item out of the store, and the check then returns before it
  // touches the experience.
  MainGameMode::Remove(Ferrule::Item(Type::PLAYER, Id::LEVEL, Level()), true);
  GainXp(1000);
  EXPECT_EQ(Xp(), 1000);
  EXPECT_FALSE(MainGameMode::Get(Type::PLAYER, Id::LEVEL));

  MainGameMode::Add(Ferrule::Item(Type::PLAYER, Id::LEVEL, 1), true);
  // Cleared so that the comparison below sees only what EndPlay caused.
  Journal().clear();
  m_player->EndPlay();
  EXPECT_THAT(Journal(), ElementsAre("squad.end"));
  // This makes 1001 experience, far above the bound, so the unchanged level shows that the
  // subscription is gone.
  GainXp(1);
  EXPECT_EQ(Level(), 1);
}

// The stored level is set to the 32-bit maximum and the gain is the largest long, so the level-up
// does happen. The level stays where it is, and the event repeats the same number instead of
// wrapping to a negative one.
TEST_F(PlayerControllerTest, TheTopLevelStaysTheTopLevel) {
  StartPlaying();
  MainGameMode::Get(Type::PLAYER, Id::LEVEL)->amount = std::numeric_limits<std::int32_t>::max();
  std::vector<std::int32_t> levels;
  int tag = 0;
  GameWideEvents::e_onPlayerLevelUp.Add(&tag, 1, [&levels](std::int32_t a_level) { levels.push_back(a_level); });
  GainXp(std::numeric_limits<long>::max());
  GameWideEvents::e_onPlayerLevelUp.Remove(&tag, 1);
  EXPECT_EQ(Level(), std::numeric_limits<std::int32_t>::max());
  EXPECT_THAT(levels, ElementsAre(std::numeric_limits<std::int32_t>::max()));
}

}  // namespace
}  // namespace game
