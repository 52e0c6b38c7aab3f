#pragma once
// UrlOpener: opens a web address in the desktop's browser. Only http and https addresses
// are opened, by running xdg-open with the address as its single argument (no shell);
// anything else is refused with an error in the log. Tests replace the launcher so that
// nothing is started.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  // Receives the argument vector to run; true when the program was started.
  using Launcher = std::function<bool(const std::vector<std::string>& a_argv)>;

  // True when the address was handed to the browser launcher.
  static bool Open(std::string_view a_url);
  // "http://" or "https://" (any letter case) followed by at least one character, and no
  // blanks or control characters anywhere.
  static bool IsOpenable(std::string_view a_url);

  // Replaces the launcher; an empty one puts back the real one (LaunchDetached).
  static void SetLauncher(Launcher a_launcher);
};

// Installs a launcher while it lives and puts the real one back when it ends.
class ScopedUrlLauncher {
 public:
  explicit ScopedUrlLauncher(UrlOpener::Launcher a_launcher) { UrlOpener::SetLauncher(std::move(a_launcher)); }
  ~ScopedUrlLauncher() { UrlOpener::SetLauncher(nullptr); }
  ScopedUrlLauncher(const ScopedUrlLauncher&) = delete;
  ScopedUrlLauncher& operator=(const ScopedUrlLauncher&) = delete;
};

}  // namespace engine
