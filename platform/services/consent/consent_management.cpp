/*
 * Plays the consent service with two flags, m_infoUpdated and m_formShowing, and one stored
 * preference. The information update and the form load settle at once whether they fail, but check
 * the state inside the delayed task, so what changed in between counts. Both ways to a form meet
 * in Present, which keeps m_formShowing up until the presenter answers. The getters derive their
 * results afresh from the preference, the flag and the region. Neither form can appear before a
 * successful information update.
 */
#include "platform/services/consent/consent_management.h"

#include <utility>

#include "platform/engine/prefs/prefs.h"
#include "platform/services/common/later.h"

namespace services {

ConsentManagement::ConsentManagement(ConsentSettings a_settings, std::shared_ptr<ConsentFormPresenter> a_presenter)
    : m_settings(std::move(a_settings)), m_presenter(std::move(a_presenter)) {}

void ConsentManagement::RequestConsentInfoUpdate(const ConsentRequestParameters&, Callback a_onUpdated) {
  // Counted even when no answer will come. Attempts start at 0, so with failures set to 1 the
  // first request fails and the second succeeds.
  const int attempt = m_infoAttempts++;
  if (!m_settings.infoUpdate.answers || !a_onUpdated) return;
  const bool fails = m_settings.infoUpdate.Fails(attempt);
  // A weak pointer keeps a waiting request from prolonging the service's life. It can be locked
  // only if a shared_ptr owns the service, so an instance made any other way would never answer.
  std::weak_ptr<ConsentManagement> weak = weak_from_this();
  Later(m_settings.infoUpdate.delaySeconds, [weak, fails, done = std::move(a_onUpdated)] {
    auto self = weak.lock();
    if (!self) return;
    if (fails) return done(FormError{2, "The consent information could not be updated."});
    // Set before done runs, so that the callback already sees the new status.
    self->m_infoUpdated = true;
    done(std::nullopt);
  }, weak);
}

void ConsentManagement::LoadAndShowConsentFormIfRequired(Callback a_onDismissed, std::function<void()> a_onShown) {
  const int attempt = m_formAttempts++;
  if (!m_settings.formLoad.answers || !a_onDismissed) return;
  const bool fails = m_settings.formLoad.Fails(attempt);
  std::weak_ptr<ConsentManagement> weak = weak_from_this();
  Later(m_settings.formLoad.delaySeconds, [weak, fails, done = std::move(a_onDismissed), shown = std::move(a_onShown)] {
    auto self = weak.lock();
    if (!self) return;
    if (fails) return done(FormError{3, "The consent form could not be loaded."});
    // The order of these checks decides which error the caller gets: a configured load failure
    // hides a missing information update, and an open form is reported before the status is looked
    // at.
    if (!self->m_infoUpdated) return done(FormError{4, "The consent information was not requested first."});
    if (self->m_formShowing) return done(FormError{5, "A consent form is already showing."});
    // A region that does not require consent, an unknown region and an answer already stored all
    // end here as success, without a form and without a call to shown.
    if (self->GetConsentStatus() != ConsentStatus::Required) return done(std::nullopt);
    if (shown) shown();
    self->Present(ConsentFormKind::Consent, done);
  }, weak);
}

void ConsentManagement::ShowPrivacyOptionsForm(Callback a_onDismissed) {
  if (!a_onDismissed) return;
  std::weak_ptr<ConsentManagement> weak = weak_from_this();
  // The zero delay still goes through Later, which keeps the rule that callbacks come in a later
  // frame.
  Later(0.0, [weak, done = std::move(a_onDismissed)] {
    auto self = weak.lock();
    if (!self) return;
    // An earlier answer does not matter here, so a player who accepted can open the form again and
    // refuse.
    if (self->GetPrivacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required) {
      return done(FormError{6, "Privacy options are not required."});
    }
    if (self->m_formShowing) return done(FormError{5, "A consent form is already showing."});
    self->Present(ConsentFormKind::PrivacyOptions, done);
  }, weak);
}

void ConsentManagement::Present(ConsentFormKind a_kind, Callback a_onDismissed) {
  // Raised before the presenter is called, so that a further request finds the form open. If no
  // answer comes, it stays up until Reset.
  m_formShowing = true;
  std::weak_ptr<ConsentManagement> weak = weak_from_this();
  m_presenter->Present(a_kind, [weak, done = std::move(a_onDismissed)](ConsentChoice a_choice) {
    auto self = weak.lock();
    // Reset lowers the flag too, so an answer that arrives after it, with no new form open, is
    // dropped and done is not called.
    if (!self || !self->m_formShowing) return;  // an answer counts once
    self->m_formShowing = false;
    if (a_choice != ConsentChoice::None) self->StoreChoice(a_choice);
    done(std::nullopt);
  });
}

ConsentStatus ConsentManagement::GetConsentStatus() const {
  // A stored answer outranks the region and needs no information update, so a returning player is
  // Obtained from the start.
  if (GetConsentChoice() != ConsentChoice::None) return ConsentStatus::Obtained;
  if (!m_infoUpdated) return ConsentStatus::Unknown;
  switch (m_settings.region) {
    case ConsentRegion::Required:
      return ConsentStatus::Required;
    case ConsentRegion::NotRequired:
      return ConsentStatus::NotRequired;
    case ConsentRegion::Unknown:
      break;
  }
  return ConsentStatus::Unknown;
}

ConsentChoice ConsentManagement::GetConsentChoice() const {
  switch (engine::Prefs::GetInt(kChoiceKey, 0)) {
    case 1:
      return ConsentChoice::Accepted;
    case 2:
      return ConsentChoice::Refused;
    default:
      return ConsentChoice::None;
  }
}

PrivacyOptionsRequirementStatus ConsentManagement::GetPrivacyOptionsRequirementStatus() const {
  if (!m_infoUpdated) return PrivacyOptionsRequirementStatus::Unknown;
  switch (m_settings.region) {
    case ConsentRegion::Required:
      return PrivacyOptionsRequirementStatus::Required;
    case ConsentRegion::NotRequired:
      return PrivacyOptionsRequirementStatus::NotRequired;
    case ConsentRegion::Unknown:
      break;
  }
  return PrivacyOptionsRequirementStatus::Unknown;
}

void ConsentManagement::SetPresenter(std::shared_ptr<ConsentFormPresenter> a_presenter) {
  if (a_presenter) m_presenter = std::move(a_presenter);
}

void ConsentManagement::Reset() {
  engine::Prefs::DeleteKey(kChoiceKey);
  m_infoUpdated = false;
  m_formShowing = false;
}

void ConsentManagement::StoreChoice(ConsentChoice a_choice) {
  // Present filters out None, so whatever is not Accepted here is Refused. The numbers must match
  // those that GetConsentChoice reads.
  engine::Prefs::SetInt(kChoiceKey, a_choice == ConsentChoice::Accepted ? 1 : 2);
}

}  // namespace services
