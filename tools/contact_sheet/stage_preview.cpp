/*
 * Draws a mock battle screen for each environment that has background layers and saves the screens
 * side by side in one PNG. The layer table is read once into a map; then each environment gets a
 * clipped tile and a Preview that adds the tile's origin to what it draws. Order matters inside a
 * tile: the stage with its units comes first, then a panel that covers their lower part, then the
 * board and menu on that panel. Failed loads are gathered in one set, logged at the end and
 * counted.
 */
#include "stage_preview.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/skeleton/animation_state.h"
#include "platform/engine/skeleton/skeleton_data.h"
#include "sheet_drawing.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Painter;
using Json = nlohmann::json;

// The preview is the 1080 x 1920 canvas at half size: 50 pixels a world unit.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// At this scale the canvas is 540 / 50 = 10.8 world units wide, with x = 0 at its left edge.
constexpr float kUnit = 50.0f;
constexpr float kLine = 330.0f;  // pixels from the top to the line the units walk on
constexpr int kColumns = 5;

constexpr char kArt[] = "Assets/_OrvaneVisual/ART/";
constexpr char kKit[] = "Assets/_OrvaneVisual/ART/Ironvale/ui_kit/";
constexpr char kIcons[] = "Assets/_OrvaneVisual/ART/2D/TextIcons/TEXT_ICONS_ATLAS.spriteatlasv2[";
constexpr char kBoardGuns[] = "Assets/_OrvaneVisual/ART/Ironvale/weapon_guns/512x512/";
constexpr char kHeldGuns[] = "Assets/_OrvaneVisual/ART/Ironvale/weapon_guns/for_characters/";
constexpr char kSkeletons[] = "Assets/_OrvaneVisual/Skeletons/Units/";

constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBoard{0.14f, 0.16f, 0.24f, 1.0f};

struct Layer {
  std::string sprite;
  float width = 0.0f;
  float height = 0.0f;
  // Height of the lower edge above the walking line, in world units like the sizes; negative when
  // it lies below.
  float bottom = 0.0f;
};

bool ReadLayers(std::map<std::string, std::vector<Layer>>& o_layers) {
  const auto file = engine::AssetPaths::FindFile(std::string(kArt) + "Environment/backgrounds.json");
  if (!file) return false;
  std::ifstream stream(*file);
  // With exceptions off, bad syntax yields a discarded value, which the object test below rejects.
  const Json root = Json::parse(stream, nullptr, false);
  if (!root.is_object()) return false;
  for (const auto& [environment, list] : root.items()) {
    if (!list.is_array()) return false;
    std::vector<std::pair<int, Layer>> ordered;
    for (const Json& item : list) {
      if (!item.is_object()) return false;
      ordered.push_back({item.value("order", 0), {item.value("sprite", ""), item.value("width", 0.0f), item.value("height", 0.0f),
                                                  item.value("bottom", 0.0f)}});
    }
    // Lower orders come first and so are painted behind; the stable sort keeps the file's order
    // among equal ones.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a_a, const auto& a_b) { return a_a.first < a_b.first; });
    // An empty list adds no entry to the map, so that environment is later treated as having no
    // background.
    for (auto& [order, layer] : ordered) o_layers[environment].push_back(std::move(layer));
  }
  return true;
}

// Places drawings inside one tile. Picture and Text take pixels from the tile's corner, while
// WorldPicture and Skeleton take world units, x from the left edge and y up from the walking line.
// The painter and the failure set are held by reference and have to outlive the object; the set is
// shared by the tiles, so an address missing from several of them counts once.
class Preview {
 public:
  Preview(Painter& a_painter, float a_x, float a_y, std::set<std::string>& o_failed)
      : m_painter(a_painter), m_x(a_x), m_y(a_y), m_failed(o_failed) {}

  engine::SpritePtr Load(const std::string& a_address) {
    engine::SpritePtr sprite = engine::SpriteCache::Shared().Load(a_address);
    if (!sprite) m_failed.insert(a_address);
    return sprite;
  }

  void Picture(const std::string& a_address, float a_x, float a_y, float a_w, float a_h) {
    DrawSprite(m_painter, Load(a_address), m_x + a_x, m_y + a_y, a_w, a_h);
  }

