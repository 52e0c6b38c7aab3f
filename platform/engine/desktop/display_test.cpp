/*
 * Checks Display's size rules and sleep switch, the latter also against SDL's video subsystem on
 * its dummy driver. Display's state is static and outlives each test, so the fixture puts it back
 * afterwards.
 */
#include "platform/engine/desktop/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class DisplayTest : public ::testing::Test {
 protected:
  ~DisplayTest() override {
    Display::ResetSize();
    // Raises the event if a test left the switch on, so a listener that captures a test's locals
    // must be removed before that test ends.
    Display::SetNeverSleep(false);
  }
};

TEST_F(DisplayTest, HeadlessRunsSeeAPortraitPhoneSizeAndTheWholeScreenAsSafe) {
  EXPECT_EQ(Display::Width(), 1080);
  EXPECT_EQ(Display::Height(), 1920);
  EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 0, 1080, 1920}));
}

TEST_F(DisplayTest, TheWindowsSizeIsTakenAndEmptySizesAreIgnored) {
  Display::SetSize(720, 1280);
  EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 0, 720, 1280}));

  // A minimised window reports zero; callers divide by these values.
  const struct {
    int width, height;
  } ignored[] = {{0, 0}, {0, 1280}, {720, 0}, {-1, 500}, {500, -1}};
  // One bad side rejects the pair: {500, -1} must leave the width at 720, not store 500.
  for (const auto& size : ignored) {
    Display::SetSize(size.width, size.height);
    EXPECT_EQ(Display::Width(), 720) << size.width << "x" << size.height;
    EXPECT_EQ(Display::Height(), 1280) << size.width << "x" << size.height;
  }
  Display::ResetSize();
  EXPECT_EQ(Display::Width(), Display::kHeadlessWidth);
}

TEST_F(DisplayTest, NeverSleepAnnouncesOnlyChanges) {
  std::vector<bool> seen;
  int owner = 0;
  Display::e_onNeverSleepChanged.Add(&owner, 1, [&seen](bool a_on) { seen.push_back(a_on); });
  Display::SetNeverSleep(true);
  Display::SetNeverSleep(true);
  Display::SetNeverSleep(false);
  Display::e_onNeverSleepChanged.Remove(&owner, 1);
  // Three calls give two entries, because the second SetNeverSleep(true) changes nothing.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Display::NeverSleep());
}

TEST_F(DisplayTest, NeverSleepHoldsOffTheScreenSaverOnceAWindowSystemIsUp) {
  Display::SetNeverSleep(true);  // no video yet: only remembered
  // SDL picks its driver during initialisation, so the hint has to come first; the dummy driver
  // needs no display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Starts from an enabled screen saver, so the next check can only pass through ApplyNeverSleep.
  SDL_EnableScreenSaver();

  Display::ApplyNeverSleep();  // what the window's owner does after opening the window
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  Display::SetNeverSleep(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  Display::SetNeverSleep(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());

  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

}  // namespace
}  // namespace engine
