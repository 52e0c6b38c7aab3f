/*
 * Turns an asset address into a path under one root folder and, on request, looks for the file
 * there. Resolve is purely textual: it strips the prefix, rewrites a sprite address into a folder
 * path, normalises, then checks containment. FindFile builds on it and is the part that touches
 * the disk. The root is shared by the whole process.
 */
#include "platform/engine/assets/asset_paths.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr std::string_view kPrefix = "Assets/";
// The sprites of an atlas or of a sheet picture lie in the folder named after it.
constexpr std::string_view kSheetSuffixes[] = {".spriteatlasv2", ".png", ".svg"};

std::filesystem::path& RootStorage() {
  // Set up on first use, so the environment is read once; an empty variable counts as unset.
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("ORVANE_ASSETS"); env && *env) return std::filesystem::path(env);
    return std::filesystem::path(ORVANE_DEFAULT_ASSETS);
  }();
  return root;
}

// A relative path that stays inside its root: no root name, no "..".
bool IsContained(const std::filesystem::path& a_relative) {
  // Joining an absolute path to the root would replace the root altogether, so such paths are
  // refused.
  if (a_relative.empty() || a_relative.is_absolute() || a_relative.has_root_name() || a_relative.has_root_directory()) return false;
  for (const auto& part : a_relative) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

const std::filesystem::path& AssetPaths::Root() { return RootStorage(); }

void AssetPaths::SetRoot(std::filesystem::path a_root) { RootStorage() = std::move(a_root); }

bool AssetPaths::SplitAtlasAddress(std::string_view a_address, std::string& o_atlas, std::string& o_name) {
  // For "a[b]" the bracket is at 1 and the size is 4, so the name has 4 - 1 - 2 = 1 character.
  const std::size_t open = a_address.rfind('[');
  if (open == std::string_view::npos || a_address.empty() || a_address.back() != ']') return false;
  o_atlas = std::string(a_address.substr(0, open));
  o_name = std::string(a_address.substr(open + 1, a_address.size() - open - 2));
  return !o_name.empty();
}

std::filesystem::path AssetPaths::Resolve(std::string_view a_address) {
  std::string_view rest = a_address;
  if (rest.starts_with(kPrefix)) rest.remove_prefix(kPrefix.size());

  std::string relative;
  std::string atlas;
  std::string name;
  if (SplitAtlasAddress(rest, atlas, name)) {
    for (std::string_view suffix : kSheetSuffixes) {
      // Only one suffix is removed: "USKIN_3.png[head]" becomes "USKIN_3/head".
      if (atlas.ends_with(suffix)) {
        atlas.resize(atlas.size() - suffix.size());
        break;
      }
    }
    relative = atlas + "/" + name;
  } else {
    relative = std::string(rest);
  }
  // Normalising must precede the check: "a/../b" becomes "b" and passes, while "a/../../x" becomes
  // "../x" and is refused.
  const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
  if (!IsContained(path)) return {};
  return Root() / path;
}

std::optional<std::filesystem::path> AssetPaths::FindFile(std::string_view a_address) {
  const std::filesystem::path path = Resolve(a_address);
  if (path.empty()) return std::nullopt;
  // With an error code the file checks report failure as "not there" instead of throwing.
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) return path;
  // The exact path has been tried already. Atlas sprites have no extension, so they gain one here,
  // with PNG before SVG.
  for (const char* extension : {".png", ".svg"}) {
    std::filesystem::path other = path;
    if (other.extension() == extension) continue;
    other.replace_extension(extension);
    if (std::filesystem::is_regular_file(other, error)) return other;
  }
  return std::nullopt;
}

}  // namespace engine
