#pragma once
// MissionsStorage: where the missions record is kept between runs, as its JSON text under
// the key the game passes. The program points it at the framework's enciphered records;
// until it does, the text is kept as a plain string preference under the key itself (the
// plain form those records still read).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Ferrule {

class MissionsStorage {
 public:
  // The stored text, or none when nothing is stored.
  using Loader = std::function<std::optional<std::string>(std::string_view a_key)>;
  using Saver = std::function<void(std::string_view a_key, const std::string& a_json)>;

  // Replaces both functions; empty ones bring back the plain preference.
  static void Use(Loader a_load, Saver a_save);

  static std::optional<std::string> Load(std::string_view a_key);
  static void Save(std::string_view a_key, const std::string& a_json);
};

}  // namespace Ferrule
