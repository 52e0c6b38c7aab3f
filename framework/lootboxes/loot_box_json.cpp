/*
 * Converts loot boxes and the player's row of slots to and from JSON. The store's functions call
 * the box's for each filled slot, and a box passes its opening conditions on to the item's own
 * JSON form. Each reader fills a local value and moves it into the output as its last step, so a
 * field that throws halfway leaves the caller's object as it was.
 */
#include "framework/lootboxes/loot_box_json.h"

#include <optional>
#include <string>
#include <utility>

#include "framework/items/item_json.h"
#include "framework/json/json_fields.h"
#include "platform/engine/clock/date_text.h"

namespace Ferrule {
namespace {

// A start time comes back as UTC; the empty date stays without a kind, as it was written.
void ReadTime(const Json& a_object, std::string_view a_key, engine::DateTime& o_time) {
  // A missing or null key leaves o_time untouched, so the caller's default survives.
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  if (!field->is_string()) throw JsonFormatError(std::string(a_key) + ": expected a date-time text");
  const std::optional<engine::DateTime> parsed = engine::ParseIsoText(field->get<std::string>());
  if (!parsed) throw JsonFormatError(std::string(a_key) + ": not an ISO 8601 date-time: " + field->get<std::string>());
  // Zero ticks without a zone is how an unset start is written, so it must come back as the plain
  // empty date, not as a UTC time, for HasStartTime to stay false.
  if (parsed->Ticks() == 0 && parsed->Kind() == engine::DateKind::Unspecified) {
    o_time = engine::DateTime();
  } else if (parsed->Kind() == engine::DateKind::Local) {
    o_time = parsed->ToUniversalTime();
  } else {
    // A text without a zone is taken to be UTC already: the clock reading is kept and only the
    // kind is set. A local time, above, is converted instead, which shifts the reading.
    o_time = parsed->WithKind(engine::DateKind::Utc);
  }
}

}  // namespace

void to_json(Json& o_json, const LootBoxData& a_box) {
  o_json = Json::object();
  o_json["id"] = a_box.id;
  o_json["openConditions"] = a_box.openConditions;
  o_json["gachaId"] = a_box.gachaId;
  o_json["state"] = static_cast<std::int32_t>(a_box.state);
  const engine::DateTime time = a_box.HasStartTime() ? a_box.timeLabel.WithKind(engine::DateKind::Utc) : engine::DateTime();
  o_json["timeLabel"] = engine::ToIsoText(time, engine::IsoFraction::Trimmed);
  o_json["rewardAmount"] = a_box.rewardAmount;
}

void from_json(const Json& a_json, LootBoxData& o_box) {
  RequireObject(a_json, "loot box");
  LootBoxData box;
  ReadField(a_json, "id", box.id);
  if (const Json* conditions = FindField(a_json, "openConditions"); conditions && !conditions->is_null()) {
    box.openConditions = conditions->get<Item>();
  }
  ReadField(a_json, "gachaId", box.gachaId);
  // The enum travels as a plain integer, starting from the default so that a missing key keeps
  // NONE. The number is not checked against the named states.
  std::int32_t state = static_cast<std::int32_t>(box.state);
  ReadField(a_json, "state", state);
  box.state = static_cast<LootBoxData::EState>(state);
  ReadTime(a_json, "timeLabel", box.timeLabel);
  ReadField(a_json, "rewardAmount", box.rewardAmount);
  o_box = std::move(box);
}

void to_json(Json& o_json, const LootBoxStoreData& a_store) {
  o_json = Json::object();
  Json slots = Json::array();
  for (const std::shared_ptr<LootBoxData>& slot : a_store.slots) {
    if (slot) {
      slots.push_back(*slot);
    } else {
      // An empty slot is written as null rather than left out, because a slot is known only by its
      // position in the array.
      slots.push_back(nullptr);
    }
  }
  o_json["slots"] = std::move(slots);
  o_json["simultaneousOpeningBoxesCount"] = a_store.simultaneousOpeningBoxesCount;
}

void from_json(const Json& a_json, LootBoxStoreData& o_store) {
  RequireObject(a_json, "loot box store");
  LootBoxStoreData store;
  if (const Json* slots = FindField(a_json, "slots"); slots && !slots->is_null()) {
    if (!slots->is_array()) throw JsonFormatError("slots: expected an array");
    for (const Json& slot : *slots) {
      // Null gives an empty slot again; anything else goes through the box reader, which throws if
      // it is not an object.
      store.slots.push_back(slot.is_null() ? nullptr : std::make_shared<LootBoxData>(slot.get<LootBoxData>()));
    }
  }
  ReadField(a_json, "simultaneousOpeningBoxesCount", store.simultaneousOpeningBoxesCount);
  o_store = std::move(store);
}

}  // namespace Ferrule
