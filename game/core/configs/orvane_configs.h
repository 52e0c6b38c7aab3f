#pragma once
// OrvaneConfigs: the configuration root. One scene object, made once from its template
// (Constants::Path::CONFIGS_PREFAB) and kept for the whole run, that holds every table of
// the game and the rarity colours. The tables are JSON files in the assets folder's
// "configs" folder, read and checked before the root exists.
//
// Rules callers rely on:
// - RegisterConfigTemplates() registers the template; Ferrule::Configs::Load or LoadNow
//   with CONFIGS_PREFAB brings the root into being once.
// - A load whose tables are missing, unreadable or inconsistent makes no root: I() stays
//   null, the load reports a missing root, and LoadError() holds one line naming the file,
//   the field and the problem. The launch checks it, prints it and stops.
// - The tables are read-only once loaded; I() hands out the live root, never a new one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/configs.h"
#include "framework/items/item.h"
#include "game/core/configs/config_equipment.h"
#include "game/core/configs/config_equipment_sprites.h"
#include "game/core/configs/config_forge.h"
#include "game/core/configs/config_general.h"
#include "game/core/configs/config_guns.h"
#include "game/core/configs/config_items_attributes.h"
#include "game/core/configs/config_partners.h"
#include "game/core/configs/config_shop.h"
#include "game/core/configs/config_stage_visuals.h"
#include "game/core/configs/config_stages.h"
#include "game/core/configs/config_super_merge.h"
#include "game/core/configs/config_units.h"
#include "game/core/configs/config_upgrades.h"
#include "game/core/configs/configs_ad_caps.h"
#include "game/core/configs/effects_config.h"
#include "game/core/configs/orvane_config_missions.h"
#include "platform/engine/core/math.h"

namespace game {

// Every table of the game, in the order of the root's fields.
struct OrvaneConfigTables {
  std::vector<engine::Color> rarityPrimaryColors;    // index = rarity
  std::vector<engine::Color> raritySecondaryColors;  // index = rarity
  Config_General general;
  Config_ItemsAttributes itemsAttributes;
  Config_Stages stages;
  Config_StageVisuals stageVisuals;
  Config_Equipment equipment;
  Config_EquipmentSprites equipmentSprites;
  Config_Upgrades upgrades;
  OrvaneConfig_Missions missions;
  EffectsConfig effects;
  Config_Shop shop;
  Configs_ADCaps adCaps;
  Config_Forge forge;
  Config_Partners partners;
  Config_Units units;
  Config_SuperMerge superMerge;
  Config_Guns guns;

  // The rarity's index clamped to the primary colours, and the colour of each list there;
  // a colour that a list lacks is all zero.
  std::pair<engine::Color, engine::Color> GetRarityColors(std::int32_t a_rarityIndex) const;
  // The colours of an equipment item's rarity (EquipmentRarity).
  std::pair<engine::Color, engine::Color> GetRarityColors(const Ferrule::Item& a_item) const;
  // The rarity of an equipment item from its level: with r levels per rarity step of its
  // kind, levels 1 .. r are rarity 0, r + 1 .. 2r rarity 1 and so on, never below 0. An id
  // that names no kind logs "NONE is not a valid equipment type" and reads as NONE.
  std::int32_t EquipmentRarity(const Ferrule::Item& a_item) const;
};

// The table files, each under the tables folder.
namespace ConfigFiles {
inline constexpr char RARITY_COLORS[] = "rarityColors.json";
inline constexpr char GENERAL[] = "general.json";
inline constexpr char ITEMS_ATTRIBUTES[] = "itemsAttributes.json";
inline constexpr char STAGES[] = "stages.json";
inline constexpr char STAGE_VISUALS[] = "stageVisuals.json";
inline constexpr char EQUIPMENT[] = "equipment.json";
inline constexpr char EQUIPMENT_SPRITES[] = "equipmentSprites.json";
inline constexpr char UPGRADES[] = "upgrades.json";
inline constexpr char MISSIONS[] = "missions.json";
inline constexpr char EFFECTS[] = "effects.json";
inline constexpr char SHOP[] = "shop.json";
inline constexpr char AD_CAPS[] = "adCaps.json";
inline constexpr char FORGE[] = "forge.json";
inline constexpr char PARTNERS[] = "partners.json";
inline constexpr char UNITS[] = "units.json";
inline constexpr char SUPER_MERGE[] = "superMerge.json";
inline constexpr char GUNS[] = "guns.json";
}  // namespace ConfigFiles

// The folder of the table files: "configs" in the assets folder.
std::filesystem::path ConfigTablesFolder();

// Reads and checks every table file of a_folder. On success o_tables holds the tables;
// on failure o_tables is untouched and o_error is one line:
//   Configuration table "<file>" is refused: <field>: <problem>
bool LoadConfigTables(const std::filesystem::path& a_folder, OrvaneConfigTables& o_tables, std::string& o_error);

class OrvaneConfigs : public Ferrule::Configs, public OrvaneConfigTables {
 public:
  // The live root, or null (before the load, or after a refused one). Never makes one.
  static OrvaneConfigs* I();
  // Why the last load made no root; empty after a successful one and before any.
  static const std::string& LoadError();

 private:
  friend void RegisterConfigTemplates();
  static void SetLoadError(std::string a_error);
};

// Registers the root's template under Constants::Path::CONFIGS_PREFAB. Its builder reads
// the tables from ConfigTablesFolder() and makes the root only when they pass.
void RegisterConfigTemplates();

}  // namespace game
