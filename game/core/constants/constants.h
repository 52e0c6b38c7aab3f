#pragma once
// Constants: the game's vocabulary. Item types and ids, stored-value keys, asset addresses,
// text ids, ad placements, analytics names, coefficients and small enumerations.
//
// Rules callers rely on:
// - Every item type and item id equals its own name, and every stored-value key too (but the
//   prefix IN_APP_END_TIME_PREFIX, which ends with "_").
// - Text ids are "SID_" + their name unless their comment or value says otherwise.
// - Texts are plain constant character arrays: they convert to std::string and
//   std::string_view, and nothing has to run before they can be read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game::Constants {

namespace Item {
namespace Type {
inline constexpr char BIGNUM[] = "BIGNUM";
inline constexpr char CURRENCY[] = "CURRENCY";
inline constexpr char STAGE[] = "STAGE";
inline constexpr char STAGE_MAX[] = "STAGE_MAX";
inline constexpr char PLAYER[] = "PLAYER";
inline constexpr char ATTRIBUTE[] = "ATTRIBUTE";
inline constexpr char PLAYER_ATTRIBUTE[] = "PLAYER_ATTRIBUTE";
inline constexpr char CELL_UPGRADE_MERGE_OBJECT[] = "CELL_UPGRADE_MERGE_OBJECT";
inline constexpr char EQUIPMENT[] = "EQUIPMENT";
inline constexpr char EQUIPMENT_COUNTER[] = "EQUIPMENT_COUNTER";
inline constexpr char UPGRADE[] = "UPGRADE";
inline constexpr char BOOST[] = "BOOST";
inline constexpr char ARTIFACT[] = "ARTIFACT";
inline constexpr char INAPP[] = "INAPP";
inline constexpr char FORGE[] = "FORGE";
inline constexpr char PARTNER[] = "PARTNER";
inline constexpr char PARTNER_MF[] = "PARTNER_MF";
inline constexpr char PARTNER_UP_MF[] = "PARTNER_UP_MF";
inline constexpr char AUTO_BUY[] = "AUTO_BUY";
inline constexpr char AUTO_MERGE[] = "AUTO_MERGE";
inline constexpr char AUTO_FORGE[] = "AUTO_FORGE";
inline constexpr char AUTO_PET[] = "AUTO_PET";
inline constexpr char AUTO_BUY_PAUSE[] = "AUTO_BUY_PAUSE";
inline constexpr char AUTO_MERGE_PAUSE[] = "AUTO_MERGE_PAUSE";
inline constexpr char AUTO_FORGE_PAUSE[] = "AUTO_FORGE_PAUSE";
inline constexpr char AUTO_PET_PAUSE[] = "AUTO_PET_PAUSE";
inline constexpr char MISSION_COMPLETE[] = "MISSION_COMPLETE";
inline constexpr char HINT[] = "HINT";
inline constexpr char EQUIPMENT_MAX_LEVEL[] = "EQUIPMENT_MAX_LEVEL";
inline constexpr char WEEKLY_REWARD[] = "WEEKLY_REWARD";
inline constexpr char AD_WATCH[] = "AD_WATCH";
inline constexpr char QTE[] = "QTE";
inline constexpr char UNIT[] = "UNIT";
inline constexpr char PET[] = "PET";
inline constexpr char PET_SKILL[] = "PET_SKILL";
inline constexpr char PET_SKILL_COOLDOWN[] = "PET_SKILL_COOLDOWN";
inline constexpr char PET_SKILL_DURATION[] = "PET_SKILL_DURATION";
}  // namespace Type

namespace Id {
inline constexpr char SOFT[] = "SOFT";
inline constexpr char PARTS[] = "PARTS";
inline constexpr char PET_UP[] = "PET_UP";
inline constexpr char HARD[] = "HARD";
inline constexpr char UPGRADE[] = "UPGRADE";
inline constexpr char FOOD[] = "FOOD";
inline constexpr char MAP[] = "MAP";
inline constexpr char SPHERE[] = "SPHERE";
inline constexpr char AD_WATCH[] = "AD_WATCH";
inline constexpr char FORGE[] = "FORGE";
inline constexpr char REAL[] = "REAL";
inline constexpr char FREE[] = "FREE";
inline constexpr char ADS_FREE[] = "ADS_FREE";
inline constexpr char LEVEL[] = "LEVEL";
inline constexpr char COMMON[] = "COMMON";
inline constexpr char RAID_SOFT[] = "RAID_SOFT";
inline constexpr char RAID_XP[] = "RAID_XP";
inline constexpr char RAID_PARTS[] = "RAID_PARTS";
inline constexpr char RAID_UPGRADE[] = "RAID_UPGRADE";
inline constexpr char RAID_PARTNER[] = "RAID_PARTNER";
inline constexpr char COUNT[] = "COUNT";
inline constexpr char XP[] = "XP";
inline constexpr char ANY[] = "ANY";
inline constexpr char MERGE_OBJECT[] = "MERGE_OBJECT";
inline constexpr char DAMAGE[] = "DAMAGE";
inline constexpr char SPEED[] = "SPEED";
inline constexpr char SPECIAL_SPEED[] = "SPECIAL_SPEED";
inline constexpr char SPECIAL_ATTACK_SPEED[] = "SPECIAL_ATTACK_SPEED";
inline constexpr char ATTACK_SPEED[] = "ATTACK_SPEED";
inline constexpr char EQUIPMENT[] = "EQUIPMENT";
inline constexpr char EQUIPMENT_LEVEL[] = "EQUIPMENT_LEVEL";
inline constexpr char MERGE_OBJECT_LEVEL[] = "MERGE_OBJECT_LEVEL";
inline constexpr char VIP[] = "VIP";
inline constexpr char RAID[] = "RAID";
inline constexpr char AFK[] = "AFK";
inline constexpr char KEY_XP[] = "KEY_XP";
inline constexpr char KEY_SOFT[] = "KEY_SOFT";
inline constexpr char KEY_HARD[] = "KEY_HARD";
inline constexpr char KEY_PARTS[] = "KEY_PARTS";
inline constexpr char KEY_UPGRADE[] = "KEY_UPGRADE";
inline constexpr char KEY_PARTNER[] = "KEY_PARTNER";
inline constexpr char PARTNER_1[] = "PARTNER_1";
inline constexpr char PARTNER_2[] = "PARTNER_2";
inline constexpr char PARTNER_3[] = "PARTNER_3";
inline constexpr char QTE_WASP[] = "QTE_WASP";
inline constexpr char MAIN[] = "MAIN";
inline constexpr char DURATION[] = "DURATION";
}  // namespace Id
}  // namespace Item

