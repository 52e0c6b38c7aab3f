#pragma once
// UIAdOverlay: the full-screen ad of the ad-mediation stand-in as the player sees it: an
// opaque card over the whole screen, a countdown of the ad's length in real time (it runs on
// while the game is paused), a progress bar and a close button that is there from the start.
// Closing once the countdown has run out counts as watched to the end (a rewarded ad pays);
// closing before counts as closed early (it does not).
//
// Rules: the overlay answers exactly once. The close button answers at once and removes the
// overlay. An overlay removed any other way (destroyed by someone else) answers closed
// early in a later frame, so that the mediation never waits for an ad nobody can close. It
// sits on its own canvas above every other, kept across scene loads, and takes every press
// on the screen while it shows.

#include <functional>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/services/ads/ad_mediation_types.h"

namespace publisher {

class UIAdOverlay : public engine::Component {
 public:
  using Done = std::function<void(services::AdOverlayOutcome)>;

  // Builds and shows an overlay for a_request at the top level of the scene.
  static UIAdOverlay* Create(const services::AdOverlayRequest& a_request, Done a_done);

  bool IsRewarded() const { return m_rewarded; }
  // Seconds of the countdown still to run (0 once it has run out).
  double SecondsLeft() const;
  bool CountdownOver() const { return SecondsLeft() <= 0.0; }
  // What the close button does: answers and removes the overlay.
  void Close();

  engine::Button* CloseButton() const { return m_closeButton.Get(); }
  engine::Label* CountdownLabel() const { return m_countdown.Get(); }
  engine::Label* StatusLabel() const { return m_status.Get(); }
  engine::Image* Progress() const { return m_progress.Get(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build(const services::AdOverlayRequest& a_request);
  void Refresh();
  void Answer(services::AdOverlayOutcome a_outcome);

  Done m_done;
  bool m_rewarded = false;
  double m_length = 0.0;
  double m_elapsed = 0.0;
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<engine::Label> m_countdown;
  engine::Ref<engine::Label> m_status;
  engine::Ref<engine::Image> m_progress;
};

}  // namespace publisher
