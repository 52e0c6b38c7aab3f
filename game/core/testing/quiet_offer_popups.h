#pragma once
// For suites that load the main scene to test something else: the offer popups shut, as they
// are while the first tutorial runs. Such suites start new games past the tutorial with
// game::SetNewGamesPastFirstTutorial (game/core/tutorial/first_tutorial_done.h).

namespace game::testing {

// Past the tutorial the offer popups open at begin play and on the game's events; suites
// that test other screens keep them shut, as they are during the tutorial. Call it right
// after the main scene is loaded, before its play begins, or once play has begun, which also
// closes the popups of the start of play (nothing without a main screen).
void QuietOfferPopups();

}  // namespace game::testing