// Keys of the values kept in the key-value preferences; the owner of each writes it.
namespace SaveKey {
inline constexpr char HAPTIC[] = "HAPTIC";
inline constexpr char CELLS[] = "CELLS";
inline constexpr char MAIN_ITEM_STORE[] = "MAIN_ITEM_STORE";
inline constexpr char MAIN_BIGNUM_STORE[] = "MAIN_BIGNUM_STORE";
inline constexpr char RESET_UPGRADES_TIMER[] = "RESET_UPGRADES_TIMER";
inline constexpr char DAILY_RAID_REWARD_LAST_TIME[] = "DAILY_RAID_REWARD_LAST_TIME";
inline constexpr char AD_CAPS_RESET_LAST_TIME[] = "AD_CAPS_RESET_LAST_TIME";
inline constexpr char WEEKLY_REWARD_RESET_TIME[] = "WEEKLY_REWARD_RESET_TIME";
inline constexpr char MISSIONS[] = "MISSIONS";
inline constexpr char BOOSTS[] = "BOOSTS";
inline constexpr char IDLE_DROP_LAST_REWARD_TIME[] = "IDLE_DROP_LAST_REWARD_TIME";
// The prefix of one record per bundle id.
inline constexpr char IN_APP_END_TIME_PREFIX[] = "IN_APP_END_TIME_PREFIX_";
inline constexpr char PURCHASE_FLAG[] = "PURCHASE_FLAG";
inline constexpr char CURRENT_PARTNER_PURCHASE_PROGRESS[] = "CURRENT_PARTNER_PURCHASE_PROGRESS";
inline constexpr char SQUAD_DATA[] = "SQUAD_DATA";
inline constexpr char LEADERBOARD_UPLOADED_ONCE[] = "LEADERBOARD_UPLOADED_ONCE";
inline constexpr char CURRENT_FORGE_OFFER[] = "CURRENT_FORGE_OFFER";
}  // namespace SaveKey

