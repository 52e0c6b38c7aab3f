/*
 * Feeds the modifiers configured for items into attribute sets, reads attribute values off units
 * and shows pooled score numbers. The equipped-item path only looks the item up on the board and
 * hands it to the plain item path, so both share the same guards. Configuration, board and pool
 * are fetched anew on each call, and a missing one ends the call quietly.
 */
#include "framework/attributes/attribute_modifiers_statics.h"
#include "framework/attributes/attribute_set.h"
#include "framework/pool/object_pool.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"

namespace game {

void OrvaneStatics::ApplyAttributeModifiersFromItem(Ferrule::AttributeSet* a_set, const Ferrule::Item* a_item) {
  if (!a_set || !a_item || a_item->amount <= 0) return;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  const std::optional<ObjectAttributesData> data = configs->itemsAttributes.Get(*a_item);
  if (!data || !data->modifiers) return;
  for (const Ferrule::AttributeModifier& modifier : *data->modifiers) {
    a_set->ApplyAttributeModifier(modifier);
    // Big attributes take the same modifier in integer form, so a multiplier of 1.25 turns a float
    // 10 into 12.5 but a big 10 into 12.
    a_set->ApplyBigAttributeModifier(Ferrule::AttributeModifiersStatics::ToBigAttributeModifier(modifier));
  }
}

void OrvaneStatics::ApplyAttributeModifiersFromEquippedEquipment(Ferrule::AttributeSet* a_set, EquipmentData::EType a_type) {
  const MainGameMode* mode = MainGameMode::Live();
  const ICellsController* cells = mode ? mode->CController() : nullptr;
  if (!cells) return;
  // A null item from the cell needs no check here, because the called method returns on it.
  ApplyAttributeModifiersFromItem(a_set, cells->GetEquippedItem(a_type, 0));
}

float OrvaneStatics::GetAttributeValue(const IUnit* a_unit, std::int32_t a_attributeId) {
  const Ferrule::AttributeSet* set = a_unit ? a_unit->Attributes() : nullptr;
  return set ? set->GetAttributeValue(a_attributeId) : 0.0f;
}

mpz_class OrvaneStatics::GetBigAttributeValue(const IUnit* a_unit, std::int32_t a_attributeId) {
  const Ferrule::AttributeSet* set = a_unit ? a_unit->Attributes() : nullptr;
  return set ? set->GetBigAttributeValue(a_attributeId) : mpz_class(0);
}

void OrvaneStatics::PlayVFXDeltaScore(const engine::Vec3& a_position, const DeltaScoreShowData& a_data) {
  engine::SceneObject* pooled = Ferrule::TheObjectPool::Get(Constants::VFX::DELTA_SCORE, a_position, 0.0f, true);
  if (!pooled) return;
  if (IDeltaScoreVisual* visual = pooled->GetComponent<IDeltaScoreVisual>()) visual->Show(a_data);
}

}  // namespace game
