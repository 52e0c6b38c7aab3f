/*
 * Wraps the painter for rectangles, sprites and text placed by their top-left corner, and turns a
 * posed skeleton into a list of draws. Pose copies what it needs from the skeleton, so the list
 * stays valid after the skeleton moves on; BoundsOf and Paint then work from that list alone.
 * Sizes and transforms in it are in skeleton space, and the transform given to Paint decides
 * scale, place and the flip of y.
 */
#include "sheet_drawing.h"

#include <algorithm>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/render/sprite_cache.h"

namespace tools {

namespace fs = std::filesystem;
using engine::Color;
using engine::Rect;
using engine::Vec2;

engine::Quad Corners(float a_x, float a_y, float a_w, float a_h) {
  // The order starts at the bottom-left, where y is largest because output y runs down, then goes
  // bottom-right, top-right, top-left.
  return {Vec2{a_x, a_y + a_h}, Vec2{a_x + a_w, a_y + a_h}, Vec2{a_x + a_w, a_y}, Vec2{a_x, a_y}};
}

void Fill(engine::Painter& a_painter, float a_x, float a_y, float a_w, float a_h, Color a_color) {
  a_painter.FillQuad(Corners(a_x, a_y, a_w, a_h), a_color);
}

void DrawSprite(engine::Painter& a_painter, const engine::SpritePtr& a_sprite, float a_x, float a_y, float a_w, float a_h) {
  if (a_sprite) a_painter.DrawTexture(a_sprite->texture, a_sprite->rect, Corners(a_x, a_y, a_w, a_h), Color::White());
}

void Label(engine::Painter& a_painter, const std::string& a_text, float a_x, float a_y, float a_width, int a_size, Color a_color,
           engine::FontWeight a_weight) {
  engine::FontLibrary& fonts = engine::FontLibrary::Shared();
  float pen = a_x;
  for (const char c : a_text) {
    const engine::Glyph* glyph = fonts.GetGlyph(a_weight, a_size, static_cast<unsigned char>(c));
    if (!glyph) return;
    // Text is cut between glyphs: with a width of 40 and advances of 12, three glyphs take 36 and
    // the fourth is left out.
    if (pen + static_cast<float>(glyph->advance) > a_x + a_width) return;
    if (glyph->texture) {
      const auto w = static_cast<float>(glyph->texture->Width());
      const auto h = static_cast<float>(glyph->texture->Height());
      a_painter.DrawTexture(glyph->texture, {0, 0, w, h}, Corners(pen + static_cast<float>(glyph->offsetX), a_y, w, h), a_color);
    }
    pen += static_cast<float>(glyph->advance);
  }
}

bool Save(engine::OffscreenTarget& a_target, const fs::path& a_output) {
  const engine::SurfacePtr pixels = a_target.GetPainter().Capture();
  if (!pixels) return false;
  std::error_code error;
  // A bare file name has no folder to make. An error here is not reported by itself; SavePng's
  // result decides.
  if (a_output.has_parent_path()) fs::create_directories(a_output.parent_path(), error);
  return engine::SavePng(*pixels, a_output.string());
}

std::vector<PosedDraw> Pose(const engine::Skeleton& a_skeleton, const PoseOptions& a_options, std::set<std::string>& o_failed) {
  std::vector<PosedDraw> draws;
  for (const engine::Slot& slot : a_skeleton.Slots()) {
    const engine::AttachmentData* attachment = a_skeleton.AttachmentOf(slot);
    if (!attachment || attachment->sprite.empty()) continue;
    std::string address = attachment->sprite;
    std::string sheet;
    std::string name;
    if (!a_options.sheet.empty() && engine::AssetPaths::SplitAtlasAddress(address, sheet, name) && sheet == a_options.sheet) {
      // With a.png as the sheet to replace and b.png as the replacement, a.png[head] becomes
      // b.png[head].
      address = a_options.replacement + "[" + name + "]";
    }
    const engine::Bone& bone = a_skeleton.Bones()[static_cast<std::size_t>(slot.data->bone)];
    PosedDraw draw;
    draw.sprite = engine::SpriteCache::Shared().Load(address);
    // The draw is still added below: BoundsOf counts its size, and Paint passes over it.
    if (!draw.sprite) o_failed.insert(address);
    // The attachment's own offset, turn and scale apply first, then the bone's transform.
    draw.world = bone.world * engine::Affine2::FromTRS({attachment->x, attachment->y}, attachment->rotation,
                                                       {attachment->scaleX, attachment->scaleY});
    draw.size = {attachment->width, attachment->height};
    draw.color = slot.color;
    draws.push_back(std::move(draw));
  }
  if (const engine::Bone* bone = a_options.holdBone.empty() ? nullptr : a_skeleton.FindBone(a_options.holdBone)) {
    PosedDraw held;
    held.sprite = engine::SpriteCache::Shared().Load(a_options.holdPicture);
    if (held.sprite) {
      // Just the bone's position is taken, so its turn and scale do not reach the picture; being
      // added last, it paints over the slots.
      held.world = engine::Affine2::FromTRS({bone->world.tx, bone->world.ty}, 0.0f, {1.0f, 1.0f});
      held.size = held.sprite->WorldSize();
      held.color = Color::White();
      draws.push_back(std::move(held));
    } else {
      o_failed.insert(a_options.holdPicture);
    }
  }
  return draws;
}

Rect BoundsOf(const std::vector<PosedDraw>& a_draws) {
  bool any = false;
  Rect bounds;
  for (const PosedDraw& draw : a_draws) {
    const Rect local{-draw.size.x * 0.5f, -draw.size.y * 0.5f, draw.size.x, draw.size.y};
    const Rect r = engine::Bounds(engine::TransformRect(draw.world, local));
    // The first box replaces the default one instead of being merged with it, so the default
    // cannot widen the result. Without draws the default Rect is returned.
    bounds = any ? Rect::FromMinMax({std::min(bounds.x, r.x), std::min(bounds.y, r.y)},
                                    {std::max(bounds.Max().x, r.Max().x), std::max(bounds.Max().y, r.Max().y)})
                 : r;
    any = true;
  }
  return bounds;
}

void Paint(engine::Painter& a_painter, const std::vector<PosedDraw>& a_draws, const engine::Affine2& a_toOutput) {
  for (const PosedDraw& draw : a_draws) {
    if (!draw.sprite || draw.color.a <= 0.0f) continue;
    const Rect local{-draw.size.x * 0.5f, -draw.size.y * 0.5f, draw.size.x, draw.size.y};
    a_painter.DrawTexture(draw.sprite->texture, draw.sprite->rect, engine::TransformRect(a_toOutput * draw.world, local), draw.color);
  }
}

}  // namespace tools
