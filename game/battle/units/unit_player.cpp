/*
 * Keeps a squad unit's attribute set in step with the items, cell upgrades and equipment that
 * modify it. BeginPlay, SetGun and two hub events all lead to RebuildAttributes, which puts base
 * values back, takes the gun's base damage, applies the modifier sources and then tells the gun.
 * The hub handlers filter by item type and by m_cellIndex, so the index given to SetGun decides
 * both which cell upgrade applies and which events concern the unit.
 */
#include "game/battle/units/unit_player.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/extensions/extension_methods.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using Constants::EAttributes;

constexpr std::int32_t kDamage = static_cast<std::int32_t>(EAttributes::DAMAGE);

// Applies the configured modifiers of every item of a type, in id order so that a rebuild
// always comes out the same.
void ApplyEveryItemOfType(Ferrule::AttributeSet& a_set, std::string_view a_type) {
  const Ferrule::ItemStore::IdMap* items = MainGameMode::GetItemOfType(a_type);
  if (!items) return;
  std::vector<const Ferrule::Item*> ordered;
  for (const auto& [id, item] : *items) ordered.push_back(item.get());
  // Ids compare as text, so "10" comes before "2". That is enough here: the order has to be
  // repeatable, not numeric.
  std::sort(ordered.begin(), ordered.end(), [](const Ferrule::Item* a_a, const Ferrule::Item* a_b) { return a_a->id < a_b->id; });
  for (const Ferrule::Item* item : ordered) OrvaneStatics::ApplyAttributeModifiersFromItem(&a_set, item);
}

// A cell upgrade carries its cell index as a decimal id, so for cell 3 only id "3" matches. An
// index of -1, meaning no cell yet, matches no upgrade.
bool ChangesSquadAttributes(const Ferrule::Item& a_item, std::int32_t a_cellIndex) {
  for (const char* type : {Type::UPGRADE, Type::BOOST, Type::ARTIFACT, Type::INAPP, Type::PET, Type::PET_SKILL, Type::PARTNER}) {
    if (a_item.type == type) return true;
  }
  return a_item.type == Type::CELL_UPGRADE_MERGE_OBJECT && a_cellIndex >= 0 && a_item.id == std::to_string(a_cellIndex);
}

}  // namespace

// HEALTH is reset here and not in RebuildAttributes, so later rebuilds leave it alone. The
// template visual begins last, when the unit has its attributes and the base class has begun.
void Unit_Player::BeginPlay(const UnitData& a_data, std::int32_t a_teamId) {
  RefreshAttributes();
  ResetBaseAttributeValue(EAttributes::HEALTH);
  Unit::BeginPlay(a_data, a_teamId);
  ToggleSubsToGameWideEvents(true);
  SetCurrentVisual(m_templateVisual);
  if (IUnitVisual* visual = m_templateVisual.Get()) visual->BeginPlay(*this);
}

void Unit_Player::RefreshVisual(const std::string&) {}

void Unit_Player::EndPlay(bool a_immediate) {
  // Must be asked before Unit::EndPlay. It keeps a second call from ending the visual again.
  if (HasEndedPlay()) return;
  if (IUnitVisual* visual = m_templateVisual.Get()) visual->EndPlay();
  ToggleSubsToGameWideEvents(false);
  Unit::EndPlay(a_immediate);
}

void Unit_Player::SetGun(const Ferrule::Item* a_item, std::int32_t a_cellIndex) {
  // The index is stored first because the rebuild looks up the cell upgrade by it. The gun is
  // refreshed before the rebuild asks it for its base damage.
  m_cellIndex = a_cellIndex;
  if (IGun* gun = m_gun.Get()) gun->Refresh(*this, a_item, a_cellIndex);
  RebuildAttributes();
}

void Unit_Player::SetSkin(const std::string& a_id) {
  // The cast gives null for no visual or one without skins, and the call then does nothing.
  if (auto* skinned = dynamic_cast<ISkinnedUnitVisual*>(CurrentVisual())) skinned->SetSkin(a_id);
}

const Ferrule::Item* Unit_Player::GunItem() const {
  const IGun* gun = m_gun.Get();
  return gun ? gun->GunItem() : nullptr;
}

void Unit_Player::RefreshAttributes() {
  RebuildAttributes();
  PlayPunchVFX();
}

