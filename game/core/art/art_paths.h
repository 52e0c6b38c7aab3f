#pragma once
// ArtPaths: where the game's own art lies, beyond the folders and atlases of
// Constants::Path: the skeletons of visual templates, of the pet and of the two effects, the
// sheet a skinned skeleton draws from, the pictures of projectiles and pooled effects, and
// the table of background layers. The art itself is written by scripts/make_art.py.
//
// Rules callers rely on:
// - The skeleton of the visual template "<folder>/<Name>.prefab" (the squad unit, every enemy
//   and boss of the stage visuals) is "Assets/_OrvaneVisual/Skeletons/Units/<Name>.json".
// - A unit skin swaps the texture of the squad unit's skeleton: SetTextureOverride(
//   SkeletonSheet(data), UnitSkinSheet(skin id)) makes every part draw from that skin's
//   folder, and UnitSkinSheet(skin id) itself is the skin's picture (its icon is the
//   lower-left 287 x 213 of it).
// - Held guns point right with the grip at the picture's centre; aim them with an adjust
//   angle of 0.
// - Projectiles and pooled effects are pictures named by their pool tag (EffectSprite).
// - Enemies face left, toward the squad, which faces right.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonData;
}

namespace game::ArtPaths {

inline constexpr char SKELETON_UNITS_FOLDER[] = "Assets/_OrvaneVisual/Skeletons/Units/";
inline constexpr char UNIT_SKELETON[] = "Assets/_OrvaneVisual/Skeletons/Units/UnitVisual_Skins.json";
// Skins "1" to "9"; animations "idle" and "move".
inline constexpr char PET_SKELETON[] = "Assets/_OrvaneVisual/Skeletons/Units/Pet.json";
// Animations "idle" and "hit"; "hit" raises FORGE_HIT_EVENT where the hammer lands.
inline constexpr char FORGE_HAMMER_SKELETON[] = "Assets/_OrvaneVisual/Skeletons/Effects/ForgeHammer.json";
inline constexpr char FORGE_HIT_EVENT[] = "strike";
// One animation, MERGE_ANIMATION, drawn in white so that the rarity colour tints it.
inline constexpr char MERGE_EFFECT_SKELETON[] = "Assets/_OrvaneVisual/Skeletons/Effects/UIVFX_Merge.json";
inline constexpr char MERGE_ANIMATION[] = "merge";

inline constexpr char EFFECTS_FOLDER[] = "Assets/_OrvaneVisual/ART/Effects/";
inline constexpr char MUZZLE_FLASH[] = "Assets/_OrvaneVisual/ART/Effects/muzzle_flash.png";
inline constexpr char UNIT_SHADOW[] = "Assets/_OrvaneVisual/ART/Effects/shadow.png";
inline constexpr char HEAL[] = "Assets/_OrvaneVisual/ART/Effects/heal.png";
inline constexpr char WASP[] = "Assets/_OrvaneVisual/ART/Effects/wasp.png";
inline constexpr char CURTAIN[] = "Assets/_OrvaneVisual/ART/Effects/curtain.png";
// Frames, buttons, cells (cell_rarity_<n>), cost backgrounds (cost_<state>), bars, marks,
// menu icons: see the folders under it.
inline constexpr char UI_KIT_FOLDER[] = "Assets/_OrvaneVisual/ART/Ironvale/ui_kit/";
// The icon of each forged kind, EQUIPMENT_TYPES_FOLDER + kind name + ".png".
inline constexpr char EQUIPMENT_TYPES_FOLDER[] = "Assets/_OrvaneVisual/ART/2D/EQUIPMENT/TYPES/";
inline constexpr char BACKGROUND_LAYERS[] = "Assets/_OrvaneVisual/ART/Environment/backgrounds.json";

// The skeleton file of a visual template address; "" when the address names no file name.
std::string SkeletonOfVisualTemplate(std::string_view a_templateAddress);
// "Assets/.../characters/skins/USKIN_" + id + ".png".
std::string UnitSkinSheet(std::string_view a_skinId);
// The picture of a projectile or pooled effect ("P_BULLET", "VFX_Hit").
std::string EffectSprite(std::string_view a_poolTag);
// The sheet the default skin draws from: the address, without "[name]", of the first
// attachment that names a sprite inside a sheet; "" when every attachment is a whole picture.
std::string SkeletonSheet(const engine::SkeletonData& a_data);

// One layer of an environment's background: its picture (repeating from left to right), its
// size in world units, where its bottom edge sits above the line the units walk on, how many
// picture widths it scrolls per stage moved, and its drawing order (0 first).
struct BackgroundLayer {
  std::string layer;
  std::string sprite;
  float width = 0.0f;
  float height = 0.0f;
  float bottom = 0.0f;
  float scrollSpeed = 0.0f;
  int order = 0;
};

// Reads BACKGROUND_LAYERS into environment name -> layers in drawing order. False, with
// o_layers untouched and the reason in o_error, when the file is missing or malformed.
bool ReadBackgroundLayers(std::map<std::string, std::vector<BackgroundLayer>>& o_layers, std::string& o_error);

}  // namespace game::ArtPaths
