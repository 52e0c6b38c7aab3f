/*
 * Turns attribute and gun numbers into their enumerator names, with the plain number as text for a
 * value that has no name.
 */
#include "game/core/constants/constants.h"

namespace game::Constants {

std::string NameOf(EAttributes a_attribute) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point at
  // one added without a name.
  switch (a_attribute) {
    case EAttributes::NON_VALID: return "NON_VALID";
    case EAttributes::HEALTH: return "HEALTH";
    case EAttributes::DAMAGE: return "DAMAGE";
    case EAttributes::SPEED: return "SPEED";
    case EAttributes::ATTACK_SPEED: return "ATTACK_SPEED";
    case EAttributes::ATTACK_RANGE: return "ATTACK_RANGE";
  }
  // Configuration data can carry any number.
  return std::to_string(static_cast<std::int32_t>(a_attribute));
}

namespace Guns {

std::string NameOf(EId a_id) {
  switch (a_id) {
    case EId::NONE: return "NONE";
    case EId::GUN: return "GUN";
    case EId::SAWN_OFF: return "SAWN_OFF";
    case EId::UZI: return "UZI";
    case EId::GRENADE_LAUNCHER: return "GRENADE_LAUNCHER";
    case EId::SHOTGUN: return "SHOTGUN";
    case EId::RIFFLE: return "RIFFLE";
    case EId::DOUBLE_BARRELED: return "DOUBLE_BARRELED";
    case EId::BAZOOKA: return "BAZOOKA";
    case EId::SNIPER: return "SNIPER";
    case EId::MACHINE: return "MACHINE";
    case EId::AMOUNT: return "AMOUNT";
  }
  // Reached by a value cast from outside the list, so -1 gives "-1"; AMOUNT has a name of its own
  // and doesn't come here.
  return std::to_string(static_cast<std::int32_t>(a_id));
}

}  // namespace Guns
}  // namespace game::Constants
