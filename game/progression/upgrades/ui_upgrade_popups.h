#pragma once
// UIUpgradePopups: the small column of stat-gain popups. Whenever the player gains levels
// of an item of a type of interest (an upgrade, an artifact, a gun-cell upgrade) or equips a
// better forged piece, it shows what the gain adds, for example the damage icon "+25.0%"
// over "Damage". At most three popups exist; once three have arrived a new message reuses
// the oldest, drawn on top again.
//
// Rules callers rely on: it listens to the hub while enabled; popups are spawned from
// InfoPanelRef on a later frame, and popups asked for before earlier ones arrive are all
// spawned (only arrived popups count towards the three).

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "framework/items/item.h"
#include "framework/ui/ui_popups.h"
#include "platform/engine/core/ref.h"

namespace game {

class UIUpgradePopupMessage;

class UIUpgradePopups : public Ferrule::UIPopUps {
 public:
  static constexpr float kShowSeconds = 1.2f;

  // Scene data: only gains of these item types are shown.
  std::vector<std::string> m_typesOfInterest;

  // Shows one popup with the message and the name for a_showTime seconds.
  void Show(std::string_view a_message, std::string_view a_name, float a_showTime);
  // Builds the message of a gain (the item's amount is the levels gained, or the level
  // reached for gun cells) and shows it; nothing when the gain has no text.
  void TryToShowPanelForItem(const Ferrule::Item& a_gain);
  const std::deque<engine::Ref<UIUpgradePopupMessage>>& Panels() const { return m_panels; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ToggleSubsToEvents(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  void OnForgeEquipItemEvent(const Ferrule::Item& a_current, const Ferrule::Item* a_previous);
  bool IsOfInterest(const std::string& a_type) const;

  std::deque<engine::Ref<UIUpgradePopupMessage>> m_panels;
};

}  // namespace game