// Asset addresses of templates, folders and atlases.
namespace Path {
inline constexpr char GAME_WIDE_EVENTS_PREFAB[] = "Assets/_Orvane/Prefabs/GameWideEvents.prefab";
inline constexpr char CONFIGS_PREFAB[] = "Assets/_Orvane/Prefabs/Configs.prefab";
inline constexpr char UNIT_PREFABS_FOLDER[] = "Assets/_Orvane/Prefabs/Units/";
inline constexpr char VISUAL_EQUIPMENT_FOLDER[] = "Assets/_OrvaneVisual/ART/2D/EQUIPMENT/";
inline constexpr char VISUAL_MERGE_OBJECTS_FOLDER[] = "Assets/_OrvaneVisual/ART/Ironvale/weapon_guns/512x512/";
inline constexpr char STAGES_FOLDER[] = "Assets/_Orvane/Prefabs/Stage/";
inline constexpr char STAGE_ENV_BGS_FOLDER[] = "Assets/_OrvaneVisual/Prefabs/Environment/";
inline constexpr char VFX_RES_BUNCH_PREFAB[] = "Assets/_Orvane/Prefabs/UI/UIResVFXBunch.prefab";
// One flying icon of the group above.
inline constexpr char VFX_RES_PREFAB[] = "Assets/_Orvane/Prefabs/UI/UIResVFX.prefab";
// The short message toast of the main screen.
inline constexpr char UI_POPUP_MESSAGE_PREFAB[] = "Assets/_Orvane/Prefabs/UI/UIPopupMessage.prefab";
// One sprite per item key (type + "_" + id); a sprite is addressed as this + "[" + key + "]".
inline constexpr char TEXT_ICONS_ATLAS_PATH[] = "Assets/_OrvaneVisual/ART/2D/TextIcons/TEXT_ICONS_ATLAS.spriteatlasv2";
inline constexpr char RAID_ICONS_ATLAS[] = "Assets/_OrvaneVisual/ART/2D/RaidIcons/RAID_ICONS_ATLAS.spriteatlasv2";
inline constexpr char MISSIONS_ICONS_ATLAS[] = "Assets/_OrvaneVisual/ART/2D/MissionsIcons/MISSIONS_ICONS_ATLAS.spriteatlasv2";
inline constexpr char HINTS_FOLDER[] = "Assets/_Orvane/Prefabs/Hints/";
inline constexpr char HINTS_UI_FOLDER[] = "Assets/_Orvane/Prefabs/UI/Hints/";
inline constexpr char PARTNERS_FOLDER[] = "Assets/_OrvaneVisual/ART/2D/Partners/";
inline constexpr char UNIT_VISUAL_PREFABS_FOLDER[] = "Assets/_OrvaneVisual/Prefabs/Units/";
inline constexpr char UNIT_SKINS_FOLDER[] = "Assets/_OrvaneVisual/ART/Ironvale/characters/skins/";
inline constexpr char GUNS_VISUAL_PREFABS_FOLDER[] = "Assets/_OrvaneVisual/Prefabs/Guns/";
inline constexpr char GUNS_VISUAL_PREFABS_ICONS_FOLDER[] = "Assets/_OrvaneVisual/ART/Ironvale/weapon_guns/for_characters/";
inline constexpr char PET_SKILLS_ICONS_FOLDER[] = "Assets/_OrvaneVisual/ART/Ironvale/ui_kit/pet/skills/";
}  // namespace Path

