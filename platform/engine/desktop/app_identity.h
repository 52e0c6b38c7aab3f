#pragma once
// The application's identifier, the one name by which stores, desktop entries and links
// know this program. Kept here so that every use agrees.

#include <string_view>

namespace engine {

inline constexpr std::string_view kAppIdentifier = "com.orvane.game";

}  // namespace engine
