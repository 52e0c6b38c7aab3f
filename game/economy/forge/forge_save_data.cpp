/*
 * Turns the forge's two optional pieces into a JSON object and back. Writing puts down both keys,
 * with null for an empty slot, while reading takes null and an absent key alike as empty.
 */
#include "game/economy/forge/forge_save_data.h"

#include <string_view>

#include "framework/items/item_json.h"
#include "framework/json/json_fields.h"

namespace game {
namespace {

constexpr std::string_view kItemForSale = "itemForSale";
constexpr std::string_view kNewForgedItem = "newForgedItem";

Ferrule::Json ItemOrNull(const std::optional<Ferrule::Item>& a_item) {
  // Both branches are spelled as Json because the conditional operator needs a common type.
  return a_item ? Ferrule::Json(*a_item) : Ferrule::Json(nullptr);
}

std::optional<Ferrule::Item> ReadItem(const Ferrule::Json& a_json, std::string_view a_key) {
  const Ferrule::Json* field = Ferrule::FindField(a_json, a_key);
  if (!field || field->is_null()) return std::nullopt;
  return field->get<Ferrule::Item>();
}

}  // namespace

void to_json(Ferrule::Json& o_json, const ForgeSaveData& a_data) {
  o_json = Ferrule::Json::object();
  o_json[std::string(kItemForSale)] = ItemOrNull(a_data.itemForSale);
  o_json[std::string(kNewForgedItem)] = ItemOrNull(a_data.newForgedItem);
}

void from_json(const Ferrule::Json& a_json, ForgeSaveData& o_data) {
  Ferrule::RequireObject(a_json, "forge record");
  // Filled apart and moved over at the end, so a throw while reading either piece leaves o_data
  // unchanged.
  ForgeSaveData read;
  read.itemForSale = ReadItem(a_json, kItemForSale);
  read.newForgedItem = ReadItem(a_json, kNewForgedItem);
  o_data = std::move(read);
}

}  // namespace game
