/*
 * Converts quest definitions, the quests table, quest states and the save record to and from JSON.
 * Each reader builds its result in a local and assigns it to the output as the last step, so a
 * JsonFormatError thrown on the way leaves the caller's object unchanged. A list that is not set
 * is written as null and is distinct from an empty one, which is written as []. The record nests
 * states, and both states and definitions share the same helpers for their item lists.
 */
#include "framework/quests/quests_json.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/items/item_json.h"
#include "framework/json/json_fields.h"

namespace Ferrule {
namespace {

Json ItemsToJson(const std::optional<std::vector<Item>>& a_items) { return a_items ? Json(*a_items) : Json(nullptr); }

// An absent or null field leaves o_items as it was; the callers pass members of a new object. Null
// elements are dropped, so [null, item] reads as one item, while [] gives a set but empty list.
void ReadItems(const Json& a_object, std::string_view a_key, std::optional<std::vector<Item>>& o_items) {
  const Json* field = FindField(a_object, a_key);
  if (!field || field->is_null()) return;
  if (!field->is_array()) throw JsonFormatError(std::string(a_key) + ": expected an array");
  std::vector<Item> items;
  items.reserve(field->size());
  for (const Json& element : *field) {
    if (!element.is_null()) items.push_back(element.get<Item>());
  }
  o_items = std::move(items);
}

}  // namespace

void to_json(Json& o_json, const QuestData& a_data) {
  o_json = Json::object();
  o_json["id"] = a_data.id;
  o_json["priority"] = a_data.priority;
  o_json["icon"] = a_data.icon;
  // Stored as the enumerator's number, so reordering EQuestAim would change the meaning of
  // existing data.
  o_json["aim"] = static_cast<int>(a_data.aim);
  o_json["requirements"] = ItemsToJson(a_data.requirements);
  o_json["claimReward"] = ItemsToJson(a_data.claimReward);
  o_json["completeReward"] = ItemsToJson(a_data.completeReward);
  o_json["payload"] = a_data.payload;
}

void from_json(const Json& a_json, QuestData& o_data) {
  RequireObject(a_json, "quest");
  QuestData data;
  ReadField(a_json, "id", data.id);
  ReadField(a_json, "priority", data.priority);
  ReadField(a_json, "icon", data.icon);
  // The number is checked before the cast, so that no value outside the enum gets in: -1 throws.
  // The upper bound is ITEM_AMOUNT, and an aim numbered above it would be refused until this check
  // is extended.
  std::int32_t aim = 0;
  ReadField(a_json, "aim", aim);
  if (aim < 0 || aim > static_cast<int>(QuestData::EQuestAim::ITEM_AMOUNT)) {
    throw JsonFormatError("aim: no such quest aim: " + std::to_string(aim));
  }
  data.aim = static_cast<QuestData::EQuestAim>(aim);
  ReadItems(a_json, "requirements", data.requirements);
  ReadItems(a_json, "claimReward", data.claimReward);
  ReadItems(a_json, "completeReward", data.completeReward);
  ReadField(a_json, "payload", data.payload);
  o_data = std::move(data);
}

void to_json(Json& o_json, const QuestsConfig& a_config) {
  o_json = Json::object();
  if (!a_config.quests) {
    o_json["quests"] = nullptr;
    return;
  }
  Json quests = Json::array();
  // A null entry is written as null instead of being left out, so the other quests keep their
  // positions when the table is read back.
  for (const auto& quest : *a_config.quests) quests.push_back(quest ? Json(*quest) : Json(nullptr));
  o_json["quests"] = std::move(quests);
}

void from_json(const Json& a_json, QuestsConfig& o_config) {
  RequireObject(a_json, "quests table");
  std::optional<std::vector<std::shared_ptr<QuestData>>> quests;
  if (const Json* field = FindField(a_json, "quests"); field && !field->is_null()) {
    if (!field->is_array()) throw JsonFormatError("quests: expected an array");
    // Creates the list before the loop so that "quests": [] gives an empty table, not an unset
    // one. Unlike items and states, null elements are kept, as null pointers.
    quests.emplace();
    for (const Json& element : *field) {
      quests->push_back(element.is_null() ? nullptr : std::make_shared<QuestData>(element.get<QuestData>()));
    }
  }
  // Replaces the whole list, also with an unset one when the field is absent or null. OnEnable is
  // not called here.
  o_config.quests = std::move(quests);
}

void to_json(Json& o_json, const QuestState& a_state) {
  // The saved text keeps the order of these assignments.
  o_json = Json::object();
  o_json["id"] = a_state.id;
  o_json["progress"] = ItemsToJson(a_state.progress);
  o_json["completeRewardClaimed"] = a_state.completeRewardClaimed;
  o_json["claimRewardClaimed"] = a_state.claimRewardClaimed;
}

void from_json(const Json& a_json, QuestState& o_state) {
  RequireObject(a_json, "quest state");
  QuestState state;
  ReadField(a_json, "id", state.id);
  ReadItems(a_json, "progress", state.progress);
  ReadField(a_json, "completeRewardClaimed", state.completeRewardClaimed);
  ReadField(a_json, "claimRewardClaimed", state.claimRewardClaimed);
  o_state = std::move(state);
}

void to_json(Json& o_json, const QuestsSaveData& a_data) {
  o_json = Json::object();
  o_json["states"] = a_data.states ? Json(*a_data.states) : Json(nullptr);
}

void from_json(const Json& a_json, QuestsSaveData& o_data) {
  RequireObject(a_json, "quests record");
  QuestsSaveData data;
  if (const Json* field = FindField(a_json, "states"); field && !field->is_null()) {
    if (!field->is_array()) throw JsonFormatError("states: expected an array");
    data.states.emplace();
    for (const Json& element : *field) {
      // Null states are skipped, so those who read the record get only real entries, possibly
      // fewer than the array held.
      if (!element.is_null()) data.states->push_back(element.get<QuestState>());
    }
  }
  o_data = std::move(data);
}

}  // namespace Ferrule
