#pragma once
// The install time of the attribution service's conversion data as a UTC date-time: ISO
// 8601 text, or the service's own "yyyy-MM-dd HH:mm:ss[.fff]" (UTC). None for anything else.

#include <optional>
#include <string_view>

#include "platform/engine/clock/date_time.h"

namespace publisher {

std::optional<engine::DateTime> ParseInstallTime(std::string_view a_text);

}  // namespace publisher
