/*
 * Keeps floats and texts in two separate maps, so the same id can stand in both. Setters create a
 * map on first use, getters never do. Dates have no map of their own: StatsDateText and
 * ParseStatsDate turn them into text and back.
 */
#include "framework/trophy/stats_data.h"

#include <utility>

#include "platform/engine/clock/date_text.h"

namespace Ferrule {

StatsData StatsData::New() {
  StatsData data;
  data.SetFloatStat("Placeholder", 123.0f);
  data.SetStringStat("DateTime_Created", StatsDateText(engine::DateTime::UtcNow()));
  return data;
}

float StatsData::SetFloatStat(std::string_view a_id, float a_newValue) {
  if (a_id.empty()) return 0.0f;
  if (!fData) fData.emplace();
  (*fData)[std::string(a_id)] = a_newValue;
  return a_newValue;
}

std::string StatsData::SetStringStat(std::string_view a_id, std::string a_newValue) {
  if (a_id.empty()) return {};
  if (!sData) sData.emplace();
  // The new text is moved into the entry, so the return value is copied from there.
  std::string& stored = (*sData)[std::string(a_id)];
  stored = std::move(a_newValue);
  return stored;
}

float StatsData::GetFloat(std::string_view a_id) const {
  if (a_id.empty() || !fData) return 0.0f;
  // The map's transparent comparison lets a string_view be looked up without building a string.
  const auto it = fData->find(a_id);
  return it == fData->end() ? 0.0f : it->second;
}

std::string StatsData::GetString(std::string_view a_id) const {
  if (a_id.empty() || !sData) return {};
  const auto it = sData->find(a_id);
  return it == sData->end() ? std::string() : it->second;
}

// A missing entry counts as 0, so the first delta becomes its value.
float StatsData::DeltaStat(std::string_view a_id, float a_delta) { return SetFloatStat(a_id, GetFloat(a_id) + a_delta); }

std::string StatsDateText(const engine::DateTime& a_time) {
  return engine::ToInvariantText(a_time, engine::InvariantDateForm::Seconds);
}

std::optional<engine::DateTime> ParseStatsDate(std::string_view a_text) {
  if (a_text.empty()) return std::nullopt;
  // Forms are tried one by one. "03/04/2025 05:06" fails here for want of seconds and is taken by
  // the next form.
  if (auto parsed = engine::ParseInvariantText(a_text, engine::InvariantDateForm::Seconds)) return parsed;
  if (auto parsed = engine::ParseInvariantText(a_text, engine::InvariantDateForm::Minutes)) return parsed;
  return engine::ParseIsoText(a_text);
}

}  // namespace Ferrule
