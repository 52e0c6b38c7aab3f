#pragma once
// DataFolder: the folder where the game keeps what must survive between runs (the
// preferences database among others).
//
// The default is $XDG_DATA_HOME/orvane, or ~/.local/share/orvane when XDG_DATA_HOME is unset,
// empty or not an absolute path. The app's --data-dir replaces it through Set, which must
// happen before the first preference is read: the preferences open their file once.
// The folder is created on demand, by Path().

#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  // The data folder, created (with its parents) when missing; a folder that cannot be
  // created is logged as an error and its path is returned all the same.
  static const std::filesystem::path& Path();
  // Replaces the folder for the rest of the run; a relative path is taken from the
  // current directory. An empty path restores the default.
  static void Set(const std::filesystem::path& a_path);

  // The default folder for the given environment values (empty when unset). a_home is the
  // home folder; when it is empty too, the account's home from the password database is used.
  static std::filesystem::path DefaultPath(std::string_view a_xdgDataHome, std::string_view a_home);
};

}  // namespace engine
