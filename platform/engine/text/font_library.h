#pragma once
// FontLibrary: the fonts of labels at each pixel size, and their glyphs as textures, made on
// first use and kept for the run. The faces come from assets/fonts/ when the project ships
// them there, else from the system's DejaVu fonts.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/engine/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontWeight { Regular, Bold };

// One glyph at one size, in pixels. texture is null for glyphs that draw nothing (spaces).
struct Glyph {
  std::shared_ptr<Texture> texture;
  int advance = 0;
  int offsetX = 0;  // where the picture starts relative to the pen (left-overhanging glyphs)
};

struct FontMetrics {
  int ascent = 0;   // pixels above the baseline
  int descent = 0;  // pixels below the baseline, negative
  int height = 0;   // ascent - descent
  int lineSkip = 0; // distance between baselines
};

class FontLibrary {
 public:
  static FontLibrary& Shared();
  ~FontLibrary();

  // Null, with an error logged once, when the face cannot be opened.
  TTF_Font* Font(FontWeight a_weight, int a_pixelSize);
  // Null when the face cannot be opened. A code point the face lacks draws as U+FFFD.
  const Glyph* GetGlyph(FontWeight a_weight, int a_pixelSize, char32_t a_codePoint);
  FontMetrics Metrics(FontWeight a_weight, int a_pixelSize);
  int Kerning(FontWeight a_weight, int a_pixelSize, char32_t a_previous, char32_t a_codePoint);

  static std::filesystem::path FaceFile(FontWeight a_weight);
  std::size_t GlyphCount() const { return m_glyphs.size(); }

 private:
  FontLibrary();
  static std::uint64_t Key(FontWeight a_weight, int a_pixelSize, char32_t a_codePoint = 0);

  bool m_ready = false;
  bool m_reported = false;
  std::unordered_map<std::uint64_t, TTF_Font*> m_fonts;
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  std::unordered_map<std::uint64_t, FontMetrics> m_metrics;
};

}  // namespace engine
