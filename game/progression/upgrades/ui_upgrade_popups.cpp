/*
 * Turns item gains and better forged pieces into popups. While enabled, the two hub handlers
 * reduce an event to an item whose amount is the gain, TryToShowPanelForItem turns that into text,
 * and Show either reuses the oldest popup or spawns one. m_panels is kept in order of last use,
 * oldest first, and a popup enters it only when its spawn arrives.
 */
#include "game/progression/upgrades/ui_upgrade_popups.h"

#include <algorithm>
#include <optional>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/statics/orvane_statics.h"
#include "game/progression/upgrades/ui_upgrade_popup_message.h"
#include "platform/engine/core/scene_object.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr std::size_t kPanelsBeforeReuse = 3;

}  // namespace

void UIUpgradePopups::OnEnable() { ToggleSubsToEvents(true); }

void UIUpgradePopups::OnDisable() { ToggleSubsToEvents(false); }

void UIUpgradePopups::ToggleSubsToEvents(bool a_on) {
  // Removing first makes a repeated enable harmless: each handler is subscribed at most once.
  GameWideEvents::e_onItemChange.Remove(this, &UIUpgradePopups::OnItemChangeEvent);
  GameWideEvents::e_onForgeEquipItem.Remove(this, &UIUpgradePopups::OnForgeEquipItemEvent);
  if (!a_on) return;
  GameWideEvents::e_onItemChange.Add(this, &UIUpgradePopups::OnItemChangeEvent);
  GameWideEvents::e_onForgeEquipItem.Add(this, &UIUpgradePopups::OnForgeEquipItemEvent);
}

bool UIUpgradePopups::IsOfInterest(const std::string& a_type) const {
  return std::find(m_typesOfInterest.begin(), m_typesOfInterest.end(), a_type) != m_typesOfInterest.end();
}

void UIUpgradePopups::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool /*a_newItem*/) {
  if (a_delta <= 0 || !IsOfInterest(a_current.type)) return;
  // The gun cells share one table row: show the level reached, read as the shared item.
  if (a_current.type == Type::CELL_UPGRADE_MERGE_OBJECT) {
    // A cell going from 3 to 4 is shown as the shared item at 4, while an upgrade going from 3 to
    // 4 is shown as 1 level.
    TryToShowPanelForItem(Ferrule::Item(a_current.type, Id::ANY, a_current.amount, 0));
  } else {
    TryToShowPanelForItem(Ferrule::Item(a_current.type, a_current.id, a_delta, 0));
  }
}

void UIUpgradePopups::OnForgeEquipItemEvent(const Ferrule::Item& a_current, const Ferrule::Item* a_previous) {
  // Taken in 64 bits so the subtraction cannot overflow, then narrowed by SaturateItemAmount.
  // Level 7 over a worn 5 gives 2; with nothing worn the whole level counts. The list of types of
  // interest is not consulted here.
  const std::int64_t gain = static_cast<std::int64_t>(a_current.amount) - (a_previous ? a_previous->amount : 0);
  if (gain <= 0) return;
  const std::int32_t levels = Ferrule::SaturateItemAmount(gain, [&a_current] { return a_current.ToString() + " equipped"; });
  TryToShowPanelForItem(Ferrule::Item(a_current.type, a_current.id, levels, 0));
}

void UIUpgradePopups::TryToShowPanelForItem(const Ferrule::Item& a_gain) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  std::string name;
  std::string message = OrvaneStatics::GetAttributeString(&a_gain, name, true);
  if (message.empty()) {
    // Only in-app items without attribute text stop here; those with one have already got their
    // message.
    if (a_gain.type.starts_with(Type::INAPP)) return;
    const std::optional<UpgradeRequirementsData> requirements = configs->upgrades.Get(a_gain);
    message = OrvaneStatics::GetNotAttributeString(&a_gain, requirements ? &*requirements : nullptr, true);
    name.clear();
  }
  if (!message.empty()) Show(message, name, kShowSeconds);
}

void UIUpgradePopups::Show(std::string_view a_message, std::string_view a_name, float a_showTime) {
  // A popup destroyed from outside takes no more turns.
  std::erase_if(m_panels, [](const engine::Ref<UIUpgradePopupMessage>& a_panel) { return !a_panel; });
  if (m_panels.size() >= kPanelsBeforeReuse) {
    // Copied before pop_front, which destroys the element that front() refers to.
    const engine::Ref<UIUpgradePopupMessage> oldest = m_panels.front();
    m_panels.pop_front();
    oldest->Show(a_message, a_name, a_showTime);
    oldest->Owner().SetAsLastSibling();
    m_panels.push_back(oldest);
  } else {
    // The callback runs on a later frame, so it owns copies of both texts, whose views may be gone
    // by then. The column is held as a Ref and checked, since it may be destroyed before the popup
    // arrives.
    Spawn(InfoPanelRef, [self = engine::Ref<UIUpgradePopups>(this), message = std::string(a_message),
                         name = std::string(a_name), a_showTime](Ferrule::Panel* a_panel) {
      auto* panel = dynamic_cast<UIUpgradePopupMessage*>(a_panel);
      UIUpgradePopups* popups = self.Get();
      if (!panel || !popups) return;
      panel->Show(message, name, a_showTime);
      popups->m_panels.emplace_back(panel);
    });
  }
  Owner().SetAsLastSibling();
}

}  // namespace game
