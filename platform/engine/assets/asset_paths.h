#pragma once
// AssetPaths: where the game's asset addresses live on disk.
//
// The rule, one for every address:
// - An address starts with "Assets/"; the rest is a path under the assets folder, so
//   "Assets/_OrvaneVisual/ART/2D/Partners/L/P1.png" is <assets>/_OrvaneVisual/ART/2D/Partners/L/P1.png.
//   Addresses without the prefix are taken as already relative to the assets folder.
// - A sprite inside an atlas, "<dir>/<ATLAS>.spriteatlasv2[<name>]", is the picture <name>
//   in the folder <dir>/<ATLAS>/. A sprite inside a sheet picture, "<dir>/<SHEET>.png[<name>]"
//   (what a skeleton draws once its sheet is swapped for a skin's picture), is the picture
//   <name> in the folder <dir>/<SHEET>/ beside the sheet.
// - A picture named ".png" may be shipped as ".svg" beside it; FindFile tries both.
// - Addresses of scene object templates (".prefab") name builder functions, not files.
// The assets folder is $ORVANE_ASSETS when set, else the folder the build was made from.
// Addresses that try to leave the assets folder (absolute paths, "..") resolve to nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetPaths {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path a_root);

  // The file an address names, whether or not it exists; empty for an unsafe address.
  static std::filesystem::path Resolve(std::string_view a_address);
  // The existing file for an address (with the .svg fallback of pictures), or none.
  static std::optional<std::filesystem::path> FindFile(std::string_view a_address);
  // Splits "<atlas>[<name>]" into its two parts; false when the address has no sprite name.
  static bool SplitAtlasAddress(std::string_view a_address, std::string& o_atlas, std::string& o_name);
};

}  // namespace engine
