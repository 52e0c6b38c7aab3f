/*
 * Places styled runs in a box and returns glyph rectangles, caret stops and the text's size. Runs
 * first become a flat list of items with advances, the items are cut into lines, the lines are
 * measured, and a last pass walks a pen over them from the top down. Fonts are measured in pixels
 * and divided by the scale, so the results are in box units with y pointing up. Item indices link
 * the stages: lines are index ranges, and glyphs and caret stops follow the same numbering.
 */
#include "platform/engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/text/font_library.h"
#include "platform/engine/text/utf8.h"

namespace engine {
namespace {

// One thing the caret can step over: a character, a line break or a sprite. A break keeps a null
// glyph and no advance of its own.
struct Item {
  char32_t codePoint = 0;  // 0 for a sprite
  SpritePtr sprite;
  const Glyph* glyph = nullptr;
  FontWeight weight = FontWeight::Regular;
  int pixelSize = 1;
  float advance = 0.0f;  // units, kerning with the next item included
  float ascent = 0.0f;
  float descent = 0.0f;
  float fontHeight = 0.0f;
  float lineSkip = 0.0f;
  Color color;
  bool ownColor = false;
};

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past the last item, the break's '\n' included
};

bool IsBreakingSpace(char32_t a_c) { return a_c == U' ' || a_c == U'\t'; }

}  // namespace

