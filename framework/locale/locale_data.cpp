/*
 * Converts language records to and from JSON, with the whole-file functions relying on the entry
 * functions for each element. Both readers fill a local object and move it to the target as their
 * last step, so an exception on the way cannot leave the target half filled.
 */
#include "framework/locale/locale_data.h"

#include <utility>

#include "framework/json/json_fields.h"

namespace Ferrule {

std::string LocaleData::GetFileName(bool a_json) const {
  return "Locale_" + langCode + (a_json ? ".json" : ".bytes");
}

void to_json(Json& o_json, const LocaleEntry& a_entry) {
  o_json = Json::object();
  o_json["sid"] = a_entry.sid;
  o_json["localeString"] = a_entry.localeString;
}

void from_json(const Json& a_json, LocaleEntry& o_entry) {
  RequireObject(a_json, "locale entry");
  LocaleEntry entry;
  ReadField(a_json, "sid", entry.sid);
  ReadField(a_json, "localeString", entry.localeString);
  o_entry = std::move(entry);
}

void to_json(Json& o_json, const LocaleData& a_data) {
  Json entries = Json::array();
  for (const LocaleEntry& entry : a_data.data) entries.push_back(entry);
  o_json = Json::object();
  o_json["langCode"] = a_data.langCode;
  o_json["data"] = std::move(entries);
}

void from_json(const Json& a_json, LocaleData& o_data) {
  RequireObject(a_json, "language file");
  LocaleData data;
  ReadField(a_json, "langCode", data.langCode);
  // A missing or null list reads as no entries, while a value of another type is an error.
  if (const Json* entries = FindField(a_json, "data"); entries && !entries->is_null()) {
    if (!entries->is_array()) throw JsonFormatError("data: expected an array");
    data.data.reserve(entries->size());
    for (const Json& element : *entries) {
      // Skipped here because the entry reader requires an object.
      if (element.is_null()) continue;
      data.data.push_back(element.get<LocaleEntry>());
    }
  }
  o_data = std::move(data);
}

}  // namespace Ferrule
