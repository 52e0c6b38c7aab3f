#pragma once
// AdLoadData: the load bookkeeping of one kind of full-screen ad: when it was last
// requested and whether a load result has come back since, so that the load check asks
// again at least 5 s after a request once a result came, and after the full delay when
// none did.

#include "platform/engine/clock/date_time.h"
#include "publisher/ads/ad_info.h"

namespace publisher {

struct AdLoadData {
  EAdType type = EAdType::REWARDED;
  engine::DateTime lastRequestTime;  // UTC; the zero date-time: never requested
  bool receivedAdLoadResultEvent = false;

  // Whether to request again now; clears the result flag when it says yes. Never true
  // before the first request.
  bool NeedAskForNewAd(double a_delayBetweenAdLoadAttempts);
};

}  // namespace publisher