// Localisation ids of the player-visible texts.
namespace SID {
inline constexpr char LOADING[] = "SID_LOADING";
inline constexpr char PREFIX[] = "SID_";
inline constexpr char CELL[] = "SID_CELL";
inline constexpr char UPGRADE_CHANCE[] = "SID_UPGRADE_CHANCE";
inline constexpr char NOT_ENOUGH_RESOURCES[] = "SID_NOT_ENOUGH_RESOURCES";
inline constexpr char UPGRADE_FAILED[] = "SID_UPGRADE_FAILED";
inline constexpr char UNKNOWN_ERROR[] = "SID_UNKNOWN_ERROR";
inline constexpr char SLOT[] = "SID_SLOT";
inline constexpr char LEVEL[] = "SID_LEVEL";
inline constexpr char RAID_DESC_PREFIX[] = "SID_RAID_DESC_PREFIX";
inline constexpr char RAID_DESC_POSTFIX[] = "SID_RAID_DESC_POSTFIX";
inline constexpr char MISSIONS_COMPLETE_MISSIONS_TASK[] = "SID_MISSIONS_COMPLETE_MISSIONS_TASK";
inline constexpr char MISSIONS_NEW_WILL_BE_AVAILABLE[] = "SID_MISSIONS_NEW_WILL_BE_AVAILABLE";
inline constexpr char WILL_BE_AVAILABLE_TOMORROW[] = "SID_WILL_BE_AVAILABLE_TOMORROW";
inline constexpr char GO[] = "SID_GO";
inline constexpr char STAGE[] = "SID_STAGE";
inline constexpr char PLAY_MORE_STAGES_TO_UNLOCK[] = "SID_PLAY_MORE_STAGES_TO_UNLOCK";
inline constexpr char STAGE_RESET_HINT[] = "SID_STAGE_RESET_HINT";
inline constexpr char NO_ADS_AVAILABLE[] = "SID_NO_ADS_AVAILABLE";
inline constexpr char COMPLETE_TUTORIAL_FIRST[] = "SID_COMPLETE_TUTORIAL_FIRST";
inline constexpr char IDLE_DROP_TITLE[] = "SID_IDLE_DROP_TITLE";
inline constexpr char IDLE_DROP_MAX_TIME[] = "SID_IDLE_DROP_MAX_TIME";
inline constexpr char IDLE_STAGE_PROGRESS_TITLE[] = "SID_IDLE_STAGE_PROGRESS_TITLE";
inline constexpr char FREE[] = "SID_FREE";
inline constexpr char WATCH[] = "SID_WATCH";
inline constexpr char CLAIM_ALL_PREVIOUS_REWARDS[] = "SID_CLAIM_ALL_PREVIOUS_REWARDS";
inline constexpr char REWARD_ALREADY_CLAIMED[] = "SID_REWARD_ALREADY_CLAIMED";
inline constexpr char REMAINED_DAYS[] = "SID_REMAINED_DAYS";
inline constexpr char GET_ALL_AD_REWARDS_FOR_FREE[] = "SID_GET_ALL_AD_REWARDS_FOR_FREE";
inline constexpr char FORGE_LEVEL[] = "SID_FORGE_LEVEL";
inline constexpr char RARITY_PREFIX[] = "SID_RARITY_";
inline constexpr char BUY[] = "SID_BUY";
inline constexpr char ON[] = "SID_ON";
inline constexpr char OFF[] = "SID_OFF";
inline constexpr char REMAINED[] = "SID_REMAINED";
inline constexpr char PACKS[] = "SID_PACKS";
inline constexpr char PARTNER_PREFIX[] = "SID_PARTNER_";
inline constexpr char PARTNER_LV[] = "SID_PARTNER_LV";
inline constexpr char SID_MAX[] = "MAX";
inline constexpr char PARTNER_COMPLETE_PREVIOUS_ONE[] = "SID_PARTNER_COMPLETE_PREVIOUS_ONE";
inline constexpr char PARTNER_UP[] = "SID_PARTNER_UP_BUTTON";
inline constexpr char PARTNER_UP_2[] = "SID_PARTNER_UP_BUTTON_1";
inline constexpr char PARTNER_UP_CHANCE[] = "SID_PARTNER_UP_CHANCE";
inline constexpr char NO_FREE_SLOTS[] = "SID_NO_FREE_SLOTS";
inline constexpr char PERMANENTLY[] = "SID_PERMANENTLY";
inline constexpr char FOREVER[] = "SID_FOREVER";
inline constexpr char INFINITE[] = "SID_INFINITE";
inline constexpr char DOUBLE_BUY_EVENT[] = "SID_DOUBLE_BUY_EVENT";
inline constexpr char DOUBLE_MERGE_EVENT[] = "SID_DOUBLE_MERGE_EVENT";
inline constexpr char IN_SQUAD[] = "SID_IN_SQUAD";
inline constexpr char SET[] = "SID_SET";
inline constexpr char UPGRADE[] = "SID_UPGRADE";
inline constexpr char PET_SKILL_LOCKED[] = "SID_PET_SKILL_LOCKED";
inline constexpr char PET_SKILL_ON_COOLDOWN[] = "SID_PET_SKILL_ON_COOLDOWN";
inline constexpr char STAGE_COMMON[] = "SID_STAGE_COMMON";
inline constexpr char SETTINGS[] = "SID_SETTINGS";
inline constexpr char SETTINGS_SOUND[] = "SID_SETTINGS_SOUND";
inline constexpr char SETTINGS_MUSIC[] = "SID_SETTINGS_MUSIC";
inline constexpr char SETTINGS_VIBRATION[] = "SID_SETTINGS_VIBRATION";
inline constexpr char PRIVACY_POLICY[] = "SID_PRIVACY_POLICY";

// The titles of the bottom menu's panels and buttons.
namespace Menu {
inline constexpr char MERGE_OBJECTS[] = "SID_MENU_MERGE_OBJECTS";
inline constexpr char EQUIPMENT[] = "SID_MENU_EQUIPMENT";
inline constexpr char PET[] = "SID_MENU_PET";
inline constexpr char SKILLS[] = "SID_MENU_SKILLS";
inline constexpr char PARTNERS[] = "SID_MENU_PARTNERS";
inline constexpr char SHOP[] = "SID_MENU_SHOP";
}  // namespace Menu

// The texts of the local reminders.
namespace Notification {
inline constexpr char DAY_1_TITLE[] = "SID_NOTIFICATION_DAY_1_TITLE";
inline constexpr char DAY_2_TITLE[] = "SID_NOTIFICATION_DAY_2_TITLE";
inline constexpr char DAY_3_TITLE[] = "SID_NOTIFICATION_DAY_3_TITLE";
inline constexpr char DAY_7_TITLE[] = "SID_NOTIFICATION_DAY_7_TITLE";
inline constexpr char HOURS_8_TITLE[] = "SID_NOTIFICATION_HOURS_8_TITLE";
inline constexpr char DAY_1_DESC[] = "SID_NOTIFICATION_DAY_1_DESC";
inline constexpr char DAY_2_DESC[] = "SID_NOTIFICATION_DAY_2_DESC";
inline constexpr char DAY_3_DESC[] = "SID_NOTIFICATION_DAY_3_DESC";
inline constexpr char DAY_7_DESC[] = "SID_NOTIFICATION_DAY_7_DESC";
inline constexpr char HOURS_8_DESC[] = "SID_NOTIFICATION_HOURS_8_DESC";
}  // namespace Notification
}  // namespace SID

