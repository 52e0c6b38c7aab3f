/*
 * Holds a label's text and style, turns them into placed glyphs when needed, and paints those.
 * Setters that change something call Invalidate, which drops two cached results: the glyph layout,
 * rebuilt by LayoutFor for Draw, Layout and CharacterCount, and the preferred size, which
 * PreferredSize works out separately. Inline icons come from one resolver shared by all labels, so
 * replacing it raises LayoutStamp.
 */
#include "platform/engine/ui/label.h"

#include <fmt/format.h>

#include <set>

#include "platform/engine/log/log.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/sprite_cache.h"

namespace engine {
namespace {

// Being a function-local static, the resolver is built on first use, so a call during static
// start-up still finds it constructed.
IconResolver& Icons() {
  static IconResolver resolver;
  return resolver;
}

void WarnMissing(const std::vector<std::string>& a_names) {
  static std::set<std::string, std::less<>> warned;
  for (const std::string& name : a_names) {
    // insert reports true just for a name not seen before, so repeated layouts of the same text do
    // not repeat the warning.
    if (warned.insert(name).second) Log::Warning(fmt::format("No text icon named \"{}\".", name));
  }
}

}  // namespace

Label::Label() { SetRaycastTarget(false); }

void Label::SetIconSource(IconResolver a_resolver) {
  Icons() = std::move(a_resolver);
  LayoutStamp::Raise();
}

void Label::SetIconAtlas(std::string a_atlasAddress) {
  LayoutStamp::Raise();
  if (a_atlasAddress.empty()) {
    Icons() = nullptr;
    return;
  }
  Icons() = [atlas = std::move(a_atlasAddress)](std::string_view a_name) -> SpritePtr {
    const std::string address = atlas + "[" + std::string(a_name) + "]";
    // A name that is not in the atlas is reported by the label, not as a missing file.
    return SpriteCache::Shared().Load(address, false);
  };
}

void Label::SetText(std::string a_text) {
  if (a_text == m_text) return;
  m_text = std::move(a_text);
  Invalidate();
}

void Label::SetFontSize(float a_size) {
  // Written as a negated test so that NaN is refused together with zero and negative sizes.
  if (!(a_size > 0.0f) || a_size == m_settings.fontSize) return;
  m_settings.fontSize = a_size;
  Invalidate();
}

void Label::SetBold(bool a_on) {
  if (m_settings.bold == a_on) return;
  m_settings.bold = a_on;
  Invalidate();
}

void Label::SetAlignment(HorizontalAlign a_horizontal, VerticalAlign a_vertical) {
  m_settings.horizontal = a_horizontal;
  m_settings.vertical = a_vertical;
  Invalidate();
}

void Label::SetWrap(bool a_on) {
  if (m_settings.wrap == a_on) return;
  m_settings.wrap = a_on;
  Invalidate();
}

void Label::SetOverflow(TextOverflow a_overflow) {
  if (m_settings.overflow == a_overflow) return;
  m_settings.overflow = a_overflow;
  Invalidate();
}

void Label::SetVisibleCharacters(int a_count) {
  a_count = std::max(a_count, 0);
  if (m_settings.maxVisible == a_count) return;
  m_settings.maxVisible = a_count;
  Invalidate();
}

void Label::SetRichText(bool a_on) {
  if (m_rich == a_on) return;
  m_rich = a_on;
  Invalidate();
}

const TextLayout& Label::LayoutFor(Vec2 a_box, float a_pixelScale) {
  // Box and scale are part of the cache key because both feed the layout. The returned reference
  // is to m_layout, whose content the next rebuild replaces.
  if (!m_dirty && a_box == m_layoutBox && a_pixelScale == m_layoutScale) return m_layout;
  const std::vector<RichRun> runs = m_rich ? ParseRichText(m_text) : PlainRuns(m_text);
  TextSettings settings = m_settings;
  settings.color = Color::White();  // colour is applied when drawing, so fades need no new layout
  m_layout = LayOutText(runs, settings, a_box, a_pixelScale, Icons());
  WarnMissing(m_layout.missingSprites);
  m_layoutBox = a_box;
  m_layoutScale = a_pixelScale;
  m_dirty = false;
  return m_layout;
}

const TextLayout& Label::Layout() { return LayoutFor(DrawRect().Size(), m_layoutScale); }

int Label::CharacterCount() { return Layout().characterCount; }

Vec2 Label::PreferredSize() const {
  if (m_preferredValid) return m_preferred;
  const std::vector<RichRun> runs = m_rich ? ParseRichText(m_text) : PlainRuns(m_text);
  TextSettings settings = m_settings;
  // Wrapping and the typewriter limit are lifted, so the preferred size stays the same while
  // characters are being revealed.
  settings.wrap = false;
  settings.maxVisible = kAllCharacters;
  m_preferred = LayOutText(runs, settings, {0.0f, 0.0f}, 1.0f, Icons()).size;
  m_preferredValid = true;
  return m_preferred;
}

void Label::Draw(const UiPaint& a_paint) {
  const Color color = DrawColor(a_paint.alpha);
  // Leaving here skips the layout too, so a fully faded label does no text work while drawing.
  if (color.a <= 0.0f || m_text.empty()) return;
  const engine::Rect rect = DrawRect();
  const TextLayout& layout = LayoutFor(rect.Size(), a_paint.pixelScale);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const engine::Rect box{rect.x + glyph.box.x, rect.y + glyph.box.y, glyph.box.width, glyph.box.height};
    // A glyph with its own colour takes just the label's alpha, so fades still reach it: 0.5 under
    // a label alpha of 0.5 draws at 0.25.
    const Color c = glyph.ownColor ? glyph.color.WithAlpha(glyph.color.a * color.a)
                                   : Color{glyph.color.r * color.r, glyph.color.g * color.g, glyph.color.b * color.b,
                                           glyph.color.a * color.a};
    a_paint.painter.DrawTexture(glyph.texture, glyph.source, TransformRect(a_paint.toOutput, box), c);
  }
}

}  // namespace engine
