/*
 * Lays out pictures or posed skeletons in a grid of labelled cells and saves the grid as a PNG.
 * The input is first split into titled groups, Flow turns the group sizes into pixel positions,
 * and the writer then walks those positions in step with its items. Groups and cells therefore
 * have to be produced in the same order, or pictures land under the wrong title. Skeletons are
 * posed in full before the target is created, because their cell count depends on the skins and
 * animations found.
 */
#include "contact_sheet.h"

#include "sheet_drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/skeleton/animation_state.h"
#include "platform/engine/skeleton/skeleton.h"
#include "platform/engine/skeleton/skeleton_data.h"
#include "platform/engine/text/font_library.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Painter;
using engine::Quad;
using engine::Rect;
using engine::Vec2;

constexpr int kLabelHeight = 14;
constexpr int kLabelSize = 10;
constexpr int kTitleHeight = 22;
constexpr int kTitleSize = 14;
constexpr Color kBackground{0.16f, 0.17f, 0.21f, 1.0f};
constexpr Color kCheckDark{0.30f, 0.31f, 0.35f, 1.0f};
constexpr Color kCheckLight{0.38f, 0.39f, 0.43f, 1.0f};
constexpr Color kText{0.92f, 0.93f, 0.96f, 1.0f};
constexpr Color kTitle{1.0f, 0.85f, 0.45f, 1.0f};
constexpr Color kFailure{0.95f, 0.2f, 0.2f, 1.0f};

void Checker(Painter& a_painter, float a_x, float a_y, float a_size) {
  const int squares = 8;
  const float step = a_size / squares;
  for (int row = 0; row < squares; ++row) {
    for (int column = 0; column < squares; ++column) {
      Fill(a_painter, a_x + column * step, a_y + row * step, step, step, (row + column) % 2 ? kCheckDark : kCheckLight);
    }
  }
}

void Cross(Painter& a_painter, float a_x, float a_y, float a_size) {
  // The stroke is 6% of the cell but at least 2 pixels, so it stays visible in small cells; the
  // squares advance by half their size and overlap into two solid diagonals.
  const float t = std::max(2.0f, a_size * 0.06f);
  for (float i = 0; i < a_size; i += t * 0.5f) {
    Fill(a_painter, a_x + i, a_y + i, t, t, kFailure);
    Fill(a_painter, a_x + a_size - i - t, a_y + i, t, t, kFailure);
  }
}

// Draws a sprite fitted into a square cell at (x, y); false when it did not load.
bool DrawFitted(Painter& a_painter, const engine::SpritePtr& a_sprite, float a_x, float a_y, float a_size, bool a_enlarge) {
  if (!a_sprite) return false;
  const float w = a_sprite->rect.width;
  const float h = a_sprite->rect.height;
  // The smaller ratio keeps the proportions and fits both sides: a 224 x 56 picture in a 112 cell
  // gets min(0.5, 2) = 0.5, so it is drawn 112 x 28, starting 42 pixels below the cell's top.
  float scale = std::min(a_size / w, a_size / h);
  if (!a_enlarge) scale = std::min(scale, 1.0f);
  const float dw = w * scale;
  const float dh = h * scale;
  DrawSprite(a_painter, a_sprite, a_x + (a_size - dw) * 0.5f, a_y + (a_size - dh) * 0.5f, dw, dh);
  return true;
}

