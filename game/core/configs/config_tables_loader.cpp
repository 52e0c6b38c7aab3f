// LoadConfigTables: reads every table file, then checks what one table says about another
// (every environment has its visuals, every initial item can be placed, every rarity has
// its colour and its sprites, every paid offer grants something).

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "framework/json/json_reader.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// A refusal that already knows its file.
struct TableRefusal {
  // Name relative to the table folder; LoadConfigTables joins it to the folder when it builds the
  // message.
  std::string file;
  std::string problem;
};

// Ends a check by throwing, so the code after a failed test may rely on what was tested. An empty
// a_path leaves out the "path: " prefix, for problems that concern the file as a whole.
[[noreturn]] void Refuse(std::string_view a_file, std::string_view a_path, std::string_view a_problem) {
  throw TableRefusal{std::string(a_file), a_path.empty() ? std::string(a_problem) : fmt::format("{}: {}", a_path, a_problem)};
}

// Returns the bytes of the file unchanged. The error_code overload reports a failed file query as
// false instead of throwing, so a missing file, a folder of that name and an inaccessible path all
// end in the same refusal.
std::string ReadWholeFile(const std::filesystem::path& a_path, std::string_view a_file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(a_path, error)) Refuse(a_file, "", "the file is missing");
  std::ifstream stream(a_path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  // A failed open sets the fail bit of the stream and is caught here, which covers a file that
  // exists but may not be opened.
  if (!stream.good() && !stream.eof()) Refuse(a_file, "", "the file cannot be read");
  return text.str();
}

// Parses one file and hands its top object to a_read; every refusal names the file.
template <class Table>
Table ReadTable(const std::filesystem::path& a_folder, std::string_view a_file,
                const std::function<Table(const ConfigNode&)>& a_read) {
  // Refusals from reading and parsing are thrown as TableRefusal and leave directly; the try block
  // below has to translate only what the table's own reader reports.
  const std::string text = ReadWholeFile(a_folder / a_file, a_file);
  Ferrule::Json json;
  std::string parseError;
  if (!Ferrule::ParseJson(text, json, &parseError)) Refuse(a_file, "", "not valid JSON: " + parseError);
  try {
    return a_read(ConfigNode(json, ""));
  } catch (const ConfigError& a_error) {
    // The reader knows the field path but not the file, so the name is added here.
    // LoadConfigTables catches only TableRefusal, and a ConfigError that got past this point would
    // escape it.
    throw TableRefusal{std::string(a_file), a_error.what()};
  }
}

std::vector<engine::Color> ReadColors(ConfigObject& a_object, std::string_view a_key) {
  return a_object.Get(a_key).AsList<engine::Color>(ReadColor);
}

// Writes two lists straight into o_tables instead of returning a table of its own. It runs inside
// ReadTable, which puts the file name on its failures.
void ReadRarityColors(const ConfigNode& a_root, OrvaneConfigTables& o_tables) {
  ConfigObject root(a_root);
  o_tables.rarityPrimaryColors = ReadColors(root, "rarityPrimaryColors");
  o_tables.raritySecondaryColors = ReadColors(root, "raritySecondaryColors");
  root.Finish();
  // CheckRarities compares rarities with the size of the primary list alone. Equal lengths make
  // its result hold for the secondary list too.
  if (o_tables.rarityPrimaryColors.empty()) FailAt("rarityPrimaryColors", "at least one rarity colour is needed");
  if (o_tables.raritySecondaryColors.size() != o_tables.rarityPrimaryColors.size()) {
    FailAt("raritySecondaryColors", fmt::format("needs one colour per primary colour ({}), found {}",
                                                o_tables.rarityPrimaryColors.size(), o_tables.raritySecondaryColors.size()));
  }
}

std::string ItemPath(std::string_view a_list, std::size_t a_index) { return IndexPath(a_list, a_index); }

// Looks up each environment named by a stage generator in the visuals table. The path is built
// from the outside in, so the first environment of the first generator is reported as
// data[0].environments[0]. stages.data must be set, as it is dereferenced without a test.
void CheckStages(const OrvaneConfigTables& a_tables) {
  const std::vector<StageDataGenerator>& generators = *a_tables.stages.data;
  for (std::size_t g = 0; g < generators.size(); ++g) {
    for (std::size_t e = 0; e < generators[g].environments.size(); ++e) {
      const std::string& name = generators[g].environments[e];
      if (!a_tables.stageVisuals.Get(name)) {
        Refuse(ConfigFiles::STAGES, IndexPath(FieldPath(IndexPath("data", g), "environments"), e),
               fmt::format("the environment \"{}\" has no visual set in {}", name, ConfigFiles::STAGE_VISUALS));
      }
    }
  }
}

