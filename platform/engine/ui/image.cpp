/*
 * Draws sprites and textures by working out matching pieces of the element's rectangle and of the
 * picture, then handing them to the painter. Image draws its whole sprite, a straight share of it,
 * or a radial sweep built by DrawRadial as a triangle fan. TextureImage cuts its rectangle at each
 * whole texture unit and draws one piece per repeat. Both work in the element's own space and go
 * to output pixels through the paint's matrix.
 */
#include "platform/engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/render/painter.h"

namespace engine {
namespace {

Quad ToOutput(const Affine2& a_m, const engine::Rect& a_r) { return TransformRect(a_m, a_r); }

}  // namespace

// NaN fails the comparison and so becomes 0; std::min alone would let it through.
void Image::SetFillAmount(float a_amount) { m_amount = a_amount > 0.0f ? std::min(a_amount, 1.0f) : 0.0f; }

Vec2 Image::PreferredSize() const { return m_sprite ? m_sprite->rect.Size() : Vec2{}; }

void Image::Draw(const UiPaint& a_paint) {
  const Color color = DrawColor(a_paint.alpha);
  if (color.a <= 0.0f) return;
  const engine::Rect rect = DrawRect();
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  // Without a sprite the white texture stands in, so the draw colour alone fills the rectangle.
  std::shared_ptr<Texture> texture = m_sprite ? m_sprite->texture : Texture::White();
  if (!texture) return;
  engine::Rect source = m_sprite ? m_sprite->rect : engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
  if (m_grayscale && m_sprite) {
    // If there is no grey version, the coloured texture stays in use.
    if (const auto& grey = texture->Grayscale()) texture = grey;
  }
  // A full fill takes the plain path whatever its direction, so the radial code gets only amounts
  // below 1.
  if (m_mode == Mode::Simple || m_amount >= 1.0f) {
    a_paint.painter.DrawTexture(texture, source, ToOutput(a_paint.toOutput, rect), color);
    return;
  }
  if (m_amount <= 0.0f) return;
  engine::Rect part = rect;
  engine::Rect partSource = source;
  switch (m_fill) {
    case Fill::Horizontal:
      // Both rectangles shrink by the same share, so the picture is cut off, not squeezed. At
      // width 200 and amount 0.25 the part is 50 wide; from the right it starts at x + 150.
      part.width = rect.width * m_amount;
      partSource.width = source.width * m_amount;
      if (m_origin == 1) {
        part.x = rect.x + rect.width - part.width;
        partSource.x = source.x + source.width - partSource.width;
      }
      break;
    case Fill::Vertical:
      part.height = rect.height * m_amount;
      partSource.height = source.height * m_amount;
      if (m_origin == 1) {
        part.y = rect.y + rect.height - part.height;
        partSource.y = source.y + source.height - partSource.height;
      }
      break;
    case Fill::Radial360:
      DrawRadial(a_paint, texture, source, rect, color);
      return;
  }
  if (!m_sprite) partSource = source;  // one colour: any part of the picture will do
  a_paint.painter.DrawTexture(texture, partSource, ToOutput(a_paint.toOutput, part), color);
}

// The fan runs from the centre to points on the rectangle's edge: the start, each corner passed,
// and the end.
void Image::DrawRadial(const UiPaint& a_paint, const std::shared_ptr<Texture>& a_texture, const engine::Rect& a_source,
                       const engine::Rect& a_rect, Color a_color) const {
  const Vec2 center = a_rect.Center();
  const float halfW = a_rect.width * 0.5f;
  const float halfH = a_rect.height * 0.5f;
  // Degrees counterclockwise from the right, y up, indexed by the origin: bottom, right, top,
  // left. An origin out of range is clamped to the nearest entry.
  static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  const float start = kStart[std::clamp(m_origin, 0, 3)];
  const float sign = m_clockwise ? -1.0f : 1.0f;
  const float sweep = m_amount * 360.0f;

  // The sweep's corners of the rectangle lie between its start and end.
  std::vector<float> progress{0.0f};
  const float cornerAngles[4] = {std::atan2(halfH, halfW) * kRadToDeg, std::atan2(halfH, -halfW) * kRadToDeg,
                                 std::atan2(-halfH, -halfW) * kRadToDeg, std::atan2(-halfH, halfW) * kRadToDeg};
  for (float corner : cornerAngles) {
    // Measures how far along the sweep a corner lies, brought into 0 to 360. For a square filled
    // clockwise from the bottom, the lower left corner at -135 gives 45, and the lower right at
    // -45 gives -45, hence 315. With half filled, the sweep is 180 and only the corners at 45 and
    // 135 are kept.
    float p = std::fmod(sign * (corner - start), 360.0f);
    if (p < 0.0f) p += 360.0f;
    if (p > 0.0f && p < sweep) progress.push_back(p);
  }
  progress.push_back(sweep);
  // The fan joins neighbouring points, so they must follow the sweep; the corners were gathered in
  // a fixed order.
  std::sort(progress.begin(), progress.end());

  auto uvOf = [&](Vec2 a_p) {
    return Vec2{a_source.x + (a_p.x - a_rect.x) / a_rect.width * a_source.width,
                a_source.y + (a_p.y - a_rect.y) / a_rect.height * a_source.height};
  };
  std::vector<MeshVertex> vertices{{a_paint.toOutput.Apply(center), uvOf(center)}};
  for (float p : progress) {
    const float radians = (start + sign * p) * kDegToRad;
    const Vec2 d{std::cos(radians), std::sin(radians)};
    // Distance along the ray to the vertical sides, and below to the horizontal ones; the smaller
    // is where it leaves the rectangle. A ray almost parallel to a side gets a huge distance
    // instead of a division by nearly zero.
    const float tx = std::fabs(d.x) > 1e-6f ? halfW / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? halfH / std::fabs(d.y) : 1e30f;
    const Vec2 point = center + d * std::min(tx, ty);
    vertices.push_back({a_paint.toOutput.Apply(point), uvOf(point)});
  }
  std::vector<int> indices;
  // Vertex 0 is the centre. A half-filled square has four edge points and so three triangles.
  for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
    indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  }
  a_paint.painter.DrawMesh(a_texture, vertices, indices, a_color);
}

