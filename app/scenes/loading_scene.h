#pragma once
// The loading scene (index 0): the publisher's objects, the game instance (with the locale
// and the reminders manager, all kept for the whole run), the loading screen with its
// progress bar and "SID_LOADING" label, and the hidden transition screen.

#include <memory>

#include "publisher/consent/terms_panel_presenter.h"

namespace app {

// a_termsPanel shows the consent flow's terms panel (null: the automatic one).
void BuildLoadingScene(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel = nullptr);

// Decodes the interface kit's pictures while the loading scene waits, so that the main scene's
// build finds them ready. For runs with the window, whose loading waits are real time; a
// headless run passes them in a few fixed-step frames, too soon for the decoding to get ahead.
void StartMainScenePictureWarmUp();

}  // namespace app
