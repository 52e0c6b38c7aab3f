/*
 * Carries loading from the first screen setup to the completion callback. Load prepares the screen
 * and starts the locale, whose result, good or bad, arrives in LocaleInitCallback; that sets the
 * label, registers the reminders and starts the routine that moves the bar between its waits.
 * Texts are fetched only after the locale has reported, since earlier they could not be localized.
 */
#include "game/core/launch/loading_game_mode.h"

#include <string>
#include <vector>

#include "framework/core/configs.h"
#include "framework/locale/locale.h"
#include "framework/notifications/game_notifications_manager.h"
#include "game/core/constants/constants.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/desktop/app_identity.h"
#include "platform/engine/desktop/display.h"
#include "platform/engine/time/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "publisher/ads/ads_manager.h"

namespace game {
namespace {

constexpr int kTargetFrameRate = 60;

// Each step's animation replaces the one still running, so the bar only ever moves forward
// and ends where the last step sends it.
void AnimateBar(engine::Slider* a_slider, float a_to, float a_duration) {
  if (!a_slider) return;
  engine::Tweens::Kill(a_slider);
  engine::Tweens::Value(a_slider, a_to, a_duration);
}

// The reminders' titles and texts, in the order the notifications manager takes them.
constexpr const char* kNotificationTexts[] = {
    Constants::SID::Notification::DAY_1_TITLE, Constants::SID::Notification::DAY_1_DESC,
    Constants::SID::Notification::DAY_2_TITLE, Constants::SID::Notification::DAY_2_DESC,
    Constants::SID::Notification::DAY_3_TITLE, Constants::SID::Notification::DAY_3_DESC,
    Constants::SID::Notification::DAY_7_TITLE, Constants::SID::Notification::DAY_7_DESC,
    Constants::SID::Notification::HOURS_8_TITLE, Constants::SID::Notification::HOURS_8_DESC,
};

}  // namespace

void LoadingGameMode::Load(Callback a_callback) {
  // Later siblings are drawn on top, so this puts the bar above the rest of its parent.
  if (engine::Slider* slider = m_slider.Get()) slider->Owner().SetAsLastSibling();
  if (engine::Label* label = m_loadingText.Get()) label->Owner().SetActive(false);
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
  engine::Display::SetNeverSleep(true);
  // Kept before the locale is started, because the chain that ends by calling it begins in the
  // locale's callback.
  m_completeCallback = std::move(a_callback);

  Ferrule::Locale* locale = engine::FindObjectOfType<Ferrule::Locale>();
  // The locale may answer after the scene is gone; the reference then reads null and the answer is
  // dropped.
  const engine::Ref<LoadingGameMode> self(this);
  auto callback = [self](bool a_result) {
    if (LoadingGameMode* mode = self.Get()) mode->LocaleInitCallback(a_result);
  };
  if (!locale) {
    // No table to read: texts fall back to their ids, and loading goes on.
    callback(false);
    return;
  }
  locale->Init(callback, Ferrule::Locale::ELang::NONE);
}

void LoadingGameMode::LocaleInitCallback(bool a_result) {
  if (engine::Label* label = m_loadingText.Get()) {
    label->SetText(Ferrule::Locale::GetText(Constants::SID::LOADING));
    // A failed locale keeps the label hidden, so the player does not see a bare text id.
    label->Owner().SetActive(a_result);
  }
  InitNotifications();
  StartRoutine(LoadingRoutine());
}

void LoadingGameMode::InitNotifications() {
  Ferrule::GameNotificationsManager* notifications = engine::FindObjectOfType<Ferrule::GameNotificationsManager>();
  if (!notifications) return;
  std::vector<std::string> texts;
  for (const char* sid : kNotificationTexts) texts.push_back(Ferrule::Locale::GetText(sid));
  notifications->Initialize(engine::kAppIdentifier, std::move(texts));
}

void LoadingGameMode::LoadingComplete() {
  if (m_completeCallback) m_completeCallback();
}

engine::Routine LoadingGameMode::LoadingRoutine() {
  // If the configuration loads in under 0.3 s, the next step takes over before the bar reaches
  // 0.3.
  AnimateBar(m_slider.Get(), 0.3f, 0.3f);
  co_await Ferrule::Configs::Load(Constants::Path::CONFIGS_PREFAB);

  AnimateBar(m_slider.Get(), 0.5f, 0.5f);
  const engine::WaitUntil adsReady([] { return publisher::AdsManager::Ready(); });
  co_await adsReady;

  AnimateBar(m_slider.Get(), 0.75f, 0.25f);
  AnimateBar(m_slider.Get(), 1.0f, 0.25f);
  // As long as the last animation, so the bar can fill before the scene change begins.
  co_await engine::WaitForSeconds(0.25f);
  LoadingComplete();
}

}  // namespace game
