#include "publisher/consent/terms_and_privacy_policy_flow.h"

#include <optional>

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/time/time.h"
#include "platform/engine/ui/canvas.h"
#include "platform/services/services.h"
#include "publisher/analytics/secondary_analytics_comp.h"
#include "publisher/screens/screen_style.h"

namespace publisher {

// What one step has received; shared with the service's callbacks, which may outlive the flow.
struct TermsAndPrivacyPolicyFlow::StepState {
  bool done = false;   // the step's outcome is in (callback or time-out)
  bool shown = false;  // the form has loaded and is on screen
  std::optional<services::FormError> error;
};

namespace {

// Resumes once a_state is done or a_seconds of game time have passed since a_start.
engine::WaitUntil DoneOrTimedOut(std::function<bool()> a_done, double a_start, float a_seconds) {
  return engine::WaitUntil([done = std::move(a_done), a_start, a_seconds] {
    return done() || engine::Time::TotalTimeD() - a_start >= a_seconds;
  });
}

}  // namespace

bool TermsAndPrivacyPolicyFlow::KorvidTermsAcceptedFlag() { return engine::Prefs::GetInt(TermsAcceptedKey, 0) != 0; }

void TermsAndPrivacyPolicyFlow::SetKorvidTermsAcceptedFlag(bool a_accepted) {
  engine::Prefs::SetInt(TermsAcceptedKey, a_accepted ? 1 : 0);
}

void TermsAndPrivacyPolicyFlow::StartFlow() {
  if (m_started) {
    engine::Log::Warning("[Korvid] The consent flow runs once per run; the second start is ignored.", this);
    return;
  }
  m_started = true;
  if (!m_presenter) m_presenter = std::make_shared<AutomaticTermsPanel>(services::Services::Settings().termsPanel);
  StartRoutine(FlowRoutine());
}

void TermsAndPrivacyPolicyFlow::KorvidTermsAndPrivacyPolicyFlow() {
  m_started = true;
  if (!m_presenter) m_presenter = std::make_shared<AutomaticTermsPanel>(services::Services::Settings().termsPanel);
  StartRoutine(FallbackRoutine());
}

void TermsAndPrivacyPolicyFlow::SendFlowResultEvent(bool a_hasConsent) {
  if (m_result) return;
  m_result = a_hasConsent;
  e_onTermsAccepted.Raise(a_hasConsent);
}

engine::Routine TermsAndPrivacyPolicyFlow::FlowRoutine() {
  // 1. The second analytics service must be ready to take the consent values.
  // Awaited objects are named: this compiler mishandles temporaries with captures inside co_await.
  const double analyticsStart = engine::Time::TotalTimeD();
  const engine::WaitUntil analyticsReady([analyticsStart] {
    return SecondaryAnalyticsComp::Initialized() || engine::Time::TotalTimeD() - analyticsStart >= ANALYTICS_TIMEOUT_SECONDS;
  });
  co_await analyticsReady;
  if (!SecondaryAnalyticsComp::Initialized()) {
    engine::Log::Warning("[Korvid] The second analytics service did not become ready in time; the game goes on without consent.", this);
    SendFlowResultEvent(false);
    co_return;
  }

  services::ConsentManagement& consent = services::Services::Consent();

  // 2. The consent information.
  auto info = std::make_shared<StepState>();
  engine::Ref<TermsAndPrivacyPolicyFlow> self(this);
  consent.RequestConsentInfoUpdate({}, [info, self](std::optional<services::FormError> a_error) {
    engine::Log::Message("[Korvid] OnConsentInfoUpdated received.", self.Get());
    if (info->done) return;  // the time-out came first
    info->done = true;
    info->error = std::move(a_error);
  });
  const engine::WaitUntil infoAnswered = DoneOrTimedOut([info] { return info->done; }, engine::Time::TotalTimeD(), TIMEOUT_SECONDS);
  co_await infoAnswered;
  if (!info->done) {
    info->done = true;
    m_gatherConsentTimeout = true;
    engine::Log::Warning("[Korvid] Gathering the consent information timed out.", this);
    co_await FallbackRoutine();
    co_return;
  }
  m_gatherConsentCallbackReceived = true;
  if (info->error) {
    engine::Log::Error("[Korvid] " + info->error->message, this);
    co_await FallbackRoutine();
    co_return;
  }

  // 3. The consent form: only its loading is timed; the player reads it as long as they like.
  auto form = std::make_shared<StepState>();
  consent.LoadAndShowConsentFormIfRequired(
      [form](std::optional<services::FormError> a_error) {
        if (form->done) return;
        form->done = true;
        form->error = std::move(a_error);
      },
      [form] { form->shown = true; });
  const engine::WaitUntil formLoaded =
      DoneOrTimedOut([form] { return form->done || form->shown; }, engine::Time::TotalTimeD(), TIMEOUT_SECONDS);
  co_await formLoaded;
  if (!form->done && !form->shown) {
    form->done = true;
    m_loadConsentFormTimeout = true;
    engine::Log::Warning("[Korvid] Loading the consent form timed out.", this);
    co_await FallbackRoutine();
    co_return;
  }
  if (!form->done) {
    const engine::WaitUntil formAnswered([form] { return form->done; });
    co_await formAnswered;
  }
  m_loadFormCallbackReceived = true;
  if (form->error) {
    engine::Log::Error("[Korvid] " + form->error->message, this);
    co_await FallbackRoutine();
    co_return;
  }
  switch (consent.GetConsentStatus()) {
    case services::ConsentStatus::NotRequired:
      co_await FallbackRoutine();
      co_return;
    case services::ConsentStatus::Obtained:
      SendFlowResultEvent(consent.GetConsentChoice() == services::ConsentChoice::Accepted);
      co_return;
    case services::ConsentStatus::Required:
    case services::ConsentStatus::Unknown:
      break;
  }
  // Consent is needed (or its need is unknown) and was not given.
  engine::Log::Warning("[Korvid] Consent is required but was not given; ads run without it.", this);
  SendFlowResultEvent(false);
}

engine::Routine TermsAndPrivacyPolicyFlow::FallbackRoutine() {
  co_await engine::EndOfFrame();
  if (m_result) co_return;
  services::ConsentManagement& consent = services::Services::Consent();
  if (consent.GetConsentStatus() == services::ConsentStatus::Obtained) {
    if (consent.GetConsentChoice() == services::ConsentChoice::Refused) {
      SendFlowResultEvent(false);
      co_return;
    }
    SetKorvidTermsAcceptedFlag(true);
  }
  if (KorvidTermsAcceptedFlag()) {
    SendFlowResultEvent(true);
    co_return;
  }
  ShowTermsPanel();
}

void TermsAndPrivacyPolicyFlow::ShowTermsPanel() {
  if (m_showingKorvidPanel) return;
  m_showingKorvidPanel = true;
  engine::Ref<TermsAndPrivacyPolicyFlow> self(this);
  m_presenter->Show(TermsPanelParent(), [self] {
    if (TermsAndPrivacyPolicyFlow* flow = self.Get()) flow->OnTermsPanelAccepted();
  });
}

engine::SceneObject* TermsAndPrivacyPolicyFlow::TermsPanelParent() const {
  if (engine::SceneObject* parent = m_termsPanelParent.Get()) return parent;
  // Any canvas of the game will do; the services' own screens come and go on their own and
  // would take the panel with them.
  for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) {
    engine::Canvas* root = engine::Canvas::Of(canvas->Owner());
    if (root && !IsServiceScreen(root->Owner())) return &root->Owner();
  }
  return nullptr;
}

void TermsAndPrivacyPolicyFlow::OnTermsPanelAccepted() {
  if (m_result) return;
  SetKorvidTermsAcceptedFlag(true);
  SecondaryAnalyticsComp::SetConsentValues(true);
  SendFlowResultEvent(true);
}

}  // namespace publisher
