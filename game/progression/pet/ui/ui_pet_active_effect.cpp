/*
 * Shows the countdown of one skill, read from its stored PET_SKILL_DURATION amount. BeginPlay
 * picks the skill, and changes of that amount lead back to Refresh. The first positive amount
 * becomes maxSliderValue, the full scale of bar and glow, until enabling or disabling resets it.
 */
#include "game/progression/pet/ui/ui_pet_active_effect.h"

#include <string>

#include "framework/extensions/extension_methods.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

// The badges' icon folder: the skill icons' folder with a doubled slash, which the asset
// addresses resolve to the same files.
constexpr char kBadgeIconsFolder[] = "Assets/_OrvaneVisual/ART/Ironvale/ui_kit/pet/skills//";

}  // namespace

void UIPetActiveEffect::OnEnable() {
  maxSliderValue = -1;
  GameWideEvents::e_onItemChange.Add(this, &UIPetActiveEffect::OnItemChangeEvent);
}

void UIPetActiveEffect::OnDisable() {
  maxSliderValue = -1;
  GameWideEvents::e_onItemChange.Remove(this, &UIPetActiveEffect::OnItemChangeEvent);
}

void UIPetActiveEffect::BeginPlay(const Ferrule::Item& a_skillItem) {
  m_skillItem = a_skillItem;
  if (m_image) Ferrule::ExtensionMethods::LoadSpriteAsync(m_image, std::string(kBadgeIconsFolder) + a_skillItem.TypeIDPair() + ".png");
  Refresh();
}

void UIPetActiveEffect::Refresh() {
  // A change event can arrive before BeginPlay has named a skill.
  if (!m_skillItem) return;
  const std::int32_t left = MainGameMode::GetItemAmount(Type::PET_SKILL_DURATION, m_skillItem->id);
  // A first amount of 30 sets the range to 0..30; at 15 the glow is then half full. An amount of 0
  // returns before the division below, and the next refresh tries again.
  if (maxSliderValue <= 0) {
    maxSliderValue = left;
    if (engine::Slider* slider = m_slider.Get()) slider->SetRange(0.0f, static_cast<float>(std::max(left, 0)));
    if (left <= 0) return;
  }
  if (engine::Slider* slider = m_slider.Get()) slider->SetValue(static_cast<float>(left), false);
  if (engine::Image* fill = m_fillBG.Get()) fill->SetFillAmount(static_cast<float>(left) / static_cast<float>(maxSliderValue));
  if (engine::Label* timer = m_timer.Get()) timer->SetText(std::to_string(left));
  // Comes last because hiding runs OnDisable, which resets the scale and stops listening.
  if (left <= 0) Owner().SetActive(false);
}

void UIPetActiveEffect::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (m_skillItem && a_current.type == Type::PET_SKILL_DURATION && a_current.id == m_skillItem->id) Refresh();
}

}  // namespace game
