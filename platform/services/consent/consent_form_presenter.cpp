/*
 * Answers consent forms in place of a player: each form is counted, and a configured choice other
 * than None is sent on through Later.
 */
#include "platform/services/consent/consent_form_presenter.h"

#include <utility>

#include "platform/services/common/later.h"

namespace services {

void AutomaticConsentForm::Present(ConsentFormKind, std::function<void(ConsentChoice)> a_done) {
  ++m_presented;
  // Fixed at this moment, so a change made through Settings() affects only forms presented
  // afterwards.
  const ConsentChoice answer = m_settings.answer;
  if (answer == ConsentChoice::None) return;
  Later(m_settings.answerAfterSeconds, [done = std::move(a_done), answer] { done(answer); }, m_alive);
}

}  // namespace services