std::vector<std::string> Collect(const std::vector<std::string>& a_folders, const std::vector<std::string>& a_extensions,
                                 std::vector<std::string>& o_missing) {
  std::vector<std::string> found;
  const fs::path root = engine::AssetPaths::Root();
  for (const std::string& folder : a_folders) {
    std::error_code error;
    const fs::path base = root / folder;
    if (fs::is_regular_file(base, error)) {
      found.push_back("Assets/" + fs::relative(base, root).generic_string());
      continue;
    }
    if (!fs::is_directory(base, error)) {
      o_missing.push_back(folder);
      continue;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base, error)) {
      if (!entry.is_regular_file()) continue;
      const std::string extension = entry.path().extension().string();
      if (std::find(a_extensions.begin(), a_extensions.end(), extension) == a_extensions.end()) continue;
      found.push_back("Assets/" + fs::relative(entry.path(), root).generic_string());
    }
  }
  // Folder by folder, so that each folder's pictures stay together under its title.
  std::sort(found.begin(), found.end(), [](const std::string& a_a, const std::string& a_b) {
    const fs::path a(a_a);
    const fs::path b(a_b);
    // Plain string order would put Assets/A/B/x.png between Assets/A/A.png and Assets/A/C.png and
    // so split folder A in two.
    return a.parent_path() != b.parent_path() ? a.parent_path() < b.parent_path() : a.filename() < b.filename();
  });
  // Naming a folder together with its own subfolder finds files twice; unique drops neighbours
  // only, so it relies on the sort above.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::string FolderOf(const std::string& a_address) { return fs::path(a_address).parent_path().generic_string(); }

std::string NameOf(const std::string& a_address) { return fs::path(a_address).stem().string(); }

// ---- skeletons -------------------------------------------------------------------------

// One group of cells under one title: a folder's pictures, a skeleton's skins, or the
// samples of one animation.
struct Group {
  std::string title;
  int count = 0;
};

struct FlowLayout {
  struct Title {
    std::string text;
    int x, y, width;
  };
  std::vector<Title> titles;
  std::vector<std::pair<int, int>> cells;  // top-left of each cell, in group order
  int width = 0;
  int height = 0;
};

// Rows of cells, each row with a title strip above; a group follows the one before it on
// the same row when it fits in what is left of the row, so many small groups stay compact.
FlowLayout Flow(const std::vector<Group>& a_groups, int a_columns, int a_cell) {
  FlowLayout layout;
  // The 4 extra pixels leave a margin of 2 on both sides of a cell. With 112-pixel cells a column
  // is 116 wide and a row is 22 + 112 + 14 + 4 = 152 high.
  const int cellW = a_cell + 4;
  const int rowH = kTitleHeight + a_cell + kLabelHeight + 4;
  int row = 0;
  int column = 0;
  for (const Group& group : a_groups) {
    // With 24 columns and 20 taken, a group of 5 starts a new row. A group longer than a row
    // starts at column 0 and is wrapped by the inner loop: 30 cells fill one row and 6 cells of
    // the next.
    if (column > 0 && column + group.count > a_columns) {
      ++row;
      column = 0;
    }
    layout.titles.push_back({group.title, column * cellW, row * rowH, std::min(group.count, a_columns - column) * cellW});
    for (int i = 0; i < group.count; ++i) {
      // Wrapping just before a cell is placed, not after, means a group that exactly fills its row
      // does not leave an empty row at the bottom of the sheet.
      if (column == a_columns) {
        ++row;
        column = 0;
      }
      layout.cells.emplace_back(column * cellW + 2, row * rowH + kTitleHeight + 2);
      ++column;
    }
  }
  layout.width = a_columns * cellW;
  layout.height = (row + 1) * rowH;
  return layout;
}

void DrawTitles(Painter& a_painter, const FlowLayout& a_layout) {
  for (const FlowLayout::Title& title : a_layout.titles) {
    // Narrow groups of pictures show the end of their folder's path, which tells them apart.
    std::string text = title.text;
    if (text.starts_with("Assets/")) {
      text.erase(0, 7);
      // Eight pixels a character is an estimate. A title 116 pixels wide gets 14 characters: two
      // dots and the last 12 of the path. The minimum of 4 leaves at least two path characters
      // after the dots.
      const std::size_t fits = static_cast<std::size_t>(std::max(4, title.width / 8));
      if (text.size() > fits) text = ".." + text.substr(text.size() - fits + 2);
    }
    Label(a_painter, text, static_cast<float>(title.x + 4), static_cast<float>(title.y + 4), static_cast<float>(title.width - 6),
          kTitleSize, kTitle, engine::FontWeight::Bold);
  }
}

// The draws are a finished copy of one pose, so a single skeleton can be reposed for the next cell
// without changing this one.
struct SkeletonCell {
  std::string label;
  std::vector<PosedDraw> draws;
};

