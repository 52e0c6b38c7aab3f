/*
 * Replaces the global screen size for the lifetime of a test and gives each run its own event
 * dispatcher and frame renderer over one off-screen target that outlives the runs. Clicks go
 * through the dispatcher's queue with a frame after each event. Pixel reads come from the target,
 * so a test calls Draw first.
 */
#include "publisher/testing/screen_fixture.h"

#include <cmath>

#include "platform/engine/render/screen.h"
#include "platform/services/services.h"
#include "publisher/screens/screen_style.h"

namespace publisher::testing {

// The initialisers read the old size before SetSize replaces it. The target must exist before
// OnRunStarted takes its painter; a virtual call from the base constructor cannot reach this
// override, hence the explicit call.
PublisherScreenTest::PublisherScreenTest(int a_width, int a_height)
    : m_width(a_width), m_height(a_height), m_savedWidth(engine::Screen::Width()), m_savedHeight(engine::Screen::Height()) {
  engine::Screen::SetSize(m_width, m_height);
  m_target = std::make_unique<engine::OffscreenTarget>(m_width, m_height);
  OnRunStarted();  // the first run began in the base constructor
}

PublisherScreenTest::~PublisherScreenTest() {
  OnRunEnding();
  // Released after the renderer, which was given this target's painter.
  m_target.reset();
  engine::Screen::SetSize(m_savedWidth, m_savedHeight);
}

void PublisherScreenTest::OnRunStarted() {
  m_events = std::make_unique<engine::UiDispatcher>(runtime());
  m_renderer = std::make_unique<engine::FrameRenderer>(runtime(), m_target->GetPainter());
  m_renderer->SetDrawEveryFrame(false);
  InstallPresenters();
}

void PublisherScreenTest::OnRunEnding() {
  m_renderer.reset();
  m_events.reset();
}

// Called at each run's start and by the Use methods, so a request applies at once and the flags
// carry it into later runs.
void PublisherScreenTest::InstallPresenters() {
  if (m_screenAds) services::Services::Mediation().SetPresenter(m_adOverlay);
  if (m_screenForms) services::Services::Consent().SetPresenter(m_consentForm);
}

void PublisherScreenTest::UseScreenAdOverlay() {
  m_screenAds = true;
  InstallPresenters();
}

void PublisherScreenTest::UseScreenConsentForm() {
  m_screenForms = true;
  InstallPresenters();
}

PublisherObjects PublisherScreenTest::BuildWithScreenTermsPanel() { return CreatePublisherObjects(m_termsPanel); }

void PublisherScreenTest::Click(engine::Vec2 a_position) {
  m_events->Queue().Down(a_position);
  Frame();
  m_events->Queue().Up(a_position);
  Frame();
}

void PublisherScreenTest::Click(const engine::UiRect& a_rect) { Click(ScreenCentre(a_rect)); }

void PublisherScreenTest::Draw() { m_renderer->Draw(); }

engine::Color PublisherScreenTest::PixelAt(engine::Vec2 a_position) const {
  const int x = static_cast<int>(std::floor(a_position.x));
  // Turns y up into the target's y down: at height 960, y 0.5 reads row 959.
  const int y = m_height - 1 - static_cast<int>(std::floor(a_position.y));
  return m_target->PixelAt(x, y);
}

engine::Color PublisherScreenTest::PixelAt(const engine::UiRect& a_rect) const { return PixelAt(ScreenCentre(a_rect)); }

float PublisherScreenTest::ShareOf(const engine::UiRect& a_rect, engine::Color a_color, float a_tolerance) const {
  const engine::Rect rect = ScreenRect(a_rect);
  auto near = [&](const engine::Color& a_c) {
    return std::fabs(a_c.r - a_color.r) <= a_tolerance && std::fabs(a_c.g - a_color.g) <= a_tolerance &&
           std::fabs(a_c.b - a_color.b) <= a_tolerance;
  };
  int inside = 0;
  int matching = 0;
  // Steps through pixel centres: x 20 and width 10 give 20.5 to 29.5, ten samples. Alpha is not
  // compared, and an empty rectangle yields 0.
  for (float y = rect.y + 0.5f; y < rect.y + rect.height; y += 1.0f) {
    for (float x = rect.x + 0.5f; x < rect.x + rect.width; x += 1.0f) {
      ++inside;
      if (near(PixelAt({x, y}))) ++matching;
    }
  }
  return inside > 0 ? static_cast<float>(matching) / static_cast<float>(inside) : 0.0f;
}

bool PublisherScreenTest::SaveFrame(const std::string& a_path) const {
  const engine::SurfacePtr frame = m_renderer->Capture();
  return frame && engine::SavePng(*frame, a_path);
}

}  // namespace publisher::testing
