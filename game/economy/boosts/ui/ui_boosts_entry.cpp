/*
 * Splits one boost between two halves: the ad half gets the item itself, the in-app half an INAPP
 * item named after its key. BeginPlay sets up both and the icon; Refresh then updates them.
 */
#include "game/economy/boosts/ui/ui_boosts_entry.h"

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/economy/boosts/ui/ui_boost_entry_ad_version.h"
#include "game/economy/boosts/ui/ui_boost_entry_in_app_version.h"

namespace game {

void UIBoostsEntry::BeginPlay(const Ferrule::Item& a_boostItem) {
  m_adItem = a_boostItem;
  if (UIBoostEntry_AdVersion* ad = m_adVersion.Get()) ad->BeginPlay(m_adItem);
  m_inAppItem = Ferrule::Item(Constants::Item::Type::INAPP, a_boostItem.TypeIDPair(), 1);
  if (UIBoostEntry_InAppVersion* inApp = m_inAppVersion.Get()) inApp->BeginPlay(m_inAppItem);

  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::optional<UpgradeRequirementsData> requirements = configs ? configs->upgrades.Get(m_adItem) : std::nullopt;
  if (!requirements) return;
  const std::string& payload = requirements->payload;
  const std::size_t bar = payload.find('|');
  // Exactly one bar is required: "boosts|soft" gives the sprite name "boosts_soft", while a
  // payload with no bar or two leaves the icon's text unchanged.
  if (bar == std::string::npos || payload.find('|', bar + 1) != std::string::npos || !m_icon) return;
  m_icon->SetText("<sprite name=" + payload.substr(0, bar) + "_" + payload.substr(bar + 1) + ">");
}

void UIBoostsEntry::Refresh(const BoostData* a_data) {
  m_boostData = a_data ? std::optional<BoostData>(*a_data) : std::nullopt;
  if (UIBoostEntry_AdVersion* ad = m_adVersion.Get()) ad->Refresh(a_data);
  // Called without data, because this half reads ownership from the store.
  if (UIBoostEntry_InAppVersion* inApp = m_inAppVersion.Get()) inApp->Refresh();
}

}  // namespace game