// Works in three steps: the entries that must be present, then each item by its type, then the
// number of unit skins against the squad cells. Items of types other than EQUIPMENT, UNIT and
// PARTNER pass the second step without a check.
void CheckInitialItems(const OrvaneConfigTables& a_tables) {
  const std::vector<Ferrule::Item>& items = a_tables.general.initialItems;
  const auto has = [&](std::string_view a_type, std::string_view a_id) {
    return std::any_of(items.begin(), items.end(), [&](const Ferrule::Item& a_item) { return a_item.type == a_type && a_item.id == a_id; });
  };
  if (!has(Type::PLAYER, Id::LEVEL)) Refuse(ConfigFiles::GENERAL, "initialItems", "the player level PLAYER / LEVEL is missing");
  // An attribute needs two things in two files: a starting item in the general table and a level
  // curve in the attributes table. The curve's key is the item type and the attribute joined by an
  // underscore.
  for (const char* attribute : {"HEALTH", "SPEED", "ATTACK_RANGE", "ATTACK_SPEED"}) {
    if (!has(Type::PLAYER_ATTRIBUTE, attribute)) {
      Refuse(ConfigFiles::GENERAL, "initialItems", fmt::format("the squad attribute PLAYER_ATTRIBUTE / {} is missing", attribute));
    }
    const std::string key = std::string(Type::PLAYER_ATTRIBUTE) + "_" + attribute;
    const ItemAttributesLevelsData* entry = a_tables.itemsAttributes.Find(key);
    // The order matters: the entry pointer is tested before its list is touched, and the list
    // before it is asked whether it is empty.
    if (!entry || !entry->attributeLevels || entry->attributeLevels->empty()) {
      Refuse(ConfigFiles::ITEMS_ATTRIBUTES, "data", fmt::format("the entry \"{}\" with an attribute curve is missing", key));
    }
  }
  // Counts entries of the list, whatever their amount, so one UNIT entry adds one skin.
  std::int32_t units = 0;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const Ferrule::Item& item = items[index];
    const std::string path = ItemPath("initialItems", index);
    if (item.type == Type::EQUIPMENT) {
      const EquipmentData::EType kind = EquipmentData::TypeOf(item);
      // Ruled out before the cell lookup, so that GetCellsAmount is not asked about NONE.
      if (kind == EquipmentData::EType::NONE) Refuse(ConfigFiles::GENERAL, path, fmt::format("\"{}\" is not an equipment kind", item.id));
      if (a_tables.equipment.GetCellsAmount(kind, ECellType::EQUIP) < 1) {
        Refuse(ConfigFiles::GENERAL, path, fmt::format("the kind {} has no squad cell in {} to hold it", item.id, ConfigFiles::EQUIPMENT));
      }
      if (item.amount < 1) Refuse(ConfigFiles::GENERAL, path, "equipment needs level 1 or more");
    } else if (item.type == Type::UNIT) {
      if (!a_tables.units.Get(item.id, false)) {
        Refuse(ConfigFiles::GENERAL, path, fmt::format("the skin \"{}\" is not in {}", item.id, ConfigFiles::UNITS));
      }
      ++units;
    } else if (item.type == Type::PARTNER) {
      if (!a_tables.partners.GetData(item.id)) {
        Refuse(ConfigFiles::GENERAL, path, fmt::format("the partner \"{}\" is not in {}", item.id, ConfigFiles::PARTNERS));
      }
    }
  }
  if (units < 1) Refuse(ConfigFiles::GENERAL, "initialItems", "the squad needs at least one UNIT skin");
  // Every squad cell holds a gun for a unit; a cell without a unit has nobody to fire it.
  const std::int32_t squadCells = a_tables.equipment.GetCellsAmount(EquipmentData::EType::MERGE_OBJECT, ECellType::EQUIP);
  // Skins beyond SQUAD_SIZE do not count towards the cells. With 4 squad cells, 3 skins are
  // refused, and a SQUAD_SIZE below 4 would refuse the table however many skins it lists.
  if (std::min(units, Constants::Unit::SQUAD_SIZE) < squadCells) {
    Refuse(ConfigFiles::GENERAL, "initialItems",
           fmt::format("{} UNIT skins for {} squad cells; every squad cell needs a unit", units, squadCells));
  }
}

