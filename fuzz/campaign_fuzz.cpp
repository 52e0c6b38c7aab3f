// The install campaign's name: the cooldown set and the revenue-network list read from it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "publisher/icd/attribution_setup.h"
#include "publisher/icd/rof_data.h"

// Results are thrown away: a run fails only by crashing. The cooldown set is optional and its
// string is built only when the name holds one, while the network list is used for any name, empty
// ones included.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
  fuzz::QuietLogs();
  const std::string_view campaign = fuzz::AsText(a_data, a_size);
  if (const std::optional<publisher::ICDData> set = publisher::AttributionSetup::ParseICDFromCampaign(campaign)) {
    set->GetCampaignString(publisher::AttributionSetup::AF_INTER_CD_PREFIX, engine::DateTime::UtcNow());
  }
  const publisher::ROFData networks = publisher::ROFData::ParseDataFromCampaignName(campaign);
  networks.GetCampaignString();
  networks.CheckAFRevenueSendConditions("netA");
  return 0;
}
