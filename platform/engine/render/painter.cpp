/*
 * Draws through one SDL renderer and keeps two texture caches: full uploads keyed by serial, and
 * copies already scaled and mirrored, keyed by source rectangle, size and flips. A textured quad
 * is uploaded first, then takes the path its shape allows: a prepared copy, an SDL copy with or
 * without rotation, or two triangles when it is sheared. Both caches refer to their sources
 * weakly, so Sweep must run once a frame to free dead entries and advance the count that ages
 * prepared copies. The clip is held in m_clip as well as in the renderer, because DrawTexture cuts
 * some scaled copies to it itself.
 */
#include "platform/engine/render/painter.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/log/log.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color a_c) { return {ToByte(a_c.r), ToByte(a_c.g), ToByte(a_c.b), ToByte(a_c.a)}; }

}  // namespace

Painter::Painter(SDL_Renderer* a_renderer, bool a_smooth) : m_renderer(a_renderer), m_smooth(a_smooth) {
  // SDL's draw blend mode starts as none, in which FillQuad's translucent rectangles would
  // overwrite what lies beneath instead of mixing with it.
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
  // The entries hold raw handles. The renderer must still exist here, because destroying an SDL
  // renderer also frees its textures and these calls would then free them twice.
  for (auto& [serial, entry] : m_uploads) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : m_fitted) SDL_DestroyTexture(entry.texture);
}

Vec2 Painter::OutputSize() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Painter::Clear(Color a_color) {
  const SDL_Color c = ToSdl(a_color);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(m_renderer);
}