// The common prefix of the product ids of the paid offers.
inline constexpr char APP_BUNDLE[] = "velmora";

// Product ids of the paid offers.
namespace InApps {
inline constexpr char PARTNER[] = "velmora.partner";
inline constexpr char ADS_FREE_BUNDLE[] = "velmora.bundle_ads";
inline constexpr char VIP_BUNDLE[] = "velmora.bundle_vip";
inline constexpr char AFK_BUNDLE[] = "velmora.bundle_afk";
inline constexpr char RAID_BUNDLE[] = "velmora.bundle_raid";
inline constexpr char SPECIAL_SPEED[] = "velmora.special_speed";
inline constexpr char SPECIAL_ATTACK_SPEED[] = "velmora.special_attack_speed";
inline constexpr char AUTO_BUY[] = "velmora.auto_buy";
inline constexpr char AUTO_MERGE[] = "velmora.auto_merge";
inline constexpr char AUTO_FORGE[] = "velmora.auto_forge";
// The ten ids above, in that order, for the tables that must cover every one.
inline constexpr std::array<std::string_view, 10> ALL = {
    PARTNER, ADS_FREE_BUNDLE, VIP_BUNDLE, AFK_BUNDLE, RAID_BUNDLE,
    SPECIAL_SPEED, SPECIAL_ATTACK_SPEED, AUTO_BUY, AUTO_MERGE, AUTO_FORGE};
}  // namespace InApps

