/*
 * Turns an install campaign's name into cooldown sets and a revenue-network list, and keeps both
 * as scrambled JSON records. Every new set takes the same path: it is merged into the stored list
 * by source, the list is read back, and the winner is handed to the ads facade. The sets are read
 * from storage each time they are needed, while the network list is also held in memory, loaded on
 * construction and replaced by SetCampaign. A record that is missing or does not fit counts as no
 * record, so callers fall back to an empty list or the local set.
 */
#include "publisher/icd/attribution_setup.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <vector>

#include "framework/json/json_text.h"
#include "platform/engine/log/log.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/analytics/analytics_manager.h"
#include "publisher/storage/scrambled_records.h"

namespace publisher {
namespace {

// A plain non-negative decimal integer that fits 32 bits: digits with an optional "+".
std::optional<std::int32_t> ParseCooldown(std::string_view a_piece) {
  // Only one sign is removed: "+7" gives 7, while "++7" fails at the second sign and "+" alone is
  // empty.
  if (!a_piece.empty() && a_piece.front() == '+') a_piece.remove_prefix(1);
  if (a_piece.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : a_piece) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after each digit also keeps the 64-bit sum from overflowing: value is at most
    // 2147483647 before the next multiplication, however long the input is.
    if (value > INT32_MAX) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::vector<std::string_view> SplitKeepingEmpty(std::string_view a_text, char a_separator) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  while (true) {
    const std::size_t cut = a_text.find(a_separator, from);
    if (cut == std::string_view::npos) {
      // The rest after the last separator is a piece too, even when empty, so the result has at
      // least one element. "x__60" gives "x", "" and "60", which keeps a missing value in its
      // position.
      pieces.push_back(a_text.substr(from));
      return pieces;
    }
    pieces.push_back(a_text.substr(from, cut - from));
    from = cut + 1;
  }
}

template <class T>
std::optional<T> ReadRecord(std::string_view a_key) {
  std::optional<Ferrule::Json> json = ScrambledRecords::Read(a_key);
  if (!json) return std::nullopt;
  T record;
  try {
    // The unqualified call picks the from_json overload that belongs to T; its format errors end
    // in the catch below instead of reaching the game.
    from_json(*json, record);
  } catch (const std::exception& a_error) {
    engine::Log::Error(fmt::format("[Korvid] The stored record {} does not fit ({}); it is read as no record.", a_key, a_error.what()));
    return std::nullopt;
  }
  return record;
}

template <class T>
void WriteRecord(std::string_view a_key, const T& a_record) {
  Ferrule::Json json;
  to_json(json, a_record);
  ScrambledRecords::Write(a_key, json);
}

}  // namespace

AttributionSetup::AttributionSetup() { m_revenueSendLimits = ReadRecord<ROFData>(AF_ROF_DATA_SAVEKEY); }

std::optional<ICDData> AttributionSetup::ParseICDFromCampaign(std::string_view a_campaign) {
  if (a_campaign.empty()) return std::nullopt;
  const std::size_t at = a_campaign.find(AF_INTER_CD_PREFIX);
  if (at == std::string_view::npos) return std::nullopt;
  const std::vector<std::string_view> pieces = SplitKeepingEmpty(a_campaign.substr(at), '_');
  std::ptrdiff_t k = -1;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A whole piece must equal the prefix. For "ICDX_5" none does, k stays -1, and the general
    // value is then read from piece 0, "ICDX", which is no number, so no set results.
    if (pieces[i] == AF_INTER_CD_PREFIX) {
      k = static_cast<std::ptrdiff_t>(i);
      break;
    }
  }
  auto pieceAt = [&](std::ptrdiff_t a_index) -> std::optional<std::int32_t> {
    if (a_index < 0 || static_cast<std::size_t>(a_index) >= pieces.size()) return std::nullopt;
    return ParseCooldown(pieces[static_cast<std::size_t>(a_index)]);
  };
  ICDData data;
  const std::optional<std::int32_t> general = pieceAt(k + 1);
  if (!general) return std::nullopt;
  data.cooldownGeneral = *general;
  // A general value of exactly 1 doubles as the request to wait for the tutorial: "ICD_1" gives
  // general 1 with tutorialRequired true.
  data.tutorialRequired = *general == 1;
  // The between value is read only after a valid session value. "ICD_5_x_90" therefore keeps both
  // defaults and gives 5, 30, 30, not 5, 30, 90.
  if (const std::optional<std::int32_t> session = pieceAt(k + 2)) {
    data.cooldownSession = *session;
    if (const std::optional<std::int32_t> between = pieceAt(k + 3)) data.cooldownBetween = *between;
  }
  return data;
}

