/*
 * Measures UTC time since the last request: with a delay of 30, 6 s are enough after a result,
 * otherwise more than 30.
 */
#include "publisher/ads/ad_load_data.h"

namespace publisher {

bool AdLoadData::NeedAskForNewAd(double a_delayBetweenAdLoadAttempts) {
  if (lastRequestTime.Ticks() == 0) return false;
  const double elapsed = (engine::DateTime::UtcNow() - lastRequestTime).TotalSeconds();
  if (elapsed > 5.0 && (elapsed > a_delayBetweenAdLoadAttempts || receivedAdLoadResultEvent)) {
    // lastRequestTime stays as it is; the caller stamps it.
    receivedAdLoadResultEvent = false;
    return true;
  }
  return false;
}

}  // namespace publisher