// The environments that stages are drawn in, and the timing of their slide.
namespace StageBackgrounds {
inline constexpr float MOVE_DURATION = 3.0f;  // seconds
inline constexpr float MOVE_DELAY = 0.5f;     // seconds
inline constexpr char FOREST[] = "Forest";
inline constexpr char BEACH[] = "Beach";
inline constexpr char CAVE[] = "Cave";
inline constexpr char DESERT[] = "Desert";
inline constexpr char DESERTRUINS[] = "DesertRuins";
inline constexpr char ELFCITY[] = "ElfCity";
inline constexpr char ICEFIELD[] = "IceField";
inline constexpr char LAVA[] = "Lava";
inline constexpr char MYSTERIOUSFOREST[] = "MysteriousForest";
inline constexpr char PLAINS[] = "Plains";
inline constexpr char REDROCK[] = "RedRock";
inline constexpr char RUINS[] = "Ruins";
inline constexpr char SWAMP[] = "Swamp";
inline constexpr char VINEFOREST[] = "VineForest";
inline constexpr char WINTERFOREST[] = "WinterForest";
// The fifteen names in exactly this order.
inline constexpr std::array<std::string_view, 15> ALL = {
    FOREST, BEACH, CAVE, DESERT, DESERTRUINS, ELFCITY, ICEFIELD, LAVA,
    MYSTERIOUSFOREST, PLAINS, REDROCK, RUINS, SWAMP, VINEFOREST, WINTERFOREST};
}  // namespace StageBackgrounds

// Names of the rewarded-ad placements.
namespace AdPlacement {
inline constexpr char BOOST[] = "r_boost";
inline constexpr char AUTO[] = "r_auto";
inline constexpr char DROP_DOUBLE[] = "r_drop_double";
inline constexpr char BOOST_SPECIAL[] = "r_boost_special";
inline constexpr char SHOP_[] = "r_shop_";  // a prefix
inline constexpr char SHOP_FREE_BUNDLE[] = "r_shop_free_bundle";
inline constexpr char QTE_WASP[] = "r_qte_wasp";
inline constexpr char SUPER_MERGE[] = "r_super_merge";
inline constexpr char UNIT_SKIN[] = "r_unit_skin";
}  // namespace AdPlacement

