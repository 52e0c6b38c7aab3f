#pragma once
// For suites that load the main scene to test something else: a new game past the first
// tutorial, with the offer popups shut as they are during the tutorial.

#include "game/core/tutorial/first_tutorial_done.h"

namespace game::testing {

// Suites call it inside a stored-values scope (see the rules of the game's own function).
using game::StoreFirstTutorialDone;

// Past the tutorial the offer popups open at begin play and on the game's events; suites
// that test other screens keep them shut, as they are during the tutorial. Call it right
// after the main scene is loaded, before its play begins, or once play has begun, which also
// closes the popups of the start of play (nothing without a main screen).
void QuietOfferPopups();

}  // namespace game::testing
