/*
 * Shows one partner's details and handles its buy and upgrade button. Refresh with data stores the
 * partner, starts an illustration load when the id differs, then runs the plain Refresh, which
 * redraws everything else from the stored data and the current level. A press goes through the
 * button callback to PartnersController, and a success punches the illustration. While enabled,
 * the panel also redraws on partner item changes. Callbacks that can outlive the panel hold a Ref
 * to it and check that before use.
 */
#include "game/progression/partners/ui/ui_partner_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/extensions/asset_loader.h"
#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/partners/partner_statics.h"
#include "game/progression/partners/partners_controller.h"
#include "game/progression/partners/ui/partner_art.h"
#include "game/progression/partners/ui/ui_partner_info_buttons.h"
#include "game/progression/partners/ui/ui_partner_modifiers.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace SID = Constants::SID;

constexpr float kMessageSeconds = 1.2f;
// Also the count of full stars drawn for a partner that isn't owned.
constexpr std::int32_t kStars = 5;
constexpr char kFullStar[] = " <sprite name=BIGNUM_STAR> ";
constexpr char kEmptyStar[] = " <sprite name=BIGNUM_STAR_EMPTY> ";
// The caption above the gold rows, with the level they show.
constexpr char kNextStarSid[] = "SID_PARTNER_NEXT_STAR";

// An empty reference is skipped, so a layout may leave out optional parts.
void SetActive(const engine::Ref<engine::SceneObject>& a_object, bool a_on) {
  if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_on);
}
template <class T>
void SetActiveOf(const engine::Ref<T>& a_component, bool a_on) {
  if (T* component = a_component.Get()) component->Owner().SetActive(a_on);
}

}  // namespace

// Integer division moves the count up at each multiple of kStarLevels: level 1 gives one full
// star, level kStarLevels gives two. Level 0 or below shows all stars full, matching the max-level
// preview from StarItem. The loop stops at kStars, so a larger count adds nothing.
std::string UIPartnerInfo::StarsText(std::int32_t a_level) {
  const std::int32_t full = a_level > 0 ? a_level / PartnerStatics::kStarLevels + 1 : kStars;
  std::string stars;
  for (std::int32_t i = 1; i <= kStars; ++i) stars += i <= full ? kFullStar : kEmptyStar;
  return stars;
}

// Picks the level the gold rows preview. An owned partner gets the next multiple of kStarLevels
// strictly above its level, capped at kMaxLevel, so a level already on a multiple moves on to the
// following one. An unowned partner previews kMaxLevel.
Ferrule::Item UIPartnerInfo::StarItem(const PartnerData& a_data, std::int32_t a_level) {
  if (a_level <= 0) return Ferrule::Item(Type::PARTNER, a_data.id, PartnerStatics::kMaxLevel);
  // Widened to 64 bits so the addition can't overflow before the cap is applied.
  const std::int64_t nextStar =
      static_cast<std::int64_t>(a_level) / PartnerStatics::kStarLevels * PartnerStatics::kStarLevels + PartnerStatics::kStarLevels;
  return Ferrule::Item(Type::PARTNER, a_data.id, static_cast<std::int32_t>(std::min<std::int64_t>(PartnerStatics::kMaxLevel, nextStar)));
}

void UIPartnerInfo::Refresh(const PartnerData& a_data) {
  const bool another = !m_data || m_data->id != a_data.id;
  // Stored before the load starts, because the load callback compares its id with m_data to drop
  // late pictures.
  m_data = a_data;
  if (another) LoadIllustration(a_data.id);
  if (engine::Label* name = m_name.Get()) name->SetText(Ferrule::Locale::GetText(std::string(SID::PARTNER_PREFIX) + a_data.id));
  Refresh();
}

