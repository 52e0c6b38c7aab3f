#pragma once
// A fresh folder under the system's temporary folder for one test, removed with everything
// in it when the test ends.

#include <filesystem>

namespace engine::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::filesystem::path& a_relative) const { return m_path / a_relative; }

 private:
  std::filesystem::path m_path;
};

}  // namespace engine::testing
