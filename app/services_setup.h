#pragma once
// The stand-in services of this run: the services file (its records go to the data folder
// unless it says otherwise), then the attribution values given on the command line; and who
// answers their ads and forms: the windowed program draws them on screen for the player,
// headless runs keep the automatic answers of the services file.

#include <memory>

#include "app/options.h"
#include "platform/services/common/services_settings.h"
#include "publisher/consent/terms_panel_presenter.h"

namespace app {

services::ServicesSettings LoadServicesSettings(const Options& a_options);

// Whether this run draws the stand-ins' ads and forms and the game's terms panel on screen.
bool DrawsServiceScreens(const Options& a_options);
// After services::Services::Configure: the on-screen ad overlay, banner and consent forms
// take the place of the automatic ones when the run draws them.
void InstallServicePresenters(const Options& a_options);
// The consent flow's terms panel of this run; null keeps the automatic one.
std::shared_ptr<publisher::TermsPanelPresenter> TermsPanelFor(const Options& a_options);

}  // namespace app
