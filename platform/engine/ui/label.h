#pragma once
// Label: text drawn in the element's rectangle, with rich-text markup (see rich_text.h)
// unless switched off for player-entered text. Inline sprites come from the icon source:
// by default the sprites "<atlas>[<name>]" of the atlas set with SetIconAtlas. A sprite
// name that the source lacks draws nothing and is warned about once.
// The layout is kept between frames and redone only when the text, the style, the size
// or the drawing scale changes; glyphs are shared by all labels.

#include <string>

#include "platform/engine/text/text_layout.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

class Label : public Graphic {
 public:
  Label();

  const std::string& Text() const { return m_text; }
  void SetText(std::string a_text);
  float FontSize() const { return m_settings.fontSize; }
  void SetFontSize(float a_size);
  bool Bold() const { return m_settings.bold; }
  void SetBold(bool a_on);
  HorizontalAlign GetHorizontalAlign() const { return m_settings.horizontal; }
  VerticalAlign GetVerticalAlign() const { return m_settings.vertical; }
  void SetAlignment(HorizontalAlign a_horizontal, VerticalAlign a_vertical);
  bool Wrap() const { return m_settings.wrap; }
  void SetWrap(bool a_on);
  TextOverflow Overflow() const { return m_settings.overflow; }
  void SetOverflow(TextOverflow a_overflow);
  // How many characters show (typewriter effect); kAllCharacters shows all.
  int VisibleCharacters() const { return m_settings.maxVisible; }
  void SetVisibleCharacters(int a_count);
  bool RichText() const { return m_rich; }
  void SetRichText(bool a_on);

  // Characters of the text as laid out (markup removed; each sprite counts one).
  int CharacterCount();
  // The layout at the current size and last drawing scale.
  const TextLayout& Layout();

  void Draw(const UiPaint& a_paint) override;
  // The unwrapped size of the text.
  Vec2 PreferredSize() const override;

  // Where inline sprites come from, for every label.
  static void SetIconSource(IconResolver a_resolver);
  static void SetIconAtlas(std::string a_atlasAddress);

 private:
  const TextLayout& LayoutFor(Vec2 a_box, float a_pixelScale);
  void Invalidate() {
    LayoutStamp::Raise();  // the preferred size may change
    m_dirty = true;
    m_preferredValid = false;
  }

  std::string m_text;
  TextSettings m_settings;
  bool m_rich = true;
  bool m_dirty = true;
  Vec2 m_layoutBox{-1.0f, -1.0f};
  float m_layoutScale = 1.0f;
  TextLayout m_layout;
  mutable Vec2 m_preferred;
  mutable bool m_preferredValid = false;
};

}  // namespace engine
