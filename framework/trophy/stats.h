#pragma once
// Stats: the component that loads a player's statistics record, changes its values and
// stores it. Nothing is stored on its own: call Save.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/trophy/stats_data.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/component.h"

namespace Ferrule {

class Stats : public engine::Component {
 public:
  static constexpr std::string_view kDefaultSaveKey = "DefaultStatsSaveKey";

  std::optional<StatsData> data;

  // The record stored under a_saveKey (or a new one), kept under that key.
  void BeginPlay(std::string a_saveKey);
  // a_data, or a new record, kept under kDefaultSaveKey.
  void BeginPlay(std::optional<StatsData> a_data);

  // The record stored under a_saveKey, or StatsData::New() when there is none or it cannot
  // be read (Persistence logs and keeps aside the unreadable text).
  static StatsData Load(std::string_view a_saveKey);
  // Stores the record; false without a record or key.
  bool Save() const;

  // Without a record the setters change nothing and every operation gives 0, the empty text
  // or the empty date.
  float Set_FLOAT(std::string_view a_key, float a_value);
  float Get_FLOAT(std::string_view a_key) const;
  // Kept as a float (exact up to 2^24); read back as the nearest integer, halves to even.
  std::int32_t Set_INT(std::string_view a_key, std::int32_t a_value);
  std::int32_t Get_INT(std::string_view a_key) const;
  std::string Set_STRING(std::string_view a_key, std::string a_value);
  std::string Get_STR(std::string_view a_key) const;
  // Kept as StatsDateText (whole seconds, no kind); Set_DT returns the stored text read back.
  engine::DateTime Set_DT(std::string_view a_key, const engine::DateTime& a_value);
  engine::DateTime Get_DT(std::string_view a_key) const;

  const std::string& SaveKey() const { return m_saveKey; }

 private:
  std::string m_saveKey;
};

}  // namespace Ferrule
