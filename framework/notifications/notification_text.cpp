/*
 * Replaces escapes in a single pass, so a character consumed by one escape can never start
 * another.
 */
#include "framework/notifications/notification_text.h"

namespace Ferrule {

std::string UnescapeNotificationText(std::string_view a_text) {
  std::string text;
  text.reserve(a_text.size());
  for (std::size_t i = 0; i < a_text.size(); ++i) {
    const char c = a_text[i];
    // A backslash at the very end sees a zero here, matches no escape and is kept.
    const char next = i + 1 < a_text.size() ? a_text[i + 1] : '\0';
    if (c == '\\' && (next == 'n' || next == 'N')) {
      text += '\n';
      ++i;
    } else if (c == '\\' && next == '\\') {
      text += '\\';
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace Ferrule
