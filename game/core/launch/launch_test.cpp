/*
 * Runs the launch classes through simulated frames and checks what they leave behind: stored
 * records, logged errors, journal entries, screen state and routine handles. Restarting the store
 * and destroying the instance stand for a new run, which separates values that were saved from
 * values merely held in memory. The loading tests build a small scene first and then advance time,
 * because loading begins when the game instance starts. No ads facade becomes ready here, so the
 * bar is expected to stop before the end.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "framework/notifications/game_notifications_manager.h"
#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/launch/loading_game_mode.h"
#include "game/core/launch/locale_initializer.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/desktop/app_identity.h"
#include "platform/engine/desktop/display.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/time/time.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;

namespace SaveKey = Constants::SaveKey;

class LaunchTest : public testing::GameCoreTest {
 protected:
  // Haptics and the sleep setting are static and outlive the objects of a test, so they are put
  // back for the next one.
  ~LaunchTest() override {
    engine::Display::SetNeverSleep(false);
    GameInstance::SetHapticEnabled(true);
  }
  // A game instance that has started.
  void StartGameInstance() {
    engine::SceneObject::Create("GameInstance")->AddComponent<GameInstance>();
    Frame();
  }
  // Looks at the disk side of the store rather than asking Prefs, so a value that was set but not
  // saved does not pass. Gives nullopt for a missing key and for a record of another type.
  std::optional<int> CommittedInt(std::string_view a_key) const {
    const auto found = m_stored.Disk().find(a_key);
    if (found == m_stored.Disk().end()) return std::nullopt;
    const int* value = std::get_if<int>(&found->second);
    return value ? std::optional<int>(*value) : std::nullopt;
  }
};

struct HapticCase {
  std::optional<int> stored;
  bool enabled;
};

TEST_F(LaunchTest, OnlyAStoredOneSwitchesHapticsOffOrOnAndNoneMeansOn) {
  // The stored 2 shows that only 1 counts as on: a check for any nonzero value would wrongly
  // enable haptics.
  const HapticCase cases[] = {{std::nullopt, true}, {0, false}, {1, true}, {2, false}};
  for (const HapticCase& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    if (c.stored) {
      engine::Prefs::SetInt(SaveKey::HAPTIC, *c.stored);
    } else {
      engine::Prefs::DeleteKey(SaveKey::HAPTIC);
    }
    StartGameInstance();
    EXPECT_EQ(GameInstance::HapticEnabled(), c.enabled);
    // The play count runs on across the cases, so each one compares against its own starting
    // count.
    const std::size_t before = m_haptics.Service().PlayCount();
    OrvaneStatics::DefaultHapticPlay();
    EXPECT_EQ(m_haptics.Service().PlayCount() - before, c.enabled ? 1u : 0u);
    // Without this the next pass would not begin with a fresh instance, whose OnStart has to read
    // the next stored value.
    GameInstance::DestroyInstance(true);
  }
}

TEST_F(LaunchTest, SwitchingHapticsStoresTheSettingAtOnce) {
  StartGameInstance();
  GameInstance::SetHapticEnabled(false);
  EXPECT_EQ(CommittedInt(SaveKey::HAPTIC), 0);
  EXPECT_FALSE(GameInstance::HapticEnabled());
  GameInstance::SetHapticEnabled(true);
  EXPECT_EQ(CommittedInt(SaveKey::HAPTIC), 1);
}

TEST_F(LaunchTest, TheOfferValuesAreStoredEnciphered) {
  // No instance is started in this test, so each question about the flag goes to storage.
  EXPECT_FALSE(GameInstance::HasAnyPurchases());
  EXPECT_EQ(GameInstance::CurrentInAppPartnerPurchaseProgress(), "");
  GameInstance::SetHasAnyPurchases(true);
  GameInstance::SetCurrentInAppPartnerPurchaseProgress("12");
  m_stored.Restart();
  EXPECT_TRUE(GameInstance::HasAnyPurchases());
  EXPECT_EQ(GameInstance::CurrentInAppPartnerPurchaseProgress(), "12");
  EXPECT_NE(StoredRecord(SaveKey::PURCHASE_FLAG), "");
  // Reads the key without a suffix, where an unenciphered value would have landed.
  EXPECT_EQ(m_stored.DiskString(SaveKey::CURRENT_PARTNER_PURCHASE_PROGRESS), "") << "no plain copy";
}

// Every shop entry asks whether anything was ever bought; a damaged record must be named
// once in a run, not once per entry, and a purchase must count at once.
TEST_F(LaunchTest, ARunReadsThePurchaseFlagOnceAndKeepsItUpToDate) {
  // Plants an unreadable value under the suffixed key, where the enciphered record lives.
  engine::Prefs::SetString(std::string(SaveKey::PURCHASE_FLAG) + "_cr", "%%damaged%%");
  ASSERT_TRUE(engine::Prefs::Save());
  engine::LogCapture log;
  StartGameInstance();
  // The first question reads the damaged record and keeps false; the other two get that kept
  // answer, so three questions log one error.
  for (int asked = 0; asked < 3; ++asked) EXPECT_FALSE(GameInstance::HasAnyPurchases());
  ASSERT_EQ(log.Errors().size(), 1u) << "one error names the damaged record";
  EXPECT_NE(log.Errors()[0].find(SaveKey::PURCHASE_FLAG), std::string::npos);

  GameInstance::SetHasAnyPurchases(true);
  EXPECT_TRUE(GameInstance::HasAnyPurchases());
  // Drops the cached true together with the instance, so the later true can only come from
  // storage.
  GameInstance::DestroyInstance(true);
  m_stored.Restart();
  StartGameInstance();
  EXPECT_TRUE(GameInstance::HasAnyPurchases()) << "the next run reads what was stored";
  GameInstance::DestroyInstance(true);
  // Still one error: the purchase replaced the damaged record, so reading it in the second run
  // logs nothing.
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(LaunchTest, WhenNoAdCanBeShownThePlayerIsToldAndTheCallbackNeverComes) {
  engine::SceneObject::Create("UI")->AddComponent<testing::FakeMainUI>();
  engine::SceneObject* requester = engine::SceneObject::Create("Button");
  bool called = false;
  EXPECT_FALSE(GameInstance::ShowAdRewardPlease(requester, [&called](bool) { called = true; }, "r_boost"));
  // Gives a callback that was merely delayed a few frames to arrive before its absence is checked.
  Frames(3);
  EXPECT_FALSE(called);
  EXPECT_THAT(Journal(), ElementsAre("ui.message SID_NO_ADS_AVAILABLE 1.2"));
}

// The loading screen as the loading scene builds it, and the game instance that starts it.
struct LoadingScreen {
  engine::Ref<engine::Slider> bar;
  engine::Ref<engine::Label> label;
  engine::Ref<Ferrule::GameNotificationsManager> notifications;
};

// Creates the objects without running a frame, so the caller can still look at the state before
// loading starts. Without a locale, Load finds none and takes its fallback path.
LoadingScreen BuildLoadingScreen(bool a_withLocale) {
  LoadingScreen screen;
  engine::SceneObject* instance = engine::SceneObject::Create("GameInstance");
  if (a_withLocale) instance->AddComponent<Ferrule::Locale>();
  screen.notifications = instance->AddComponent<Ferrule::GameNotificationsManager>();
  // Starts on the first frame after this function returns; by then the loading mode below exists
  // and has its bar and label.
  instance->AddComponent<GameInstance>();
  engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
  engine::SceneObject* bar = engine::SceneObject::Create("Bar", canvas);
  screen.bar = bar->AddComponent<engine::Slider>();
  screen.bar->SetFill(engine::SceneObject::Create("Fill", bar)->AddComponent<engine::UiRect>());
  // Gives the bar something to move past: it begins at index 0, before this object and the label,
  // and moving it last makes its index 2.
  engine::SceneObject::Create("Other", canvas);
  screen.label = engine::SceneObject::Create("Label", canvas)->AddComponent<engine::Label>();
  LoadingGameMode* loading = engine::SceneObject::Create("Loading")->AddComponent<LoadingGameMode>();
  loading->m_slider = screen.bar;
  loading->m_loadingText = screen.label;
  return screen;
}

TEST_F(LaunchTest, LoadingSetsTheScreenShowsTheLabelRegistersTheRemindersAndWaitsForTheAdsFacade) {
  // Starts from another rate, so that 60 afterwards proves Load set it.
  engine::Time::SetTargetFrameRate(30);
  const LoadingScreen screen = BuildLoadingScreen(true);
  Frame();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_TRUE(engine::Display::NeverSleep());
  EXPECT_EQ(screen.bar->Owner().SiblingIndex(), 2u) << "the bar is drawn above its siblings";
  EXPECT_FALSE(screen.label->Owner().ActiveSelf()) << "hidden until the locale is ready";

  runtime().RunFor(3.0);
  EXPECT_TRUE(screen.label->Owner().ActiveSelf());
  EXPECT_EQ(screen.label->Text(), "Loading...");
  EXPECT_EQ(screen.notifications->ChannelId(), engine::kAppIdentifier);
  const std::vector<std::string>& texts = screen.notifications->NotificationTexts();
  // Five reminders with a title and a text each: even indexes hold titles, odd ones texts, so
  // index 9 is the text of the fifth.
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[0], Ferrule::Locale::GetText(Constants::SID::Notification::DAY_1_TITLE));
  EXPECT_EQ(texts[1], Ferrule::Locale::GetText(Constants::SID::Notification::DAY_1_DESC));
  EXPECT_EQ(texts[9], Ferrule::Locale::GetText(Constants::SID::Notification::HOURS_8_DESC));
  EXPECT_NE(texts[9], Constants::SID::Notification::HOURS_8_DESC) << "localized";

  // The step to 0.5 takes half a second, so three seconds leave ample time for it to finish; the
  // later steps wait for the facade.
  EXPECT_FLOAT_EQ(screen.bar->Value(), 0.5f) << "held at the second step: no ads facade is ready";
  EXPECT_EQ(runtime().Scenes().Active().BuildIndex(), -1) << "no scene change";
}

TEST_F(LaunchTest, ALocaleThatCannotStartLeavesTheLabelHiddenAndLoadingGoesOn) {
  const LoadingScreen screen = BuildLoadingScreen(false);
  // One second covers the half-second step to 0.5, which is reached here without any locale.
  runtime().RunFor(1.0);
  EXPECT_FALSE(screen.label->Owner().ActiveSelf());
  // The text is set even though the label stays inactive, so the fallback can be read from it.
  EXPECT_EQ(screen.label->Text(), Constants::SID::LOADING) << "texts fall back to their ids";
  EXPECT_FLOAT_EQ(screen.bar->Value(), 0.5f);
}

TEST_F(LaunchTest, TheLocaleInitializerIsDoneAtOnceWhenALocaleIsReadyAndWaitsOtherwise) {
  engine::SceneObject* object = engine::SceneObject::Create("Locale");
  Ferrule::Locale* locale = object->AddComponent<Ferrule::Locale>();
  LocaleInitializer* initializer = object->AddComponent<LocaleInitializer>();
  initializer->m_locale = locale;
  // A started routine runs at once up to its first wait. It is still running here because no ready
  // locale was found and its own was told to initialise.
  const engine::RoutineHandle waiting = initializer->StartRoutine(initializer->InitializeLocale());
  EXPECT_TRUE(waiting.IsRunning()) << "its own locale has to load first";
  runtime().RunFor(1.0);
  EXPECT_TRUE(waiting.IsFinished());
  EXPECT_TRUE(initializer->IsLocaleInitialized());

  // Its m_locale is left empty: the ready locale is found first and that field is never looked at.
  LocaleInitializer* second = engine::SceneObject::Create("Main")->AddComponent<LocaleInitializer>();
  const engine::RoutineHandle atOnce = second->StartRoutine(second->InitializeLocale());
  EXPECT_TRUE(atOnce.IsFinished()) << "a ready locale ends it in the same frame";

  LocaleInitializer* orphan = engine::SceneObject::Create("Orphan")->AddComponent<LocaleInitializer>();
  // Removes the ready locale; the frame lets the destruction take effect, so the orphan finds
  // neither a ready locale nor one of its own.
  engine::Destroy(&Ferrule::Locale::Get()->Owner());
  Frame();
  EXPECT_TRUE(orphan->StartRoutine(orphan->InitializeLocale()).IsFinished()) << "nothing to wait for";
  EXPECT_TRUE(m_log.Contains("LocaleInitializer has no Locale to initialise; texts show their ids."));
}

}  // namespace
}  // namespace game