struct PosedSkeleton {
  std::vector<Group> groups;
  std::vector<SkeletonCell> cells;  // in group order
  Rect bounds;                      // of the first skin's setup pose
};

std::vector<std::string> SkinsOf(const engine::SkeletonData& a_data) {
  std::vector<std::string> names;
  for (const engine::SkinData& skin : a_data.skins) {
    if (skin.name != "default") names.push_back(skin.name);
  }
  // The list is never empty, which PoseSkeleton needs for skins.front(); the default skin stands
  // in when there is no other.
  if (names.empty()) names.push_back("default");
  return names;
}

bool Wanted(const std::string& a_animation, const std::vector<std::string>& a_filters) {
  if (a_filters.empty()) return true;
  return std::any_of(a_filters.begin(), a_filters.end(),
                     [&](const std::string& a_filter) { return a_animation.find(a_filter) != std::string::npos; });
}

PosedSkeleton PoseSkeleton(const std::string& a_address, const std::shared_ptr<const engine::SkeletonData>& a_data,
                           const SheetOptions& a_sheet, std::set<std::string>& o_failed) {
  PoseOptions pose;
  pose.holdBone = a_sheet.holdBone;
  pose.holdPicture = a_sheet.holdPicture;
  PosedSkeleton result;
  engine::Skeleton skeleton(a_data);
  const std::vector<std::string> skins = SkinsOf(*a_data);
  const std::string name = NameOf(a_address);
  result.groups.push_back({name, static_cast<int>(skins.size())});
  for (const std::string& skin : skins) {
    skeleton.SetSkin(skin == "default" ? "" : skin);
    // Pose reads the bones' world transforms, so they have to be updated after the reset and
    // before the call.
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    // A skeleton without skins of its own is labelled by its name, which tells it apart.
    std::string label = skin;
    if (skin == "default") label = name.starts_with("Enemy_") ? name.substr(6) : name;
    result.cells.push_back({label, Pose(skeleton, pose, o_failed)});
  }
  // The loop above ends on the last skin; going back to the first one makes the bounds and the
  // animation samples below use the same skin.
  const std::string first = skins.front() == "default" ? "" : skins.front();
  skeleton.SetSkin(first);
  skeleton.SetToSetupPose();
  skeleton.UpdateWorldTransform();
  result.bounds = BoundsOf(Pose(skeleton, pose, o_failed));

  constexpr float kSamples[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const engine::AnimationData& animation : a_data->animations) {
    if (!Wanted(animation.name, a_sheet.animations)) continue;
    result.groups.push_back({animation.name, static_cast<int>(std::size(kSamples))});
    for (const float share : kSamples) {
      // A new state for each sample lets one Update carry the full offset: a 2-second animation is
      // shown at 0.00, 0.50, 1.00, 1.50 and 2.00 seconds. The reset to the setup pose drops what
      // the previous sample left behind.
      engine::AnimationState state(a_data);
      skeleton.SetToSetupPose();
      state.SetAnimation(0, animation.name, false);
      state.Update(animation.duration * share);
      state.Apply(skeleton);
      skeleton.UpdateWorldTransform();
      result.cells.push_back({fmt::format("{:.2f}s", animation.duration * share), Pose(skeleton, pose, o_failed)});
    }
  }
  return result;
}

}  // namespace

std::vector<std::string> CollectPictures(const std::vector<std::string>& a_folders, std::vector<std::string>& o_missing) {
  return Collect(a_folders, {".svg", ".png"}, o_missing);
}

std::vector<std::string> CollectSkeletons(const std::vector<std::string>& a_folders, std::vector<std::string>& o_missing) {
  return Collect(a_folders, {".json"}, o_missing);
}

