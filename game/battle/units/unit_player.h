#pragma once
// Unit_Player: a squad unit. It carries the gun of one squad cell and owns its attribute set:
// whenever something that changes its attributes changes, it rebuilds the set from the base
// values and applies every modifier source once (its own and its gun's), then lets the gun
// read the result. It never takes damage, since nothing attacks the squad.
//
// Rules callers rely on:
// - The modifier sources, in order: the cell upgrade of its cell, the worn forge pieces
//   FORGE_1 to FORGE_5, every "UPGRADE", "BOOST", "INAPP" and "PARTNER" item (each type in
//   id order), "PET"/"MAIN" and "PET_SKILL"/"0"; each applies its float and its big form.
// - A rebuild follows: begin play; SetGun; an item change of type "UPGRADE", "BOOST",
//   "ARTIFACT", "INAPP", "PET", "PET_SKILL" or "PARTNER", or of its own cell's upgrade; an
//   equip-cell change of its cell index (whatever the kind).
// - The base values of SPEED, ATTACK_RANGE and ATTACK_SPEED (and HEALTH at begin play) come
//   from the items "PLAYER_ATTRIBUTE"/<name> at their levels.

#include <cstdint>
#include <string>

#include "framework/items/item.h"
#include "game/battle/interfaces/gun_interface.h"
#include "game/battle/units/unit.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/economy_interfaces.h"

namespace game {

class Unit_Player : public Unit {
 public:
  // Template data: the gun it carries and its body, which is part of the template.
  InterfaceRef<IGun> m_gun;
  InterfaceRef<IUnitVisual> m_templateVisual;

  void BeginPlay(const UnitData& a_data, std::int32_t a_teamId) override;
  // The squad unit's visual is part of its template: the visual address is not used.
  void RefreshVisual(const std::string& a_visualPrefabPath) override;
  void EndPlay(bool a_immediate) override;

  // Hands the unit the gun item of a squad cell (null for an empty cell).
  void SetGun(const Ferrule::Item* a_item, std::int32_t a_cellIndex);
  void SetSkin(const std::string& a_id);
  // Rebuilds the attribute set and punches the unit's scale.
  void RefreshAttributes();
  // Removes and adds again the configured base attributes of one attribute.
  void ResetBaseAttributeValue(Constants::EAttributes a_attribute);

  const Ferrule::Item* GunItem() const;
  IGun* MyGun() const { return m_gun.Get(); }
  std::int32_t CellIndex() const { return m_cellIndex; }

 private:
  void RebuildAttributes();
  void ApplyModifierSources(Ferrule::AttributeSet& a_set) const;
  void PlayPunchVFX();
  void ToggleSubsToGameWideEvents(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  void OnCellEquipItemEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex);

  std::int32_t m_cellIndex = -1;
  bool m_punchVFXIsInProgress = false;
  bool m_subscribedToHub = false;
};

}  // namespace game
