#pragma once
// Text layout: places the glyphs and inline sprites of rich-text runs in a box.
//
// Units are the label's own (canvas units); fonts are rasterised at the label's size times
// a_pixelScale so that text stays sharp at any canvas scale. The box's origin is its
// lower-left corner, y up. Lines break at '\n' and, with wrapping, at spaces (or inside a
// word longer than the line). With truncation, lines that reach below the box are dropped.
// Only the first maxVisible characters are placed (every code point and every sprite
// counts one); the layout's size is that of all the text.

#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/render/sprite.h"
#include "platform/engine/text/rich_text.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class TextOverflow { Overflow, Truncate };

constexpr int kAllCharacters = std::numeric_limits<int>::max();

struct TextSettings {
  float fontSize = 36.0f;
  Color color = Color::Black();
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  int maxVisible = kAllCharacters;
  bool bold = false;
  float lineSpacing = 1.0f;  // factor of the font's line distance
};

struct PlacedGlyph {
  std::shared_ptr<Texture> texture;
  Rect source;  // texture pixels, y up
  Rect box;     // in the layout box
  Color color;
  bool ownColor = false;  // set by markup (or a sprite): only the label's alpha applies
  int character = 0;      // index among the counted characters
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size;                    // extent of all lines
  int characterCount = 0;       // characters of the text, placed or not
  int lineCount = 0;
  // Caret stops: the left edge and bottom of character i (i = characterCount: after the last).
  std::vector<Vec2> caretStops;
  float lineHeight = 0.0f;      // height of a line of the label's own size
  std::vector<std::string> missingSprites;
};

// Gives the sprite for an inline sprite name, or null when there is none.
using IconResolver = std::function<SpritePtr(std::string_view a_name)>;

TextLayout LayOutText(const std::vector<RichRun>& a_runs, const TextSettings& a_settings, Vec2 a_box,
                      float a_pixelScale, const IconResolver& a_icons);

}  // namespace engine