void Unit_Player::RebuildAttributes() {
  Ferrule::AttributeSet* set = Attributes();
  if (!set) return;
  ResetBaseAttributeValue(EAttributes::SPEED);
  ResetBaseAttributeValue(EAttributes::ATTACK_RANGE);
  ResetBaseAttributeValue(EAttributes::ATTACK_SPEED);
  IGun* gun = m_gun.Get();
  if (gun) {
    if (const std::optional<mpz_class> base = gun->BaseDamage()) {
      // DAMAGE starts from the gun, not from a configured item. Taking the attribute out and
      // adding it again drops the earlier result: base 10 with a doubling boost gives 20 after
      // each rebuild, not 40 after the second.
      set->RemoveBigAttribute(kDamage);
      set->AddBigAttribute({kDamage, *base});
    }
  }
  ApplyModifierSources(*set);
  // Told last, so that the gun reads values with the modifiers already applied.
  if (gun) gun->OnAttributesRebuilt();
}

void Unit_Player::ApplyModifierSources(Ferrule::AttributeSet& a_set) const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (m_cellIndex >= 0 && configs) {
    if (const Ferrule::Item* upgrade = MainGameMode::Get(Type::CELL_UPGRADE_MERGE_OBJECT, std::to_string(m_cellIndex))) {
      // The configuration is looked up under the shared id ANY with the owned upgrade's amount, so
      // cells whose upgrades have the same amount get the same modifiers.
      const Ferrule::Item key(Type::CELL_UPGRADE_MERGE_OBJECT, Id::ANY, upgrade->amount, 0);
      OrvaneStatics::ApplyAttributeModifiersFromItem(&a_set, &key);
    }
  }
  for (EquipmentData::EType kind : {EquipmentData::EType::FORGE_1, EquipmentData::EType::FORGE_2, EquipmentData::EType::FORGE_3,
                                    EquipmentData::EType::FORGE_4, EquipmentData::EType::FORGE_5}) {
    OrvaneStatics::ApplyAttributeModifiersFromEquippedEquipment(&a_set, kind);
  }
  for (const char* type : {Type::UPGRADE, Type::BOOST, Type::INAPP, Type::PARTNER}) ApplyEveryItemOfType(a_set, type);
  OrvaneStatics::ApplyAttributeModifiersFromItem(&a_set, MainGameMode::Get(Type::PET, Id::MAIN));
  OrvaneStatics::ApplyAttributeModifiersFromItem(&a_set, MainGameMode::Get(Type::PET_SKILL, "0"));
}

void Unit_Player::ResetBaseAttributeValue(Constants::EAttributes a_attribute) {
  Ferrule::AttributeSet* set = Attributes();
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!set || !configs) return;
  const std::string name = Constants::NameOf(a_attribute);
  const Ferrule::Item* level = MainGameMode::Get(Type::PLAYER_ATTRIBUTE, name);
  // Without the level item the old value stays in the set and an error is logged. A missing
  // configuration, just below, also keeps the old value, but silently.
  if (!level) {
    engine::Log::Error("Unable to find the base of attribute " + name + "! Please fix it!", this);
    return;
  }
  const std::optional<ObjectAttributesData> data = configs->itemsAttributes.Get(*level);
  if (!data || !data->attributes) return;
  for (const Ferrule::Attribute& attribute : *data->attributes) {
    set->RemoveAttribute(attribute.id);
    set->AddAttribute(attribute);
  }
}

void Unit_Player::PlayPunchVFX() {
  if (m_punchVFXIsInProgress) return;
  engine::Tween punch = Ferrule::ExtensionMethods::DODefaultPunchScale(engine::Ref<engine::SceneObject>(&Owner()), 0.15f, 0.15f);
  if (!punch) return;
  // Set only once a tween exists, so a punch that could not start does not block later ones. While
  // it is set, further rebuilds do not start an overlapping punch.
  m_punchVFXIsInProgress = true;
  const engine::Ref<Unit_Player> self(this);
  punch.OnComplete([self] {
    if (self) self->m_punchVFXIsInProgress = false;
  });
}

void Unit_Player::ToggleSubsToGameWideEvents(bool a_on) {
  // Repeated calls with the same value do nothing, so a handler is not added twice and one rebuild
  // follows one event.
  if (a_on == m_subscribedToHub) return;
  m_subscribedToHub = a_on;
  if (a_on) {
    GameWideEvents::e_onCellEquipItem.Add(this, &Unit_Player::OnCellEquipItemEvent);
    GameWideEvents::e_onItemChange.Add(this, &Unit_Player::OnItemChangeEvent);
  } else {
    GameWideEvents::e_onItemChange.Remove(this, &Unit_Player::OnItemChangeEvent);
    GameWideEvents::e_onCellEquipItem.Remove(this, &Unit_Player::OnCellEquipItemEvent);
  }
}

void Unit_Player::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t, bool) {
  if (ChangesSquadAttributes(a_current, m_cellIndex)) RefreshAttributes();
}

void Unit_Player::OnCellEquipItemEvent(const Ferrule::Item&, ECellType, std::int32_t a_slotIndex) {
  if (a_slotIndex == m_cellIndex) RefreshAttributes();
}

}  // namespace game