void AttributionSetup::SetCampaign(std::string_view a_campaign, std::string_view a_mediaSource, const engine::DateTime& a_installTime) {
  if (!AdsManager::Exist()) {
    engine::Log::Error("[Korvid] Error! Ads Manager doesn't exist!");
    return;
  }
  const std::optional<ICDData> set = ParseICDFromCampaign(a_campaign);
  // A campaign without a set leaves the stored sets and the one in force untouched.
  if (set) ProcessNewICDData(*set, ICDSource::NON_ORGANIC);
  // Unlike the cooldown set, the list is replaced on every call, so a campaign without one
  // overwrites the list stored earlier.
  m_revenueSendLimits = ROFData::ParseDataFromCampaignName(a_campaign);
  WriteRecord(AF_ROF_DATA_SAVEKEY, *m_revenueSendLimits);
  AnalyticsParams parameters;
  parameters.Set("icd_data", set ? set->GetCampaignString(AF_INTER_CD_PREFIX, a_installTime) : std::string("not_set"));
  parameters.Set("media_source", a_mediaSource);
  parameters.Set("rof_data", m_revenueSendLimits->GetCampaignString());
  AnalyticsManager::CustomEvent("af_campaign", &parameters, false);
}

std::optional<ICDVariants> AttributionSetup::LoadVariants() { return ReadRecord<ICDVariants>(AF_ICD_DATA_SAVEKEY_NEW); }

void AttributionSetup::AddToStoredList(const ICDData& a_data) {
  ICDVariants variants = LoadVariants().value_or(ICDVariants{});
  bool replaced = false;
  for (ICDData& stored : variants.datasList) {
    // Replacing in place keeps the order of the list and stops at the first match; a source not
    // yet present is appended after the loop.
    if (stored.icdSource == a_data.icdSource) {
      stored = a_data;
      replaced = true;
      break;
    }
  }
  if (!replaced) variants.datasList.push_back(a_data);
  WriteRecord(AF_ICD_DATA_SAVEKEY_NEW, variants);
}

void AttributionSetup::ProcessNewICDData(ICDData a_data, ICDSource a_source) {
  // The argument overrides whatever source the set carried, and it must be set before storing
  // because the list is keyed by it.
  a_data.icdSource = a_source;
  AddToStoredList(a_data);
  // The winner need not be the set just added: a REMOTE set arriving after a NON_ORGANIC one is
  // stored, but the campaign's set stays in force.
  AdsManager::UpdateICDData(GetPrioritizedICDData(std::nullopt));
}

std::optional<ICDData> AttributionSetup::GetPrioritizedICDData(const std::optional<ICDData>& a_localData) {
  const std::optional<ICDVariants> stored = LoadVariants();
  if (stored && !stored->datasList.empty()) {
    const ICDData* best = &stored->datasList.front();
    for (const ICDData& data : stored->datasList) {
      // The strict comparison leaves an earlier set in place when a later one has the same source.
      if (static_cast<std::int32_t>(data.icdSource) > static_cast<std::int32_t>(best->icdSource)) best = &data;
    }
    return *best;
  }
  // Reached when the record is missing, unreadable or empty. Once the local set is stored, later
  // calls return from the branch above and ignore their argument.
  if (a_localData) AddToStoredList(*a_localData);
  return a_localData;
}

void AttributionSetup::OnFetchedConfigs(std::string_view a_config) {
  if (a_config.empty()) return;
  ICDWrapper wrapper;
  std::string error;
  if (!Ferrule::FromJsonText(a_config, wrapper, &error)) {
    engine::Log::Error(fmt::format("[Korvid] The remote cooldown configuration cannot be read: {}", error));
    return;
  }
  // The configuration names its own source, so it replaces the stored set of that source,
  // whichever it is.
  if (wrapper.icd_remote) ProcessNewICDData(*wrapper.icd_remote, wrapper.icd_remote->icdSource);
}

std::optional<ICDData> AttributionSetup::GetLocalICDData() {
  if (const std::optional<ICDVariants> stored = LoadVariants()) {
    for (const ICDData& data : stored->datasList) {
      if (data.icdSource == ICDSource::LOCAL) return data;
    }
  }
  engine::Log::Error("Huge Logic Error!");
  return std::nullopt;
}

bool AttributionSetup::CheckAFRevenueSendConditions(std::string_view a_adNetwork) const {
  // Without a loaded or parsed list, every network passes.
  return !m_revenueSendLimits || m_revenueSendLimits->CheckAFRevenueSendConditions(a_adNetwork);
}

bool AttributionSetup::HasSomeROFData() const { return m_revenueSendLimits && m_revenueSendLimits->HasNetworks(); }

}  // namespace publisher
