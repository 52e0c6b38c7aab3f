#pragma once
// UiTexts: where the framework's widgets get the player's text for a string id ("SID_...").
// The program points it at the localisation tables at start-up; until then, and for ids
// that have no text, the id itself is shown, as the tables do for a missing id.

#include <functional>
#include <string>
#include <string_view>

namespace Ferrule {

class UiTexts {
 public:
  using Lookup = std::function<std::string(std::string_view)>;

  // Null goes back to showing ids.
  static void SetLookup(Lookup a_lookup);
  static std::string Get(std::string_view a_sid);
};

}  // namespace Ferrule
