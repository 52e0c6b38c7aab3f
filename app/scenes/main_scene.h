#pragma once
// The main scene (index 1): the main game mode (with the locale it makes ready first), the
// game's analytics and rate-us trigger, the backdrop, and the transition screen, shown until
// play has begun. The controllers of the battle, the economy and the progression, and the
// main interface, join the mode's object as children when they exist.

namespace app {

void BuildMainScene();

}  // namespace app
