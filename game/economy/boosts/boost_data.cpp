/*
 * Keeps the timing of boosts and turns their records into JSON and back. The dates define a boost,
 * and Tick derives the remainders from them, except after a clock set back, when the last
 * remainder rebuilds the dates. Reading accepts absent or null fields but throws JsonFormatError
 * on dates or numbers of the wrong type, and fills a local value first so that a failed read
 * leaves the caller's object unchanged.
 */
#include "game/economy/boosts/boost_data.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/items/item_json.h"
#include "framework/json/json_fields.h"
#include "platform/engine/clock/date_text.h"

namespace game {
namespace {

Ferrule::Json TimeToJson(const engine::DateTime& a_utc) { return engine::ToIsoText(a_utc, engine::IsoFraction::Trimmed); }

// A stored moment as UTC; text with an offset comes back local and is converted, text
// without a zone is taken as the UTC value it was written from.
void ReadTime(const Ferrule::Json& a_object, std::string_view a_key, engine::DateTime& o_time) {
  const Ferrule::Json* field = Ferrule::FindField(a_object, a_key);
  // An absent or null field keeps the caller's default.
  if (!field || field->is_null()) return;
  if (!field->is_string()) throw Ferrule::JsonFormatError(std::string(a_key) + ": expected a date-time text");
  const std::optional<engine::DateTime> parsed = engine::ParseIsoText(field->get<std::string>());
  if (!parsed) {
    throw Ferrule::JsonFormatError(std::string(a_key) + ": not an ISO 8601 date-time: " + field->get<std::string>());
  }
  // WithKind relabels text without an offset, while ToUniversalTime converts the moment; using one
  // for the other would shift the time by the zone's offset.
  o_time = parsed->Kind() == engine::DateKind::Local ? parsed->ToUniversalTime() : parsed->WithKind(engine::DateKind::Utc);
}

void ReadDouble(const Ferrule::Json& a_object, std::string_view a_key, double& o_value) {
  const Ferrule::Json* field = Ferrule::FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  if (!field->is_number()) throw Ferrule::JsonFormatError(std::string(a_key) + ": expected a number");
  o_value = field->get<double>();
}

}  // namespace

// An end before the start gives 0, which also keeps the upper bound of the clamps in Tick from
// falling below the lower one.
double BoostData::LengthInSeconds() const { return std::max(0.0, (endTime - startTime).TotalSeconds()); }

void BoostData::Tick() {
  const engine::DateTime now = engine::DateTime::UtcNow();
  // Taken before the dates move, since it is computed from them and the branch below needs the old
  // length.
  const double length = LengthInSeconds();
  if (now < startTime) {
    // For a run from 12:00 to 13:00 with 600 s left and the clock now at 9:00, the end becomes
    // 9:10 and the start 8:10. The length stays 3600 s, and the next tick no longer enters this
    // branch.
    const double kept = std::clamp(remainedTime, 0.0, length);
    endTime = now.AddSeconds(kept);
    startTime = endTime.AddSeconds(-length);
  }
  remainedTime = std::clamp((endTime - now).TotalSeconds(), 0.0, length);
  // 600 s left of 3600 gives about 0.167; a boost of no length skips the division by zero.
  remainedTimePersent = length > 0.0 ? static_cast<float>(remainedTime / length) : 0.0f;
}

void to_json(Ferrule::Json& o_json, const BoostData& a_data) {
  o_json = Ferrule::Json::object();
  o_json["item"] = a_data.item;
  o_json["startTime"] = TimeToJson(a_data.startTime);
  o_json["endTime"] = TimeToJson(a_data.endTime);
  // Worth storing although the dates exist: after a load, Tick needs it if the clock now stands
  // before the start.
  o_json["remainedTime"] = a_data.remainedTime;
  o_json["remainedTimePersent"] = a_data.remainedTimePersent;
}

void from_json(const Ferrule::Json& a_json, BoostData& o_data) {
  Ferrule::RequireObject(a_json, "boost");
  BoostData data;
  if (const Ferrule::Json* item = Ferrule::FindField(a_json, "item"); item && !item->is_null()) data.item = item->get<Ferrule::Item>();
  ReadTime(a_json, "startTime", data.startTime);
  ReadTime(a_json, "endTime", data.endTime);
  ReadDouble(a_json, "remainedTime", data.remainedTime);
  Ferrule::ReadField(a_json, "remainedTimePersent", data.remainedTimePersent);
  o_data = std::move(data);
}

void to_json(Ferrule::Json& o_json, const BoostsData& a_data) {
  Ferrule::Json list = Ferrule::Json::array();
  for (const std::shared_ptr<BoostData>& entry : a_data.data) {
    // Null entries are dropped when writing, and null elements are skipped when reading, so
    // neither side passes them on.
    if (entry) list.push_back(*entry);
  }
  o_json = Ferrule::Json::object();
  o_json["data"] = std::move(list);
}

void from_json(const Ferrule::Json& a_json, BoostsData& o_data) {
  Ferrule::RequireObject(a_json, "boosts");
  BoostsData read;
  if (const Ferrule::Json* list = Ferrule::FindField(a_json, "data"); list && !list->is_null()) {
    if (!list->is_array()) throw Ferrule::JsonFormatError("data: expected an array");
    for (const Ferrule::Json& element : *list) {
      if (element.is_null()) continue;
      read.data.push_back(std::make_shared<BoostData>(element.get<BoostData>()));
    }
  }
  // The old list is replaced as a whole, not merged; earlier entries live on just where someone
  // still shares them.
  o_data = std::move(read);
}

}  // namespace game
