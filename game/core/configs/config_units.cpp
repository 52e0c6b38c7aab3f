/*
 * Turns the parsed skin list into shared rows in file order. Each row is checked while its node is
 * at hand, so a failure is raised on the offending field, and the index is built last, from the
 * complete list.
 */
#include "game/core/configs/config_units.h"

#include <memory>

#include <fmt/format.h>

namespace game {

Config_Units Config_Units::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_Units table;
  table.data.emplace();
  const ConfigNode list = root.Get("data");
  for (const ConfigNode& element : list.AsArray()) {
    ConfigObject object(element);
    auto skin = std::make_shared<SkinData>();
    const ConfigNode id = object.Get("id");
    skin->id = id.AsId();
    // The index does not exist yet, so repeats are found by scanning the rows already taken.
    for (const auto& earlier : *table.data) {
      if (earlier->id == skin->id) id.Fail(fmt::format("the skin \"{}\" is listed twice", skin->id));
    }
    const ConfigNode rarity = object.Get("rarity");
    skin->rarity = rarity.AsInt();
    if (skin->rarity < 0) rarity.Fail("a rarity is 0 or more");
    skin->cost = ReadItem(object.Get("cost"));
    skin->payload = object.StringOr("payload", "");
    object.Finish();
    table.data->push_back(std::move(skin));
  }
  if (table.data->empty()) list.Fail("the squad needs at least one skin");
  root.Finish();
  table.OnEnableRoutine();
  return table;
}

}  // namespace game