// Goes from the starting missions to their generators, not the other way round: a generator that
// no starting mission uses is accepted, and so is an empty starting list.
void CheckMissions(const OrvaneConfigTables& a_tables) {
  const std::vector<Ferrule::MissionData>& missions = a_tables.general.initialMissions;
  for (std::size_t index = 0; index < missions.size(); ++index) {
    if (!a_tables.missions.Get(missions[index].id)) {
      Refuse(ConfigFiles::GENERAL, FieldPath(IndexPath("initialMissions", index), "id"),
             fmt::format("the mission \"{}\" has no generator in {}, so it could never be renewed", missions[index].id,
                         ConfigFiles::MISSIONS));
    }
  }
}

// The number of primary colours is the limit that the rarities of the forge, the partners and the
// unit skins are held to. The forge's rarity count in turn sets how many sprite names each forged
// kind needs.
void CheckRarities(const OrvaneConfigTables& a_tables) {
  const auto colours = static_cast<std::int32_t>(a_tables.rarityPrimaryColors.size());
  const std::int32_t rarities = a_tables.forge.RarityCount();
  if (rarities > colours) {
    Refuse(ConfigFiles::FORGE, "rarityUnlockStages",
           fmt::format("{} rarities but only {} rarity colours in {}", rarities, colours, ConfigFiles::RARITY_COLORS));
  }
  if (Config_Partners::kRarities > colours) {
    Refuse(ConfigFiles::RARITY_COLORS, "rarityPrimaryColors",
           fmt::format("partners have {} rarities; found {} colours", Config_Partners::kRarities, colours));
  }
  for (const EquipmentData::EType kind : EquipmentData::kForgedKinds) {
    // Names may give null; that counts as zero names and is refused below, because the minimum is
    // at least 1 even with no rarities.
    const std::vector<std::string>* names = a_tables.equipmentSprites.Names(kind);
    const std::size_t count = names ? names->size() : 0;
    // Each rarity step needs at least one level: (names − 1) / rarities ≥ 1.
    if (count < static_cast<std::size_t>(rarities) + 1) {
      // With 5 rarities the minimum is 6 names: (6 − 1) / 5 is 1. With 3 names, (3 − 1) / 5 is 0
      // in whole numbers, and a rarity step would hold no level.
      Refuse(ConfigFiles::EQUIPMENT_SPRITES, "data",
             fmt::format("{} has {} sprite names, fewer than the {} rarities need ({})", EquipmentData::NameOf(kind), count,
                         rarities, rarities + 1));
    }
  }
  // The minimum for guns is a fixed number and does not depend on the forge's rarities.
  const std::vector<std::string>* guns = a_tables.equipmentSprites.Names(EquipmentData::EType::MERGE_OBJECT);
  // Gun levels past the list repeat its last ten names.
  if (!guns || guns->size() < 10) {
    Refuse(ConfigFiles::EQUIPMENT_SPRITES, "data", "MERGE_OBJECT needs at least ten sprite names, one per gun type");
  }
  for (std::size_t index = 0; index < a_tables.forge.itemsQueue.size(); ++index) {
    const Ferrule::Item& piece = a_tables.forge.itemsQueue[index];
    const std::vector<std::string>* names = a_tables.equipmentSprites.Names(EquipmentData::TypeOf(piece));
    // max serves as a zero-based sprite index here, so with 6 names 5 is the highest one accepted.
    // A negative max turns into a huge unsigned value in the cast and is refused by the same
    // comparison.
    if (!names || static_cast<std::size_t>(piece.max) >= names->size()) {
      Refuse(ConfigFiles::FORGE, FieldPath(IndexPath("itemsQueue", index), "max"),
             fmt::format("the sprite index {} is outside the {} names of {}", piece.max, names ? names->size() : 0, piece.id));
    }
  }
  for (const auto& skin : *a_tables.units.data) {
    // Rarities count from 0: with 5 colours, rarity 4 is the last one that has a colour.
    if (skin->rarity >= colours) {
      Refuse(ConfigFiles::UNITS, "data", fmt::format("the skin \"{}\" has rarity {} without a rarity colour", skin->id, skin->rarity));
    }
  }
}

// Without this entry guns would have no base damage to start from. The key is built from the same
// type constant and kind name as the lookup table uses, joined by an underscore.
void CheckGunDamage(const OrvaneConfigTables& a_tables) {
  const std::string key = std::string(Type::EQUIPMENT) + "_" + EquipmentData::NameOf(EquipmentData::EType::MERGE_OBJECT);
  const ItemAttributesLevelsData* entry = a_tables.itemsAttributes.Find(key);
  if (!entry || !entry->attributeLevels || entry->attributeLevels->empty()) {
    Refuse(ConfigFiles::ITEMS_ATTRIBUTES, "data", fmt::format("the entry \"{}\" with the guns' base damage is missing", key));
  }
}

