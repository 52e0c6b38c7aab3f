#pragma once
// The stored state of a new game whose first tutorial is already done, for a scripted player
// and for suites that load the main scene to test something else: the item record holds the
// general configuration's initial items that the item store keeps, with "HINT"/"0" at 0, so
// that no hint starts and everything else begins as in a new game.
//
// Rules: call it with the preferences open, once the configuration root is loaded and before
// the main scene loads. Without a root only the hint entry is stored; when an item record is
// already stored, readable or not, nothing changes, so it may be called before every launch.

namespace game {

void StoreFirstTutorialDone();

}  // namespace game
