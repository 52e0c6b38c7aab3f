/*
 * Converts integer triples, the trophy road, its configuration and the statistics to and from
 * JSON, through overloads that the JSON library finds by argument type. The readers share one
 * pattern: they check that the value is an object, fill locals, and assign to the target only
 * after the last read that can throw, which is what keeps a target whole on failure. Optional
 * members are written as null when they hold nothing, and the readers take a null and a missing
 * key alike.
 */
#include "framework/trophy/trophy_json.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/items/item_json.h"
#include "framework/json/json_fields.h"

namespace Ferrule {
namespace {

// Folds a missing key and an explicit null into one null result, so the readers need a single test
// for an absent value.
const Json* FindPresent(const Json& a_object, std::string_view a_key) {
  const Json* field = FindField(a_object, a_key);
  return field && !field->is_null() ? field : nullptr;
}

// The caller makes the check and passes its outcome; the key and kind only form the message, such
// as "rewards: expected an array".
const Json& RequireKind(const Json& a_field, bool a_ok, std::string_view a_key, std::string_view a_kind) {
  if (!a_ok) throw JsonFormatError(std::string(a_key) + ": expected " + std::string(a_kind));
  return a_field;
}

}  // namespace

void to_json(Json& o_json, const Int3& a_value) {
  o_json = Json::object();
  o_json["x"] = a_value.x;
  o_json["y"] = a_value.y;
  o_json["z"] = a_value.z;
}

void from_json(const Json& a_json, Int3& o_value) {
  RequireObject(a_json, "integer triple");
  Int3 value;
  ReadField(a_json, "x", value.x);
  ReadField(a_json, "y", value.y);
  ReadField(a_json, "z", value.z);
  o_value = value;
}

void to_json(Json& o_json, const TrophyRoad& a_road) {
  o_json = Json::object();
  o_json["currentLevel"] = a_road.currentLevel;
  o_json["currentProgress"] = a_road.currentProgress;
  o_json["unclaimedReward"] = a_road.unclaimedReward ? Json(*a_road.unclaimedReward) : Json(nullptr);
}

void from_json(const Json& a_json, TrophyRoad& o_road) {
  RequireObject(a_json, "trophy road");
  std::int32_t level = 0;
  Int3 progress;
  std::optional<std::vector<std::int32_t>> unclaimed;
  ReadField(a_json, "currentLevel", level);
  // This runs the Int3 reader above, so a malformed triple throws here, while o_road is still
  // untouched.
  if (const Json* field = FindPresent(a_json, "currentProgress")) progress = field->get<Int3>();
  if (const Json* field = FindPresent(a_json, "unclaimedReward")) {
    RequireKind(*field, field->is_array(), "unclaimedReward", "an array");
    // Engaged before the loop, so that a stored [] comes back as an empty list and not as no list.
    unclaimed.emplace();
    for (const Json& element : *field) unclaimed->push_back(ReadInt32(element, "unclaimedReward"));
  }
  // Only the stored members change: the road keeps its configuration and listeners.
  o_road.currentLevel = level;
  o_road.currentProgress = progress;
  o_road.unclaimedReward = std::move(unclaimed);
}

void to_json(Json& o_json, const TrophyRoadConfig& a_config) {
  o_json = Json::object();
  o_json["saveKey"] = a_config.saveKey;
  o_json["rewards"] = a_config.rewards ? Json(*a_config.rewards) : Json(nullptr);
  Json curve = Json::object();
  curve["a"] = a_config.requirements.a;
  curve["b"] = a_config.requirements.b;
  curve["c"] = a_config.requirements.c;
  o_json["requirements"] = std::move(curve);
}

void from_json(const Json& a_json, TrophyRoadConfig& o_config) {
  RequireObject(a_json, "trophy road configuration");
  TrophyRoadConfig config;
  ReadField(a_json, "saveKey", config.saveKey);
  if (const Json* field = FindPresent(a_json, "rewards")) {
    RequireKind(*field, field->is_array(), "rewards", "an array");
    config.rewards.emplace();
    // A null element becomes an empty item instead of being skipped: rewards are looked up by
    // position, and dropping one would shift the reward of each level after it.
    for (const Json& element : *field) config.rewards->push_back(element.is_null() ? Item() : element.get<Item>());
  }
  if (const Json* field = FindPresent(a_json, "requirements")) {
    RequireObject(*field, "requirements");
    ReadField(*field, "a", config.requirements.a);
    ReadField(*field, "b", config.requirements.b);
    ReadField(*field, "c", config.requirements.c);
  }
  o_config = std::move(config);
}

void to_json(Json& o_json, const StatsData& a_data) {
  o_json = Json::object();
  if (a_data.fData) {
    Json floats = Json::object();
    for (const auto& [id, value] : *a_data.fData) floats[id] = value;
    o_json["fData"] = std::move(floats);
  } else {
    o_json["fData"] = nullptr;
  }
  if (a_data.sData) {
    Json texts = Json::object();
    for (const auto& [id, value] : *a_data.sData) texts[id] = value;
    o_json["sData"] = std::move(texts);
  } else {
    o_json["sData"] = nullptr;
  }
}

void from_json(const Json& a_json, StatsData& o_data) {
  RequireObject(a_json, "statistics");
  StatsData data;
  if (const Json* field = FindPresent(a_json, "fData")) {
    RequireObject(*field, "fData");
    data.fData.emplace();
    for (const auto& [id, value] : field->items()) {
      if (!value.is_null()) (*data.fData)[id] = ReadFloat(value, id);
    }
  }
  if (const Json* field = FindPresent(a_json, "sData")) {
    RequireObject(*field, "sData");
    data.sData.emplace();
    for (const auto& [id, value] : field->items()) {
      // Unlike in fData, a null is malformed here: it is not a string, so the whole read throws
      // and the message names the id.
      RequireKind(value, value.is_string(), id, "a text");
      (*data.sData)[id] = value.get<std::string>();
    }
  }
  o_data = std::move(data);
}

}  // namespace Ferrule
