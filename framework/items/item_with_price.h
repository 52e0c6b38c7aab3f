#pragma once
// ItemWithPrice: goods and what they cost, either of which may be absent.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/items/item.h"

namespace Ferrule {

struct ItemWithPrice {
  std::optional<Item> item;
  std::optional<Item> price;

  ItemWithPrice() = default;
  // The goods (cap 0) without a price.
  ItemWithPrice(std::string a_type, std::string a_id, std::int32_t a_amount)
      : item(Item(std::move(a_type), std::move(a_id), a_amount, 0)) {}

  // The item's text form, the price left out; "Item: / [/]" without an item.
  std::string ToString() const;

  bool operator==(const ItemWithPrice&) const = default;
};

}  // namespace Ferrule
