#pragma once
// EquipmentData: the kinds of equipment items and of the board's cells. A kind's name is
// written as text into item ids ("EQUIPMENT"/"FORGE_3"), store keys and the stored board
// record, so names and values never change.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/items/item.h"
#include "game/core/configs/object_attributes_data.h"

namespace game {

struct EquipmentData {
  enum class EType : std::int32_t {
    NONE = 0,
    MERGE_OBJECT = 1,  // the gun, bought, merged and equipped in the squad cells
    FORGE_1 = 2,
    FORGE_2 = 3,
    FORGE_3 = 4,
    FORGE_4 = 5,
    FORGE_5 = 6,
    FORGE_6 = 7,
    TBA_3 = 8,  // reserved: cells only if the configuration gives them any
    TBA_4 = 9,
    TBA_5 = 10,
    COUNT = 11,  // end marker
  };

  EType type = EType::NONE;
  std::string id;
  std::int32_t level = 0;
  ObjectAttributesData objectAttributes;

  // The six forged kinds in order.
  static constexpr std::array<EType, 6> kForgedKinds = {EType::FORGE_1, EType::FORGE_2, EType::FORGE_3,
                                                        EType::FORGE_4, EType::FORGE_5, EType::FORGE_6};

  // "FORGE_3"; a value outside the enumeration gives its number as text.
  static std::string NameOf(EType a_type);
  // The kind of an exact name ("COUNT" included), or none.
  static std::optional<EType> Parse(std::string_view a_name);
  // The kind of an "EQUIPMENT" item whose id names one; NONE for every other item.
  static EType TypeOf(const Ferrule::Item& a_item);
  static bool IsForged(EType a_type) { return a_type >= EType::FORGE_1 && a_type <= EType::FORGE_6; }
};

// The kinds of cells on the board (NONE 0, EQUIP 1, INVENTORY 2).
enum class ECellType : std::int32_t { NONE = 0, EQUIP = 1, INVENTORY = 2 };

}  // namespace game