  // A picture at its own world size, centred on a world point.
  void WorldPicture(const std::string& a_address, float a_wx, float a_wy) {
    const engine::SpritePtr sprite = Load(a_address);
    if (!sprite) return;
    const engine::Vec2 size = sprite->WorldSize();
    // The world point is the centre, so half the size is taken off to reach the top-left corner: a
    // 1 x 1 picture at (5.4, 0.5) starts at 4.9 * 50 = 245 across and 330 - 1.0 * 50 = 280 down.
    DrawSprite(m_painter, sprite, m_x + (a_wx - size.x * 0.5f) * kUnit, m_y + kLine - (a_wy + size.y * 0.5f) * kUnit,
               size.x * kUnit, size.y * kUnit);
  }

  void Text(const std::string& a_text, float a_x, float a_y, int a_size) {
    Label(m_painter, a_text, m_x + a_x, m_y + a_y, 400.0f, a_size, kText, engine::FontWeight::Bold);
  }

  void Background(const std::vector<Layer>& a_layers) {
    for (const Layer& layer : a_layers) {
      const float w = layer.width * kUnit;
      const float h = layer.height * kUnit;
      const float top = kLine - (layer.bottom + layer.height) * kUnit;
      for (float x = 0; x < kWidth; x += w) Picture(layer.sprite, x, top, w, h);
    }
  }

  // A skeleton at a world point posed by one animation at a time; a_skin swaps the sheet.
  void Skeleton(const std::string& a_address, float a_wx, float a_wy, const std::string& a_animation, float a_time,
                const PoseOptions& a_pose) {
    const auto data = engine::SkeletonData::Load(a_address);
    if (!data) {
      m_failed.insert(a_address);
      return;
    }
    engine::Skeleton skeleton(data);
    engine::AnimationState state(data);
    skeleton.SetToSetupPose();
    // An animation the skeleton lacks is not a failure: the setup pose is drawn instead.
    if (data->FindAnimation(a_animation)) {
      state.SetAnimation(0, a_animation, true);
      state.Update(a_time);
      state.Apply(skeleton);
    }
    skeleton.UpdateWorldTransform();
    // The skeleton's origin lands on the world point: (0.9, 0.55) becomes 45 pixels across and 330
    // - 27.5 = 302.5 down.
    const engine::Affine2 toOutput{kUnit, 0.0f, 0.0f, -kUnit, m_x + a_wx * kUnit, m_y + kLine - a_wy * kUnit};
    Paint(m_painter, Pose(skeleton, a_pose, m_failed), toOutput);
  }

 private:
  Painter& m_painter;
  float m_x;
  float m_y;
  std::set<std::string>& m_failed;
};

// The sheet the squad unit draws from: the first attachment naming a sprite in a sheet.
std::string SheetOf(const engine::SkeletonData& a_data) {
  for (const engine::SkinData& skin : a_data.skins) {
    if (skin.name != "default") continue;
    for (const auto& [key, attachment] : skin.attachments) {
      std::string sheet;
      std::string name;
      if (engine::AssetPaths::SplitAtlasAddress(attachment.sprite, sheet, name)) return sheet;
    }
  }
  return {};
}

