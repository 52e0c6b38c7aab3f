#pragma once
// Item: the countable value of the economy: a type, an id and a 32-bit amount, with an
// optional cap used by clamped adds. Amounts saturate at the 32-bit range (with a logged
// error) rather than overflow.

#include <cstdint>
#include <limits>
#include <string>

namespace Ferrule {

struct Item {
  std::string type;
  std::string id;
  std::int32_t amount = 0;
  std::int32_t max = 0;  // cap of clamped adds; 0 or less means none

  Item() = default;
  Item(std::string a_type, std::string a_id, std::int32_t a_amount, std::int32_t a_max = 0)
      : type(std::move(a_type)), id(std::move(a_id)), amount(a_amount), max(a_max) {}

  // A copy of a_source, or the empty item when there is none.
  static Item CopyOf(const Item* a_source) { return a_source ? *a_source : Item(); }

  // The key of the pair, type + "_" + id; it also names the item's icon.
  std::string TypeIDPair() const { return type + "_" + id; }
  // "Item: STAGE/COMMON [25/0]".
  std::string ToString() const;

  bool operator==(const Item&) const = default;
};

// A copy of the left item whose amount and max are the sums of both items' (the right
// item's type and id are not looked at); subtraction likewise.
Item operator+(const Item& a_left, const Item& a_right);
Item operator-(const Item& a_left, const Item& a_right);

// Logs that a_value left the 32-bit range and was kept at a_kept.
void LogItemAmountSaturated(std::int64_t a_value, std::int32_t a_kept, const std::string& a_what);

// a_value clamped to the 32-bit range; leaving the range logs an error naming what
// a_describe() returns (called only then, so the common path builds no text).
template <class Describe>
std::int32_t SaturateItemAmount(std::int64_t a_value, Describe&& a_describe) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  if (a_value >= kLow && a_value <= kHigh) return static_cast<std::int32_t>(a_value);
  const auto kept = static_cast<std::int32_t>(a_value < kLow ? kLow : kHigh);
  LogItemAmountSaturated(a_value, kept, a_describe());
  return kept;
}

}  // namespace Ferrule
