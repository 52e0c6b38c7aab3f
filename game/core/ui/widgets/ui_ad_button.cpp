/*
 * Draws a rewarded-ad button from the player's state and hands the result of an ad to one
 * callback. Refresh() works out label and background anew on enabling, when the callback is set
 * and after a result. A click reaches OnAdResult() at once with ads switched off, otherwise
 * through the game instance's reply.
 */
#include "game/core/ui/widgets/ui_ad_button.h"

#include <cstdint>

#include "framework/extensions/extension_methods.h"
#include "framework/items/item.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

constexpr char kAdIcon[] = "<sprite name=CURRENCY_AD_WATCH>";
constexpr int kNormalBackground = 0;
constexpr int kAdsFreeBackground = 1;
constexpr int kCapUsedBackground = 2;

}  // namespace

void UIAdButton::SetRewardResultCallback(ResultCallback a_callback, std::string a_placement) {
  m_onAdResultCallback = std::move(a_callback);
  m_adPlacement = std::move(a_placement);
  Refresh();
}

void UIAdButton::OnEnableRoutine() {
  UIButtonClick::OnEnableRoutine();
  Refresh();
}

void UIAdButton::OnDisableRoutine() { UIButtonClick::OnDisableRoutine(); }

void UIAdButton::Refresh() {
  const bool adsFree = MainGameMode::HasAdsFree();
  int background = adsFree ? kAdsFreeBackground : kNormalBackground;
  std::int32_t remained = 0;
  std::string remainedText;
  const bool capped = OrvaneStatics::GetRemainedWatchCount(m_capId, remained, remainedText);
  // Comes after the choice above so that a used-up cap wins even with ads switched off.
  if (capped && remained <= 0) background = kCapUsedBackground;
  if (engine::Image* image = m_background.Get()) {
    image->SetSprite(Ferrule::ExtensionMethods::GetSafe(m_backgrounds, background));
  }
  if (engine::Label* cost = m_cost.Get()) {
    std::string text = adsFree ? std::string() : std::string(kAdIcon);
    text += Ferrule::Locale::GetText(Constants::SID::FREE);
    text += " ";
    if (capped && m_showRemainedFlag) text += remainedText;
    cost->SetText(std::move(text));
  }
}

void UIAdButton::OnButtonClick() {
  if (MainGameMode::HasAdsFree()) {
    OnAdResult(true);
    return;
  }
  // The reply may come after the button is gone, so the callback holds a reference and checks it
  // instead of keeping a bare this.
  GameInstance::ShowAdRewardPlease(
      engine::Ref<engine::SceneObject>(&Owner()),
      [self = engine::Ref<UIAdButton>(this)](bool a_success) {
        if (UIAdButton* button = self.Get()) button->OnAdResult(a_success);
      },
      m_adPlacement);
}

void UIAdButton::OnAdResult(bool a_success) {
  // Taken before the callback runs; afterwards it tells whether the members may still be touched.
  const engine::Ref<UIAdButton> self(this);
  // Counted before the callback, so that the feature already sees the new number of watches.
  if (a_success && !m_capId.empty()) MainGameMode::Add(Ferrule::Item(Constants::Item::Type::AD_WATCH, m_capId, 1));
  // Keep the callback: it may set a new one or destroy this button.
  if (const ResultCallback callback = m_onAdResultCallback) callback(a_success);
  if (self) Refresh();
}

}  // namespace game
