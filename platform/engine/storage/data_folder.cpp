/*
 * Works out where saved data lives, keeps the choice in process-wide state and makes the folder on
 * disk when it is asked for. Set stores an absolute path or clears the choice. Path fills an empty
 * choice from the environment, then tries once per Set to create the folder.
 */
#include "platform/engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace engine {
namespace {

constexpr std::string_view kFolderName = "orvane";

// A static inside a function is built on first call, so the choice is usable even while other
// files' globals are being initialised.
std::optional<std::filesystem::path>& Chosen() {
  static std::optional<std::filesystem::path> chosen;
  return chosen;
}

// Whether the chosen folder was made or its failure reported; reset by Set so that one
// failure is reported once, not on every call.
bool g_ensured = false;

std::string_view Environment(const char* a_name) {
  const char* value = std::getenv(a_name);
  return value ? std::string_view(value) : std::string_view();
}

std::filesystem::path AccountHome() {
  // getpwuid returns a pointer into storage that a later call may overwrite; the return copies the
  // string into a path first.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath(std::string_view a_xdgDataHome, std::string_view a_home) {
  // Relative values of XDG_DATA_HOME are invalid and must be ignored.
  const std::filesystem::path xdg(a_xdgDataHome);
  if (!a_xdgDataHome.empty() && xdg.is_absolute()) return xdg / kFolderName;
  std::filesystem::path home(a_home);
  if (home.empty()) home = AccountHome();
  if (home.empty()) home = std::filesystem::current_path();
  return home / ".local" / "share" / kFolderName;
}

const std::filesystem::path& DataFolder::Path() {
  std::optional<std::filesystem::path>& chosen = Chosen();
  // The environment is read only while nothing is chosen; later changes to HOME have no effect
  // until Set receives an empty path.
  if (!chosen) chosen = DefaultPath(Environment("XDG_DATA_HOME"), Environment("HOME"));
  if (g_ensured) return *chosen;
  g_ensured = true;
  std::error_code error;
  if (!std::filesystem::is_directory(*chosen, error)) {
    std::filesystem::create_directories(*chosen, error);
    if (error) Log::Error(fmt::format("Data folder {} cannot be created: {}", chosen->string(), error.message()));
  }
  return *chosen;
}

void DataFolder::Set(const std::filesystem::path& a_path) {
  g_ensured = false;
  if (a_path.empty()) {
    Chosen().reset();
    return;
  }
  std::error_code error;
  // Resolving now pins a relative path to today's current directory. The clean-up is purely
  // textual: "/srv/app/../data" becomes "/srv/data" without looking at the disk.
  std::filesystem::path absolute = std::filesystem::absolute(a_path, error);
  Chosen() = error ? a_path : absolute.lexically_normal();
}

}  // namespace engine