Vec2 TextureImage::PreferredSize() const {
  return m_texture ? Vec2{static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())} : Vec2{};
}

void TextureImage::Draw(const UiPaint& a_paint) {
  const Color color = DrawColor(a_paint.alpha);
  const engine::Rect rect = DrawRect();
  if (!m_texture || color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  // Written as negated comparisons so that NaN is rejected along with zero and negative sizes,
  // before the divisions below.
  if (!(m_uv.width > 0.0f) || !(m_uv.height > 0.0f)) return;
  const float tw = static_cast<float>(m_texture->Width());
  const float th = static_cast<float>(m_texture->Height());
  // One piece per repeat of the texture that the rectangle covers.
  const float u0 = m_uv.x;
  const float v0 = m_uv.y;
  const float u1 = m_uv.x + m_uv.width;
  const float v1 = m_uv.y + m_uv.height;
  constexpr int kMaxRepeats = 64;
  const float firstU = std::floor(u0);
  const float firstV = std::floor(v0);
  // Counts whole texture units touched, part ones included. Beyond 64 along either axis nothing is
  // drawn, which bounds the number of draw calls.
  if (std::ceil(u1) - firstU > kMaxRepeats || std::ceil(v1) - firstV > kMaxRepeats) return;
  for (float cellV = firstV; cellV < v1; cellV += 1.0f) {
    const float va = std::max(v0, cellV);
    const float vb = std::min(v1, cellV + 1.0f);
    if (vb <= va) continue;
    for (float cellU = firstU; cellU < u1; cellU += 1.0f) {
      const float ua = std::max(u0, cellU);
      const float ub = std::min(u1, cellU + 1.0f);
      if (ub <= ua) continue;
      // With u from 0.5 to 1.5 on a rectangle 200 wide, unit 0 fills the left 100 with the
      // texture's right half, and unit 1 the right 100 with its left half.
      const engine::Rect piece{rect.x + (ua - u0) / m_uv.width * rect.width, rect.y + (va - v0) / m_uv.height * rect.height,
                               (ub - ua) / m_uv.width * rect.width, (vb - va) / m_uv.height * rect.height};
      // Subtracting the unit's number leaves a position within one texture, which is then scaled
      // to its pixels.
      const engine::Rect source{(ua - cellU) * tw, (va - cellV) * th, (ub - ua) * tw, (vb - va) * th};
      a_paint.painter.DrawTexture(m_texture, source, ToOutput(a_paint.toOutput, piece), color);
    }
  }
}

}  // namespace engine
