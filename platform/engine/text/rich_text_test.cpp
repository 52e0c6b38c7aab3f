/*
 * Compares parsed runs with expected lists, checks that refused markup survives as text, and
 * follows one unknown sprite into the layout. Text and Icon build expected runs whose defaults
 * match an unstyled RichRun, so the tables spell out just the styling that differs.
 */
#include "platform/engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "platform/engine/text/text_layout.h"

namespace engine {
namespace {

RichRun Text(std::string a_text, std::optional<Color> a_color = std::nullopt, float a_size = 0.0f, bool a_bold = false) {
  return {RichRun::Kind::Text, std::move(a_text), a_color, a_size, a_bold};
}
RichRun Icon(std::string a_name, std::optional<Color> a_color = std::nullopt, float a_size = 0.0f, bool a_bold = false) {
  return {RichRun::Kind::Sprite, std::move(a_name), a_color, a_size, a_bold};
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// The hex pair 80 is 128, and dividing by 255 here repeats the parser's arithmetic, so the exact
// comparison of floats holds.
const Color kHalfBlue{0, 0, 1, 128.0f / 255.0f};

TEST(RichTextTest, ParsesTagsIntoRuns) {
  struct Case {
    const char* markup;
    std::vector<RichRun> runs;
  };
  // The nested colours show the stack at work: "c" is red again after the green closes, and "d"
  // has no colour. In the bold example the sprite carries the same colour, size and weight as the
  // text before it.
  const Case cases[] = {
      {"plain", {Text("plain")}},
      {"", {}},
      {"<b>bold</b> after", {Text("bold", {}, 0, true), Text(" after")}},
      {"<color=#FF0000>red</color>", {Text("red", kRed)}},
      {"<color=#0000FF80>half</color>", {Text("half", kHalfBlue)}},
      {"<COLOR=#ff0000>case</Color>", {Text("case", kRed)}},
      {"<size=48>big</size>small", {Text("big", {}, 48), Text("small")}},
      {"<sprite name=BIGNUM_SOFT>", {Icon("BIGNUM_SOFT")}},
      {"<sprite name=\"CURRENCY_AD_WATCH\"> x3", {Icon("CURRENCY_AD_WATCH"), Text(" x3")}},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
       {Text("a", kRed), Text("b", kGreen), Text("c", kRed), Text("d")}},
      {"<b><size=20><color=#FF0000>x<sprite name=I></color></size></b>",
       {Text("x", kRed, 20, true), Icon("I", kRed, 20, true)}},
      {"<color=#FF0000>open to the end", {Text("open to the end", kRed)}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.markup), c.runs) << c.markup;
}

TEST(RichTextTest, MalformedOrUnknownTagsStayAsText) {
  const char* cases[] = {
      "<i>unknown</i>",
      "<color=red>named colour</color>",
      "<color=#12345>five digits",
      "<color=#GG0000>bad digits",
      "<size=abc>x",
      "<size=-4>x",
      "<size=0>x",
      "<sprite>",
      "<sprite name=>",
      "<sprite name=a b>",
      "</b>closing with nothing open",
      "a < b and c > d",
      "unclosed <b",
      "<<b>>",
      "<>",
  };
  // Joining the runs makes the check independent of how the text is split; a sprite run would mean
  // a malformed tag was accepted.
  for (const char* markup : cases) {
    std::string shown;
    for (const RichRun& run : ParseRichText(markup)) {
      ASSERT_EQ(run.kind, RichRun::Kind::Text) << markup;
      shown += run.text;
    }
    // Only a well-formed tag inside is taken out; everything else reads as written.
    if (std::string(markup) == "<<b>>") {
      // The inner "<b>" is valid and disappears, leaving the outer brackets.
      EXPECT_EQ(shown, "<>") << markup;
    } else {
      EXPECT_EQ(shown, markup);
    }
  }
}

TEST(RichTextTest, PlainRunsKeepMarkupAsTyped) {
  EXPECT_EQ(PlainRuns("<b>Bob</b>"), (std::vector<RichRun>{Text("<b>Bob</b>")}));
  // The literal is split because a hex escape takes as many digits as follow: "\xBC2" would be
  // read as one escape.
  EXPECT_EQ(StripRichText("<b>1</b><sprite name=A>2"), "1\xEF\xBF\xBC" "2");
}

TEST(RichTextTest, UnknownSpriteNameIsLeftOutOfTheLayout) {
  // A resolver that finds nothing stands for an atlas without the icon.
  const IconResolver icons = [](std::string_view) -> SpritePtr { return nullptr; };
  TextSettings settings;
  const TextLayout layout = LayOutText(ParseRichText("a<sprite name=NOPE>b"), settings, {500, 100}, 1.0f, icons);
  EXPECT_EQ(layout.missingSprites, (std::vector<std::string>{"NOPE"}));
  // The sprite is dropped before items are counted, so "a" and "b" remain; two glyphs also require
  // a font that opens.
  EXPECT_EQ(layout.characterCount, 2);
  EXPECT_EQ(layout.glyphs.size(), 2u);
}

}  // namespace
}  // namespace engine
