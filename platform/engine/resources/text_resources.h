#pragma once
// TextResources: text files shipped with the game and read by name (language files
// "Locale_" + language, configuration JSON).
//
// The rule: the name is a path relative to <assets>/text/ (AssetPaths::Root()), with "/"
// between folders and no extension; the file is <name>.json, or <name>.txt when there is
// no .json. A missing resource gives none and a warning; a name that is empty, absolute or
// has a ".." part gives none and an error, and no file is touched.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextResources {
 public:
  // The whole text of the resource, byte for byte, or none.
  static std::optional<std::string> Load(std::string_view a_name);
  // The folder the names are relative to.
  static std::filesystem::path Folder();
};

}  // namespace engine
