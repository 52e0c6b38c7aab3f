#pragma once
// SaveCheck: reads the player's save of a data folder the way the next start of the game
// would, without writing anything, and tells whether it is whole: the preferences file
// opens, every stored record reads with its own reader, and the records agree with one
// another. For the crash tests, which kill the game and look at what it left.

#include <filesystem>
#include <string>
#include <vector>

#include "framework/json/json.h"

namespace tools {

struct SaveReport {
  bool fileOpened = false;       // the preferences file opened as it was (not moved aside, not locked)
  std::string installId;         // empty when none is stored
  Ferrule::Json records;         // record key -> "loaded", "missing" or "unreadable: <why>"
  std::vector<std::string> problems;  // empty when the save is whole
  Ferrule::Json figures;         // progress read from the records, for comparing saves

  bool Whole() const { return problems.empty(); }
  Ferrule::Json ToJson() const;
};

// Checks the save in a_dataFolder (where the game keeps prefs.sqlite).
SaveReport CheckSave(const std::filesystem::path& a_dataFolder);

}  // namespace tools
