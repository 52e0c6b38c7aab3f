/*
 * Turns a campaign name into a list of ad networks, answers whether a network is on it, and writes
 * the list as text or JSON. A missing list and an empty one count as the same through HasNetworks,
 * so both let every network pass and both are written as null.
 */
#include "publisher/icd/rof_data.h"

#include <algorithm>

#include "framework/json/json_fields.h"

namespace publisher {

// The comparison is exact, so a difference in letter case is enough to refuse a network.
bool ROFData::CheckAFRevenueSendConditions(std::string_view a_network) const {
  if (!HasNetworks()) return true;
  return std::find(monetizationNetworks->begin(), monetizationNetworks->end(), a_network) != monetizationNetworks->end();
}

ROFData ROFData::ParseDataFromCampaignName(std::string_view a_campName) {
  ROFData data;
  if (a_campName.empty()) return data;
  std::size_t start = a_campName.find(START_TAG);
  if (start == std::string_view::npos) return data;
  start += START_TAG.size();
  const std::size_t end = a_campName.find(END_TAG);
  // The end tag is searched from the start of the name, so one that stands before the start tag
  // gives an empty record. Adjacent tags do too: in "ROFSROFE" start and end are both 4.
  if (end == std::string_view::npos || end < 1 || end <= start) return data;
  std::vector<std::string> names;
  const std::string_view between = a_campName.substr(start, end - start);
  std::size_t from = 0;
  // Empty pieces are dropped: "_a_b_" gives a and b. Without a further "_" the cut falls on the
  // end of the text, and from then becomes size + 1, which ends the loop.
  while (from <= between.size()) {
    const std::size_t cut = std::min(between.find('_', from), between.size());
    if (cut > from) names.emplace_back(between.substr(from, cut - from));
    from = cut + 1;
  }
  if (!names.empty()) data.monetizationNetworks = std::move(names);
  return data;
}

// Parsing this text gives the same list back, as long as no name holds a "_" or a tag.
std::string ROFData::GetCampaignString() const {
  if (!HasNetworks()) return "null";
  std::string text(START_TAG);
  for (const std::string& name : *monetizationNetworks) text += "_" + name;
  return text + "_" + std::string(END_TAG);
}

std::string ROFData::ToString() const {
  if (!HasNetworks()) return "ROFData is empty";
  std::string text;
  for (const std::string& name : *monetizationNetworks) text += (text.empty() ? "" : ",") + name;
  return text;
}

void to_json(Ferrule::Json& o_json, const ROFData& a_data) {
  o_json = Ferrule::Json::object();
  if (a_data.HasNetworks()) {
    o_json["monetizationNetworks"] = *a_data.monetizationNetworks;
  } else {
    o_json["monetizationNetworks"] = nullptr;
  }
}

void from_json(const Ferrule::Json& a_json, ROFData& o_data) {
  const Ferrule::Json& object = Ferrule::RequireObject(a_json, "ROFData");
  // Filled apart from o_data, so a format error leaves the caller's record as it was.
  ROFData data;
  // A missing field and a null both mean no list, which matches what to_json writes.
  if (const Ferrule::Json* list = Ferrule::FindField(object, "monetizationNetworks"); list && !list->is_null()) {
    if (!list->is_array()) throw Ferrule::JsonFormatError("monetizationNetworks must be a list");
    std::vector<std::string> names;
    for (const Ferrule::Json& name : *list) {
      if (!name.is_string()) throw Ferrule::JsonFormatError("monetizationNetworks must hold texts");
      names.push_back(name.get<std::string>());
    }
    data.monetizationNetworks = std::move(names);
  }
  o_data = std::move(data);
}

}  // namespace publisher
