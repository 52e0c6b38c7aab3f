#pragma once
// Painter: draws textured and plain quads through one SDL renderer (a window's or an
// off-screen software one). Positions are output pixels with y pointing down, as SDL has it;
// texture rectangles are texture pixels from the lower-left corner (y up), as sprites have it.
// The painter uploads each texture on first use and frees the upload once the texture is gone.

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/geometry.h"
#include "platform/engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A point of a triangle mesh: output pixel position and texture pixel (y up).
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
};

class Painter {
 public:
  // Draws through a_renderer, which the caller owns and keeps alive while the painter lives.
  // a_smooth scales pictures with linear filtering (windows); off, nearest (software).
  explicit Painter(SDL_Renderer* a_renderer, bool a_smooth = false);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* Renderer() const { return m_renderer; }
  // The size of the output in pixels.
  Vec2 OutputSize() const;

  void Clear(Color a_color);
  // A rectangle of a texture onto a quad. a_dst holds the output corners of the picture's
  // bottom-left, bottom-right, top-right and top-left; a mirrored quad draws mirrored.
  void DrawTexture(const std::shared_ptr<Texture>& a_texture, const Rect& a_source, const Quad& a_dst, Color a_color);
  // A plain coloured quad, corners as above.
  void FillQuad(const Quad& a_dst, Color a_color);
  // Triangles of a texture (a_indices in threes), tinted.
  void DrawMesh(const std::shared_ptr<Texture>& a_texture, const std::vector<MeshVertex>& a_vertices,
                const std::vector<int>& a_indices, Color a_color);

  // Limits drawing to an output rectangle (x, y from the top-left); none lifts the limit.
  void SetClip(const std::optional<Rect>& a_clip);

  // The pixels drawn so far, as 32-bit RGBA. Null with a logged error on failure.
  SurfacePtr Capture() const;

  // Frees the uploads of textures that no longer exist and the resized copies not drawn in
  // the last frames. Called once a frame.
  void Sweep();
  std::size_t UploadCount() const { return m_uploads.size(); }
  std::size_t FittedCount() const { return m_fitted.size(); }

 private:
  SDL_Texture* Upload(const std::shared_ptr<Texture>& a_texture);
  // A copy of a texture rectangle at the drawn size and mirroring (software drawing, whose
  // scaled and mirrored copies are many times slower than plain ones); null when none can be made.
  SDL_Texture* Fitted(const std::shared_ptr<Texture>& a_texture, const SDL_Rect& a_source, int a_w, int a_h, bool a_flipH,
                      bool a_flipV);

  struct FitKey {
    std::uint64_t serial;
    int x, y, sw, sh, w, h;
    bool flipH, flipV;
    auto operator<=>(const FitKey&) const = default;
  };
  struct FitEntry {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    std::uint64_t lastFrame = 0;
  };
  std::map<FitKey, FitEntry> m_fitted;
  std::uint64_t m_frame = 0;

  struct UploadEntry {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
  };
  SDL_Renderer* m_renderer;
  bool m_smooth;
  std::optional<Rect> m_clip;  // output pixels, whole pixels
  std::unordered_map<std::uint64_t, UploadEntry> m_uploads;
};

}  // namespace engine
