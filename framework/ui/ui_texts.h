#pragma once
// UiTexts: where the framework's widgets get the player's text for a string id ("SID_...").
// By default the localisation tables answer (the id itself when it has no text); tests may
// put another lookup in their place.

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
