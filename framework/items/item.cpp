/*
 * Builds the text form of an item and adds or subtracts two items in 64 bits before narrowing to
 * 32, so a result out of range is clamped and logged instead of wrapping.
 */
#include "framework/items/item.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace Ferrule {

std::string Item::ToString() const { return fmt::format("Item: {}/{} [{}/{}]", type, id, amount, max); }

void LogItemAmountSaturated(std::int64_t a_value, std::int32_t a_kept, const std::string& a_what) {
  engine::Log::Error(fmt::format("Item amount {} is out of the 32-bit range, kept at {}: {}", a_value, a_kept, a_what));
}

Item operator+(const Item& a_left, const Item& a_right) {
  // The log names the left operand. Amount and max are clamped separately, so one addition can log
  // two errors.
  const auto describe = [&a_left] { return a_left.ToString(); };
  Item sum = a_left;
  // Widening one operand makes the whole sum 64-bit: 2147483647 + 1 gives 2147483648, which is
  // kept at 2147483647.
  sum.amount = SaturateItemAmount(std::int64_t{a_left.amount} + a_right.amount, describe);
  sum.max = SaturateItemAmount(std::int64_t{a_left.max} + a_right.max, describe);
  return sum;
}

Item operator-(const Item& a_left, const Item& a_right) {
  const auto describe = [&a_left] { return a_left.ToString(); };
  Item difference = a_left;
  difference.amount = SaturateItemAmount(std::int64_t{a_left.amount} - a_right.amount, describe);
  difference.max = SaturateItemAmount(std::int64_t{a_left.max} - a_right.max, describe);
  return difference;
}

}  // namespace Ferrule
