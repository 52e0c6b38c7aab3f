/*
 * Converts single entries, the player's record and the authored table to and from JSON; the two
 * larger forms are built from the form of the entry. The readers collect everything in a local
 * value and move it into the target as their last step, so an exception thrown on the way cannot
 * leave the target half filled.
 */
#include "framework/achievements/achievements_json.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/items/item_json.h"
#include "framework/json/json_fields.h"
#include "platform/engine/clock/date_text.h"

namespace Ferrule {
namespace {

// Treats an explicit null like a missing key, so the optional parts that to_json writes as null
// read back as absent.
const Json* FindPresent(const Json& a_object, std::string_view a_key) {
  const Json* field = FindField(a_object, a_key);
  return field && !field->is_null() ? field : nullptr;
}

// A missing time leaves o_time alone, so an entry without one keeps the UTC minimum that
// AchievementData starts with.
void ReadTime(const Json& a_object, std::string_view a_key, engine::DateTime& o_time) {
  const Json* field = FindPresent(a_object, a_key);
  if (!field) return;
  if (!field->is_string()) throw JsonFormatError(std::string(a_key) + ": expected a date-time text");
  const std::optional<engine::DateTime> parsed = engine::ParseIsoText(field->get<std::string>());
  if (!parsed) throw JsonFormatError(std::string(a_key) + ": not an ISO 8601 date-time: " + field->get<std::string>());
  // Written from a UTC value: a local reading is converted back, a bare one is UTC already.
  o_time = parsed->Kind() == engine::DateKind::Local ? parsed->ToUniversalTime() : parsed->WithKind(engine::DateKind::Utc);
}

}  // namespace

void to_json(Json& o_json, const AchievementData& a_data) {
  o_json = Json::object();
  o_json["id"] = a_data.id;
  o_json["level"] = a_data.level;
  Json range = Json::object();
  range["x"] = a_data.minMax.x;
  range["y"] = a_data.minMax.y;
  o_json["minMax"] = std::move(range);
  o_json["currentProgress"] = a_data.currentProgress;
  o_json["reward"] = a_data.reward ? Json(*a_data.reward) : Json(nullptr);
  o_json["payLoad"] = a_data.payLoad;
  o_json["lastUpdateDT"] = engine::ToIsoText(a_data.lastUpdateDT, engine::IsoFraction::Trimmed);
  // A list that was never made is written as null, while one emptied by claims is written as [].
  // The reader keeps the two apart.
  o_json["unclaimedReward"] = a_data.unclaimedReward ? Json(*a_data.unclaimedReward) : Json(nullptr);
}

void from_json(const Json& a_json, AchievementData& o_data) {
  RequireObject(a_json, "achievement");
  AchievementData data;
  ReadField(a_json, "id", data.id);
  ReadField(a_json, "level", data.level);
  if (const Json* range = FindPresent(a_json, "minMax")) {
    RequireObject(*range, "minMax");
    ReadField(*range, "x", data.minMax.x);
    ReadField(*range, "y", data.minMax.y);
  }
  ReadField(a_json, "currentProgress", data.currentProgress);
  if (const Json* reward = FindPresent(a_json, "reward")) data.reward = reward->get<Item>();
  ReadField(a_json, "payLoad", data.payLoad);
  ReadTime(a_json, "lastUpdateDT", data.lastUpdateDT);
  if (const Json* levels = FindPresent(a_json, "unclaimedReward")) {
    if (!levels->is_array()) throw JsonFormatError("unclaimedReward: expected an array");
    // Made before the loop so that [] gives an empty list and not an absent one.
    data.unclaimedReward.emplace();
    for (const Json& level : *levels) data.unclaimedReward->push_back(ReadInt32(level, "unclaimedReward"));
  }
  o_data = std::move(data);
}

void to_json(Json& o_json, const UserAchievementsData& a_data) {
  Json table = Json::object();
  for (const auto& [id, record] : a_data.dataTable) {
    // An id without a record is left out, so it is gone after the next load.
    if (record) table[id] = *record;
  }
  o_json = Json::object();
  o_json["dataTable"] = std::move(table);
}

void from_json(const Json& a_json, UserAchievementsData& o_data) {
  RequireObject(a_json, "achievements record");
  std::map<std::string, UserAchievementsData::Record, std::less<>> table;
  if (const Json* field = FindPresent(a_json, "dataTable")) {
    RequireObject(*field, "dataTable");
    for (const auto& [id, value] : field->items()) {
      // The key in the map is the JSON key, not the id inside the entry. Null values are dropped,
      // in line with the writer.
      if (!value.is_null()) table[id] = std::make_shared<AchievementData>(value.get<AchievementData>());
    }
  }
  // Only the table is read: the record keeps its listeners.
  o_data.dataTable = std::move(table);
}

void to_json(Json& o_json, const AchievementsConfig& a_config) {
  o_json = Json::object();
  o_json["data"] = a_config.data ? Json(*a_config.data) : Json(nullptr);
}

void from_json(const Json& a_json, AchievementsConfig& o_config) {
  RequireObject(a_json, "achievements table");
  std::optional<std::vector<AchievementData>> data;
  if (const Json* field = FindPresent(a_json, "data")) {
    if (!field->is_array()) throw JsonFormatError("data: expected an array");
    data.emplace();
    for (const Json& element : *field) {
      // A null element is skipped and does not become a default entry with an empty id.
      if (!element.is_null()) data->push_back(element.get<AchievementData>());
    }
  }
  // Only the authored list is replaced. The lookup table still holds the former entries until
  // OnEnable is called.
  o_config.data = std::move(data);
}

}  // namespace Ferrule
