#pragma once
// The loading scene (index 0): the publisher's objects, the game instance (with the locale
// and the reminders manager, all kept for the whole run), the loading screen with its
// progress bar and "SID_LOADING" label, and the hidden transition screen.

namespace app {

void BuildLoadingScene();

}  // namespace app
