/*
 * Converts equipment kinds to and from the names stored in item ids. One table serves both
 * directions, with a name's position as its numeric value, so reordering the entries would change
 * what stored names mean.
 */
#include "game/core/configs/equipment_data.h"

#include "game/core/constants/constants.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 12> kNames = {"NONE",    "MERGE_OBJECT", "FORGE_1", "FORGE_2",
                                                     "FORGE_3", "FORGE_4",      "FORGE_5", "FORGE_6",
                                                     "TBA_3",   "TBA_4",        "TBA_5",   "COUNT"};

}  // namespace

std::string EquipmentData::NameOf(EType a_type) {
  const auto value = static_cast<std::int32_t>(a_type);
  // The sign is checked before the cast to an unsigned size; 4 gives "FORGE_3" and -1 falls
  // through to the text "-1".
  if (value >= 0 && static_cast<std::size_t>(value) < kNames.size()) return std::string(kNames[static_cast<std::size_t>(value)]);
  return std::to_string(value);
}

std::optional<EquipmentData::EType> EquipmentData::Parse(std::string_view a_name) {
  for (std::size_t value = 0; value < kNames.size(); ++value) {
    if (kNames[value] == a_name) return static_cast<EType>(value);
  }
  return std::nullopt;
}

EquipmentData::EType EquipmentData::TypeOf(const Ferrule::Item& a_item) {
  if (a_item.type != Constants::Item::Type::EQUIPMENT) return EType::NONE;
  return Parse(a_item.id).value_or(EType::NONE);
}

}  // namespace game
