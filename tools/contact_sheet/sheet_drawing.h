#pragma once
// Drawing helpers of the contact sheets: rectangles and text by their top-left corner
// (output pixels, y down), PNG output, and a skeleton posed into plain draws that can be
// painted at any scale, with a sheet swap and a picture held on a bone.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/core/math.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/skeleton/skeleton.h"
#include "platform/engine/text/font_library.h"

namespace tools {

// An output rectangle from its top-left corner as the painter's corner order.
engine::Quad Corners(float a_x, float a_y, float a_w, float a_h);
void Fill(engine::Painter& a_painter, float a_x, float a_y, float a_w, float a_h, engine::Color a_color);
// A sprite stretched over a rectangle given by its top-left corner.
void DrawSprite(engine::Painter& a_painter, const engine::SpritePtr& a_sprite, float a_x, float a_y, float a_w, float a_h);
// One line of text with its top-left at (x, y), cut at a_width pixels.
void Label(engine::Painter& a_painter, const std::string& a_text, float a_x, float a_y, float a_width, int a_size,
           engine::Color a_color, engine::FontWeight a_weight = engine::FontWeight::Regular);
// Writes what was drawn as a PNG (making its folder); false with a logged error on failure.
bool Save(engine::OffscreenTarget& a_target, const std::filesystem::path& a_output);

// One attachment of a posed skeleton, in skeleton space (y up).
struct PosedDraw {
  engine::SpritePtr sprite;
  engine::Affine2 world;
  engine::Vec2 size;
  engine::Color color;
};

struct PoseOptions {
  // Draws from a_sheet ("<address>[name]") take their picture from a_replacement instead.
  std::string sheet;
  std::string replacement;
  // A picture carried on a bone at its own world size, unturned, as a follower carries it.
  std::string holdBone;
  std::string holdPicture;
};

// The draws of every slot of a posed skeleton (world transforms updated), in slot order;
// pictures that do not load are skipped and their addresses added to o_failed.
std::vector<PosedDraw> Pose(const engine::Skeleton& a_skeleton, const PoseOptions& a_options, std::set<std::string>& o_failed);
// The box of the draws, in skeleton space.
engine::Rect BoundsOf(const std::vector<PosedDraw>& a_draws);
// Paints draws with skeleton space mapped into output pixels by a_toOutput.
void Paint(engine::Painter& a_painter, const std::vector<PosedDraw>& a_draws, const engine::Affine2& a_toOutput);

}  // namespace tools
