/*
 * Keeps the process-wide switch in one file-local flag, which the two functions set and read.
 */
#include "game/core/tutorial/first_tutorial_done.h"

namespace game {
namespace {

bool s_newGamesPastFirstTutorial = false;

}  // namespace

void SetNewGamesPastFirstTutorial(bool a_on) { s_newGamesPastFirstTutorial = a_on; }

bool NewGamesPastFirstTutorial() { return s_newGamesPastFirstTutorial; }

}  // namespace game
