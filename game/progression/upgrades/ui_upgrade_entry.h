#pragma once
// UIUpgradeEntry: one row of the upgrades or artifacts tab (and, as UISlotUpgrade, the row
// of a gun-cell upgrade): the item's icon, name and level, the stat now and at the next
// level, the chance and the price of that level, and the button that buys it. Buying pays
// first and then rolls against the chance: a lost roll keeps the payment.
//
// Rules callers rely on:
// - The row keeps a copy of its item; Refresh() re-reads it from the store (level 0 when
//   the store has none). Requirements are generated anew on every refresh.
// - The button is bound while the row is enabled.
// - The price goes to the cost label m_checkItemCost (the cost item with the generated big
//   amount), and affordability tints m_coloredElements; that tint always reads the
//   big-number store.

#include <optional>
#include <string>
#include <vector>

#include "framework/core/random_source.h"
#include "framework/items/item.h"
#include "game/core/configs/config_upgrades.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

class UICheckItemCost;
class UIEnableDisableColors;

class UIUpgradeEntry : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> m_icon;
  engine::Ref<engine::Label> m_title;  // optional
  engine::Ref<engine::Label> m_level;
  bool m_addLevelPrefix = false;
  engine::Ref<engine::Label> m_currentMF;
  engine::Ref<engine::Label> m_nextMF;
  engine::Ref<engine::Label> m_upgradeChance;
  engine::Color m_chanceColor = engine::Color::White();
  engine::Ref<engine::Button> m_upgradeButton;
  engine::Ref<UICheckItemCost> m_checkItemCost;
  std::vector<engine::Ref<UIEnableDisableColors>> m_coloredElements;
  // The rolls of the purchases; the program's source when null. Tests script it.
  Ferrule::RandomSource* m_random = nullptr;

  void BeginPlay(const Ferrule::Item& a_itemToUpgrade) { Refresh(a_itemToUpgrade); }
  // Redraws the row for the item (a copy is kept); nothing for none.
  virtual void Refresh(const Ferrule::Item& a_itemToUpgrade);
  // Redraws the row for the stored item of the row's type and id, or that item at level 0.
  void Refresh();
  // Buys the next level (the button does this).
  void OnUpgradeClick();

  std::string TypeIdPair() const { return m_itemToUpgrade.TypeIDPair(); }
  const Ferrule::Item& ItemToUpgrade() const { return m_itemToUpgrade; }
  const std::optional<UpgradeRequirementsData>& Requirements() const { return m_upData; }
  bool PunchScalePlaying() const { return m_punchScalePlaying; }

 protected:
  void OnEnable() override { OnEnableRoutine(); }
  void OnDisable() override { OnDisableRoutine(); }
  virtual void OnEnableRoutine();
  virtual void OnDisableRoutine();

 private:
  void DrawCost(const UpgradeRequirementsData& a_requirements);
  void DrawValues(const Ferrule::Item& a_item, const Ferrule::Item& a_keyItem);

  Ferrule::Item m_itemToUpgrade;
  std::optional<UpgradeRequirementsData> m_upData;
  bool m_punchScalePlaying = false;
};

}  // namespace game
