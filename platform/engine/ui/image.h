#pragma once
// Image: a sprite stretched over the element's rectangle, tinted by its colour (a plain
// rectangle without a sprite). Filled images show only a part: a horizontal or vertical
// share, or a radial sweep of 360 degrees, by the fill amount in [0, 1]. The grayscale
// switch draws the sprite without its colours.

#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Mode { Simple, Filled };
  enum class Fill { Horizontal, Vertical, Radial360 };
  // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  using Origin = int;

  const SpritePtr& GetSprite() const { return m_sprite; }
  void SetSprite(SpritePtr a_sprite) {
    if ((a_sprite ? a_sprite->rect.Size() : Vec2{}) != PreferredSize()) LayoutStamp::Raise();
    m_sprite = std::move(a_sprite);
  }
  Mode GetMode() const { return m_mode; }
  void SetMode(Mode a_mode) { m_mode = a_mode; }
  Fill GetFill() const { return m_fill; }
  void SetFill(Fill a_fill) { m_fill = a_fill; }
  Origin FillOrigin() const { return m_origin; }
  void SetFillOrigin(Origin a_origin) { m_origin = a_origin; }
  bool FillClockwise() const { return m_clockwise; }
  void SetFillClockwise(bool a_on) { m_clockwise = a_on; }
  float FillAmount() const { return m_amount; }
  // Clamped to [0, 1]; NaN reads as 0.
  void SetFillAmount(float a_amount);
  bool Grayscale() const { return m_grayscale; }
  void SetGrayscale(bool a_on) { m_grayscale = a_on; }

  void Draw(const UiPaint& a_paint) override;
  Vec2 PreferredSize() const override;

 private:
  void DrawRadial(const UiPaint& a_paint, const std::shared_ptr<Texture>& a_texture, const engine::Rect& a_source,
                  const engine::Rect& a_rect, Color a_color) const;

  SpritePtr m_sprite;
  Mode m_mode = Mode::Simple;
  Fill m_fill = Fill::Horizontal;
  Origin m_origin = 0;
  bool m_clockwise = true;
  float m_amount = 1.0f;
  bool m_grayscale = false;
};

// TextureImage: a whole texture drawn through a texture rectangle in texture units (0 to 1
// spans the texture once). A rectangle beyond that range repeats the texture, so moving
// it scrolls the picture endlessly.
class TextureImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  void SetTexture(std::shared_ptr<Texture> a_texture) {
    if (a_texture != m_texture) LayoutStamp::Raise();
    m_texture = std::move(a_texture);
  }
  engine::Rect TextureRect() const { return m_uv; }
  void SetTextureRect(const engine::Rect& a_uv) { m_uv = a_uv; }

  void Draw(const UiPaint& a_paint) override;
  Vec2 PreferredSize() const override;

 private:
  std::shared_ptr<Texture> m_texture;
  engine::Rect m_uv{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
