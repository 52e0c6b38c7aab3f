#include "framework/notifications/notification_text.h"

#include <gtest/gtest.h>

namespace Ferrule {
namespace {

TEST(NotificationTextTest, TranslatesLineBreaksAndKeepsEveryOtherBackslash) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {R"(Come back\nnow)", "Come back\nnow"},
      {R"(Come back\Nnow)", "Come back\nnow"},
      {R"(a\\nb)", "a\\nb"},         // a doubled backslash is one backslash, then a plain n
      {R"(50% off \q \d+)", R"(50% off \q \d+)"},  // escapes the texts never use stay as written
      {R"(ends with \)", R"(ends with \)"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UnescapeNotificationText(c.text), c.shown);
  }
}

}  // namespace
}  // namespace Ferrule
