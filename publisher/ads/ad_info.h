#pragma once
// The ads facade's vocabulary: the kinds of ad, the result codes of a show call, and
// AdInfo, the record of one ad show that travels with the ad events.

#include <cstdint>
#include <string>

namespace publisher {

enum class EAdType : std::int32_t { REWARDED = 0, INTER = 1, BANNER = 2 };

// The result of a show call.
enum class EResultCode : std::int32_t {
  OK = 0,           // the ad is being shown; the callback will come
  NOT_LOADED = 1,   // no ad of that kind is loaded
  ADS_FREE = 2,     // interstitials are switched off
  ON_COOLDOWN = 3,  // the interstitial show conditions are not met
  ERROR = 4,        // the facade does not exist
  AD_RUNNING = 5,   // another ad is showing; this request was refused and no callback comes
};

const char* ToText(EAdType a_type);

// The record of one ad show. The facade owns it while the ad runs; listeners get it by
// reference and copy what they keep.
struct AdInfo {
  AdInfo(std::string a_placement, EAdType a_adType, bool a_hasInternet, std::string a_availability)
      : Placement(std::move(a_placement)),
        AdType(static_cast<std::int32_t>(a_adType)),
        HasInternet(a_hasInternet),
        Availability(std::move(a_availability)) {}

  std::string Placement;     // the requesting feature's placement ("_i" / "_r" added for substitutes)
  std::int32_t AdType = 0;   // an EAdType
  bool HasInternet = true;   // set by the connectivity check
  std::string Availability;  // "available", "not_available", "watched" or "canceled"

  EAdType Type() const { return static_cast<EAdType>(AdType); }
};

}  // namespace publisher
