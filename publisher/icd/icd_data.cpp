/*
 * Decides whether an interstitial may show under a set of cooldowns, and converts such sets to
 * report text and JSON. The show test combines the tutorial, the general delay, the session delay
 * and the gap since the last ad, and all of them must pass. The JSON readers build a local value
 * and assign it last, so a format error thrown halfway leaves the caller's object unchanged. The
 * names and source numbers written here are what stored records and remote configuration are read
 * by, so changing them makes existing records unreadable or gives them another meaning.
 */
#include "publisher/icd/icd_data.h"

#include <fmt/format.h>

#include "framework/json/json_fields.h"
#include "platform/engine/log/log.h"
#include "publisher/playtime/playtime_data_saver.h"

namespace publisher {

const char* ToText(ICDSource a_source) {
  switch (a_source) {
    case ICDSource::LOCAL:
      return "LOCAL";
    case ICDSource::REMOTE:
      return "REMOTE";
    case ICDSource::NON_ORGANIC:
      return "NON_ORGANIC";
  }
  // Reached only by a number cast to the enum that matches no enumerator.
  return "UNKNOWN";
}

bool ICDData::IsShowConditionsMet(double a_lastInterShowTime, const PlaytimeDataSaver* a_playtimeDataSaver) const {
  const double now = PlaytimeDataSaver::TimeUnscaledD();
  // Zero means no ad has finished in this run, so there is no gap to wait for. Otherwise the gap
  // must be exceeded: with 30 and an ad at 100, a request at 130 is still refused.
  const bool gapElapsed = a_lastInterShowTime == 0.0 || now - a_lastInterShowTime > cooldownBetween;
  if (!a_playtimeDataSaver) {
    engine::Log::Error("This is Wrong! PlaytimeDataSaver is NULL!");
    return gapElapsed;
  }
  const PlaytimeData* record = a_playtimeDataSaver->Data();
  // A missing record counts as an unfinished tutorial.
  if (tutorialRequired && !(record && record->tutorialComplete)) return false;
  // The size of the value selects its clock. 120 needs two minutes of total play, while 7200 needs
  // two hours since installation, played or not; 0 and 1 also count from installation.
  if (IsGeneralCooldownPlaytime(cooldownGeneral)) {
    if (a_playtimeDataSaver->TotalPlaytimeSec() < cooldownGeneral) return false;
  } else {
    const engine::DateTime installDate = record ? record->installDate : engine::DateTime();
    // A zero install date counts as long ago.
    if (installDate.Ticks() != 0) {
      // Both dates must be in UTC, or the local time offset would lengthen or shorten the delay.
      const double sinceInstall = (engine::DateTime::UtcNow() - AsUtc(installDate)).TotalSeconds();
      if (sinceInstall < cooldownGeneral) return false;
    }
  }
  if (!IsSessionCooldownElapsed()) return false;
  return gapElapsed;
}

// The limit itself passes: with 30, the session delay is over at exactly 30 seconds.
bool ICDData::IsSessionCooldownElapsed() const { return PlaytimeDataSaver::TimeUnscaledD() >= cooldownSession; }

std::string ICDData::GetCampaignString(std::string_view a_icdPrefix, const engine::DateTime&) const {
  if (cooldownGeneral < 0) {
    engine::Log::Error("Parsing Error! " + ToString());
    return "Error";
  }
  std::string text = fmt::format("{}_{}", a_icdPrefix, cooldownGeneral);
  // The values are told apart by position alone, so between can only follow a session value.
  if (cooldownSession >= 0) {
    text += fmt::format("_{}", cooldownSession);
    if (cooldownBetween >= 0) text += fmt::format("_{}", cooldownBetween);
  }
  return text;
}

// The two parts join without a space after the comma, giving "cooldownBetween =
// 30,tutorialRequiredFlag = False".
std::string ICDData::ToString() const {
  return fmt::format("cooldownGeneral = {}, cooldownSession = {}, cooldownBetween = {},", cooldownGeneral, cooldownSession,
                     cooldownBetween) +
         fmt::format("tutorialRequiredFlag = {}, icdSource = {}", tutorialRequired ? "True" : "False", ToText(icdSource));
}

void to_json(Ferrule::Json& o_json, const ICDData& a_data) {
  o_json = Ferrule::Json::object();
  o_json["cooldownGeneral"] = a_data.cooldownGeneral;
  o_json["cooldownSession"] = a_data.cooldownSession;
  o_json["cooldownBetween"] = a_data.cooldownBetween;
  o_json["tutorialRequired"] = a_data.tutorialRequired;
  o_json["icdSource"] = static_cast<std::int32_t>(a_data.icdSource);
}

void from_json(const Ferrule::Json& a_json, ICDData& o_data) {
  const Ferrule::Json& object = Ferrule::RequireObject(a_json, "ICDData");
  ICDData data;
  Ferrule::ReadField(object, "cooldownGeneral", data.cooldownGeneral);
  Ferrule::ReadField(object, "cooldownSession", data.cooldownSession);
  Ferrule::ReadField(object, "cooldownBetween", data.cooldownBetween);
  Ferrule::ReadField(object, "tutorialRequired", data.tutorialRequired);
  std::int32_t source = 0;
  Ferrule::ReadField(object, "icdSource", source);
  // The number is checked before the cast because sources are ranked by it: an unchecked 9 would
  // beat every known source.
  if (source < 0 || source > static_cast<std::int32_t>(ICDSource::NON_ORGANIC)) {
    throw Ferrule::JsonFormatError(fmt::format("icdSource {} is not a known source", source));
  }
  data.icdSource = static_cast<ICDSource>(source);
  o_data = data;
}

void to_json(Ferrule::Json& o_json, const ICDVariants& a_variants) {
  o_json = Ferrule::Json::object();
  Ferrule::Json list = Ferrule::Json::array();
  for (const ICDData& data : a_variants.datasList) {
    Ferrule::Json entry;
    to_json(entry, data);
    list.push_back(std::move(entry));
  }
  o_json["datasList"] = std::move(list);
}

void from_json(const Ferrule::Json& a_json, ICDVariants& o_variants) {
  const Ferrule::Json& object = Ferrule::RequireObject(a_json, "ICDVariants");
  ICDVariants variants;
  // A missing or null list reads as no sets, while a value of another type is an error.
  if (const Ferrule::Json* list = Ferrule::FindField(object, "datasList"); list && !list->is_null()) {
    if (!list->is_array()) throw Ferrule::JsonFormatError("datasList must be a list");
    for (const Ferrule::Json& entry : *list) {
      // Null entries are skipped, but one malformed entry throws and rejects the whole list.
      if (entry.is_null()) continue;
      ICDData data;
      from_json(entry, data);
      variants.datasList.push_back(data);
    }
  }
  o_variants = std::move(variants);
}

void from_json(const Ferrule::Json& a_json, ICDWrapper& o_wrapper) {
  const Ferrule::Json& object = Ferrule::RequireObject(a_json, "ICDWrapper");
  ICDWrapper wrapper;
  // A missing or null field leaves the optional empty, which callers can tell from a set full of
  // defaults.
  if (const Ferrule::Json* remote = Ferrule::FindField(object, "icd_remote"); remote && !remote->is_null()) {
    ICDData data;
    from_json(*remote, data);
    wrapper.icd_remote = data;
  }
  o_wrapper = wrapper;
}

}  // namespace publisher
