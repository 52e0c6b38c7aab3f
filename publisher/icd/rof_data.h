#pragma once
// ROFData: the list of ad networks whose ad revenue is reported to the attribution service,
// read from the install campaign's name between the tags ROFS and ROFE. No list, or an
// empty one, allows every network.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json.h"

namespace publisher {

struct ROFData {
  static constexpr std::string_view START_TAG = "ROFS";
  static constexpr std::string_view END_TAG = "ROFE";

  std::optional<std::vector<std::string>> monetizationNetworks;

  // True without a list or with an empty one, else when the list holds a_network exactly.
  bool CheckAFRevenueSendConditions(std::string_view a_network) const;
  bool HasNetworks() const { return monetizationNetworks && !monetizationNetworks->empty(); }
  // The names between the first START_TAG and the first END_TAG, split at "_"; an empty
  // record when the tags are missing or out of order.
  static ROFData ParseDataFromCampaignName(std::string_view a_campName);
  // "null" for an empty record, else "ROFS_a_b_ROFE".
  std::string GetCampaignString() const;
  std::string ToString() const;
};

void to_json(Ferrule::Json& o_json, const ROFData& a_data);
void from_json(const Ferrule::Json& a_json, ROFData& o_data);

}  // namespace publisher
