/*
 * Forwards to the item's own text form, or gives a fixed text when it is absent.
 */
#include "framework/items/item_with_price.h"

namespace Ferrule {

std::string ItemWithPrice::ToString() const { return item ? item->ToString() : std::string("Item: / [/]"); }

}  // namespace Ferrule
