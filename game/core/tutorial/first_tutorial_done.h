#pragma once
// Whether a new game starts past its first tutorial, for a scripted player and for suites that
// load the main scene to test something else. A new game is one with no item record stored;
// with the switch on, its item store is built from the initial items as ever, but with the
// first tutorial's hint item ("HINT"/"0") at 0, as the tutorial's end leaves it: no hint
// starts, saving is on from the first frame, and everything else begins as in a new game.
// Nothing is written ahead of the game's own saves, so a run that ends before its first save
// leaves no part of a save behind. A stored game is loaded as it is.
//
// Rules: the switch is process-wide and off unless set; set it before the main scene loads,
// and a caller that sets it for a while (a test) switches it off again when done.

namespace game {

void SetNewGamesPastFirstTutorial(bool a_on);
bool NewGamesPastFirstTutorial();

}  // namespace game