void DrawStage(Preview& a_preview, const std::string& a_environment, const std::vector<Layer>& a_layers) {
  a_preview.Background(a_layers);

  // The squad: six skins, six gun types, each in the pose of its gun.
  struct Member {
    const char* gun;
    const char* prefix;
    float x, y;
  };
  // The back row (y 0.55) comes first so that the front row paints over it. The prefix plus _idle
  // names the animation, such as rifle_idle.
  const Member squad[] = {{"SNIPER_5", "rifle", 0.9f, 0.55f}, {"BAZOOKA_4", "heavy", 2.1f, 0.55f},
                          {"MACHINE_6", "rifle", 3.3f, 0.55f}, {"GUN_2", "pistol", 1.5f, 0.0f},
                          {"SHOTGUN_1", "rifle", 2.7f, 0.0f},   {"RIFFLE_3", "rifle", 3.9f, 0.0f}};
  const std::string unit = std::string(kSkeletons) + "UnitVisual_Skins.json";
  const auto unitData = engine::SkeletonData::Load(unit);
  std::vector<std::string> skins;
  if (unitData) {
    for (const engine::SkinData& skin : unitData->skins) {
      if (skin.name != "default") skins.push_back(skin.name);
    }
  }
  const std::string sheet = unitData ? SheetOf(*unitData) : std::string();
  a_preview.Skeleton(std::string(kSkeletons) + "Pet.json", 0.5f, 1.0f, "idle", 0.3f, {});
  for (std::size_t i = 0; i < std::size(squad); ++i) {
    PoseOptions pose;
    if (!skins.empty() && !sheet.empty()) {
      pose.sheet = sheet;
      // The replacement lies in the sheet's own folder and is named by skin. Index i * 2 + 1 with
      // wrap-around spreads the choice: 12 skins give 1, 3, 5, 7, 9, 11, while 6 skins give 1, 3,
      // 5 twice.
      pose.replacement = sheet.substr(0, sheet.rfind('/') + 1) + "USKIN_" + skins[(i * 2 + 1) % skins.size()] + ".png";
    }
    pose.holdBone = "gun";
    pose.holdPicture = std::string(kHeldGuns) + squad[i].gun + ".png";
    a_preview.Skeleton(unit, squad[i].x, squad[i].y, std::string(squad[i].prefix) + "_idle", 0.2f * static_cast<float>(i), pose);
  }
  a_preview.WorldPicture(std::string(kArt) + "Effects/P_BULLET.png", 5.4f, 0.5f);
  a_preview.WorldPicture(std::string(kArt) + "Effects/P_ROCKET.png", 4.9f, 0.95f);

  // The enemies of the place, farther back first, and its boss.
  a_preview.Skeleton(std::string(kSkeletons) + "Enemy_" + a_environment + "_3.json", 7.2f, 0.5f, "empty_idle", 0.1f, {});
  a_preview.Skeleton(std::string(kSkeletons) + "Boss_" + a_environment + ".json", 9.3f, 0.35f, "empty_idle", 0.4f, {});
  a_preview.Skeleton(std::string(kSkeletons) + "Enemy_" + a_environment + "_2.json", 7.9f, 0.05f, "empty_idle", 0.3f, {});
  a_preview.Skeleton(std::string(kSkeletons) + "Enemy_" + a_environment + "_1.json", 6.4f, -0.1f, "empty_idle", 0.2f, {});
  a_preview.WorldPicture(std::string(kArt) + "Effects/VFX_Hit.png", 6.2f, 0.3f);

  // Counters over the battle.
  a_preview.Picture(std::string(kKit) + "frames/toast.png", 10, 10, 170, 34);
  a_preview.Picture(std::string(kIcons) + "BIGNUM_SOFT]", 14, 11, 30, 30);
  a_preview.Text("12.5K", 50, 18, 16);
  a_preview.Picture(std::string(kKit) + "frames/toast.png", 190, 10, 150, 34);
  a_preview.Picture(std::string(kIcons) + "BIGNUM_HARD]", 194, 11, 30, 30);
  a_preview.Text("350", 230, 18, 16);
  a_preview.Picture(std::string(kKit) + "frames/toast.png", 350, 10, 180, 34);
  a_preview.Picture(std::string(kIcons) + "STAGE_COMMON]", 354, 11, 30, 30);
  a_preview.Text(a_environment.substr(0, 11), 390, 18, 14);
}

