/*
 * Builds the strings that labels show for items, upgrades, boosts and bonuses, and also equipment
 * sprite paths and shortened nicknames. Attribute bonuses go through FirstModifier, which reads
 * the item's configured data, and mostly on to PercentText, which turns a multiplier into a
 * percentage. Level-like bonuses go through LevelValue, which picks an income percent, a level or
 * a plain count by the item's id. Nothing is kept between calls; while the configuration is
 * absent, the attribute lookups find no modifier and the sprite path is empty.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/core/configs/config_upgrades.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Shown by both SetItemText variants for a null item, so that the label does not keep an earlier
// item's text.
constexpr char kNoItemText[] = ":)";
constexpr std::string_view kIncomePrefix = "INCOME";
constexpr std::string_view kLevelSuffix = "LEVEL";

// SetItemText spells the same tag out in its own format string, so a change of its form has to be
// made there too.
std::string SpriteTag(std::string_view a_name) { return fmt::format("<sprite name={}>", a_name); }

std::string AttributeName(std::int32_t a_attribute) { return Constants::NameOf(static_cast<Constants::EAttributes>(a_attribute)); }

// An attribute named X needs a sprite ATTRIBUTE_X and a text SID_ATTRIBUTE_X, since both keys are
// put together from the name.
std::string AttributeTag(std::int32_t a_attribute) { return SpriteTag("ATTRIBUTE_" + AttributeName(a_attribute)); }

std::string LocalizedAttributeName(std::int32_t a_attribute) {
  return Ferrule::Locale::GetText("SID_ATTRIBUTE_" + AttributeName(a_attribute));
}

// The configured first modifier of the item at its amount, or none.
std::optional<Ferrule::AttributeModifier> FirstModifier(const Ferrule::Item* a_item) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // A null item or absent configuration ends like an item without data, so callers have one
  // optional to test.
  if (!a_item || !configs) return std::nullopt;
  const std::optional<ObjectAttributesData> data = configs->itemsAttributes.Get(*a_item);
  if (!data) return std::nullopt;
  return data->GetAttributeModifier(0);
}

// Splits at every "|", keeping empty parts.
std::vector<std::string_view> SplitBars(std::string_view a_text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = a_text.find('|', start);
    // The parts are views into a_text, whose characters must outlive them. "A||B" gives "A", ""
    // and "B"; an empty text gives one empty part.
    parts.push_back(a_text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

// The icon of an upgrade that is not an attribute: its key's sprite, or A_B for a payload "A|B".
std::string UpgradeTag(const Ferrule::Item& a_iconItem, const UpgradeRequirementsData* a_requirements) {
  if (a_requirements && !a_requirements->payload.empty()) {
    const std::vector<std::string_view> parts = SplitBars(a_requirements->payload);
    // Exactly two parts make a pair name; "A" and "A|B|C" fall through to the key's sprite.
    if (parts.size() == 2) return SpriteTag(std::string(parts[0]) + "_" + std::string(parts[1]));
  }
  return SpriteTag(a_iconItem.TypeIDPair());
}

// The value of a level count: an income percent, a level, or the plain count.
struct ValueParts {
  std::string prefix;
  std::int32_t value = 0;
  std::string suffix;
};

// Three levels at a coefficient of 0.05 give "+", 15 and "%" for an id that starts with INCOME. An
// id that ends with LEVEL gets the localized word and "+" before a plain 3, and other ids show
// just 3.
ValueParts LevelValue(std::string_view a_id, std::int32_t a_levels, float a_incomeCoefficient) {
  ValueParts parts;
  parts.value = a_levels;
  if (a_id.starts_with(kIncomePrefix)) {
    parts.value = OrvaneStatics::IncomePercent(a_levels, a_incomeCoefficient);
    parts.prefix = "+";
    parts.suffix = "%";
  }
  // Tested after the income case and not instead of it: an id that matches both keeps the percent
  // value and the "%" but takes this prefix.
  if (a_id.ends_with(kLevelSuffix)) parts.prefix = Ferrule::Locale::GetText(Constants::SID::LEVEL) + "+";
  return parts;
}

}  // namespace

// Takes a multiplier, where 1 means no change, and gives the change in percent: 1.25 becomes 1250,
// then 125, then "25.0". The "%" is left to the caller.
std::string OrvaneStatics::PercentText(float a_modifierValue) {
  // Rounds to the one decimal that is printed. In the default rounding mode ties go to the even
  // number: 1.0625 gives 1062.5, then 1062, and prints "6.2".
  const float thousandfold = std::nearbyint(a_modifierValue * 1000.0f);
  const float percent = thousandfold / 10.0f - 100.0f;
  return fmt::format("{:.1f}", percent);
}

// Three levels at 0.05 give 3 * 100 * 0.05 = 15. The upper test is a negated less-than so that
// NaN, which fails the comparison, also ends at the maximum and does not reach the cast.
std::int32_t OrvaneStatics::IncomePercent(std::int32_t a_levels, float a_coefficient) {
  const float rounded = std::nearbyint(static_cast<float>(a_levels) * 100.0f * a_coefficient);
  // Kept inside the 32-bit range rather than converting a float that lies outside it.
  if (!(rounded < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
  // The lower limit is exact as a float and fits the integer, so it may pass on to the cast.
  if (rounded < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

void OrvaneStatics::SetItemText(engine::Label* a_text, const Ferrule::Item* a_item, std::string_view a_prefix,
                                std::string_view a_postfix) {
  if (!a_text) return;
  if (!a_item) {
    a_text->SetText(kNoItemText);
    return;
  }
  a_text->SetText(fmt::format("{}<sprite name={}>{}{}", a_prefix, a_item->TypeIDPair(), a_item->amount, a_postfix));
}

// Unlike SetItemText, writes the amount in ToUIString's form and puts a space between icon and
// amount.
void OrvaneStatics::SetItemTextBigNum(engine::Label* a_text, const Ferrule::Item* a_item, std::string_view a_prefix,
                                      std::string_view a_postfix) {
  if (!a_text) return;
  if (!a_item) {
    a_text->SetText(kNoItemText);
    return;
  }
  a_text->SetText(std::string(a_prefix) + SpriteTag(a_item->TypeIDPair()) + " " +
                  Ferrule::BigNumStatics::ToUIString(a_item->amount) + std::string(a_postfix));
}

// On false neither label was touched, so both keep their earlier texts. The icon label may be
// null.
bool OrvaneStatics::SetAttributeValue(engine::Label* a_text, engine::Label* a_icon, const Ferrule::Item* a_item) {
  if (!a_text) return false;
  const std::optional<Ferrule::AttributeModifier> modifier = FirstModifier(a_item);
  if (!modifier) return false;
  if (a_icon) a_icon->SetText(AttributeTag(modifier->attribute));
  a_text->SetText("+" + PercentText(modifier->value) + "%");
  return true;
}

std::string OrvaneStatics::GetAttributeString(const Ferrule::Item* a_item, std::string& o_attributeName, bool a_iconFirst) {
  // Cleared first, so that without a modifier both the name and the result come back empty.
  o_attributeName.clear();
  const std::optional<Ferrule::AttributeModifier> modifier = FirstModifier(a_item);
  if (!modifier) return {};
  o_attributeName = LocalizedAttributeName(modifier->attribute);
  const std::string tag = AttributeTag(modifier->attribute);
  // Both spaces stay in either order, so the result ends with a space when the icon is first and
  // starts with one when it is last.
  return (a_iconFirst ? tag : std::string()) + " +" + PercentText(modifier->value) + "% " + (a_iconFirst ? std::string() : tag);
}

void OrvaneStatics::SetNotAttributeValue(engine::Label* a_text, engine::Label* a_icon, const Ferrule::Item* a_itemToUpgrade,
                                         const UpgradeRequirementsData* a_requirements, const Ferrule::Item* a_configItem) {
  if (!a_text || !a_itemToUpgrade || !a_configItem) return;
  if (a_icon) a_icon->SetText(UpgradeTag(*a_configItem, a_requirements));
  // The id that picks the form comes from the config item, the level count from the item being
  // upgraded.
  const ValueParts parts = LevelValue(a_configItem->id, a_itemToUpgrade->amount, Constants::Coefficients::INCOME_MF_PER_ITEM);
  a_text->SetText(fmt::format("{}{}{}", parts.prefix, parts.value, parts.suffix));
}

// Takes icon, id and amount from a single item, and joins icon and value without a space.
std::string OrvaneStatics::GetNotAttributeString(const Ferrule::Item* a_item, const UpgradeRequirementsData* a_requirements,
                                                 bool a_iconFirst) {
  if (!a_item) return {};
  const std::string tag = UpgradeTag(*a_item, a_requirements);
  const ValueParts parts = LevelValue(a_item->id, a_item->amount, Constants::Coefficients::INCOME_MF_PER_ITEM);
  return fmt::format("{}{}{}{}{}", a_iconFirst ? tag : std::string(), parts.prefix, parts.value, parts.suffix,
                     a_iconFirst ? std::string() : tag);
}

OrvaneStatics::BonusTexts OrvaneStatics::GetAttributeMfData(const Ferrule::AttributeModifier& a_modifier,
                                                            std::string_view a_nextValue) {
  // The braces fill BonusTexts by position: icon, name, value. a_nextValue follows the "%"
  // directly, so it has to bring its own separator.
  return {AttributeTag(a_modifier.attribute), LocalizedAttributeName(a_modifier.attribute),
          "+" + PercentText(a_modifier.value) + "%" + std::string(a_nextValue)};
}

OrvaneStatics::BonusTexts OrvaneStatics::GetNonAttributeMfData(const Ferrule::Item& a_bonus, std::string_view a_nextValue) {
  // The partner coefficient applies here, while the two upgrade texts above use
  // INCOME_MF_PER_ITEM.
  const ValueParts parts = LevelValue(a_bonus.id, a_bonus.amount, Constants::Coefficients::INCOME_PARTNER_MF_PER_ITEM);
  return {SpriteTag(a_bonus.TypeIDPair()), Ferrule::Locale::GetText("SID_" + a_bonus.TypeIDPair()),
          fmt::format("{}{}{}{}", parts.prefix, parts.value, parts.suffix, a_nextValue)};
}

std::string OrvaneStatics::GetBoostBonusString(const Ferrule::Item& a_item) {
  const std::optional<Ferrule::AttributeModifier> modifier = FirstModifier(&a_item);
  // Without a configured modifier the text is fixed by the item's type alone.
  if (!modifier) return a_item.type == Type::INAPP ? "x4" : "x2";
  const float value = modifier->value;
  // Above 2 the multiplier is shown as it is, so 3 reads x3. From 2 down it is shown as a gain:
  // 1.5 reads +50%, and exactly 2 reads +100%.
  if (value > 2.0f) return fmt::format("x{}", value);
  return fmt::format("+{}%", value * 100.0f - 100.0f);
}

std::string OrvaneStatics::UIEquipmentAddressableSpritePath(const Ferrule::Item* a_item, std::int32_t a_spriteIndex) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // Callers get an empty path for a null item, an item of another type or absent configuration.
  if (!a_item || a_item->type != Type::EQUIPMENT || !configs) return {};
  const std::string name = configs->equipmentSprites.GetSpriteName(EquipmentType(a_item), a_spriteIndex);
  // Merge objects lie directly in one folder; other equipment has a subfolder for each item id
  // under ICONS.
  if (a_item->id == Id::MERGE_OBJECT) return std::string(Constants::Path::VISUAL_MERGE_OBJECTS_FOLDER) + name + ".png";
  return std::string(Constants::Path::VISUAL_EQUIPMENT_FOLDER) + "ICONS/" + a_item->id + "/" + name + ".png";
}

std::string OrvaneStatics::GetNickname(std::string_view a_text) {
  const std::size_t hash = a_text.find('#');
  // "Ann#12" becomes "Ann". A text that starts with "#" is returned whole, since cutting it would
  // leave nothing.
  if (hash == std::string_view::npos || hash == 0) return std::string(a_text);
  return std::string(a_text.substr(0, hash));
}

}  // namespace game
