#pragma once
// TermsAndPrivacyPolicyFlow: settles the player's consent once per run, before any ad is
// initialised. It waits (at most 10 s) for the second analytics service, asks the consent
// service for its consent information and then for its consent form, each step bounded by
// a time-out, and falls back to its own stored acceptance flag and, without it, to the
// game's terms panel. A component of the ads facade's object; the facade starts it.
//
// Rules: e_onTermsAccepted is raised exactly once per run, with the player's actual answer:
// true for an accept in the consent form or the terms panel (now or stored from an earlier
// run), false for a refusal, for consent that is required (or of unknown need) but not
// given, and when the analytics service never became ready. A step's outcome is the first
// of its callback and its time-out; later callbacks are ignored. The form's time-out covers
// only its loading: a player may read the shown form as long as they like. The stored flag
// "UserAcceptTerms" is written only from an accept.

#include <memory>
#include <optional>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"
#include "publisher/consent/terms_panel_presenter.h"

namespace publisher {

class TermsAndPrivacyPolicyFlow : public engine::Component {
 public:
  static constexpr const char* TermsAcceptedKey = "UserAcceptTerms";
  static constexpr float TIMEOUT_SECONDS = 10.0f;
  // The longest wait for the second analytics service.
  static constexpr float ANALYTICS_TIMEOUT_SECONDS = 10.0f;

  TermsAndPrivacyPolicyFlow() = default;

  engine::Event<bool> e_onTermsAccepted;

  // Begins the flow; a second call does nothing.
  void StartFlow();
  // Begins the fallback step directly.
  void KorvidTermsAndPrivacyPolicyFlow();
  // Both raise the result (once per run) with the given value.
  void ConsentAcceptRoutine(bool a_hasConsent) { SendFlowResultEvent(a_hasConsent); }
  void SendFlowResultEvent(bool a_hasConsent);

  static bool KorvidTermsAcceptedFlag();
  static void SetKorvidTermsAcceptedFlag(bool a_accepted);

  // Editor settings: where the terms panel goes (without a parent: under a canvas of the
  // game found in the loaded scenes, else at the top level), and what shows it.
  void SetTermsPanelParent(engine::SceneObject* a_parent) { m_termsPanelParent = a_parent; }
  void SetTermsPanelPresenter(std::shared_ptr<TermsPanelPresenter> a_presenter) { m_presenter = std::move(a_presenter); }

  std::optional<bool> Result() const { return m_result; }
  bool IsShowingTermsPanel() const { return m_showingKorvidPanel; }
  bool GatherConsentTimedOut() const { return m_gatherConsentTimeout; }
  bool LoadConsentFormTimedOut() const { return m_loadConsentFormTimeout; }

 private:
  struct StepState;

  engine::Routine FlowRoutine();
  engine::Routine FallbackRoutine();
  void ShowTermsPanel();
  engine::SceneObject* TermsPanelParent() const;
  void OnTermsPanelAccepted();

  engine::Ref<engine::SceneObject> m_termsPanelParent;
  std::shared_ptr<TermsPanelPresenter> m_presenter;
  bool m_started = false;
  bool m_gatherConsentCallbackReceived = false;
  bool m_loadFormCallbackReceived = false;
  bool m_gatherConsentTimeout = false;
  bool m_loadConsentFormTimeout = false;
  bool m_showingKorvidPanel = false;
  std::optional<bool> m_result;
};

}  // namespace publisher
