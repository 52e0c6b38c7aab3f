#pragma once
// The stored state of a new game whose first tutorial is already done, for suites that load
// the main scene to test something else: the item record holds the general configuration's
// initial items that the item store keeps, with "HINT"/"0" at 0, so that no hint starts and
// everything else begins as in a new game.
//
// Rules: call it inside a stored-values scope, once the configuration root is loaded and
// before the main scene loads. Without a root only the hint entry is stored; when an item
// record is already stored nothing changes, so a fixture may call it before every launch.

namespace game::testing {

void StoreFirstTutorialDone();

// Past the tutorial the offer popups open at begin play and on the game's events; suites
// that test other screens keep them shut, as they are during the tutorial. Call it right
// after the main scene is loaded, before its play begins, or once play has begun, which also
// closes the popups of the start of play (nothing without a main screen).
void QuietOfferPopups();

}  // namespace game::testing
