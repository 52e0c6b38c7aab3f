/*
 * Opens fonts through SDL_ttf and caches three things under one packed key: open fonts, their
 * metrics and rendered glyphs. Metrics, GetGlyph and Kerning go through Font, which opens a face
 * at a size on first request. Sizes are clamped before a key is built, so out-of-range requests
 * share the entry of the nearest limit.
 */
#include "platform/engine/text/font_library.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

constexpr int kMaxPixelSize = 1024;

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  m_ready = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!m_ready) Log::Error(fmt::format("Cannot start the font renderer: {}", TTF_GetError()));
}

FontLibrary::~FontLibrary() {
  m_glyphs.clear();
  // Fonts must be closed before TTF_Quit. Failed opens are stored as null and skipped.
  for (auto& [key, font] : m_fonts) {
    if (font) TTF_CloseFont(font);
  }
  if (m_ready) TTF_Quit();
}

std::filesystem::path FontLibrary::FaceFile(FontWeight a_weight) {
  const char* name = a_weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::error_code error;
  const std::filesystem::path shipped = AssetPaths::Root() / "fonts" / name;
  // The error_code overload keeps a missing or unreadable path from throwing; it simply selects
  // the system folder.
  if (std::filesystem::is_regular_file(shipped, error)) return shipped;
  return std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name;
}

// Bit 0 holds the weight, the size starts at bit 1 and the code point at bit 24. The limit of 1024
// keeps the size clear of the code point. Bold 'A' (65) at 16 pixels gives 65 * 2^24 + 32 + 1 =
// 1090519073.
std::uint64_t FontLibrary::Key(FontWeight a_weight, int a_pixelSize, char32_t a_codePoint) {
  return (static_cast<std::uint64_t>(a_codePoint) << 24) | (static_cast<std::uint64_t>(a_pixelSize) << 1) |
         (a_weight == FontWeight::Bold ? 1u : 0u);
}

TTF_Font* FontLibrary::Font(FontWeight a_weight, int a_pixelSize) {
  if (!m_ready) return nullptr;
  a_pixelSize = std::clamp(a_pixelSize, 1, kMaxPixelSize);
  const std::uint64_t key = Key(a_weight, a_pixelSize);
  if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
  const std::filesystem::path file = FaceFile(a_weight);
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), a_pixelSize);
  if (!font && !m_reported) {
    m_reported = true;
    Log::Error(fmt::format("Cannot open the font {}: {}", file.string(), TTF_GetError()));
  }
  // A null result is cached too, so a face that failed is not opened again at that size.
  m_fonts.emplace(key, font);
  return font;
}

FontMetrics FontLibrary::Metrics(FontWeight a_weight, int a_pixelSize) {
  a_pixelSize = std::clamp(a_pixelSize, 1, kMaxPixelSize);
  const std::uint64_t key = Key(a_weight, a_pixelSize);
  if (auto it = m_metrics.find(key); it != m_metrics.end()) return it->second;
  FontMetrics metrics;
  // When no font opens, the metrics are derived from the size: 20 pixels give ascent 16, descent
  // -4, height 20 and line skip 20.
  if (TTF_Font* font = Font(a_weight, a_pixelSize)) {
    metrics.ascent = TTF_FontAscent(font);
    metrics.descent = TTF_FontDescent(font);
    metrics.height = TTF_FontHeight(font);
    metrics.lineSkip = TTF_FontLineSkip(font);
  } else {
    // Without a face text still takes room, so layouts stay stable.
    metrics = {a_pixelSize * 4 / 5, -a_pixelSize / 5, a_pixelSize, a_pixelSize};
  }
  m_metrics.emplace(key, metrics);
  return metrics;
}

const Glyph* FontLibrary::GetGlyph(FontWeight a_weight, int a_pixelSize, char32_t a_codePoint) {
  a_pixelSize = std::clamp(a_pixelSize, 1, kMaxPixelSize);
  const std::uint64_t key = Key(a_weight, a_pixelSize, a_codePoint);
  if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return &it->second;
  TTF_Font* font = Font(a_weight, a_pixelSize);
  if (!font) return nullptr;
  char32_t shown = a_codePoint;
  // The replacement is cached under the requested code point, so this lookup happens once per
  // missing character.
  if (!TTF_GlyphIsProvided32(font, shown)) shown = 0xFFFD;
  Glyph glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(font, shown, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) glyph.advance = 0;
  // Just a left overhang is kept: minX -2 gives -2, while minX 3 gives 0.
  glyph.offsetX = std::min(minX, 0);
  if (maxX > minX && maxY > minY) {
    // The key has no colour, so the picture is white and the colour travels separately with the
    // laid-out glyph.
    SurfacePtr surface(TTF_RenderGlyph32_Blended(font, shown, SDL_Color{255, 255, 255, 255}));
    glyph.texture = Texture::FromSurface(std::move(surface));
  }
  // Rehashing an unordered_map does not move its elements, so the returned pointer survives later
  // insertions; LayOutText relies on this while it gathers items.
  return &m_glyphs.emplace(key, std::move(glyph)).first->second;
}

int FontLibrary::Kerning(FontWeight a_weight, int a_pixelSize, char32_t a_previous, char32_t a_codePoint) {
  TTF_Font* font = Font(a_weight, a_pixelSize);
  if (!font || a_previous == 0) return 0;
  return TTF_GetFontKerningSizeGlyphs32(font, a_previous, a_codePoint);
}

}  // namespace engine