void CheckPaidOffers(const OrvaneConfigTables& a_tables) {
  for (std::string_view product : Constants::InApps::ALL) {
    // The partner offer grants the partner the player chose, not configured items.
    if (product == Constants::InApps::PARTNER) continue;
    // Either source is enough: a reward list in the general table or an entry in the shop. A
    // product is refused only when both lookups find nothing.
    if (a_tables.general.GetInAppPurchasesRewards(product) || a_tables.shop.Get(product, false)) continue;
    Refuse(ConfigFiles::GENERAL, "m_inAppPurchasesRewards",
           fmt::format("the product \"{}\" grants nothing: it has no reward list here and no entry in {}", product, ConfigFiles::SHOP));
  }
}

// Runs once all tables are read, since the checks look across files. Each check only reads the
// tables and the first refusal ends the run, so the order decides just which of several problems
// is reported.
void CheckConsistency(const OrvaneConfigTables& a_tables) {
  CheckStages(a_tables);
  CheckInitialItems(a_tables);
  CheckMissions(a_tables);
  CheckRarities(a_tables);
  CheckGunDamage(a_tables);
  CheckPaidOffers(a_tables);
}

}  // namespace

// Fills a separate set of tables and moves it into o_tables after the last check, so a refused
// load leaves the caller's tables untouched. o_error is written only on refusal; a successful load
// does not clear it.
bool LoadConfigTables(const std::filesystem::path& a_folder, OrvaneConfigTables& o_tables, std::string& o_error) {
  auto tables = std::make_unique<OrvaneConfigTables>();
  try {
    // ReadTable has to return something, but this reader writes into *tables itself; the 0 is a
    // dummy result that is dropped.
    ReadTable<int>(a_folder, ConfigFiles::RARITY_COLORS, [&](const ConfigNode& a_root) {
      ReadRarityColors(a_root, *tables);
      return 0;
    });
    // Each reader is handed the root of its own file only, so these reads do not need a particular
    // order among themselves. With several bad files, the first one read is reported.
    tables->general = ReadTable<Config_General>(a_folder, ConfigFiles::GENERAL, Config_General::Read);
    tables->itemsAttributes = ReadTable<Config_ItemsAttributes>(a_folder, ConfigFiles::ITEMS_ATTRIBUTES, Config_ItemsAttributes::Read);
    tables->stages = ReadTable<Config_Stages>(a_folder, ConfigFiles::STAGES, Config_Stages::Read);
    tables->stageVisuals = ReadTable<Config_StageVisuals>(a_folder, ConfigFiles::STAGE_VISUALS, Config_StageVisuals::Read);
    tables->equipment = ReadTable<Config_Equipment>(a_folder, ConfigFiles::EQUIPMENT, Config_Equipment::Read);
    tables->equipmentSprites =
        ReadTable<Config_EquipmentSprites>(a_folder, ConfigFiles::EQUIPMENT_SPRITES, Config_EquipmentSprites::Read);
    tables->upgrades = ReadTable<Config_Upgrades>(a_folder, ConfigFiles::UPGRADES, Config_Upgrades::Read);
    tables->missions = ReadTable<OrvaneConfig_Missions>(a_folder, ConfigFiles::MISSIONS, OrvaneConfig_Missions::Read);
    tables->effects = ReadTable<EffectsConfig>(a_folder, ConfigFiles::EFFECTS, EffectsConfig::Read);
    tables->shop = ReadTable<Config_Shop>(a_folder, ConfigFiles::SHOP, Config_Shop::Read);
    tables->adCaps = ReadTable<Configs_ADCaps>(a_folder, ConfigFiles::AD_CAPS, Configs_ADCaps::Read);
    tables->forge = ReadTable<Config_Forge>(a_folder, ConfigFiles::FORGE, Config_Forge::Read);
    tables->partners = ReadTable<Config_Partners>(a_folder, ConfigFiles::PARTNERS, Config_Partners::Read);
    tables->units = ReadTable<Config_Units>(a_folder, ConfigFiles::UNITS, Config_Units::Read);
    tables->superMerge = ReadTable<Config_SuperMerge>(a_folder, ConfigFiles::SUPER_MERGE, Config_SuperMerge::Read);
    tables->guns = ReadTable<Config_Guns>(a_folder, ConfigFiles::GUNS, Config_Guns::Read);
    CheckConsistency(*tables);
  } catch (const TableRefusal& a_refusal) {
    // Joins folder, file and problem into one line, and the tests compare this text in full.
    // Exceptions other than TableRefusal are not caught and reach the caller.
    o_error = fmt::format("Configuration table \"{}\" is refused: {}", (a_folder / a_refusal.file).string(), a_refusal.problem);
    return false;
  }
  o_tables = std::move(*tables);
  return true;
}

}  // namespace game