void DrawBoard(Preview& a_preview) {
  // The panel starts at 438, so this leaves 14 pixels above the first cells; squad, board and
  // button are placed from here, the menu from the bottom of the canvas.
  constexpr float top = 452.0f;
  // The squad cells hold the guns the units carry; the board holds the rest.
  const char* squadGuns[] = {"SNIPER_5", "BAZOOKA_4", "MACHINE_6", "GUN_2", "SHOTGUN_1", "RIFFLE_3"};
  for (int i = 0; i < 6; ++i) {
    const float x = 24.0f + static_cast<float>(i) * 84.0f;
    a_preview.Picture(std::string(kKit) + "cells/cell_squad.png", x, top, 76, 76);
    a_preview.Picture(std::string(kBoardGuns) + squadGuns[i] + ".png", x + 6, top + 4, 64, 64);
  }
  const char* boardGuns[] = {"GUN_1", "SAWN_OFF_1", "UZI_1", "", "GRENADE_LAUNCHER_2", "UZI_1", "",
                             "SAWN_OFF_3", "DOUBLE_BARRELED_2", "", "GUN_1", "RIFFLE_4", "", "SHOTGUN_5", "UZI_6"};
  for (int i = 0; i < 15; ++i) {
    // Five to a row: cell 7 is column 2 of row 1, at x = 56 + 176 = 232 and y = 452 + 92 + 82 =
    // 626.
    const float x = 56.0f + static_cast<float>(i % 5) * 88.0f;
    const float y = top + 92.0f + static_cast<float>(i / 5) * 82.0f;
    a_preview.Picture(std::string(kKit) + "cells/cell_empty.png", x, y, 78, 78);
    if (boardGuns[i][0] != '\0') a_preview.Picture(std::string(kBoardGuns) + boardGuns[i] + ".png", x + 7, y + 5, 64, 64);
  }
  // Column 2 of the first row, drawn after the guns so that the highlight lies on top.
  a_preview.Picture(std::string(kKit) + "cells/cell_highlight.png", 56.0f + 2 * 88.0f, top + 92.0f, 78, 78);
  a_preview.Picture(std::string(kKit) + "buttons/button_green.png", 170, top + 340, 200, 70);
  a_preview.Picture(std::string(kIcons) + "BIGNUM_SOFT]", 196, top + 354, 32, 32);
  a_preview.Text("BUY 120", 234, top + 360, 20);
  const char* menu[] = {"merge", "forge", "upgrades", "partners", "pet", "shop"};
  for (int i = 0; i < 6; ++i) {
    a_preview.Picture(std::string(kKit) + "menu/" + menu[i] + ".png", 20.0f + static_cast<float>(i) * 86.0f, kHeight - 84.0f, 76, 76);
  }
  // Sits on the upper right corner of the fifth menu picture, index 4, starting 4 pixels above it.
  a_preview.Picture(std::string(kKit) + "marks/badge.png", 20.0f + 4 * 86.0f + 56.0f, kHeight - 88.0f, 22, 22);
}

}  // namespace

bool WriteStagePreviews(const std::vector<std::string>& a_environments, const fs::path& a_output, int& o_failed) {
  std::map<std::string, std::vector<Layer>> layers;
  if (!ReadLayers(layers)) {
    engine::Log::Error("Cannot read the background layer table.");
    return false;
  }
  std::vector<std::string> environments = a_environments;
  if (environments.empty()) {
    for (const auto& [name, list] : layers) environments.push_back(name);
  }
  // Seven environments give 5 columns and (7 + 4) / 5 = 2 rows; the minimum of one column keeps
  // that division valid. The 8 pixels added to a tile below leave a border of 4 around it.
  const int columns = std::min(kColumns, static_cast<int>(std::max<std::size_t>(1, environments.size())));
  const int rows = (static_cast<int>(environments.size()) + columns - 1) / columns;
  engine::OffscreenTarget target(columns * (kWidth + 8), std::max(1, rows) * (kHeight + 8));
  if (!target.IsValid()) return false;
  Painter& painter = target.GetPainter();
  painter.Clear({0.1f, 0.1f, 0.12f, 1.0f});
  std::set<std::string> failed;
  for (std::size_t i = 0; i < environments.size(); ++i) {
    const float x = static_cast<float>(static_cast<int>(i) % columns * (kWidth + 8) + 4);
    const float y = static_cast<float>(static_cast<int>(i) / columns * (kHeight + 8) + 4);
    const auto it = layers.find(environments[i]);
    if (it == layers.end()) {
      // The tile stays in the clear colour, and the loss is counted together with the missing
      // pictures.
      failed.insert("background of " + environments[i]);
      continue;
    }
    // Repeated backgrounds and skeletons near the edge can reach past the tile; the clip keeps
    // them off its neighbours.
    painter.SetClip(engine::Rect{x, y, static_cast<float>(kWidth), static_cast<float>(kHeight)});
    Fill(painter, x, y + 400.0f, kWidth, kHeight - 400.0f, kBoard);
    Preview preview(painter, x, y, failed);
    DrawStage(preview, environments[i], it->second);
    // Painted after the stage, so it hides whatever hangs below 438, while between 400 and 438 the
    // stage remains visible over the first fill.
    Fill(painter, x, y + 438.0f, kWidth, kHeight - 438.0f, kBoard);
    DrawBoard(preview);
    painter.SetClip(std::nullopt);
  }
  for (const std::string& address : failed) engine::Log::Error(fmt::format("Preview: cannot draw {}.", address));
  o_failed = static_cast<int>(failed.size());
  return Save(target, a_output);
}

}  // namespace tools
