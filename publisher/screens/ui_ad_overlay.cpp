/*
 * Builds a full-screen ad from boxes and labels, runs its countdown and reports how it ended.
 * Create sets up the canvas, stores the callback and has Build lay out the pieces. After that
 * Update adds up m_elapsed, and Refresh derives the badge, the status text and the bar from
 * SecondsLeft. m_done doubles as the mark of an ad not yet answered: Close and OnDestroy each
 * empty it before the callback runs, so whichever comes first decides the outcome.
 */
#include "publisher/screens/ui_ad_overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/time/time.h"
#include "publisher/screens/screen_style.h"

namespace publisher {
namespace {

// Longer ads are cut to this, so that a wrong setting cannot keep the reward out of reach.
constexpr double kLongestAdSeconds = 120.0;

}  // namespace

UIAdOverlay* UIAdOverlay::Create(const services::AdOverlayRequest& a_request, Done a_done) {
  engine::SceneObject* root = MakeServiceCanvas("AdOverlay", ScreenStyle::kAdOverlayOrder);
  engine::KeepAcrossLoads(root);
  UIAdOverlay* overlay = root->AddComponent<UIAdOverlay>();
  overlay->m_done = std::move(a_done);
  overlay->Build(a_request);
  return overlay;
}

void UIAdOverlay::Build(const services::AdOverlayRequest& a_request) {
  m_rewarded = a_request.adFormat == "REWARDED";
  const double length = a_request.countdownSeconds;
  // A length that is zero, negative or not finite becomes 0: the countdown is then over from the
  // start and closing counts as watched to the end. 5 stays 5 and 300 becomes 120. Without the
  // isfinite test an infinite length would become 120 as well.
  m_length = std::isfinite(length) && length > 0.0 ? std::min(length, kLongestAdSeconds) : 0.0;

  engine::SceneObject* root = &Owner();
  // The backdrop takes every press meant for the game underneath.
  MakeBox(root, "Backdrop", ScreenStyle::kBackdrop);

  engine::Image* tag = MakeBox(root, "AdTag", ScreenStyle::kRaised);
  AnchorIn(tag->Owner(), {0.0f, 1.0f}, {120.0f, 80.0f}, {40.0f, -40.0f});
  MakeText(&tag->Owner(), "Text", "Ad", ScreenStyle::kSmallSize, ScreenStyle::kMuted)->SetBold(true);

  engine::Image* badge = MakeBox(root, "Countdown", ScreenStyle::kRaised);
  // Offsets run from the top-right corner. The close button covers 40 to 260 units from the right
  // edge, so a badge starting at 280 leaves a gap of 20 between them.
  AnchorIn(badge->Owner(), {1.0f, 1.0f}, {120.0f, 110.0f}, {-280.0f, -40.0f});
  m_countdown = MakeText(&badge->Owner(), "Seconds", "", ScreenStyle::kButtonSize, ScreenStyle::kText);
  m_countdown->SetBold(true);

  engine::Button* close = MakeButton(root, "CloseButton", "Close", ScreenStyle::kAccent);
  AnchorIn(close->Owner(), {1.0f, 1.0f}, {220.0f, 110.0f}, {-40.0f, -40.0f});
  close->e_onClick.Add(this, &UIAdOverlay::Close);
  m_closeButton = close;

  // The card is 1000 units high. Measured from its top, the format line takes 50 to 130, the
  // picture 150 to 630, the body 660 to 860, and the ad unit, placed from the bottom, 890 to 960.
  engine::Image* card = MakeBox(root, "Card", ScreenStyle::kSurface);
  AnchorIn(card->Owner(), {0.5f, 0.5f}, {920.0f, 1000.0f}, {0.0f, 60.0f});
  engine::SceneObject* cardObject = &card->Owner();
  engine::Label* format =
      MakeText(cardObject, "Format", m_rewarded ? "REWARDED VIDEO" : "VIDEO AD", ScreenStyle::kSmallSize, ScreenStyle::kMuted);
  AnchorIn(format->Owner(), {0.5f, 1.0f}, {840.0f, 80.0f}, {0.0f, -50.0f});
  engine::Image* picture = MakeBox(cardObject, "Picture", ScreenStyle::kRaised);
  AnchorIn(picture->Owner(), {0.5f, 1.0f}, {840.0f, 480.0f}, {0.0f, -150.0f});
  MakeText(&picture->Owner(), "Headline", "Sample ad", ScreenStyle::kTitleSize * 1.25f, ScreenStyle::kText)->SetBold(true);
  engine::Label* body = MakeText(cardObject, "Body",
                                 m_rewarded ? "Watch it to the end to earn your reward." : "The game goes on when the ad is closed.",
                                 ScreenStyle::kBodySize, ScreenStyle::kText);
  AnchorIn(body->Owner(), {0.5f, 1.0f}, {840.0f, 200.0f}, {0.0f, -660.0f});
  engine::Label* unit =
      MakeText(cardObject, "AdUnit", "Ad unit: " + a_request.adUnitId, ScreenStyle::kSmallSize, ScreenStyle::kMuted);
  AnchorIn(unit->Owner(), {0.5f, 0.0f}, {840.0f, 70.0f}, {0.0f, 40.0f});

  // The card's centre is 60 above the screen's, so its lower edge is at -440. The status text runs
  // from -490 to -590, and the progress track starts at -608.
  m_status = MakeText(root, "Status", "", ScreenStyle::kBodySize, ScreenStyle::kText);
  AnchorIn(m_status->Owner(), {0.5f, 0.5f}, {920.0f, 100.0f}, {0.0f, -540.0f});

  engine::Image* track = MakeBox(root, "ProgressTrack", ScreenStyle::kRaised);
  AnchorIn(track->Owner(), {0.5f, 0.5f}, {920.0f, 24.0f}, {0.0f, -620.0f});
  track->SetRaycastTarget(false);
  m_progress = MakeBox(&track->Owner(), "Fill", ScreenStyle::kAccent);
  m_progress->SetMode(engine::Image::Mode::Filled);
  m_progress->SetFill(engine::Image::Fill::Horizontal);
  m_progress->SetRaycastTarget(false);
  // Fills in the empty labels before the first Update. For a length of 0 this is the only refresh,
  // since Update returns at once.
  Refresh();
}

double UIAdOverlay::SecondsLeft() const {
  const double left = m_length - m_elapsed;
  return left > 0.0 ? left : 0.0;
}

void UIAdOverlay::Update() {
  // The test comes before the time is added, so the frame that crosses the end still refreshes and
  // leaves the final texts in place.
  if (CountdownOver()) return;
  // Real time: an ad runs on while the game is paused.
  m_elapsed += engine::Time::UnscaledDeltaTime();
  Refresh();
}

void UIAdOverlay::Refresh() {
  const double left = SecondsLeft();
  const bool over = left <= 0.0;
  // Rounded up, so 2.5 s left shows 3 and 0.2 s shows 1; 0 is reached only when the countdown is
  // over.
  const int seconds = static_cast<int>(std::ceil(left));  // left is at most kLongestAdSeconds
  if (engine::Label* countdown = m_countdown.Get()) {
    countdown->SetText(fmt::format("{}", seconds));
    // The label's parent is the badge box, so the whole badge goes and not just its number.
    countdown->Owner().Parent()->SetActive(!over);
  }
  if (engine::Label* status = m_status.Get()) {
    if (m_rewarded) {
      status->SetText(over ? "Reward earned. Close the ad to collect it."
                           : fmt::format("Reward in {} s. Closing now gives no reward.", seconds));
    } else {
      status->SetText(over ? "The ad has ended. Close it to go on." : fmt::format("The ad ends in {} s.", seconds));
    }
  }
  if (engine::Image* progress = m_progress.Get()) {
    // With 2 s left of 5 the bar is filled to 0.6. A length of 0 would divide zero by zero, so it
    // counts as full.
    progress->SetFillAmount(m_length > 0.0 ? static_cast<float>(1.0 - left / m_length) : 1.0f);
  }
}

// The countdown is judged at the moment of the press. Answering comes before Destroy, so OnDestroy
// finds m_done empty and posts no second answer.
void UIAdOverlay::Close() {
  if (!m_done) return;
  Answer(CountdownOver() ? services::AdOverlayOutcome::WatchedToEnd : services::AdOverlayOutcome::ClosedEarly);
  engine::Destroy(&Owner());
}

void UIAdOverlay::Answer(services::AdOverlayOutcome a_outcome) {
  // The callback is taken out before it is called, so one that comes back to Close finds nothing
  // left to answer.
  Done done = std::exchange(m_done, nullptr);
  if (done) done(a_outcome);
}

void UIAdOverlay::OnDestroy() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIAdOverlay::Close);
  // This reports closed early even when the countdown has run out. The posted function holds the
  // callback alone and not the overlay, which is gone by the time it runs.
  if (!m_done) return;
  // Removed without the close button: the ad ends as closed early, in a later frame (never
  // inside whatever destroyed it), and not at all once the runtime is ending.
  engine::Runtime::Current().Post([done = std::exchange(m_done, nullptr)] { done(services::AdOverlayOutcome::ClosedEarly); },
                                  true);
}

}  // namespace publisher
