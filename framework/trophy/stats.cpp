/*
 * Holds one statistics record in memory and passes reads and writes on to it, with conversions for
 * integers and dates. BeginPlay has to come first, as it sets both the record and the key that
 * Save uses. The typed setters return what the record kept, which can differ from what was passed
 * in.
 */
#include "framework/trophy/stats.h"

#include <utility>

#include "framework/persistence/persistence.h"
#include "framework/trophy/trophy_json.h"
#include "framework/utils/float_to_int.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

void Stats::BeginPlay(std::string a_saveKey) {
  m_saveKey = std::move(a_saveKey);
  data = Load(m_saveKey);
}

void Stats::BeginPlay(std::optional<StatsData> a_data) {
  m_saveKey = std::string(kDefaultSaveKey);
  data = a_data ? std::move(*a_data) : StatsData::New();
}

StatsData Stats::Load(std::string_view a_saveKey) {
  // Returned only after a full load; otherwise it is dropped and a new record takes its place.
  StatsData stored;
  if (Persistence::ReadEncrypted(a_saveKey, stored) == StoredRead::Loaded) return stored;
  return StatsData::New();
}

bool Stats::Save() const {
  if (!data) return false;
  if (m_saveKey.empty()) {
    engine::Log::Error("Statistics cannot be stored: no key was given", this);
    return false;
  }
  return Persistence::SaveEncrypted(m_saveKey, *data);
}

float Stats::Set_FLOAT(std::string_view a_key, float a_value) { return data ? data->SetFloatStat(a_key, a_value) : 0.0f; }

float Stats::Get_FLOAT(std::string_view a_key) const { return data ? data->GetFloat(a_key) : 0.0f; }

std::int32_t Stats::Set_INT(std::string_view a_key, std::int32_t a_value) {
  // The result takes the same way back as Get_INT, so it shows any loss: 16777217 is kept and
  // returned as 16777216.
  return data ? RoundToInt32(data->SetFloatStat(a_key, static_cast<float>(a_value))) : 0;
}

std::int32_t Stats::Get_INT(std::string_view a_key) const { return data ? RoundToInt32(data->GetFloat(a_key)) : 0; }

std::string Stats::Set_STRING(std::string_view a_key, std::string a_value) {
  return data ? data->SetStringStat(a_key, std::move(a_value)) : std::string();
}

std::string Stats::Get_STR(std::string_view a_key) const { return data ? data->GetString(a_key) : std::string(); }

engine::DateTime Stats::Set_DT(std::string_view a_key, const engine::DateTime& a_value) {
  if (!data) return {};
  // An empty key stores nothing and gives back empty text, which parses to no date and so ends as
  // the empty one.
  return ParseStatsDate(data->SetStringStat(a_key, StatsDateText(a_value))).value_or(engine::DateTime());
}

// A missing entry and text that is no date give the same empty date, so callers cannot tell them
// apart.
engine::DateTime Stats::Get_DT(std::string_view a_key) const {
  if (!data) return {};
  return ParseStatsDate(data->GetString(a_key)).value_or(engine::DateTime());
}

}  // namespace Ferrule
