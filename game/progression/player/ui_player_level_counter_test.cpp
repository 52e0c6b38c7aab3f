/*
 * Tests the level widget as built from its registered template, with the real player controller in
 * the running mode so that gained experience really raises the level. Each test changes the stores
 * through MainGameMode and then reads the labels and the slider, so the event path between them is
 * covered too.
 */
#include "game/progression/player/ui_player_level_counter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/progression/player/player_controller.h"
#include "game/progression/player/player_screens.h"
#include "platform/engine/assets/templates.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// What the widget shows: level text, progress text, slider range and value.
struct Shown {
  std::string level;
  std::string progress;
  float min;
  float max;
  float value;
  // Compares the floats exactly, which holds here because the expected values are small whole
  // numbers.
  bool operator==(const Shown&) const = default;
};

// Dereferences all three references, so it needs a counter that the template has filled in.
Shown ShownBy(const UIPlayerLevelCounter& a_counter) {
  return {a_counter.m_leveCounter->Text(), a_counter.m_xpProgress->Text(), a_counter.m_xpSlider->Min(),
          a_counter.m_xpSlider->Max(), a_counter.m_xpSlider->Value()};
}

class PlayerLevelCounterTest : public testing::TimedPlayTest {
 protected:
  PlayerLevelCounterTest() {
    // The template must be registered before MakeCounter can instantiate it, and the expected
    // "Lv." comes from the English texts.
    RegisterPlayerScreenTemplates();
    LoadEnglish();
  }
  UIPlayerLevelCounter* MakeCounter() {
    return engine::Templates::Instantiate(kPlayerLevelCounterAddress)->GetComponent<UIPlayerLevelCounter>();
  }
  void StartPlaying() {
    BuildMode();
    // The swap happens after the mode is built and before play begins, so the real controller
    // takes part from the start.
    ReplaceFake<PlayerController>(m_fakes.player.Get());
    ASSERT_TRUE(RunUntilPlaying());
  }
  static void GainXp(long a_amount) { MainGameMode::Add(Ferrule::BigNum(Id::XP, a_amount), true); }

};

// GoogleTest finds this overload by its argument type and prints readable values when a comparison
// fails.
void PrintTo(const Shown& a_shown, std::ostream* o_out) {
  *o_out << "{" << a_shown.level << " | " << a_shown.progress << " | " << a_shown.min << ".." << a_shown.max << " at "
         << a_shown.value << "}";
}

TEST_F(PlayerLevelCounterTest, ItWaitsForPlayThenFollowsExperienceAndLevels) {
  UIPlayerLevelCounter* counter = MakeCounter();
  Frame();
  EXPECT_EQ(counter->m_leveCounter->Text(), "") << "nothing to show before play";
  StartPlaying();
  EXPECT_EQ(ShownBy(*counter), (Shown{"Lv. 1", "0 / 38", 0.0f, 38.0f, 0.0f}));

  GainXp(20);
  EXPECT_EQ(ShownBy(*counter), (Shown{"Lv. 1", "20 / 38", 0.0f, 38.0f, 20.0f}));
  // 20 + 19 = 39 passes the bound of 38, so the level rises to 2 and the bar starts again at 0 of
  // 58.
  GainXp(19);
  EXPECT_EQ(ShownBy(*counter), (Shown{"Lv. 2", "0 / 58", 0.0f, 58.0f, 0.0f})) << "right after the level-up";
}

TEST_F(PlayerLevelCounterTest, AHiddenWidgetCatchesUpWhenShownAgain) {
  StartPlaying();
  UIPlayerLevelCounter* counter = MakeCounter();
  EXPECT_EQ(ShownBy(*counter), (Shown{"Lv. 1", "0 / 38", 0.0f, 38.0f, 0.0f})) << "enabled during play: at once";
  counter->Owner().SetActive(false);
  // The disabled widget has dropped its subscriptions, so the text stays at 0 until enabling reads
  // the stores again.
  GainXp(30);
  EXPECT_EQ(counter->m_xpProgress->Text(), "0 / 38");
  counter->Owner().SetActive(true);
  EXPECT_EQ(ShownBy(*counter), (Shown{"Lv. 1", "30 / 38", 0.0f, 38.0f, 30.0f}));
}

TEST_F(PlayerLevelCounterTest, ExperienceBeyondTheFloatRangeFillsTheSlider) {
  StartPlaying();
  UIPlayerLevelCounter* counter = MakeCounter();
  MainGameMode::Remove(Ferrule::Item(Type::PLAYER, Id::LEVEL, 1), true);  // no level-up to take the experience
  mpz_class huge;
  // Writes 10^400, far above the largest double of about 1.8 x 10^308, so the conversion and the
  // clamp are both exercised.
  mpz_ui_pow_ui(huge.get_mpz_t(), 10, 400);
  MainGameMode::Add(Ferrule::BigNum(Id::XP, huge), true);
  EXPECT_EQ(counter->m_xpSlider->Value(), counter->m_xpSlider->Max());
}

}  // namespace
}  // namespace game