namespace Analytics {
namespace Events {
inline constexpr char EQUIP_MAX_LEVEL[] = "max_equip_level";
inline constexpr char STAGE_COMPLETE[] = "stage_complete";
inline constexpr char STAGE_RESET[] = "stage_reset";
inline constexpr char SKILL[] = "skill";
inline constexpr char SKILLS_RESET[] = "skills_reset";
inline constexpr char ARTIFACT[] = "artifact";
inline constexpr char PARTNER[] = "partner";
}  // namespace Events

namespace Parameters {
inline constexpr char VALUE[] = "value";
inline constexpr char LEVEL[] = "level";
inline constexpr char STAGE[] = "stage";
}  // namespace Parameters
}  // namespace Analytics

// Income multipliers and the partner star cost.
namespace Coefficients {
inline constexpr float INCOME_MF_PER_ITEM = 0.05f;
inline constexpr float INCOME_PARTNER_MF_PER_ITEM = 0.02f;
inline constexpr float INCOME_MF_PER_BOOST = 2.0f;
inline constexpr float INCOME_MF_PER_INAPP_BOOST = 4.0f;
inline constexpr float INCOME_MF_PER_VIP = 3.0f;
inline constexpr float PARTNER_UPGRADE_STAR_COST = 4.0f;
}  // namespace Coefficients

namespace Defaults {
inline constexpr bool HAPTIC_ENABLED = true;
inline constexpr std::int32_t FORGE_OFFER_GEN_ITEMS_COUNT = 3;
inline constexpr float MIN_CHANCE_VALUE = 0.05f;
}  // namespace Defaults

namespace Missions {
inline constexpr float NEXT_MISSIONS_REFRESH_IN_SEC = 86400.0f;
inline constexpr std::int32_t ACTIVE_MISSIONS_COUNT = 8;

namespace Id {
inline constexpr char KILL_ENEMY[] = "M_KILL_ENEMY";
inline constexpr char KILL_BOSS[] = "M_KILL_BOSS";
inline constexpr char BUY_EQUIPMENT[] = "M_BUY_EQUIPMENT";
inline constexpr char COMPLETE_STAGES[] = "M_COMPLETE_STAGES";
inline constexpr char LEVEL_UP[] = "M_LEVEL_UP";
inline constexpr char COMPLETE_RAIDS[] = "M_COMPLETE_RAIDS";
inline constexpr char WATCH_AD[] = "M_WATCH_AD";
inline constexpr char MERGE_EQUIPMENT[] = "M_MERGE_EQUIPMENT";
// The eight ids above, in that order, for the tables that must cover every one.
inline constexpr std::array<std::string_view, 8> ALL = {
    KILL_ENEMY, KILL_BOSS, BUY_EQUIPMENT, COMPLETE_STAGES,
    LEVEL_UP, COMPLETE_RAIDS, WATCH_AD, MERGE_EQUIPMENT};
}  // namespace Id
}  // namespace Missions

namespace Pet::Skill {
inline constexpr std::int32_t PET_SKILL_DURATION_IN_SECONDS_0 = 15;
inline constexpr std::int32_t PET_SKILL_DURATION_IN_SECONDS_1 = 30;
inline constexpr float PET_INCOME_MF_COEFF = 2.0f;
inline constexpr std::int32_t PET_SKILL_2_DAMAGE_COEFF = 2;
}  // namespace Pet::Skill

namespace Unit {
inline constexpr char PLAYER_PREFAB_NAME[] = "Unit_Player";
inline constexpr std::int32_t SQUAD_SIZE = 6;
inline constexpr std::int32_t DEFAULT_SORTING_GROUP = 200;
inline constexpr float DEFAULT_MOVE_SPEED = 1.5f;

enum class ETeam : std::int32_t { NONE = 0, PLAYER = 1, ENEMY = 2 };
}  // namespace Unit

