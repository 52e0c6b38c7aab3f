#pragma once
// GameStateText: the saved part of the game in a comparable text form: every item of the
// item store, every big number and every cell of the board, sorted, one a line. Two texts
// are equal when the stores and the board are.

#include <string>

namespace app {

// Empty while the main game mode has no stores.
std::string GameStateText();

}  // namespace app
