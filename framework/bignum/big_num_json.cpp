/*
 * Converts a single number and a whole store to and from JSON. Both readers build their result in
 * a local and hand it over as the last step, so a throw midway leaves the target as it was. The
 * store reader runs the single-number reader on each entry, then applies the rules that need the
 * entry's key.
 */
#include "framework/bignum/big_num_json.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/json/json_big_integer.h"
#include "framework/json/json_fields.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

void to_json(Json& o_json, const BigNum& a_num) {
  o_json = Json::object();
  o_json["id"] = a_num.id;
  o_json["amount"] = BigIntegerToJson(a_num.amount);
}

void from_json(const Json& a_json, BigNum& o_num) {
  RequireObject(a_json, "big number");
  BigNum num;
  ReadField(a_json, "id", num.id);
  ReadField(a_json, "amount", num.amount);
  o_num = std::move(num);
}

void to_json(Json& o_json, const BigNumStore& a_store) {
  o_json = Json::object();
  const BigNumStore::Map* data = a_store.Data();
  if (!data) {
    o_json["data"] = nullptr;
    return;
  }
  // Hash order depends on the insertions and the table size, so pointers to the entries are sorted
  // to make the text repeatable without copying numbers.
  std::vector<const BigNumStore::Map::value_type*> sorted;
  sorted.reserve(data->size());
  for (const auto& entry : *data) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const auto* a_a, const auto* a_b) { return a_a->first < a_b->first; });
  Json numbers = Json::object();
  for (const auto* entry : sorted) numbers[entry->first] = *entry->second;
  o_json["data"] = std::move(numbers);
}

void from_json(const Json& a_json, BigNumStore& o_store) {
  RequireObject(a_json, "big number store");
  const Json* data = FindField(a_json, "data");
  if (!data || data->is_null()) {
    o_store.ReplaceData(nullptr);
    return;
  }
  RequireObject(*data, "data");
  auto numbers = std::make_unique<BigNumStore::Map>();
  for (const auto& [id, stored] : data->items()) {
    if (stored.is_null()) continue;
    auto num = std::make_unique<BigNum>(stored.get<BigNum>());
    // The game spends through Remove, which never goes below zero: a negative amount is damage.
    if (sgn(num->amount) < 0) throw JsonFormatError("data." + id + ".amount: negative");
    if (id.empty()) {
      engine::Log::Error("Dropping a stored big number without id: " + num->amount.get_str());
      continue;
    }
    // Find looks entries up by key, while events and icon texts use the number's own id, so the
    // two must agree.
    num->id = id;
    (*numbers)[id] = std::move(num);
  }
  o_store.ReplaceData(std::move(numbers));
}

}  // namespace Ferrule
