#pragma once
// Stage previews: a battle laid out from the art alone, to judge whether the pieces make one
// game: an environment's background layers, the squad of six in different skins holding
// guns of different types, the environment's enemies and boss, the pet, a shot in flight,
// and below them the counters, the board with its cells and guns, the buy button and the
// menu. One preview per environment of the background table, side by side in one PNG.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// a_environments empty: every environment of the background table. False (with a logged
// error) when the table cannot be read or the sheet cannot be written; pictures and
// skeletons that fail to load are counted in o_failed.
bool WriteStagePreviews(const std::vector<std::string>& a_environments, const std::filesystem::path& a_output, int& o_failed);

}  // namespace tools
