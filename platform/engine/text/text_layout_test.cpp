/*
 * Runs markup through ParseRichText and LayOutText with the real fonts that FontLibrary supplies,
 * then checks the placed glyphs, sizes and counts. Glyph sizes depend on the font, so most
 * expectations are measured first from a simple layout or read from FontLibrary, and only then
 * compared with the case under test. Lay is the shared entry for this.
 */
#include "platform/engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/text/font_library.h"

namespace engine {
namespace {

// The pixel scale of 1 makes label units and font pixels the same, so boxes can be compared
// directly with FontLibrary values at the same size. Without a resolver, a_icons is an empty
// function.
TextLayout Lay(std::string_view a_markup, TextSettings a_settings, Vec2 a_box, const IconResolver& a_icons = {}) {
  return LayOutText(ParseRichText(a_markup), a_settings, a_box, 1.0f, a_icons);
}

// With no glyphs this gives the start value of 1e9, so an alignment check on an empty layout fails
// instead of passing by chance.
float LeftOf(const TextLayout& a_layout) {
  float left = 1e9f;
  for (const PlacedGlyph& g : a_layout.glyphs) left = std::min(left, g.box.x);
  return left;
}

TEST(TextLayoutTest, FontsOfTheSystemAreFound) {
  ASSERT_NE(FontLibrary::Shared().Font(FontWeight::Regular, 20), nullptr) << FontLibrary::FaceFile(FontWeight::Regular);
  ASSERT_NE(FontLibrary::Shared().Font(FontWeight::Bold, 20), nullptr) << FontLibrary::FaceFile(FontWeight::Bold);
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
  TextSettings settings;
  settings.fontSize = 20;
  // The height of one line is the yardstick: n lines must be n times as high, whatever the font's
  // line distance is.
  const float oneLine = Lay("aaaa bbbb", settings, {1000, 100}).size.y;
  struct Case {
    const char* text;
    float width;
    bool wrap;
    int lines;
  };
  // The narrow widths rely on the font: 70 must hold one word but not both, and 60 must hold four
  // or five letters, since sixteen letters then need four lines (5 + 5 + 5 + 1). A trailing line
  // break opens an empty line that counts.
  const Case cases[] = {
      {"aaaa bbbb", 1000, true, 1},
      {"aaaa bbbb", 70, true, 2},
      {"aaaa bbbb", 70, false, 1},
      {"aaaa\nbbbb", 1000, true, 2},
      {"aaaa\n", 1000, true, 2},
      {"aaaaaaaaaaaaaaaa", 60, true, 4},  // one long word breaks inside
  };
  for (const Case& c : cases) {
    settings.wrap = c.wrap;
    const TextLayout layout = Lay(c.text, settings, {c.width, 400});
    EXPECT_EQ(layout.lineCount, c.lines) << c.text << " in " << c.width;
    EXPECT_NEAR(layout.size.y, oneLine * static_cast<float>(c.lines), 0.01f) << c.text;
    // Lines that do not wrap may run past the box, so the width limit holds only for the wrapping
    // cases.
    if (c.wrap) {
      EXPECT_LE(layout.size.x, c.width + 0.01f) << c.text;
    }
  }
}

TEST(TextLayoutTest, AlignsInsideTheBox) {
  TextSettings settings;
  settings.fontSize = 20;
  settings.wrap = false;
  const float width = Lay("ab", settings, {200, 100}).size.x;
  struct Case {
    HorizontalAlign horizontal;
    float left;
  };
  // The free width is split by alignment: text 20 wide in the box of 200 would start at 0, 90 or
  // 180.
  const Case cases[] = {{HorizontalAlign::Left, 0.0f}, {HorizontalAlign::Center, (200 - width) / 2}, {HorizontalAlign::Right, 200 - width}};
  for (const Case& c : cases) {
    settings.horizontal = c.horizontal;
    // A glyph's picture can begin slightly beside the pen position, which is why the tolerance is
    // far wider than elsewhere.
    EXPECT_NEAR(LeftOf(Lay("ab", settings, {200, 100})), c.left, 1.5f) << static_cast<int>(c.horizontal);
  }
  settings.horizontal = HorizontalAlign::Left;
  settings.vertical = VerticalAlign::Bottom;
  const TextLayout bottom = Lay("ab", settings, {200, 100});
  settings.vertical = VerticalAlign::Top;
  const TextLayout top = Lay("ab", settings, {200, 100});
  EXPECT_NEAR(top.glyphs[0].box.y - bottom.glyphs[0].box.y, 100 - top.size.y, 0.01f);
}

TEST(TextLayoutTest, TruncationDropsLinesBelowTheBox) {
  TextSettings settings;
  settings.fontSize = 20;
  const float line = Lay("a", settings, {100, 100}).size.y;
  settings.overflow = TextOverflow::Truncate;
  // At two and a half lines of height the third line reaches below the box and is dropped whole.
  // The count of 5 is three letters and two line breaks, unaffected by the cut.
  const TextLayout cut = Lay("a\nb\nc", settings, {100, line * 2.5f});
  EXPECT_EQ(cut.glyphs.size(), 2u);
  EXPECT_EQ(cut.characterCount, 5);
  settings.overflow = TextOverflow::Overflow;
  EXPECT_EQ(Lay("a\nb\nc", settings, {100, line * 2.5f}).glyphs.size(), 3u);
}

TEST(TextLayoutTest, VisibleCharacterCountRevealsTheTextInOrder) {
  TextSettings settings;
  settings.fontSize = 20;
  const SpritePtr icon = Sprite::Whole(Texture::Solid(30, 10, Color::White()), "I");
  const IconResolver icons = [&](std::string_view) { return icon; };
  struct Case {
    int visible;
    std::vector<int> shown;  // characters with a picture (the space has none)
  };
  // The counted characters are a, the space, b and the sprite, with indices 0 to 3; tags count
  // nothing. A limit of 3 admits 0, 1 and 2, but the space has no picture, leaving 0 and 2.
  const Case cases[] = {{0, {}}, {1, {0}}, {3, {0, 2}}, {4, {0, 2, 3}}, {kAllCharacters, {0, 2, 3}}};
  for (const Case& c : cases) {
    settings.maxVisible = c.visible;
    const TextLayout layout = Lay("a <b>b</b><sprite name=I>", settings, {500, 100}, icons);
    std::vector<int> shown;
    for (const PlacedGlyph& g : layout.glyphs) shown.push_back(g.character);
    EXPECT_EQ(shown, c.shown) << c.visible;
    EXPECT_EQ(layout.characterCount, 4);
  }
}

TEST(TextLayoutTest, InlineSpritesTakeTheLineHeight) {
  TextSettings settings;
  settings.fontSize = 30;
  const SpritePtr icon = Sprite::Whole(Texture::Solid(20, 10, Color::White()), "I");
  const TextLayout layout = Lay("x<sprite name=I>", settings, {500, 100}, [&](std::string_view) { return icon; });
  ASSERT_EQ(layout.glyphs.size(), 2u);
  const FontMetrics metrics = FontLibrary::Shared().Metrics(FontWeight::Regular, 30);
  EXPECT_FLOAT_EQ(layout.glyphs[1].box.height, static_cast<float>(metrics.height));
  // The sprite is 20 by 10, so keeping its proportions at the line height makes it twice as wide
  // as high.
  EXPECT_FLOAT_EQ(layout.glyphs[1].box.width, 2.0f * static_cast<float>(metrics.height));
  EXPECT_TRUE(layout.glyphs[1].ownColor);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A kerned pair moves its second glyph, not the glyph after it.
TEST(TextLayoutTest, KerningMovesTheSecondGlyphOfThePair) {
  TextSettings settings;
  settings.fontSize = 48;
  FontLibrary& fonts = FontLibrary::Shared();
  const int kern = fonts.Kerning(FontWeight::Regular, 48, U'T', U'e');
  // With a kerning of zero the checks below would hold even if kerning were ignored, so the test
  // needs a font that kerns this pair.
  ASSERT_NE(kern, 0) << "the font kerns this pair";
  const Glyph* t = fonts.GetGlyph(FontWeight::Regular, 48, U'T');
  ASSERT_NE(t, nullptr);

  const TextLayout alone = Lay("e", settings, {1000, 200});
  const TextLayout pair = Lay("Tee", settings, {1000, 200});
  ASSERT_EQ(alone.glyphs.size(), 1u);
  ASSERT_EQ(pair.glyphs.size(), 3u);
  // Subtracting the position of a lone e removes the glyph's own offset, leaving just the pen
  // movement caused by the T. An advance of 28 with a kerning of -3 would give 25.
  const float shift = pair.glyphs[1].box.x - alone.glyphs[0].box.x;
  EXPECT_FLOAT_EQ(shift, static_cast<float>(t->advance + kern));
  const Glyph* e = fonts.GetGlyph(FontWeight::Regular, 48, U'e');
  // The kerning of T and e must stay in the pen position; if it moved only the first e, this
  // distance would be off by that amount.
  EXPECT_FLOAT_EQ(pair.glyphs[2].box.x - pair.glyphs[1].box.x,
                  static_cast<float>(e->advance + fonts.Kerning(FontWeight::Regular, 48, U'e', U'e')));
}

}  // namespace
}  // namespace engine
