/*
 * Turns a web address into an xdg-open command and hands it to the installed launcher, or to
 * LaunchDetached when none is installed. Open asks IsOpenable first; a refusal is logged and
 * starts nothing. The launcher sits in one static slot, so SetLauncher affects all later calls.
 */
#include "platform/engine/desktop/url_opener.h"

#include <fmt/format.h>

#include "platform/engine/desktop/launch.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

UrlOpener::Launcher& CurrentLauncher() {
  // Built on first use and empty until SetLauncher fills it, which Open takes to mean
  // LaunchDetached.
  static UrlOpener::Launcher launcher;
  return launcher;
}

bool StartsWithNoCase(std::string_view a_text, std::string_view a_prefix) {
  if (a_text.size() < a_prefix.size()) return false;
  for (std::size_t i = 0; i < a_prefix.size(); ++i) {
    char c = a_text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != a_prefix[i]) return false;
  }
  return true;
}

// The address as it may appear in the log: control characters would break the line.
std::string Printable(std::string_view a_text) {
  std::string printable(a_text);
  for (char& c : printable) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return printable;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view a_url) {
  std::size_t schemeLength = 0;
  if (StartsWithNoCase(a_url, "https://")) {
    schemeLength = 8;
  } else if (StartsWithNoCase(a_url, "http://")) {
    schemeLength = 7;
  } else {
    return false;
  }
  if (a_url.size() == schemeLength) return false;
  for (const char c : a_url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

bool UrlOpener::Open(std::string_view a_url) {
  if (!IsOpenable(a_url)) {
    Log::Error(fmt::format("Refused to open \"{}\": only http and https addresses are opened", Printable(a_url)));
    return false;
  }
  const std::vector<std::string> argv{"xdg-open", std::string(a_url)};
  const Launcher& launcher = CurrentLauncher();
  return launcher ? launcher(argv) : LaunchDetached(argv);
}

void UrlOpener::SetLauncher(Launcher a_launcher) { CurrentLauncher() = std::move(a_launcher); }

}  // namespace engine
