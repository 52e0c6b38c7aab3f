#pragma once
// SensitiveLogs: the debug switch that lets conversion data, campaign texts and player
// names into the log. Off by default; the settings asset's debugSensitiveLogs turns it on.
// Log lines that would carry such text pass it through Show, which hides it while off.

#include <string>
#include <string_view>

namespace publisher {

class SensitiveLogs {
 public:
  static constexpr std::string_view kHidden = "<hidden>";

  static bool On() { return s_on; }
  static void Set(bool a_on) { s_on = a_on; }
  // a_text itself while the switch is on, else kHidden.
  static std::string Show(std::string_view a_text) { return std::string(s_on ? a_text : kHidden); }

 private:
  inline static bool s_on = false;
};

}  // namespace publisher
