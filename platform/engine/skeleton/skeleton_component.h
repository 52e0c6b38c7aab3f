#pragma once
// SkeletonComponent: a skeleton with its animation state on a scene object. Each frame, in
// its Update, it advances the state by the frame's game time (or real time when set) and
// poses the skeleton, so bone followers (LateUpdate) and drawing see this frame's pose.
// Headless runs do the same without drawing.
//
// SkeletonAnimation draws in the world with a sorting layer and order, sorted among the
// world sprites as one unit (see WorldDrawable); SkeletonGraphic draws on the interface
// canvas in hierarchy order like a graphic (see CanvasDrawing), but never catches the
// pointer. Both draw their slots in slot order; CollectDraws lists those draws. Drawing
// happens only when a frame is drawn, so headless runs never read the pictures. A skeleton
// keeps the pictures it has drawn until its data, skin or texture overrides change, so that
// the sprite cache keeps them (see sprite_cache.h).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/render/sorting_layers.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/world_drawable.h"
#include "platform/engine/skeleton/animation_state.h"
#include "platform/engine/skeleton/skeleton.h"
#include "platform/engine/ui/canvas_drawing.h"

namespace engine {

class Painter;

// One attachment to draw: the picture at `sprite`, a quad of `size` centred on the origin of
// `world` (which maps it into the world, or onto the canvas for interface skeletons).
struct SkeletonSpriteDraw {
  std::string sprite;
  Affine2 world;
  Vec2 size;
  Color color;  // slot colour times the skeleton's colour
  std::string sortingLayer;
  int sortingOrder = 0;
  int slot = 0;  // drawing order within the skeleton
  bool onInterface = false;
};

class SkeletonComponent : public Component {
 public:
  // Loads the skeleton at an asset address (see skeleton_data.h); false, with an error
  // logged and the old skeleton kept, when it cannot be read.
  bool Load(std::string_view a_address);
  void SetData(std::shared_ptr<const SkeletonData> a_data);
  bool IsValid() const { return m_skeleton != nullptr; }

  // Null until a skeleton is set.
  Skeleton* GetSkeleton() { return m_skeleton.get(); }
  AnimationState* State() { return m_state.get(); }

  // Sets the skin by name; false (logged) for an unknown skin.
  bool SetSkin(std::string_view a_name);
  void SetSlotsToSetupPose();
  // Restarts the entry of a track at time 0; false when the track plays nothing.
  bool RestartTrack(int a_track);
  // The name of what a track plays now, or empty.
  std::string CurrentAnimationName(int a_track) const;

  // A tint over every slot (interface skeletons take the merge colour this way).
  Color GetColor() const { return m_color; }
  void SetColor(const Color& a_color) { m_color = a_color; }
  bool UsesUnscaledTime() const { return m_unscaledTime; }
  void SetUnscaledTime(bool a_unscaled) { m_unscaledTime = a_unscaled; }

  // The texture override table: draws whose picture comes from the sheet a_original (an
  // atlas address without its "[name]" part, or a whole picture address) take it from
  // a_replacement instead, keeping the picture's name. An empty replacement removes the
  // entry. Unit skins swap the texture of their skeleton this way.
  void SetTextureOverride(const std::string& a_original, const std::string& a_replacement);
  // The picture a draw of a_sprite uses after the overrides.
  std::string OverriddenSprite(const std::string& a_sprite) const;

  // World position and rotation (degrees) of a bone as posed now; false for an unknown bone.
  bool BoneWorldPosition(std::string_view a_bone, Vec2& o_position) const;
  bool BoneWorldRotation(std::string_view a_bone, float& o_degrees) const;

  // Poses the skeleton from the state now, without advancing time.
  void Refresh();
  // Appends the draws of every slot that shows an attachment with a picture, in slot order.
  void CollectDraws(std::vector<SkeletonSpriteDraw>& o_draws) const;

 protected:
  void Update() override;
  virtual bool OnInterface() const = 0;
  virtual std::string SortingLayer() const { return {}; }
  virtual int SortingOrder() const { return 0; }
  // The map from skeleton units to the object's own space.
  virtual Affine2 SkeletonToObject() const { return {}; }
  // Draws every slot in slot order through a_skeletonToOutput (skeleton space to output
  // pixels), its colour's alpha times a_alpha.
  void PaintSlots(Painter& a_painter, const Affine2& a_skeletonToOutput, float a_alpha);

 private:
  Affine2 SkeletonToWorld() const;
  void CollectDrawsIn(const Affine2& a_skeletonToSpace, std::vector<SkeletonSpriteDraw>& o_draws) const;
  // The picture at an address, read through the sprite cache once and kept; null when it
  // cannot be read (logged once by the cache).
  const SpritePtr& Picture(const std::string& a_address);

  std::shared_ptr<const SkeletonData> m_data;
  std::unique_ptr<Skeleton> m_skeleton;
  std::unique_ptr<AnimationState> m_state;
  Color m_color = Color::White();
  bool m_unscaledTime = false;
  std::map<std::string, std::string> m_textureOverrides;
  std::unordered_map<std::string, SpritePtr> m_pictures;
  std::vector<SkeletonSpriteDraw> m_drawScratch;
};

class SkeletonAnimation final : public SkeletonComponent, public WorldDrawable {
 public:
  const std::string& GetSortingLayer() const { return m_sortingLayer.Name(); }
  void SetSortingLayer(std::string a_layer) { m_sortingLayer.Set(std::move(a_layer)); }
  int GetSortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int a_order) { m_sortingOrder = a_order; }

  // WorldDrawable.
  const SceneObject& DrawnObject() const override { return Owner(); }
  int DrawLayerRank() const override { return m_sortingLayer.Rank(); }
  int DrawOrder() const override { return m_sortingOrder; }
  void DrawInWorld(const WorldPaint& a_paint) override;

 protected:
  void OnEnable() override { JoinWorld(); }
  void OnDisable() override { LeaveWorld(); }
  bool OnInterface() const override { return false; }
  std::string SortingLayer() const override { return m_sortingLayer.Name(); }
  int SortingOrder() const override { return m_sortingOrder; }

 private:
  SortingLayerName m_sortingLayer;
  int m_sortingOrder = 0;
};

// Skeleton lengths are world units; on a canvas a unit spans CanvasUnitsPerUnit canvas
// units (100 by default, as pictures have 100 pixels a unit), about the object's origin.
// Bone positions read in the canvas's space at that scale.
class SkeletonGraphic final : public SkeletonComponent, public CanvasDrawing {
 public:
  float CanvasUnitsPerUnit() const { return m_unitsPerUnit; }
  // Values that are not positive are refused.
  void SetCanvasUnitsPerUnit(float a_units) {
    if (a_units > 0.0f) m_unitsPerUnit = a_units;
  }

  void DrawOnCanvas(const UiPaint& a_paint) override;

 protected:
  bool OnInterface() const override { return true; }
  Affine2 SkeletonToObject() const override { return {m_unitsPerUnit, 0.0f, 0.0f, m_unitsPerUnit, 0.0f, 0.0f}; }

 private:
  float m_unitsPerUnit = kPixelsPerUnit;
};

}  // namespace engine
