#pragma once
// PartnerArt: where the pictures of a partner lie: its large illustration for the detail
// panel and the small icon of its card, both under Constants::Path::PARTNERS_FOLDER.

#include <string>
#include <string_view>

#include "game/core/constants/constants.h"

namespace game::PartnerArt {

inline std::string Illustration(std::string_view a_id) {
  return std::string(Constants::Path::PARTNERS_FOLDER) + "L/" + std::string(a_id) + ".png";
}
inline std::string CardIcon(std::string_view a_id) {
  return std::string(Constants::Path::PARTNERS_FOLDER) + "S/" + std::string(a_id) + ".png";
}

}  // namespace game::PartnerArt
