#pragma once
// TutorialGate: whether the first tutorial runs, the test that holds every offer back. The
// tutorial runs while the item "HINT"/"0" has a positive amount.

namespace game {

class TutorialGate {
 public:
  static bool FirstTutorialInProgress();
};

}  // namespace game
