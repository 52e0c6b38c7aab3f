/*
 * Settings are layered so that later sources win, and the on-screen presenters are chosen by one
 * headless test. The ads, the consent form and the terms panel share that test, so a run cannot
 * draw one of them and leave another automatic.
 */
#include "app/services_setup.h"

#include "platform/engine/storage/data_folder.h"
#include "platform/services/services.h"
#include "publisher/consent/screen_terms_panel.h"
#include "publisher/screens/screen_ad_overlay.h"
#include "publisher/screens/screen_consent_form.h"

namespace app {

services::ServicesSettings LoadServicesSettings(const Options& a_options) {
  // The folder path is read at this moment, so a data folder chosen after this call would not move
  // the records.
  services::ServicesSettings defaults;
  defaults.recordFolder = engine::DataFolder::Path();
  services::ServicesSettings settings = services::LoadServicesSettings(ServicesFile(a_options), defaults);
  // Each value replaces the file's only when its option is given, so setting the campaign alone
  // leaves the media source and install time as loaded.
  if (a_options.campaign) settings.attribution.campaign = a_options.campaign;
  if (a_options.mediaSource) settings.attribution.mediaSource = a_options.mediaSource;
  if (a_options.installTime) settings.attribution.installTime = a_options.installTime;
  return settings;
}

bool DrawsServiceScreens(const Options& a_options) { return !a_options.headless; }

void InstallServicePresenters(const Options& a_options) {
  if (!DrawsServiceScreens(a_options)) return;
  services::Services::Mediation().SetPresenter(std::make_shared<publisher::ScreenAdOverlay>());
  services::Services::Consent().SetPresenter(std::make_shared<publisher::ScreenConsentForm>());
}

std::shared_ptr<publisher::TermsPanelPresenter> TermsPanelFor(const Options& a_options) {
  if (!DrawsServiceScreens(a_options)) return nullptr;
  return std::make_shared<publisher::ScreenTermsPanel>();
}

}  // namespace app
