#pragma once
// The loading scene (index 0): the publisher's objects, the game instance (with the locale
// and the reminders manager, all kept for the whole run), the loading screen with its
// progress bar and "SID_LOADING" label, and the hidden transition screen.

#include <memory>

#include "publisher/consent/terms_panel_presenter.h"

namespace app {

// a_termsPanel shows the consent flow's terms panel (null: the automatic one).
void BuildLoadingScene(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel = nullptr);

}  // namespace app
