#pragma once
// The tutorial in the main scene: the hint templates and the spawner that starts a hint for
// every item of type "HINT" with a positive amount (a new game holds the first one).

namespace app {

void WireTutorial();

}  // namespace app
