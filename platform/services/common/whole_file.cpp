/*
 * Replaces a file in one step: it makes the parent folders, writes the text to a neighbour with
 * ".tmp" added to its name, and renames that over the target. The target is not touched before the
 * rename, so an earlier failure leaves the old content in place.
 */
#include "platform/services/common/whole_file.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace services {

bool WriteWholeFile(const std::filesystem::path& a_file, const std::string& a_text, std::string* o_error) {
  std::error_code error;
  if (a_file.has_parent_path()) std::filesystem::create_directories(a_file.parent_path(), error);
  if (error) {
    if (o_error) *o_error = fmt::format("cannot make its folder: {}", error.message());
    return false;
  }
  std::filesystem::path temporary = a_file;
  temporary += ".tmp";
  {
    // The stream lives in its own block so that it is closed before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << a_text;
    out.flush();
    if (!out) {
      if (o_error) *o_error = "cannot write " + temporary.string();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, a_file, error);
  if (error) {
    // The message is built before the removal, which reuses error.
    if (o_error) *o_error = fmt::format("cannot replace it: {}", error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace services