void UIPartnerInfo::Refresh() {
  if (!m_data) return;
  const PartnerData& data = *m_data;
  const std::int32_t level = PartnerStatics::Level(&data);
  const bool owned = level > 0;
  const bool maxed = level >= PartnerStatics::kMaxLevel;

  // Turned back on at each redraw, since the maxed branch below hides them and the same panel may
  // next show a partner below the cap.
  SetActiveOf(m_nextLevel, true);
  SetActive(m_levelArrow, true);
  if (UIPartnerInfoButtons* buttons = m_buttons.Get()) {
    const engine::Ref<UIPartnerInfo> self(this);
    buttons->Refresh(data, [self](const PartnerData& a_data) {
      if (UIPartnerInfo* info = self.Get()) info->OnButtonClickCallback(a_data);
    });
  }
  if (engine::Label* stars = m_stars.Get()) stars->SetText(StarsText(level));
  SetActive(m_levelParent, owned);
  if (engine::Label* current = m_currentLevel.Get()) current->SetText(std::to_string(level));
  // Widened so that adding one can't overflow. At max level this text is hidden further down.
  if (engine::Label* next = m_nextLevel.Get()) next->SetText(std::to_string(static_cast<std::int64_t>(level) + 1));

  const Ferrule::Item starItem = StarItem(data, level);
  SetActiveOf(m_nextStarText, owned);
  SetActiveOf(m_modifiers, owned);
  if (owned) {
    if (UIPartnerModifiers* rows = m_modifiers.Get()) rows->Refresh(Ferrule::Item(Type::PARTNER, data.id, level), true);
    if (engine::Label* caption = m_nextStarText.Get()) {
      caption->SetText(fmt::format("{} {}", Ferrule::Locale::GetText(kNextStarSid), starItem.amount));
    }
  }
  if (UIPartnerModifiers* gold = m_goldModifiers.Get()) gold->Refresh(starItem, false);
  // Must follow the owned checks above, which would otherwise show the caption and current rows
  // again. The gold rows stay, and StarItem has capped them at kMaxLevel.
  if (maxed) {
    SetActiveOf(m_nextLevel, false);
    SetActive(m_levelArrow, false);
    SetActiveOf(m_nextStarText, false);
    SetActiveOf(m_modifiers, false);
  }
  if (engine::UiRect* stats = m_stats.Get()) {
    stats->SetAxisSize(1, maxed ? m_statsHeightValues.y : m_statsHeightValues.x);
  }
  // Comes last so the layout accounts for the visibility, text and height set above.
  if (engine::UiRect* rect = GetComponent<engine::UiRect>()) engine::Layout::RebuildNow(*rect);
}

// A partner not yet owned is bought, except that rarity 2 only gets a message and returns. A
// failed purchase shows a message, while a failed upgrade is silent. Nothing is redrawn here; that
// is left to the item change event.
void UIPartnerInfo::OnButtonClickCallback(const PartnerData& a_data) {
  bool success = false;
  if (!PartnerStatics::UserHasPartner(&a_data)) {
    if (a_data.rarity == 2) {
      UIMain::ShowMessagePopup(SID::PARTNER_COMPLETE_PREVIOUS_ONE, kMessageSeconds);
      return;
    }
    success = PartnersController::BuyPartner(&a_data);
    if (!success) UIMain::ShowMessagePopup(SID::NOT_ENOUGH_RESOURCES, kMessageSeconds);
  } else {
    success = PartnersController::UpdatePartner(&a_data);
  }
  if (success) Punch();
}

void UIPartnerInfo::Punch() {
  if (m_punchScaleAnimationInProgress) return;
  engine::Image* illustration = m_illustration.Get();
  if (!illustration) return;
  // Set before the tween starts, so calls made while it runs are ignored. A tween that fails to
  // start must clear it again, or no later punch would play.
  m_punchScaleAnimationInProgress = true;
  const engine::Ref<UIPartnerInfo> self(this);
  m_punch = Ferrule::ExtensionMethods::DODefaultPunchScale(engine::Ref<engine::SceneObject>(&illustration->Owner()), kPunchScale,
                                                           kPunchSeconds);
  if (!m_punch) {
    m_punchScaleAnimationInProgress = false;
    return;
  }
  m_punch.OnComplete([self] {
    if (UIPartnerInfo* info = self.Get()) info->m_punchScaleAnimationInProgress = false;
  });
}

// The id is captured by value because the picture may arrive after another partner has been
// selected. An accepted picture also plays the punch.
void UIPartnerInfo::LoadIllustration(const std::string& a_id) {
  const engine::Ref<UIPartnerInfo> self(this);
  Ferrule::AssetLoader::LoadSpriteAsync(PartnerArt::Illustration(a_id), [self, a_id](engine::SpritePtr a_sprite) {
    UIPartnerInfo* info = self.Get();
    // A missing picture leaves the previous one; a late one for another partner is dropped.
    if (!info || !a_sprite || !info->m_data || info->m_data->id != a_id) return;
    engine::Image* illustration = info->m_illustration.Get();
    if (!illustration) return;
    illustration->SetSprite(std::move(a_sprite));
    info->Punch();
  });
}

// Item changes raised while disabled are missed, so the panel needs a Refresh when it is shown
// again.
void UIPartnerInfo::OnEnable() { GameWideEvents::e_onItemChange.Add(this, &UIPartnerInfo::OnItemChangeEvent); }
void UIPartnerInfo::OnDisable() { GameWideEvents::e_onItemChange.Remove(this, &UIPartnerInfo::OnItemChangeEvent); }

void UIPartnerInfo::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t /*a_delta*/, bool /*a_isNew*/) {
  // Reacts to a change of any partner, not only the one shown. Before the first partner is set,
  // Refresh returns at once.
  if (a_item.type == Type::PARTNER || a_item.type == Type::PARTNER_UP_MF) Refresh();
}

}  // namespace game
