#pragma once
// LocaleData: the record of one language file, a JSON text resource named "Locale_" + the
// language name:
//   {"langCode": "EN", "data": [{"sid": "SID_GO", "localeString": "Go!"}, ...]}
// Reading throws JsonFormatError on a malformed record (FromJsonText turns that into a
// failed read) and leaves the target unchanged. Null entries are dropped as they are read;
// a missing or null langCode reads as empty, which counts as "not loaded".

#include <string>
#include <vector>

#include "framework/json/json.h"

namespace Ferrule {

struct LocaleEntry {
  std::string sid;
  std::string localeString;

  LocaleEntry() = default;
  LocaleEntry(std::string a_sid, std::string a_localeString)
      : sid(std::move(a_sid)), localeString(std::move(a_localeString)) {}
};

struct LocaleData {
  std::string langCode;
  std::vector<LocaleEntry> data;

  LocaleData() = default;
  explicit LocaleData(std::string a_langCode) : langCode(std::move(a_langCode)) {}

  // "Locale_" + langCode + ".json", or + ".bytes" when not a_json.
  std::string GetFileName(bool a_json) const;
};

void to_json(Json& o_json, const LocaleEntry& a_entry);
void from_json(const Json& a_json, LocaleEntry& o_entry);
void to_json(Json& o_json, const LocaleData& a_data);
void from_json(const Json& a_json, LocaleData& o_data);

}  // namespace Ferrule
