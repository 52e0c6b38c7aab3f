#pragma once
// AttributionSetup: reads interstitial cooldown sets and the revenue-network list from the
// install campaign's name, keeps one set per source in the scrambled record
// "afattrdataset2" and the list in "afrofdataset", and puts the set of the highest source in
// force on the ads facade. Owned by the attribution component.
//
// Campaign names carry a set as "..._ICD_<general>[_<session>[_<between>]]..." and a list
// as "...ROFS_<network>_<network>_ROFE...". Values that are not plain non-negative 32-bit
// decimal integers are rejected: a rejected general value gives no set, a rejected session
// or between value keeps its default.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/clock/date_time.h"
#include "publisher/icd/icd_data.h"
#include "publisher/icd/rof_data.h"

namespace publisher {

class AttributionSetup {
 public:
  static constexpr std::string_view AF_INTER_CD_PREFIX = "ICD";
  static constexpr std::string_view AF_ICD_DATA_SAVEKEY_NEW = "afattrdataset2";
  static constexpr std::string_view AF_ROF_DATA_SAVEKEY = "afrofdataset";
  // An older record key that nothing reads or writes any more.
  static constexpr std::string_view AF_ICD_DATA_SAVEKEY = "afattrdataset";

  // Loads the stored revenue-network list.
  AttributionSetup();

  // The first launch's campaign: parses and stores the set and the list, reports "af_campaign".
  void SetCampaign(std::string_view a_campaign, std::string_view a_mediaSource, const engine::DateTime& a_installTime);
  // Adds a set under a_source (replacing that source's set) and puts the winner in force.
  static void ProcessNewICDData(ICDData a_data, ICDSource a_source);
  // The stored set of the highest source (the first stored among equals); without a stored
  // set, a_localData is stored and returned.
  static std::optional<ICDData> GetPrioritizedICDData(const std::optional<ICDData>& a_localData);
  // Remote configuration in the shape of ICDWrapper; nothing delivers it yet.
  void OnFetchedConfigs(std::string_view a_config);
  // The first stored set of source LOCAL; none, with an error, when there is none.
  static std::optional<ICDData> GetLocalICDData();

  bool CheckAFRevenueSendConditions(std::string_view a_adNetwork) const;
  bool HasSomeROFData() const;
  const std::optional<ROFData>& RevenueSendLimits() const { return m_revenueSendLimits; }

  static std::optional<ICDData> ParseICDFromCampaign(std::string_view a_campaign);

 private:
  static std::optional<ICDVariants> LoadVariants();
  static void AddToStoredList(const ICDData& a_data);

  std::optional<ROFData> m_revenueSendLimits;
};

}  // namespace publisher
