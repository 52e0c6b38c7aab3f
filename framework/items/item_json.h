#pragma once
// Stored JSON forms of items and the item store:
//   Item           {"type":..,"id":..,"amount":..,"max":..,"TypeIDPair":..} (the pair is
//                  written for readers of the file and ignored when read)
//   ItemsList      {"items":[item,...]} (null elements are skipped)
//   ItemWithPrice  {"item":item|null,"price":item|null}
//   ItemStore      {"Data":null|{"<type>":{"<id>":item}}}, types and ids in sorted order
// Reading throws JsonFormatError on a malformed record and leaves the target unchanged.

#include "framework/items/item.h"
#include "framework/items/item_store.h"
#include "framework/items/item_with_price.h"
#include "framework/items/items_list.h"
#include "framework/json/json.h"

namespace Ferrule {

void to_json(Json& o_json, const Item& a_item);
void from_json(const Json& a_json, Item& o_item);
void to_json(Json& o_json, const ItemsList& a_list);
void from_json(const Json& a_json, ItemsList& o_list);
void to_json(Json& o_json, const ItemWithPrice& a_item);
void from_json(const Json& a_json, ItemWithPrice& o_item);
// An entry whose item names another type or id than its keys is stored under its keys
// with its fields corrected; entries with an empty key are dropped with a logged error.
void to_json(Json& o_json, const ItemStore& a_store);
void from_json(const Json& a_json, ItemStore& o_store);

}  // namespace Ferrule