bool WritePictureSheet(const std::vector<std::string>& a_addresses, const SheetOptions& a_options, const fs::path& a_output,
                       int& o_failed) {
  o_failed = 0;
  if (a_addresses.empty()) {
    engine::Log::Error("No pictures to draw.");
    return false;
  }
  std::vector<Group> groups;
  for (const std::string& address : a_addresses) {
    // Only the last group is compared, so the addresses should arrive with each folder's files
    // next to each other, as CollectPictures returns them; otherwise a title is repeated.
    if (groups.empty() || groups.back().title != FolderOf(address)) groups.push_back({FolderOf(address), 0});
    ++groups.back().count;
  }
  const FlowLayout layout = Flow(groups, std::max(1, a_options.columns), a_options.cell);
  engine::OffscreenTarget target(layout.width, layout.height);
  if (!target.IsValid()) return false;
  Painter& painter = target.GetPainter();
  painter.Clear(kBackground);
  DrawTitles(painter, layout);
  const auto size = static_cast<float>(a_options.cell);
  for (std::size_t i = 0; i < a_addresses.size(); ++i) {
    const float x = static_cast<float>(layout.cells[i].first);
    const float top = static_cast<float>(layout.cells[i].second);
    Checker(painter, x, top, size);
    const engine::SpritePtr sprite = engine::SpriteCache::Shared().Load(a_addresses[i]);
    if (!DrawFitted(painter, sprite, x, top, size, a_options.enlarge)) {
      ++o_failed;
      Cross(painter, x, top, size);
    }
    Label(painter, NameOf(a_addresses[i]), x, top + size + 1, size, kLabelSize, kText);
  }
  return Save(target, a_output);
}

bool WriteSkeletonSheet(const std::vector<std::string>& a_addresses, const SheetOptions& a_options, const fs::path& a_output,
                        int& o_failed) {
  // A set, so a picture missing from several poses is counted once; skeleton files that do not
  // load share the same count.
  std::set<std::string> failed;
  std::vector<PosedSkeleton> skeletons;
  std::vector<Group> groups;
  for (const std::string& address : a_addresses) {
    const auto data = engine::SkeletonData::Load(address);
    if (!data) {
      failed.insert(address);
      continue;
    }
    skeletons.push_back(PoseSkeleton(address, data, a_options, failed));
    groups.insert(groups.end(), skeletons.back().groups.begin(), skeletons.back().groups.end());
  }
  // The count is final here, since posing has already loaded the pictures and painting adds no
  // failures. It is set before the early return so that the caller gets it either way.
  o_failed = static_cast<int>(failed.size());
  if (skeletons.empty()) {
    engine::Log::Error("No skeletons to draw.");
    return false;
  }
  // Five columns at least, so the five samples of an animation fit on one row.
  const FlowLayout layout = Flow(groups, std::max(5, a_options.columns), a_options.cell);
  engine::OffscreenTarget target(layout.width, layout.height);
  if (!target.IsValid()) return false;
  Painter& painter = target.GetPainter();
  painter.Clear(kBackground);
  DrawTitles(painter, layout);
  const auto size = static_cast<float>(a_options.cell);
  std::size_t cell = 0;
  for (const PosedSkeleton& skeleton : skeletons) {
    // One scale for the whole skeleton: its setup pose with some room for the animations.
    const Rect b = skeleton.bounds;
    // A setup pose 4 units wide and 2 high in a 112 cell gets 112 / (4 * 1.35) = 20.7 pixels a
    // unit, filling about 74% of the cell's width. The 0.01 floor avoids dividing by zero for a
    // pose without size.
    const float unit = size / (std::max({b.width, b.height, 0.01f}) * 1.35f);
    for (const SkeletonCell& posed : skeleton.cells) {
      const float x = static_cast<float>(layout.cells[cell].first);
      const float top = static_cast<float>(layout.cells[cell].second);
      ++cell;
      Checker(painter, x, top, size);
      // Maps the centre of the bounds to the centre of the cell; the negative y scale turns the
      // skeleton's y up into the output's y down, which is why Center().y is added back.
      const engine::Affine2 toCell{unit, 0.0f, 0.0f, -unit, x + size * 0.5f - b.Center().x * unit, top + size * 0.5f + b.Center().y * unit};
      Paint(painter, posed.draws, toCell);
      Label(painter, posed.label, x, top + size + 1, size, kLabelSize, kText);
    }
  }
  return Save(target, a_output);
}

}  // namespace tools
