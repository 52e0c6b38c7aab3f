/*
 * Works on a copy of the preferences table: CheckSave loads it from the data folder, installs it
 * in memory as the store behind engine::Prefs, and then reads record after record through Read.
 * Read notes the outcome under the record's key and returns true when the value was loaded, which
 * lets CheckSave add figures and compare records. The order matters: the copy must be installed
 * before the first Read, and the item store must be read before the squad, whose units are looked
 * up in it. The installed store is shared state, so nothing else should use engine::Prefs during a
 * check.
 */
#include "tools/save_check/save_check.h"

#include <memory>
#include <set>
#include <variant>

#include <fmt/format.h>

#include "framework/bignum/big_num_json.h"
#include "framework/items/item_json.h"
#include "framework/missions/missions_json.h"
#include "framework/missions/player_missions_data.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/save_keys.h"
#include "game/battle/squad/squad_data.h"
#include "game/core/constants/constants.h"
#include "game/economy/boosts/boost_data.h"
#include "game/economy/cells/cells_save_data.h"
#include "game/economy/forge/forge_save_data.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/memory_prefs_backend.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/prefs/sqlite_prefs_backend.h"

namespace tools {
namespace {

namespace Key = game::Constants::SaveKey;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

// Reads one record with its reader; the outcome goes into the report.
template <class T>
bool Read(SaveReport& o_report, std::string_view a_key, T& o_value) {
  // Must exist before the read: the reason for a failure comes from the log, since the return
  // value tells just the kind of outcome.
  engine::LogCapture log;
  const Ferrule::StoredRead read = Ferrule::Persistence::ReadEncrypted(a_key, o_value);
  const std::string key(a_key);
  switch (read) {
    // A missing record adds no problem here; the caller decides whether its absence matters, as it
    // does for the stores but not for the boosts.
    case Ferrule::StoredRead::Missing: o_report.records[key] = "missing"; return false;
    case Ferrule::StoredRead::Loaded: o_report.records[key] = "loaded"; return true;
    case Ferrule::StoredRead::Unreadable: break;
  }
  const std::vector<std::string> errors = log.Errors();
  o_report.records[key] = "unreadable: " + (errors.empty() ? std::string("no reason given") : errors.front());
  o_report.problems.push_back(fmt::format("record {} cannot be read", key));
  return false;
}

}  // namespace

Ferrule::Json SaveReport::ToJson() const {
  Ferrule::Json json = Ferrule::Json::object();
  // Worked out from the problems at the time of the call, so call this after the last check.
  json["whole"] = Whole();
  json["fileOpened"] = fileOpened;
  json["installId"] = installId;
  json["records"] = records;
  json["problems"] = problems;
  json["figures"] = figures;
  return json;
}

SaveReport CheckSave(const std::filesystem::path& a_dataFolder) {
  SaveReport report;
  // Objects from the start, so that a report with no entries prints {} for both.
  report.records = Ferrule::Json::object();
  report.figures = Ferrule::Json::object();
  const std::filesystem::path file = a_dataFolder / "prefs.sqlite";
  engine::PrefsTable values;
  {
    engine::LogCapture log;
    engine::SqlitePrefsBackend backend(file);
    // An open state is not enough: if the file was moved aside, what is open is not the save that
    // was to be checked.
    report.fileOpened = backend.GetState() == engine::SqlitePrefsBackend::State::Open && backend.MovedAside().empty();
    if (!report.fileOpened) {
      report.problems.push_back(log.Errors().empty() ? "the preferences file did not open" : log.Errors().front());
    }
    // The table outlives the backend, which is destroyed at the end of this block, before any
    // record is read.
    values = backend.Load();
  }
  // Readers keep what they cannot read aside; that must not reach the file being checked.
  engine::Prefs::UseStore(std::make_unique<engine::PrefsStore>(
      std::make_unique<engine::MemoryPrefsBackend>(std::make_shared<engine::PrefsTable>(values))));

  report.installId = engine::Prefs::GetString(Ferrule::Constants::SaveKeys::USER_KEY);
  if (report.installId.empty()) report.problems.push_back("no install identifier: every record would be unreadable");

  Ferrule::ItemStore items;
  if (Read(report, Key::MAIN_ITEM_STORE, items)) {
    const Ferrule::Item* stage = items.Get(Type::STAGE, Id::COMMON);
    // A loaded store without a stage item gives 0 and no problem.
    report.figures["stage"] = stage ? stage->amount : 0;
    // Above 0 while the first tutorial runs, which holds the game's saving.
    const Ferrule::Item* tutorial = items.Get(Type::HINT, "0");
    report.figures["firstTutorial"] = tutorial ? tutorial->amount : 0;
  } else {
    // An unreadable store also ends up here, so it adds two problems: one from Read and this one.
    report.problems.push_back("no item store: the next start would be a new game");
  }
  Ferrule::BigNumStore numbers;
  if (Read(report, Key::MAIN_BIGNUM_STORE, numbers)) {
    // Kept as decimal text, so a value too large for a JSON number keeps all its digits.
    report.figures["soft"] = numbers.Get(Id::SOFT).amount.get_str();
  } else {
    report.problems.push_back("no big-number store: the next start would be a new game");
  }
  game::CellsSaveData cells;
  if (Read(report, Key::CELLS, cells)) {
    if (!cells.readProblems.empty()) report.problems.push_back("parts of the board cannot be read");
    if (!game::CellsSaveDataExtension::IsValid(&cells)) report.problems.push_back("the stored board is not whole");
  } else if (report.records[Key::MAIN_ITEM_STORE] == "loaded") {
    // With no item store loaded, a missing board is not reported separately.
    report.problems.push_back("the stores are saved but the board is not");
  }
  game::SquadData squad;
  if (Read(report, Key::SQUAD_DATA, squad)) {
    // Every unit standing in the squad is one the player owns.
    const Ferrule::ItemStore::IdMap* owned = items.Get(Type::UNIT);
    // When the store has no units at all, owned is null and each active unit is reported.
    for (const std::string& unit : squad.activeUnits) {
      if (!owned || !owned->contains(unit)) report.problems.push_back("squad unit " + unit + " is not owned");
    }
    report.figures["squad"] = squad.activeUnits.size();
  }
  game::BoostsData boosts;
  if (Read(report, Key::BOOSTS, boosts)) report.figures["boosts"] = boosts.data.size();
  Ferrule::PlayerMissionsData missions;
  if (Read(report, Key::MISSIONS, missions)) report.figures["missions"] = missions.activeMissions.size();
  game::ForgeSaveData forge;
  Read(report, "FORGE_ITEM_FOR_SALE", forge);

  // Any other record at least unscrambles to JSON.
  static const std::set<std::string, std::less<>> kTyped = {Key::MAIN_ITEM_STORE, Key::MAIN_BIGNUM_STORE, Key::CELLS,
                                                            Key::SQUAD_DATA,      Key::BOOSTS,            Key::MISSIONS,
                                                            "FORGE_ITEM_FOR_SALE"};
  // Walks the table as loaded from the file, not the installed copy, so records set aside by the
  // reads above do not show up as problems here.
  for (const auto& [key, value] : values) {
    if (!key.ends_with("_cr")) {
      if (key.find("_unreadable") != std::string::npos) report.problems.push_back("a record was kept aside: " + key);
      continue;
    }
    // Drops the three characters of "_cr": "FORGE_ITEM_FOR_SALE_cr" becomes "FORGE_ITEM_FOR_SALE",
    // which is in kTyped and so is not read twice.
    const std::string record = key.substr(0, key.size() - 3);
    if (kTyped.contains(record)) continue;
    Ferrule::Json json;
    Read(report, record, json);
  }
  engine::Prefs::UseStore(nullptr);
  return report;
}

}  // namespace tools
