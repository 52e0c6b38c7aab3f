#pragma once
// OrvaneStatics: helpers that many features share: applying the attribute modifiers
// configured for an item to an attribute set, reading a unit's attributes, equipment costs
// and the forge sell profit, the rarity of an equipment item, the gun kind and tier of a
// merge level, the texts of items (with inline sprite tags), of attribute, income and boost
// bonuses and of remaining ad watches, equipment icon addresses, the item-list text form,
// the floating score number, sub-sprites and haptics.
//
// Rules callers rely on: the helpers keep no state; missing inputs (null items, labels or
// sets, no configuration root, no main game mode) give the empty result each one names, and
// a text setter without its label does nothing.

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/attribute_modifier.h"
#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "platform/engine/core/math.h"
#include "platform/engine/render/sprite.h"
#include "platform/services/haptics/haptics.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

namespace Ferrule {
class AttributeSet;
}

namespace game {

struct UpgradeRequirementsData;

struct OrvaneStatics {
  // The three texts of one bonus line: its icon tag, its localized name and its value.
  struct BonusTexts {
    std::string icon;
    std::string name;
    std::string value;
  };

  // Attributes and units.
  // Each modifier configured for the item at its amount, in order, first as a float and then
  // as a big modifier. Nothing for a missing set or item, an amount of 0 or less, or no data.
  static void ApplyAttributeModifiersFromItem(Ferrule::AttributeSet* a_set, const Ferrule::Item* a_item);
  // The same with the item in EQUIP cell 0 of the kind on the board.
  static void ApplyAttributeModifiersFromEquippedEquipment(Ferrule::AttributeSet* a_set, EquipmentData::EType a_type);
  // The unit's attribute value; 0 without a unit or attribute set.
  static float GetAttributeValue(const IUnit* a_unit, std::int32_t a_attributeId);
  static mpz_class GetBigAttributeValue(const IUnit* a_unit, std::int32_t a_attributeId);
  // Shows a floating number from the pool "VFX_DeltaScoreVisual" at a_position.
  static void PlayVFXDeltaScore(const engine::Vec3& a_position, const DeltaScoreShowData& a_data);

  // Economy values.
  // The price of the next equipment of the kind; "SOFT" 1 without the configuration root.
  static Ferrule::BigNum GetEquipmentCost(EquipmentData::EType a_type);
  // The flat forge sell profit; "SOFT" 1 without the configuration root.
  static Ferrule::BigNum GetEquipmentSellProfit();
  // The rarity (0 and up) of an equipment item from its level; 0 for none or without the
  // configuration root.
  static std::int32_t Rarity(const Ferrule::Item* a_equipmentItem);
  // The gun kind (1 .. 10) and tier (1 .. 6) of a merge level.
  static void GunTypeAndIndex(std::int32_t a_level, std::int32_t& o_typeId, std::int32_t& o_index);
  // The kind an "EQUIPMENT" item's id names; NONE otherwise.
  static EquipmentData::EType EquipmentType(const Ferrule::Item* a_item);
  // The key under which the upgrade table holds the item's row; none for none.
  static std::optional<Ferrule::Item> GetConfigUpgradeItem(const Ferrule::Item* a_itemToUpgrade);
  // Ad watches left today for a capped reward ("3/5"); false (1 left, no text) when uncapped.
  static bool GetRemainedWatchCount(std::string_view a_rewardId, std::int32_t& o_remained, std::string& o_remainedString);

  // Texts.
  // prefix + "<sprite name=KEY>" + amount + postfix; ":)" for no item.
  static void SetItemText(engine::Label* a_text, const Ferrule::Item* a_item, std::string_view a_prefix,
                          std::string_view a_postfix);
  // prefix + "<sprite name=KEY> " + the short amount text + postfix; ":)" for no item.
  static void SetItemTextBigNum(engine::Label* a_text, const Ferrule::Item* a_item, std::string_view a_prefix,
                                std::string_view a_postfix);
  // The first configured modifier's icon and "+25.0%"; false without the label or data.
  static bool SetAttributeValue(engine::Label* a_text, engine::Label* a_icon, const Ferrule::Item* a_item);
  // [icon] + " +25.0% " + [icon], with o_attributeName the attribute's localized name.
  static std::string GetAttributeString(const Ferrule::Item* a_item, std::string& o_attributeName, bool a_iconFirst);
  // The icon and value of an upgrade that is not an attribute (levels, income percents).
  static void SetNotAttributeValue(engine::Label* a_text, engine::Label* a_icon, const Ferrule::Item* a_itemToUpgrade,
                                   const UpgradeRequirementsData* a_requirements, const Ferrule::Item* a_configItem);
  static std::string GetNotAttributeString(const Ferrule::Item* a_item, const UpgradeRequirementsData* a_requirements,
                                           bool a_iconFirst);
  static BonusTexts GetAttributeMfData(const Ferrule::AttributeModifier& a_modifier, std::string_view a_nextValue);
  static BonusTexts GetNonAttributeMfData(const Ferrule::Item& a_bonus, std::string_view a_nextValue);
  // "x4" / "x2" without data; else "x3" above 2 or "+50%" at 2 or below.
  static std::string GetBoostBonusString(const Ferrule::Item& a_item);
  // The asset address of an equipment item's icon; "" for none or another type.
  static std::string UIEquipmentAddressableSpritePath(const Ferrule::Item* a_item, std::int32_t a_spriteIndex);
  // The text before the first "#" when it has one at position 1 or later; else the text.
  static std::string GetNickname(std::string_view a_text);
  // "+25.0" from 1.25: v × 1000 rounded half to even, ÷ 10, − 100, one decimal.
  static std::string PercentText(float a_modifierValue);
  // round((n × 100) × coefficient) in single precision, half to even.
  static std::int32_t IncomePercent(std::int32_t a_levels, float a_coefficient);

  // Parsing, sprites and haptics.
  // "type:id:amount[:max]" items joined by "|". False at the first part that does not
  // parse, logging it; o_items keeps the items before it. "" gives true and no items.
  static bool TryParseItemsList(std::string_view a_text, std::vector<Ferrule::Item>& o_items);
  static bool TryParseItem(std::string_view a_text, std::optional<Ferrule::Item>& o_item);
  // A sprite of that rectangle of the texture, pivot at its centre, 100 texels a unit.
  static engine::SpritePtr CreateSubSprite(std::shared_ptr<engine::Texture> a_texture, std::int32_t a_x, std::int32_t a_y,
                                           std::int32_t a_width, std::int32_t a_height);
  // Plays the preset when haptics are on (GameInstance::HapticEnabled).
  static void HapticPlay(services::HapticPreset a_preset);
  static void DefaultHapticPlay();
};

}  // namespace game
