/*
 * The card draws itself from two sources: the record copied at BeginPlay and the partner's stored
 * level, read again on each Refresh. Until BeginPlay has set the record, Refresh returns at once.
 * Refresh sets the rarity colours, the level text and the dimming together, while selection runs
 * apart from it: a caller passes the selected card to UpdateSelectionState, and the card compares
 * that pointer with itself.
 */
#include "game/progression/partners/ui/ui_partners_list_entry.h"

#include <string>

#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/progression/partners/partner_statics.h"
#include "game/progression/partners/ui/partner_art.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {

void UIPartnersListEntry::BeginPlay(const PartnerData& a_data, std::function<void(UIPartnersListEntry*)> a_callback) {
  PData = a_data;
  m_clickCallback = std::move(a_callback);
  Ferrule::ExtensionMethods::LoadSpriteAsync(m_icon, PartnerArt::CardIcon(a_data.id));
  Refresh();
}

void UIPartnersListEntry::Refresh() {
  if (!PData) return;
  RefreshBackgroundSprite();
  // A level of 0 or below means not owned: the level part is hidden and the icon dimmed. From
  // kMaxLevel on, a localized text replaces the number.
  const std::int32_t level = PartnerStatics::Level(&*PData);
  if (engine::Label* label = m_level.Get()) {
    label->SetText(level < PartnerStatics::kMaxLevel ? std::to_string(level) : Ferrule::Locale::GetText(Constants::SID::SID_MAX));
  }
  if (engine::SceneObject* levelPart = m_levelparent.Get()) levelPart->SetActive(level > 0);
  SetState(level <= 0);
}

void UIPartnersListEntry::RefreshBackgroundSprite() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!PData || !configs) return;
  const auto [primary, secondary] = configs->GetRarityColors(PData->rarity);
  if (engine::Image* mask = m_coloredMask.Get()) mask->SetColor(primary);
  for (const engine::Ref<engine::Image>& border : m_borders) {
    if (engine::Image* live = border.Get()) live->SetColor(secondary);
  }
}

void UIPartnersListEntry::SetState(bool a_locked) {
  if (engine::Image* icon = m_icon.Get()) icon->SetColor(a_locked ? m_lockedColor : engine::Color::White());
}

void UIPartnersListEntry::UpdateSelectionState(const UIPartnersListEntry* a_selected) {
  // Set before the background is looked up, so IsSelected stays right on a card that has no
  // background to move.
  m_selected = a_selected == this;
  engine::Image* background = m_background.Get();
  engine::UiRect* rect = background ? background->Owner().GetComponent<engine::UiRect>() : nullptr;
  if (!rect) return;
  // The old move is stopped first, or two tweens would pull the same rect to different heights.
  // The new one starts from wherever the old one left it.
  if (m_selectionTween) m_selectionTween.Kill();
  const float y = m_selected ? m_selectedYPos.y : m_selectedYPos.x;
  m_selectionTween = engine::Tweens::AnchorPos(rect, {rect->AnchoredPosition().x, y}, kSelectionSeconds);
}

void UIPartnersListEntry::OnButtonClick() {
  if (m_clickCallback) m_clickCallback(this);
}

}  // namespace game
