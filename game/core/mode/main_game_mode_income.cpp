/*
 * Works out the income bonus of an id by summing terms from owned items, then returns a copy of
 * the amount with the bonus on top. Items and big numbers share the sum but not the rounding: an
 * item gains at least 1 and saturates at 32 bits, while a big number is scaled by ApplyCoef. No
 * store is changed here; the facade's Add stores the result.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace Coefficients = Constants::Coefficients;

// A rounded float bonus as a wide integer; beyond ±2^32 it is kept at that bound, which the
// 32-bit sum saturates anyway, so no out-of-range float ever reaches an integer conversion.
std::int64_t WideBonus(float a_rounded) {
  constexpr float kBound = 4294967296.0f;
  // The negated comparison also catches NaN, for which every comparison is false.
  if (!(a_rounded < kBound)) return static_cast<std::int64_t>(kBound);
  if (a_rounded < -kBound) return -static_cast<std::int64_t>(kBound);
  return static_cast<std::int64_t>(a_rounded);
}

}  // namespace

bool MainGameMode::CanApplyIncomeMfForItem(const Ferrule::Item& a_item) {
  return a_item.type == Type::BIGNUM || (a_item.type == Type::PLAYER && a_item.id == Id::XP);
}

float MainGameMode::GetIncomeMfForItemById(std::string_view a_id) {
  if (a_id.empty()) return 0.0f;
  const std::string id(a_id);
  const std::string incomeId = "INCOME_MF_" + id;
  float multiplier = 0.0f;
  if (const std::int32_t levels = GetItemAmount(Type::UPGRADE, incomeId); levels >= 1) {
    multiplier += Coefficients::INCOME_MF_PER_ITEM * static_cast<float>(levels);
  }
  if (const std::int32_t levels = GetItemAmount(Type::PARTNER_MF, incomeId); levels >= 1) {
    multiplier += Coefficients::INCOME_PARTNER_MF_PER_ITEM * static_cast<float>(levels);
  }
  // From here on a term counts once however many are owned: 5 boosts add no more than 1, unlike
  // the levels above.
  if (GetItemAmount(Type::BOOST, id) >= 1) multiplier += Coefficients::INCOME_MF_PER_BOOST;
  if (GetItemAmount(Type::INAPP, "BOOST_" + id) >= 1) multiplier += Coefficients::INCOME_MF_PER_INAPP_BOOST;
  if ((id == Id::XP || id == Id::SOFT) && GetItemAmount(Type::INAPP, Id::VIP) >= 1) {
    multiplier += Coefficients::INCOME_MF_PER_VIP;
  }
  // Not tied to the id, so it raises the income of every non-empty one.
  if (GetItemAmount(Type::PET_SKILL, "1") >= 1) multiplier += Constants::Pet::Skill::PET_INCOME_MF_COEFF;
  return multiplier;
}

Ferrule::Item MainGameMode::ApplyIncomeMfIfAny(const Ferrule::Item& a_item) {
  if (!CanApplyIncomeMfForItem(a_item)) return a_item;
  const float multiplier = GetIncomeMfForItemById(a_item.id);
  // Returning here keeps the minimum gain of 1 below from reaching items without a bonus.
  if (!(multiplier > 0.0f)) return a_item;
  const float bonus = std::nearbyint(multiplier * static_cast<float>(a_item.amount));
  Ferrule::Item modified = a_item;
  const std::int64_t added = std::max<std::int64_t>(1, WideBonus(bonus));
  modified.amount = Ferrule::SaturateItemAmount(static_cast<std::int64_t>(a_item.amount) + added,
                                                [&a_item] { return a_item.ToString() + " with its income multiplier"; });
  return modified;
}

Ferrule::BigNum MainGameMode::ApplyIncomeMfIfAny(const Ferrule::BigNum& a_num) {
  const float multiplier = GetIncomeMfForItemById(a_num.id);
  if (!(multiplier > 0.0f)) return a_num;
  Ferrule::BigNum modified = a_num;
  // ApplyCoef leaves only the bonus in the copy, so the original amount is added back: 100 at 0.15
  // becomes 15, then 115.
  modified.ApplyCoef(multiplier);
  modified.amount += a_num.amount;
  return modified;
}

}  // namespace game
