/*
 * Converts items, lists, priced items and whole stores to and from JSON. The larger forms build on
 * the pair of functions for a single item, so one bad field in a nested item fails the whole read.
 * Each reader fills a local value and hands it to the target as its last step, which is why a
 * throw on the way changes nothing. Stores are written in key order, so the text does not depend
 * on the order in which items were added.
 */
#include "framework/items/item_json.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/json_fields.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

// Sorts pointers to the entries because the store's maps own their values and cannot be copied
// cheaply. The pointers lead into a_map, which must stay unchanged while they are used.
template <class Map>
std::vector<const typename Map::value_type*> SortedByKey(const Map& a_map) {
  std::vector<const typename Map::value_type*> sorted;
  sorted.reserve(a_map.size());
  for (const auto& entry : a_map) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const auto* a_a, const auto* a_b) { return a_a->first < a_b->first; });
  return sorted;
}

}  // namespace

void to_json(Json& o_json, const Item& a_item) {
  o_json = Json::object();
  o_json["type"] = a_item.type;
  o_json["id"] = a_item.id;
  o_json["amount"] = a_item.amount;
  o_json["max"] = a_item.max;
  o_json["TypeIDPair"] = a_item.TypeIDPair();
}

void from_json(const Json& a_json, Item& o_item) {
  RequireObject(a_json, "item");
  // A field that is missing keeps its default, so {"type":"B","id":"b"} reads with an amount of 0.
  Item item;
  ReadField(a_json, "type", item.type);
  ReadField(a_json, "id", item.id);
  ReadField(a_json, "amount", item.amount);
  ReadField(a_json, "max", item.max);
  o_item = std::move(item);
}

void to_json(Json& o_json, const ItemsList& a_list) {
  Json items = Json::array();
  for (const Item& item : a_list.items) items.push_back(item);
  o_json = Json::object();
  o_json["items"] = std::move(items);
}

void from_json(const Json& a_json, ItemsList& o_list) {
  RequireObject(a_json, "items list");
  ItemsList list;
  // A missing or null "items" reads as an empty list; any other value that is not an array is an
  // error.
  if (const Json* items = FindField(a_json, "items"); items && !items->is_null()) {
    if (!items->is_array()) throw JsonFormatError("items: expected an array");
    for (const Json& element : *items) {
      if (element.is_null()) continue;
      list.items.push_back(element.get<Item>());
    }
  }
  o_list = std::move(list);
}

void to_json(Json& o_json, const ItemWithPrice& a_item) {
  o_json = Json::object();
  o_json["item"] = a_item.item ? Json(*a_item.item) : Json(nullptr);
  o_json["price"] = a_item.price ? Json(*a_item.price) : Json(nullptr);
}

void from_json(const Json& a_json, ItemWithPrice& o_item) {
  RequireObject(a_json, "item with price");
  // Starts empty, so an item or price that is null or missing in the JSON is cleared in the target
  // too.
  ItemWithPrice read;
  if (const Json* item = FindField(a_json, "item"); item && !item->is_null()) read.item = item->get<Item>();
  if (const Json* price = FindField(a_json, "price"); price && !price->is_null()) read.price = price->get<Item>();
  o_item = std::move(read);
}

void to_json(Json& o_json, const ItemStore& a_store) {
  o_json = Json::object();
  const ItemStore::TypeMap* data = a_store.Data();
  // A store without data is kept apart from one with an empty map: it is written as null, and null
  // is read back as no data.
  if (!data) {
    o_json["Data"] = nullptr;
    return;
  }
  Json types = Json::object();
  for (const auto* type : SortedByKey(*data)) {
    Json ids = Json::object();
    for (const auto* id : SortedByKey(*type->second)) ids[id->first] = *id->second;
    types[type->first] = std::move(ids);
  }
  o_json["Data"] = std::move(types);
}

void from_json(const Json& a_json, ItemStore& o_store) {
  RequireObject(a_json, "item store");
  const Json* data = FindField(a_json, "Data");
  if (!data || data->is_null()) {
    o_store.ReplaceData(nullptr);
    return;
  }
  RequireObject(*data, "Data");
  auto types = std::make_unique<ItemStore::TypeMap>();
  for (const auto& [type, ids] : data->items()) {
    RequireObject(ids, "Data." + type);
    auto idMap = std::make_unique<ItemStore::IdMap>();
    for (const auto& [id, stored] : ids.items()) {
      if (stored.is_null()) continue;
      auto item = std::make_unique<Item>(stored.get<Item>());
      // The game spends through Remove, which never goes below zero: a negative amount is damage.
      if (item->amount < 0) throw JsonFormatError("Data." + type + "." + id + ".amount: negative");
      // The keys are tested after the item has been read, so a malformed or negative item under an
      // empty key still fails the whole read instead of being dropped.
      if (type.empty() || id.empty()) {
        engine::Log::Error("Dropping a stored item without type or id: " + item->ToString());
        continue;
      }
      // Corrected before the pointer is moved into the map, after which item no longer holds
      // anything.
      item->type = type;
      item->id = id;
      (*idMap)[id] = std::move(item);
    }
    // A named type is kept even if none of its items were, with an empty id map.
    if (!type.empty()) (*types)[type] = std::move(idMap);
  }
  o_store.ReplaceData(std::move(types));
}

}  // namespace Ferrule
