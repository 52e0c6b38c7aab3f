/*
 * Turns a resource name into a file under the text folder and reads it whole as bytes. Load checks
 * the name before it touches the disk, tries .json and then .txt, and passes the first regular
 * file to ReadAll. A refused, missing or unreadable resource is logged and gives none.
 */
#include "platform/engine/resources/text_resources.h"

#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

// A name that stays inside the folder: relative, no root, no "..", no NUL byte.
bool IsSafeName(std::string_view a_name) {
  if (a_name.empty() || a_name.find('\0') != std::string_view::npos) return false;
  const std::filesystem::path path(a_name);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused although it would end
    // inside the folder.
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::string> ReadAll(const std::filesystem::path& a_file, std::string_view a_name) {
  std::ifstream in(a_file, std::ios::binary);
  std::string text;
  char chunk[4096];
  while (in && (in.read(chunk, sizeof chunk), in.gcount() > 0)) text.append(chunk, static_cast<std::size_t>(in.gcount()));
  // A complete read ends with eof set, even for an empty file; one that never opened has no eof
  // and is reported here too.
  if (in.bad() || !in.eof()) {
    Log::Error(fmt::format("Text resource \"{}\" cannot be read from {}", a_name, a_file.string()));
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::filesystem::path TextResources::Folder() { return AssetPaths::Root() / "text"; }

std::optional<std::string> TextResources::Load(std::string_view a_name) {
  if (!IsSafeName(a_name)) {
    Log::Error(fmt::format("Text resource name \"{}\" is refused: names are relative paths inside {}", a_name,
                           Folder().string()));
    return std::nullopt;
  }
  const std::filesystem::path base = Folder() / std::filesystem::path(a_name);
  for (std::string_view extension : {".json", ".txt"}) {
    std::filesystem::path file = base;
    // Appends rather than replaces, so a name with a dot keeps it: "a.b" becomes "a.b.json".
    file += std::string(extension);
    std::error_code error;
    // The first match decides: a .json that cannot be read gives none, without a try at the .txt.
    if (std::filesystem::is_regular_file(file, error)) return ReadAll(file, a_name);
  }
  Log::Warning(fmt::format("Text resource \"{}\" not found: no {}.json or .txt", a_name, base.string()));
  return std::nullopt;
}

}  // namespace engine
