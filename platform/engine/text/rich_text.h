#pragma once
// Rich text: the markup of labels, parsed into runs of styled text and inline sprites.
//
// Tags:
//   <sprite name=X> (or name="X")   the icon X of the text-icons atlas, inline
//   <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>
//   <size=N> ... </size>             N font units, a positive number
//   <b> ... </b>
// Tags nest; tag names are not case-sensitive. Anything else that begins with '<' - an
// unknown tag, a bad value, a closing tag with nothing open, a '<' without '>' - stays in
// the text as written. Tags still open at the end simply run to the end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/math.h"

namespace engine {

struct RichRun {
  enum class Kind { Text, Sprite };
  Kind kind = Kind::Text;
  std::string text;  // UTF-8 text, or the sprite name
  std::optional<Color> color;
  float size = 0.0f;  // 0: the label's own size
  bool bold = false;

  bool operator==(const RichRun&) const = default;
};

std::vector<RichRun> ParseRichText(std::string_view a_markup);
// The text as one plain run, markup and all (player-entered text).
std::vector<RichRun> PlainRuns(std::string_view a_text);
// The text of the runs without markup; each sprite is one U+FFFC.
std::string StripRichText(std::string_view a_markup);

}  // namespace engine
