/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction,
 * ignoring deletion errors.
 */
#include "platform/engine/testing/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::testing {

TempFolder::TempFolder() {
  // mkdtemp overwrites the X's in place, so afterwards this string holds the real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine::testing