namespace Guns {
inline constexpr float MIN_SHOT_COOLDOWN = 0.5f;       // seconds
inline constexpr float MAX_SHOT_COOLDOWN = 100000.0f;  // seconds

// Gun kinds; a merge level's kind is one of GUN .. MACHINE.
enum class EId : std::int32_t {
  NONE = 0,
  GUN = 1,
  SAWN_OFF = 2,
  UZI = 3,
  GRENADE_LAUNCHER = 4,
  SHOTGUN = 5,
  RIFFLE = 6,
  DOUBLE_BARRELED = 7,
  BAZOOKA = 8,
  SNIPER = 9,
  MACHINE = 10,
  AMOUNT = 11,
};

// The kind's name ("SAWN_OFF"), which names its sprites; a value outside the list gives
// its number as text.
std::string NameOf(EId a_id);

// Keys of a gun configuration's payload pairs.
namespace PayloadKeys {
inline constexpr char BONE_NAME[] = "ParentBone";                  // the skeleton bone that carries the gun
inline constexpr char ANIMATION_PREFIX[] = "AnimationNamePrefix";  // prefix of the unit's animation names
}  // namespace PayloadKeys
}  // namespace Guns

namespace Animation {
inline constexpr char EMPTY[] = "empty";
inline constexpr char IDLE[] = "idle";
inline constexpr char MOVE[] = "move";
inline constexpr char ATTACK[] = "attack";
inline constexpr char HIT[] = "hit";
inline constexpr char DEATH[] = "death";
inline constexpr float DEFAULT_ANIMATION_MIX_DURATION = 0.1f;  // seconds

namespace Forge {
inline constexpr char IDLE[] = "idle";
inline constexpr char HIT[] = "hit";
}  // namespace Forge
}  // namespace Animation

// Attribute ids of units and guns.
enum class EAttributes : std::int32_t { NON_VALID = 0, HEALTH = 1, DAMAGE = 2, SPEED = 3, ATTACK_SPEED = 4, ATTACK_RANGE = 5 };

// The attribute's name ("ATTACK_SPEED"), which names its icon and text; a value outside the
// list gives its number as text.
std::string NameOf(EAttributes a_attribute);

// Scene indices.
enum class EScene : std::int32_t { LOADING = 0, MAIN = 1 };

// Sound ids.
namespace Sounds {
inline constexpr char MERGE[] = "Merge";
inline constexpr char CURRENCY_ADD[] = "CurrencyAdd";
inline constexpr char CLICK[] = "Click";
inline constexpr char UPGRADE[] = "Upgrade";
inline constexpr char STEP[] = "Step";
inline constexpr char FORGE_HIT[] = "ForgeHit";
}  // namespace Sounds

// Pool tags of the pooled visuals.
namespace VFX {
inline constexpr char DELTA_SCORE[] = "VFX_DeltaScoreVisual";
inline constexpr char HIT[] = "VFX_Hit";
inline constexpr char DEATH[] = "VFX_Death";
inline constexpr char UPGRADE[] = "VFX_Upgrade";
inline constexpr char UIVFX_MERGE[] = "UIVFX_Merge";
}  // namespace VFX

namespace Effects {
inline constexpr char HEAL_ON_KILL[] = "E_HEAL_ON_KILL";
inline constexpr char HEAL_FULL[] = "E_HEAL_FULL";
inline constexpr char HEAL_STAGE_COMPLETE[] = "E_HEAL_STAGE_COMPLETE";
}  // namespace Effects

// Ids of the big attributes. "DAMGE" is the stored spelling and must stay.
namespace BigNum {
inline constexpr char HP[] = "HP";
inline constexpr char DAMAGE[] = "DAMGE";
}  // namespace BigNum

namespace Prefix {
inline constexpr char RAID[] = "RAID_";
inline constexpr char UPGRADE[] = "UPGRADE_";
}  // namespace Prefix

namespace Equipment {
inline constexpr std::int32_t BASE_LEVEL = 1;
}  // namespace Equipment

namespace Layers {
inline constexpr char NAME_UNITS[] = "Units";
}  // namespace Layers

namespace Projectiles::Id {
inline constexpr char BULLET[] = "P_BULLET";
}  // namespace Projectiles::Id

namespace URL {
// Opened from the settings.
inline constexpr char PRIVACY_POLICY[] = "https://orvane.example/privacy-policy";
}  // namespace URL

}  // namespace game::Constants
