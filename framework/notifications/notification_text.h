#pragma once
// The escape sequences reminder texts may hold: a backslash followed by n (or N, as in the
// labels' texts) is a line break, and a doubled backslash is one backslash. Any other
// backslash stays as it is, so no text is ever refused.

#include <string>
#include <string_view>

namespace Ferrule {

std::string UnescapeNotificationText(std::string_view a_text);

}  // namespace Ferrule
