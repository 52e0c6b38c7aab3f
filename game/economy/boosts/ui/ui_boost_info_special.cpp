/*
 * Fills one reusable popup with whichever special boost it is asked to show. Toggle builds a level
 * 1 boost item from the id, gives it to the ad half, and gives the in-app half an item named after
 * its key. Boost updates come from a game-wide event, subscribed while the popup is enabled and
 * filtered by m_boostId.
 */
#include "game/economy/boosts/ui/ui_boost_info_special.h"

#include <cstddef>

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/economy/boosts/boosts_controller.h"
#include "game/economy/boosts/ui/boost_popups.h"
#include "game/economy/boosts/ui/ui_boost_entry_ad_version.h"
#include "game/economy/boosts/ui/ui_boost_entry_in_app_version.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

std::size_t IllustrationOf(std::string_view a_boostId) { return a_boostId == Id::SPECIAL_ATTACK_SPEED ? 1 : 0; }

}  // namespace

void UIBoostInfo_Special::Toggle(bool a_on, const std::string& a_boostId) {
  if (!a_on) {
    if (IsShown() || IsShowing()) Close();
    return;
  }
  Show();
  m_boostId = a_boostId;
  const Ferrule::Item item(Type::BOOST, m_boostId, 1);
  if (UIBoostEntry_AdVersion* ad = m_adVersion.Get()) {
    ad->BeginPlay(item);
    const BoostsController* boosts = BoostsController::Live();
    // BeginPlay has just refreshed with null; this second call brings in the remaining time when
    // the controller has data for the boost.
    ad->Refresh(boosts ? boosts->GetBoostData(item) : nullptr);
  }
  // The in-app id is the boost's whole key, so SPECIAL_SPEED becomes "BOOST_SPECIAL_SPEED" under
  // INAPP.
  if (UIBoostEntry_InAppVersion* inApp = m_inAppVersion.Get()) inApp->BeginPlay(Ferrule::Item(Type::INAPP, item.TypeIDPair(), 1));
  const std::size_t shown = IllustrationOf(m_boostId);
  // Sets every picture, not just the chosen one, so that the picture of a boost shown earlier is
  // switched off.
  for (std::size_t i = 0; i < m_titleIllustrations.size(); ++i) {
    if (engine::SceneObject* illustration = m_titleIllustrations[i].Get()) illustration->SetActive(i == shown);
  }
}

void UIBoostInfo_Special::OnEnable() {
  // Removed before it is added, so that a repeated enable still leaves a single subscription.
  GameWideEvents::e_onBoostUpdate.Remove(this, &UIBoostInfo_Special::OnBoostUpdateEvent);
  GameWideEvents::e_onBoostUpdate.Add(this, &UIBoostInfo_Special::OnBoostUpdateEvent);
}

void UIBoostInfo_Special::OnDisable() { GameWideEvents::e_onBoostUpdate.Remove(this, &UIBoostInfo_Special::OnBoostUpdateEvent); }

void UIBoostInfo_Special::StartHook() {
  PopupPanel::StartHook();
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIBoostInfo_Special::OnCloseClick);
}

void UIBoostInfo_Special::DestructionHook() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIBoostInfo_Special::OnCloseClick);
  PopupPanel::DestructionHook();
}

void UIBoostInfo_Special::OnBoostUpdateEvent(const BoostData* a_data) {
  // Updates of other boosts are ignored, as the ad half shows only the one Toggle last chose.
  if (!a_data || a_data->item.id != m_boostId) return;
  if (UIBoostEntry_AdVersion* ad = m_adVersion.Get()) ad->Refresh(a_data);
}

// Toggle does not read the id when closing, so an empty one is enough.
void UIBoostInfo_Special::OnCloseClick() { ToggleBoostSpecialPopup(false, ""); }

}  // namespace game
