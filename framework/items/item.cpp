#include "framework/items/item.h"

#include <fmt/format.h>

#include <limits>

#include "platform/engine/log/log.h"

namespace Ferrule {

std::string Item::ToString() const { return fmt::format("Item: {}/{} [{}/{}]", type, id, amount, max); }

std::int32_t SaturateItemAmount(std::int64_t a_value, const std::string& a_what) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  if (a_value >= kLow && a_value <= kHigh) return static_cast<std::int32_t>(a_value);
  const std::int32_t kept = static_cast<std::int32_t>(a_value < kLow ? kLow : kHigh);
  engine::Log::Error(fmt::format("Item amount {} is out of the 32-bit range, kept at {}: {}", a_value, kept, a_what));
  return kept;
}

Item operator+(const Item& a_left, const Item& a_right) {
  Item sum = a_left;
  sum.amount = SaturateItemAmount(std::int64_t{a_left.amount} + a_right.amount, a_left.ToString());
  sum.max = SaturateItemAmount(std::int64_t{a_left.max} + a_right.max, a_left.ToString());
  return sum;
}

Item operator-(const Item& a_left, const Item& a_right) {
  Item difference = a_left;
  difference.amount = SaturateItemAmount(std::int64_t{a_left.amount} - a_right.amount, a_left.ToString());
  difference.max = SaturateItemAmount(std::int64_t{a_left.max} - a_right.max, a_left.ToString());
  return difference;
}

}  // namespace Ferrule