SDL_Texture* Painter::Upload(const std::shared_ptr<Texture>& a_texture) {
  auto it = m_uploads.find(a_texture->Serial());
  if (it != m_uploads.end()) return it->second.texture;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, a_texture->Surface());
  // A failure is not cached, so the next draw of the same texture tries again and logs again.
  if (!texture) {
    Log::Error(fmt::format("Cannot upload a {}x{} texture: {}", a_texture->Width(), a_texture->Height(), SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // The entry keeps only a weak reference to the texture; a shared one would keep it alive for
  // ever and Sweep would never see it expire.
  m_uploads.emplace(a_texture->Serial(), UploadEntry{a_texture, texture});
  return texture;
}

void Painter::Sweep() {
  ++m_frame;
  for (auto it = m_fitted.begin(); it != m_fitted.end();) {
    // The count was raised just above, so a copy last drawn in frame 10 survives the sweeps that
    // begin frames 11 and 12 and is destroyed by the one that begins 13 (10 + 2 < 13).
    if (it->second.source.expired() || it->second.lastFrame + 2 < m_frame) {
      SDL_DestroyTexture(it->second.texture);
      it = m_fitted.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = m_uploads.begin(); it != m_uploads.end();) {
    // Uploads are not aged: one stays while its texture lives, even if it is not drawn for many
    // frames.
    if (it->second.source.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = m_uploads.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* Painter::Fitted(const std::shared_ptr<Texture>& a_texture, const SDL_Rect& a_source, int a_w, int a_h,
                             bool a_flipH, bool a_flipV) {
  constexpr std::size_t kMaxFitted = 4096;
  constexpr int kMaxSide = 4096;
  const FitKey key{a_texture->Serial(), a_source.x, a_source.y, a_source.w, a_source.h, a_w, a_h, a_flipH, a_flipV};
  if (auto it = m_fitted.find(key); it != m_fitted.end()) {
    // A hit renews the copy's age, which is what keeps a picture drawn every frame from being
    // swept.
    it->second.lastFrame = m_frame;
    return it->second.texture;
  }
  // The limits are checked after the lookup, so existing copies are still served when the table is
  // full. Null is no error here: DrawTexture goes on to a scaled SDL copy.
  if (m_fitted.size() >= kMaxFitted || a_w > kMaxSide || a_h > kMaxSide) return nullptr;
  SDL_Surface* source = a_texture->Surface();
  SDL_Rect inside = a_source;
  // The rectangle has to lie wholly inside the surface. If intersecting it with the surface bounds
  // changes it, a stretch to the full size would distort the picture, so the caller's own copy is
  // used instead.
  if (!SDL_IntersectRect(&a_source, std::array<SDL_Rect, 1>{SDL_Rect{0, 0, source->w, source->h}}.data(), &inside) ||
      !(inside.x == a_source.x && inside.y == a_source.y && inside.w == a_source.w && inside.h == a_source.h)) {
    return nullptr;
  }
  SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, a_w, a_h, 32, Texture::kPixelFormat));
  if (!copy) return nullptr;
  // At equal size only mirroring is left to do, since DrawTexture handles the unmirrored case
  // without calling this. Blending is switched off so that alpha is copied rather than mixed into
  // the empty surface, and the old mode is put back because the surface belongs to the texture.
  if (a_source.w == a_w && a_source.h == a_h) {
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect from = a_source;
    SDL_BlitSurface(source, &from, copy.get(), nullptr);
    SDL_SetSurfaceBlendMode(source, mode);
  } else if (SDL_SoftStretchLinear(source, &a_source, copy.get(), nullptr) != 0 &&
             SDL_SoftStretch(source, &a_source, copy.get(), nullptr) != 0) {
    return nullptr;  // linear stretching refuses some sizes (one-pixel sources); nearest takes them
  }
  if ((a_flipH || a_flipV) && SDL_LockSurface(copy.get()) == 0) {
    // Rows are reached through the pitch in bytes, which may be larger than the width times four;
    // the cast to Uint32 relies on the 32-bit format the copy was made with.
    auto pixel = [&](int a_x, int a_y) -> Uint32& {
      return reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + static_cast<std::ptrdiff_t>(a_y) * copy->pitch)[a_x];
    };
    if (a_flipH) {
      for (int y = 0; y < a_h; ++y) {
        // Stopping at the middle matters, as going on would swap each pair back. A row 5 wide
        // swaps 0 with 4 and 1 with 3, and leaves 2.
        for (int x = 0; x < a_w / 2; ++x) std::swap(pixel(x, y), pixel(a_w - 1 - x, y));
      }
    }
    if (a_flipV) {
      for (int y = 0; y < a_h / 2; ++y) {
        for (int x = 0; x < a_w; ++x) std::swap(pixel(x, y), pixel(x, a_h - 1 - y));
      }
    }
    SDL_UnlockSurface(copy.get());
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, copy.get());
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  m_fitted.emplace(key, FitEntry{a_texture, texture, m_frame});
  return texture;
}

void Painter::DrawTexture(const std::shared_ptr<Texture>& a_texture, const Rect& a_source, const Quad& a_dst,
                          Color a_color) {
  if (!a_texture || a_color.a <= 0.0f) return;
  SDL_Texture* texture = Upload(a_texture);
  if (!texture) return;
  const SDL_Color c = ToSdl(a_color);
  // Tint and alpha are state of the cached SDL texture, shared by all draws of it, so they are set
  // for each draw or the previous tint would stay.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);

  const Vec2 u = a_dst[1] - a_dst[0];
  const Vec2 v = a_dst[3] - a_dst[0];
  const float lu = u.Length();
  const float lv = v.Length();
  // Edges this short show nothing, and the clip code below divides by both lengths.
  if (lu < 1e-4f || lv < 1e-4f) return;
  // Source rectangles count y upwards while SDL's rows count down. In a texture 100 high, a source
  // at y 10 with height 30 starts at row 100 - 10 - 30 = 60.
  const float texH = static_cast<float>(a_texture->Height());
  // Dividing the dot product by both lengths gives the cosine of the corner, so the test allows
  // about 0.06 degrees off a right angle whatever the quad's size.
  if (std::fabs(Vec2::Dot(u, v)) <= 1e-3f * lu * lv) {
    // A rectangle, possibly turned or mirrored: SDL's copy handles it without a mesh.
    const SDL_Rect src{static_cast<int>(std::lround(a_source.x)),
                       static_cast<int>(std::lround(texH - a_source.y - a_source.height)),
                       std::max(1, static_cast<int>(std::lround(a_source.width))),
                       std::max(1, static_cast<int>(std::lround(a_source.height)))};
    const float radians = std::atan2(u.y, u.x);
    const Vec2 down{-std::sin(radians), std::cos(radians)};  // where the texture's rows run, unflipped
    // The vector -v runs from the picture's top to its bottom. For a quad mirrored sideways, u is
    // (-10, 0) and v is (0, -10): the angle is 180 degrees, down is (0, -1) and -v is (0, 10), so
    // the product is negative and a flip is needed.
    const bool flipV = Vec2::Dot(-v, down) < 0.0f;
    const Vec2 center = (a_dst[0] + a_dst[2]) * 0.5f;
    // This is the quad before turning. SDL turns it about its centre, so placing it round the
    // quad's centre brings the corners back to a_dst.
    const SDL_FRect dst{center.x - lu * 0.5f, center.y - lv * 0.5f, lu, lv};
    const double degrees = radians * kRadToDeg;
    // Turned half a circle is mirrored both ways; mirrored sideways is that, flipped vertically.
    const bool halfTurn = std::fabs(std::fabs(degrees) - 180.0) < 0.01;
    if (!m_smooth && (halfTurn || std::fabs(degrees) < 0.01)) {
      const int w = static_cast<int>(std::lround(lu));
      const int h = static_cast<int>(std::lround(lv));
      if (w <= 0 || h <= 0) return;
      const bool mirrorH = halfTurn;
      // A half turn already mirrors both ways, so a flip on top cancels the vertical part: the
      // quad mirrored sideways above ends with mirrorH true and mirrorV false.
      const bool mirrorV = halfTurn ? !flipV : flipV;
      const bool plain = w == src.w && h == src.h && !mirrorH && !mirrorV;
      // When no copy can be made, control falls through to the scaled or rotated SDL copies below.
      if (SDL_Texture* fitted = plain ? texture : Fitted(a_texture, src, w, h, mirrorH, mirrorV)) {
        SDL_SetTextureColorMod(fitted, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(fitted, c.a);
        const SDL_Rect part = plain ? src : SDL_Rect{0, 0, w, h};
        // The corner is rounded to whole pixels so that each texel of the prepared copy lands on
        // one output pixel.
        const SDL_FRect to{std::round(center.x - static_cast<float>(w) * 0.5f), std::round(center.y - static_cast<float>(h) * 0.5f),
                           static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(m_renderer, fitted, &part, &to);
        return;
      }
    }
    if (!flipV && std::fabs(degrees) < 0.01) {
      if (m_clip) {
        // SDL's software renderer loses scaled copies that its clip cuts to less than one
        // source pixel, so cut the copy to the clip here.
        const Rect whole{dst.x, dst.y, dst.w, dst.h};
        const Rect shown = Rect::Intersect(whole, *m_clip);
        if (shown.width <= 0.0f || shown.height <= 0.0f) return;
        if (!(shown == whole)) {
          const float srcTop = texH - a_source.y - a_source.height;
          // The visible share of the quad is mapped back to texels and then widened to whole ones.
          // With a source 10 wide from x 0, drawn 100 wide and shown from 25 to 60, x0 is 2.5 and
          // x1 is 6, giving texels 2 to 5. The 1e-3 keeps float error from adding a texel at an
          // exact edge.
          const float x0 = a_source.x + (shown.x - whole.x) / whole.width * a_source.width;
          const float x1 = a_source.x + (shown.x + shown.width - whole.x) / whole.width * a_source.width;
          const float y0 = srcTop + (shown.y - whole.y) / whole.height * a_source.height;
          const float y1 = srcTop + (shown.y + shown.height - whole.y) / whole.height * a_source.height;
          const int ix0 = static_cast<int>(std::floor(x0 + 1e-3f));
          const int iy0 = static_cast<int>(std::floor(y0 + 1e-3f));
          const SDL_Rect part{ix0, iy0, std::max(1, static_cast<int>(std::ceil(x1 - 1e-3f)) - ix0),
                              std::max(1, static_cast<int>(std::ceil(y1 - 1e-3f)) - iy0)};
          const SDL_FRect to{shown.x, shown.y, shown.width, shown.height};
          SDL_RenderCopyF(m_renderer, texture, &part, &to);
          return;
        }
      }
      SDL_RenderCopyF(m_renderer, texture, &src, &dst);
    } else {
      SDL_RenderCopyExF(m_renderer, texture, &src, &dst, degrees, nullptr, flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    return;
  }
  // Sheared: two triangles.
  const Vec2 uv0{a_source.x, a_source.y};
  const Vec2 uv1{a_source.x + a_source.width, a_source.y + a_source.height};
  const std::vector<MeshVertex> vertices{
      {a_dst[0], {uv0.x, uv0.y}}, {a_dst[1], {uv1.x, uv0.y}}, {a_dst[2], {uv1.x, uv1.y}}, {a_dst[3], {uv0.x, uv1.y}}};
  // The uv values still have y upwards in texture pixels; DrawMesh turns them over and normalises
  // them.
  DrawMesh(a_texture, vertices, {0, 1, 2, 0, 2, 3}, a_color);
}

void Painter::FillQuad(const Quad& a_dst, Color a_color) {
  if (a_color.a <= 0.0f) return;
  const Vec2 u = a_dst[1] - a_dst[0];
  const Vec2 v = a_dst[3] - a_dst[0];
  // SDL fills only upright rectangles. A quad turned by a quarter has a vertical first edge, fails
  // this test and is drawn as a mesh.
  if (std::fabs(u.y) < 1e-4f && std::fabs(v.x) < 1e-4f) {
    const Rect r = Bounds(a_dst);
    const SDL_Color c = ToSdl(a_color);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(m_renderer, &rect);
    return;
  }
  const std::vector<MeshVertex> vertices{{a_dst[0], {0, 0}}, {a_dst[1], {1, 0}}, {a_dst[2], {1, 1}}, {a_dst[3], {0, 1}}};
  DrawMesh(Texture::White(), vertices, {0, 1, 2, 0, 2, 3}, a_color);
}

void Painter::DrawMesh(const std::shared_ptr<Texture>& a_texture, const std::vector<MeshVertex>& a_vertices,
                       const std::vector<int>& a_indices, Color a_color) {
  if (!a_texture || a_vertices.empty() || a_indices.empty() || a_color.a <= 0.0f) return;
  SDL_Texture* texture = Upload(a_texture);
  if (!texture) return;
  const SDL_Color c = ToSdl(a_color);
  const float tw = static_cast<float>(a_texture->Width());
  const float th = static_cast<float>(a_texture->Height());
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(a_vertices.size());
  for (const MeshVertex& v : a_vertices) {
    // SDL wants uv from 0 to 1 with y downwards, so uv.y 0 becomes 1, the texture's bottom edge.
    vertices.push_back({{v.position.x, v.position.y}, c, {v.uv.x / tw, 1.0f - v.uv.y / th}});
  }
  SDL_RenderGeometry(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), a_indices.data(),
                     static_cast<int>(a_indices.size()));
}

void Painter::SetClip(const std::optional<Rect>& a_clip) {
  m_clip.reset();
  if (!a_clip) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  // The edges are rounded outwards so that partly covered pixels stay drawable: x 10.2 with width
  // 5.5 becomes 10 to 16.
  const int x0 = static_cast<int>(std::floor(a_clip->x));
  const int y0 = static_cast<int>(std::floor(a_clip->y));
  const int x1 = static_cast<int>(std::ceil(a_clip->x + a_clip->width));
  const int y1 = static_cast<int>(std::ceil(a_clip->y + a_clip->height));
  const SDL_Rect rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  // The rounded rectangle is kept, not the one passed in, so that DrawTexture cuts to exactly the
  // pixels the renderer lets through.
  m_clip = Rect{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w), static_cast<float>(rect.h)};
  SDL_RenderSetClipRect(m_renderer, &rect);
}

SurfacePtr Painter::Capture() const {
  const Vec2 size = OutputSize();
  const int w = static_cast<int>(size.x);
  const int h = static_cast<int>(size.y);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, Texture::kPixelFormat));
  // This reads the current render target, so it has to run before the frame is presented, after
  // which SDL leaves the back buffer's contents undefined.
  if (!surface || SDL_RenderReadPixels(m_renderer, nullptr, Texture::kPixelFormat, surface->pixels, surface->pitch) != 0) {
    Log::Error(fmt::format("Cannot read the drawn frame: {}", SDL_GetError()));
    return nullptr;
  }
  return surface;
}

}  // namespace engine
