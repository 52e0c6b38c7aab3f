/*
 * Turns missions, sets and templates into JSON and back through the to_json and from_json
 * overloads that the JSON library finds by argument type. Nested values take the same route, so a
 * set reads its missions and a mission its progress pair through their own overloads. Each
 * from_json fills a fresh local value and assigns it to the target last, so an error thrown
 * halfway cannot leave a half-read record. Missing or null fields mostly keep the defaults of that
 * fresh value.
 */
#include "framework/missions/missions_json.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/clock/date_text.h"
#include "framework/items/item_json.h"
#include "framework/json/json_fields.h"

namespace Ferrule {
namespace {

Json TimeToJson(const engine::DateTime& a_time) { return engine::ToIsoText(a_time, engine::IsoFraction::Trimmed); }

// A stored time as UTC: text with an offset comes back local and is converted; text
// without a zone is taken as UTC, as it was written from a UTC value.
void ReadTime(const Json& a_object, std::string_view a_key, engine::DateTime& o_time) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  if (!field->is_string()) throw JsonFormatError(std::string(a_key) + ": expected a date-time text");
  const std::optional<engine::DateTime> parsed = engine::ParseIsoText(field->get<std::string>());
  if (!parsed) throw JsonFormatError(std::string(a_key) + ": not an ISO 8601 date-time: " + field->get<std::string>());
  switch (parsed->Kind()) {
    case engine::DateKind::Local:
      // For example, 02:00 written with the offset +02:00 ends up as 00:00 UTC, whatever zone the
      // device is in.
      o_time = parsed->ToUniversalTime();
      break;
    default:
      // WithKind changes the label and not the clock reading, so a time that is already UTC passes
      // through unchanged.
      o_time = parsed->WithKind(engine::DateKind::Utc);
      break;
  }
}

void ReadFloats(const Json& a_object, std::string_view a_key, std::vector<float>& o_values) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  if (!field->is_array()) throw JsonFormatError(std::string(a_key) + ": expected an array");
  // Collected apart from the target, so a bad element in the middle of the array leaves o_values
  // as it was.
  std::vector<float> values;
  values.reserve(field->size());
  for (const Json& element : *field) values.push_back(ReadFloat(element, a_key));
  o_values = std::move(values);
}

template <class T>
void ReadObject(const Json& a_object, std::string_view a_key, T& o_value) {
  const Json* field = FindField(a_object, a_key);
  // get calls the from_json of T, so its checks apply here too and its errors pass on to the
  // caller.
  if (field && !field->is_null()) o_value = field->get<T>();
}

void ReadOptionalItem(const Json& a_object, std::string_view a_key, std::optional<Item>& o_item) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  o_item = field->get<Item>();
}

}  // namespace

void to_json(Json& o_json, const Int2& a_pair) {
  o_json = Json::object();
  o_json["x"] = a_pair.x;
  o_json["y"] = a_pair.y;
}

void from_json(const Json& a_json, Int2& o_pair) {
  RequireObject(a_json, "pair");
  Int2 pair;
  ReadField(a_json, "x", pair.x);
  ReadField(a_json, "y", pair.y);
  o_pair = pair;
}

void to_json(Json& o_json, const MissionData& a_mission) {
  o_json = Json::object();
  o_json["id"] = a_mission.id;
  // The state is stored as its number: 0 active, 1 complete, 2 claimed. Reordering EState would
  // change the meaning of sets already stored.
  o_json["state"] = static_cast<int>(a_mission.state);
  o_json["progress"] = a_mission.progress;
  o_json["reward"] = a_mission.reward ? Json(*a_mission.reward) : Json(nullptr);
}

void from_json(const Json& a_json, MissionData& o_mission) {
  RequireObject(a_json, "mission");
  MissionData mission;
  ReadField(a_json, "id", mission.id);
  std::int32_t state = 0;
  ReadField(a_json, "state", state);
  // Checked before the cast, since a number such as 7 would otherwise become a state that no
  // branch expects. REWARD_CLAIMED serves as the upper bound, so a state added after it must move
  // this limit.
  if (state < 0 || state > static_cast<int>(MissionData::EState::REWARD_CLAIMED)) {
    throw JsonFormatError("state: no such mission state: " + std::to_string(state));
  }
  mission.state = static_cast<MissionData::EState>(state);
  ReadObject(a_json, "progress", mission.progress);
  ReadOptionalItem(a_json, "reward", mission.reward);
  // Counts and rewards only grow from zero: a negative one is damage.
  if (mission.progress.x < 0 || mission.progress.y < 0) throw JsonFormatError("progress: a negative count");
  // Only a reward that is present is checked; a mission without one is valid.
  if (mission.reward && mission.reward->amount < 0) throw JsonFormatError("reward.amount: negative");
  o_mission = std::move(mission);
}

void to_json(Json& o_json, const PlayerMissionsData& a_data) {
  Json missions = Json::array();
  for (const auto& mission : a_data.activeMissions) {
    if (mission) missions.push_back(*mission);
  }
  o_json = Json::object();
  o_json["startTime"] = TimeToJson(a_data.startTime);
  o_json["endTime"] = TimeToJson(a_data.endTime);
  o_json["activeMissions"] = std::move(missions);
}

void from_json(const Json& a_json, PlayerMissionsData& o_data) {
  RequireObject(a_json, "missions record");
  PlayerMissionsData data;
  ReadTime(a_json, "startTime", data.startTime);
  ReadTime(a_json, "endTime", data.endTime);
  if (const Json* missions = FindField(a_json, "activeMissions"); missions && !missions->is_null()) {
    if (!missions->is_array()) throw JsonFormatError("activeMissions: expected an array");
    for (const Json& element : *missions) {
      if (element.is_null()) continue;
      // Each mission gets a record of its own that others can share. One malformed mission throws
      // out of the loop and so rejects the whole set, not just itself.
      data.activeMissions.push_back(std::make_shared<MissionData>(element.get<MissionData>()));
    }
  }
  o_data = std::move(data);
}

void to_json(Json& o_json, const MissionGeneratorData& a_template) {
  o_json = Json::object();
  o_json["id"] = a_template.id;
  o_json["baseRequirementsRange"] = a_template.baseRequirementsRange;
  o_json["requirementsDifficultyCoeffs"] = a_template.requirementsDifficultyCoeffs;
  // Both branches are made Json so that the conditional has one type; a missing reward is written
  // as null, which reads back as none.
  o_json["baseReward"] = a_template.baseReward ? Json(*a_template.baseReward) : Json(nullptr);
  o_json["rewardDifficultyCoeffs"] = a_template.rewardDifficultyCoeffs;
}

void from_json(const Json& a_json, MissionGeneratorData& o_template) {
  RequireObject(a_json, "mission template");
  MissionGeneratorData row;
  ReadField(a_json, "id", row.id);
  ReadObject(a_json, "baseRequirementsRange", row.baseRequirementsRange);
  ReadFloats(a_json, "requirementsDifficultyCoeffs", row.requirementsDifficultyCoeffs);
  ReadOptionalItem(a_json, "baseReward", row.baseReward);
  ReadFloats(a_json, "rewardDifficultyCoeffs", row.rewardDifficultyCoeffs);
  o_template = std::move(row);
}

}  // namespace Ferrule
