/*
 * Schedules the overlay's answer rather than giving it inside the call; outcome and delay are
 * fixed when presenting, so later settings changes affect only later ads.
 */
#include "platform/services/ads/ad_overlay_presenter.h"

#include <utility>

#include "platform/services/common/later.h"

namespace services {

void AutomaticAdOverlay::Present(const AdOverlayRequest& a_request, std::function<void(AdOverlayOutcome)> a_done) {
  ++m_presented;
  const AdOverlayOutcome answer = m_settings.answer;
  const double seconds = answer == AdOverlayOutcome::WatchedToEnd ? a_request.countdownSeconds : m_settings.closeEarlyAfterSeconds;
  Later(seconds, [done = std::move(a_done), answer] { done(answer); }, m_alive);
}

}  // namespace services
