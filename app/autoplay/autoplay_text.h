#pragma once
// The texts a scripted session prints: a one-line progress report that is rewritten in place,
// and the summary at its end.

#include <cstdint>
#include <string>

namespace app {

class ScriptedPlayer;

// "  412.0 s  stage 23  SOFT 1.23K  PARTS 4  merges 57  squad [4 4 3 3 3 2]  board [2 1 - ...]  <last action>"
std::string AutoplayProgress(const ScriptedPlayer& a_player, double a_gameSeconds);
// Several lines: stage reached, currencies earned and spent and held, purchases, merges,
// forges, shots, windows closed, frames and game time.
std::string AutoplaySummary(const ScriptedPlayer& a_player, std::int64_t a_frames, double a_gameSeconds,
                            std::size_t a_errors);

}  // namespace app