TextLayout LayOutText(const std::vector<RichRun>& a_runs, const TextSettings& a_settings, Vec2 a_box, float a_pixelScale,
                      const IconResolver& a_icons) {
  TextLayout layout;
  FontLibrary& fonts = FontLibrary::Shared();
  // Near zero the scale would blow up the divisions below, so 1 is used instead.
  const float scale = a_pixelScale > 1e-4f ? a_pixelScale : 1.0f;
  // Size 16 at scale 1.5 asks for a 24-pixel font. The limits match those of FontLibrary, so its
  // clamping changes nothing here.
  auto pixelsOf = [&](float a_size) { return std::clamp(static_cast<int>(std::lround(a_size * scale)), 1, 1024); };

  const FontWeight baseWeight = a_settings.bold ? FontWeight::Bold : FontWeight::Regular;
  const FontMetrics base = fonts.Metrics(baseWeight, pixelsOf(a_settings.fontSize));
  layout.lineHeight = base.lineSkip / scale * a_settings.lineSpacing;

  std::vector<Item> items;
  for (const RichRun& run : a_runs) {
    Item style;
    style.weight = run.bold || a_settings.bold ? FontWeight::Bold : FontWeight::Regular;
    style.pixelSize = pixelsOf(run.size > 0.0f ? run.size : a_settings.fontSize);
    const FontMetrics metrics = fonts.Metrics(style.weight, style.pixelSize);
    style.ascent = metrics.ascent / scale;
    style.descent = metrics.descent / scale;
    style.fontHeight = metrics.height / scale;
    style.lineSkip = metrics.lineSkip / scale * a_settings.lineSpacing;
    // The label's alpha also fades coloured runs: 0.5 on both gives 0.25.
    style.color = run.color ? run.color->WithAlpha(run.color->a * a_settings.color.a) : a_settings.color;
    style.ownColor = run.color.has_value();
    if (run.kind == RichRun::Kind::Sprite) {
      SpritePtr sprite = a_icons ? a_icons(run.text) : nullptr;
      // A sprite without height would divide by zero below. It is skipped like an unknown one,
      // taking no room and no caret stop.
      if (!sprite || sprite->rect.height <= 0.0f) {
        layout.missingSprites.push_back(run.text);
        continue;
      }
      Item item = style;
      item.sprite = std::move(sprite);
      // The sprite is as tall as the font and keeps its proportions: 64 by 32 at font height 20
      // advances 40.
      item.advance = style.fontHeight * item.sprite->rect.width / item.sprite->rect.height;
      item.color = Color::White().WithAlpha(a_settings.color.a);
      item.ownColor = true;
      items.push_back(std::move(item));
      continue;
    }
    for (char32_t cp : DecodeUtf8(run.text)) {
      // Dropping '\r' makes "\r\n" one break and one caret step.
      if (cp == U'\r') continue;
      Item item = style;
      item.codePoint = cp;
      if (cp != U'\n') {
        item.glyph = fonts.GetGlyph(item.weight, item.pixelSize, cp);
        item.advance = item.glyph ? item.glyph->advance / scale : style.fontHeight * 0.5f;
        // A pair's kerning moves this glyph, so it belongs to the advance of the one before.
        Item* previous = items.empty() ? nullptr : &items.back();
        // Kerning belongs to one font at one size, so a pair that straddles a change of either, or
        // a sprite, gets none.
        if (previous && previous->codePoint != 0 && previous->weight == item.weight && previous->pixelSize == item.pixelSize) {
          previous->advance += fonts.Kerning(item.weight, item.pixelSize, previous->codePoint, cp) / scale;
        }
      }
      items.push_back(std::move(item));
    }
  }
  layout.characterCount = static_cast<int>(items.size());

  // Lines.
  std::vector<Line> lines;
  const bool wrap = a_settings.wrap && a_box.x > 0.0f;
  std::size_t lineBegin = 0;
  std::size_t lastSpace = std::string::npos;
  float x = 0.0f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.codePoint == U'\n') {
      lines.push_back({lineBegin, i + 1});
      lineBegin = i + 1;
      lastSpace = std::string::npos;
      x = 0.0f;
      continue;
    }
    // With advances of 10 and a width of 35, "a bcd" overflows at "c": the line breaks after the
    // space, and "b" moves down with x restarting at 10. A word without a space breaks before the
    // overflowing item. Spaces may hang past the edge, and i > lineBegin keeps one item on the
    // line even if it is wider than the box.
    if (wrap && i > lineBegin && x + item.advance > a_box.x + 1e-3f && !IsBreakingSpace(item.codePoint)) {
      std::size_t breakAt = i;
      if (lastSpace != std::string::npos && lastSpace >= lineBegin) breakAt = lastSpace + 1;
      lines.push_back({lineBegin, breakAt});
      lineBegin = breakAt;
      x = 0.0f;
      for (std::size_t k = breakAt; k < i; ++k) x += items[k].advance;
      lastSpace = std::string::npos;
    }
    if (IsBreakingSpace(item.codePoint)) lastSpace = i;
    x += item.advance;
  }
  // The last line is added even when it has no items, so empty text has one line and a trailing
  // '\n' opens a new one.
  lines.push_back({lineBegin, items.size()});

  // Line heights and widths.
  struct LineMetrics {
    float ascent, descent, height, width;
  };
  std::vector<LineMetrics> metrics;
  float total = 0.0f;
  float widest = 0.0f;
  for (const Line& line : lines) {
    // These base values stand for lines without content; the first real item replaces them, so a
    // line of small text can be lower than the base line.
    LineMetrics m{base.ascent / scale, base.descent / scale, layout.lineHeight, 0.0f};
    bool first = true;
    std::size_t contentEnd = line.end;
    // Trailing spaces and the break are left out of the width, so they do not shift centred or
    // right-aligned text; they still get caret stops.
    while (contentEnd > line.begin &&
           (items[contentEnd - 1].codePoint == U'\n' || IsBreakingSpace(items[contentEnd - 1].codePoint))) {
      --contentEnd;
    }
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      if (item.codePoint == U'\n') continue;
      if (first) {
        m.ascent = item.ascent;
        m.descent = item.descent;
        m.height = item.lineSkip;
        first = false;
      } else {
        m.ascent = std::max(m.ascent, item.ascent);
        // Descents are negative, so the minimum is the deepest.
        m.descent = std::min(m.descent, item.descent);
        m.height = std::max(m.height, item.lineSkip);
      }
      if (i < contentEnd) m.width += item.advance;
    }
    metrics.push_back(m);
    total += m.height;
    widest = std::max(widest, m.width);
  }
  layout.size = {widest, total};
  layout.lineCount = static_cast<int>(lines.size());

  float top = a_box.y;
  // For a box 100 high and text 40 high, the block's top is at 100, 70 or 40 for top, middle and
  // bottom.
  if (a_settings.vertical == VerticalAlign::Middle) top = (a_box.y + total) * 0.5f;
  if (a_settings.vertical == VerticalAlign::Bottom) top = total;

  layout.caretStops.reserve(items.size() + 1);
  bool dropping = false;
  Vec2 pen;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const LineMetrics& m = metrics[l];
    // Once a line reaches below the box, it and the lines after it are not drawn. With height 50
    // and lines of 20, the tops are 50, 30 and 10, and the third would end at -10. Caret stops and
    // layout.size still include them.
    if (a_settings.overflow == TextOverflow::Truncate && top - m.height < -1e-3f) dropping = true;
    const float baseline = top - m.ascent;
    float penX = 0.0f;
    if (a_settings.horizontal == HorizontalAlign::Center) penX = (a_box.x - m.width) * 0.5f;
    if (a_settings.horizontal == HorizontalAlign::Right) penX = a_box.x - m.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      layout.caretStops.push_back({penX, baseline + m.descent});
      const int character = static_cast<int>(i);
      // maxVisible counts items, spaces and breaks included. Hidden items still move the pen, so
      // raising the limit reveals text without shifting it.
      const bool visible = !dropping && character < a_settings.maxVisible;
      if (visible && item.sprite) {
        layout.glyphs.push_back({item.sprite->texture, item.sprite->rect,
                                 {penX, baseline + item.descent, item.advance, item.fontHeight}, item.color, true, character});
      } else if (visible && item.glyph && item.glyph->texture) {
        const float w = item.glyph->texture->Width() / scale;
        // The texture's top edge sits at the item's ascent above the baseline, so its height is
        // subtracted to find the lower edge.
        const float h = item.glyph->texture->Height() / scale;
        layout.glyphs.push_back({item.glyph->texture,
                                 {0.0f, 0.0f, static_cast<float>(item.glyph->texture->Width()),
                                  static_cast<float>(item.glyph->texture->Height())},
                                 {penX + item.glyph->offsetX / scale, baseline + item.ascent - h, w, h}, item.color, item.ownColor,
                                 character});
      }
      penX += item.advance;
    }
    // Overwritten on each line; the last value becomes the extra stop after the final item, giving
    // one more stop than there are items.
    pen = {penX, baseline + m.descent};
    top -= m.height;
  }
  layout.caretStops.push_back(pen);
  return layout;
}

}  // namespace engine
