/*
 * Moves bytes and text between memory, files and the built-in text resources. Both kinds of save,
 * raw bytes and the header's JSON template, end in SaveText, which replaces the file as a whole
 * and logs a failure. Loads return an optional: a missing byte file gives none silently, while a
 * file that exists but cannot be read is also logged. Nothing is cached, so each call goes back to
 * its source.
 */
#include "framework/persistence/save_load_data.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/engine/resources/text_resources.h"
#include "platform/engine/storage/data_folder.h"

#ifndef ORVANE_APP_VERSION
#error "ORVANE_APP_VERSION must name the application version (set by the framework's CMakeLists)"
#endif

namespace Ferrule {
namespace {

// The suffix is joined to the name before the path is built; appending it with another "/" would
// make it a separate path component.
std::filesystem::path FileOf(const std::filesystem::path& a_path, std::string_view a_name, std::string_view a_postFix) {
  return a_path / fmt::format("{}{}", a_name, a_postFix);
}

}  // namespace

std::filesystem::path SaveLoadData::SaveConfigPath() {
  // The final empty component gives the path a trailing separator, so version 1.2 yields a folder
  // ending in "v1.2/". This function does not create the version folder.
  return engine::DataFolder::Path() / fmt::format("v{}", ORVANE_APP_VERSION) / "";
}

bool SaveLoadData::SaveText(const std::filesystem::path& a_file, std::string_view a_bytes) {
  std::string error;
  if (file_io::WriteFileAtomically(a_file, a_bytes, &error)) return true;
  engine::Log::Error(fmt::format("File {} cannot be saved: {}", a_file.string(), error));
  return false;
}

bool SaveLoadData::SaveBytesToFile(std::string_view a_name, const std::filesystem::path& a_path, const Bytes& a_data,
                                   std::string_view a_postFix) {
  return SaveText(FileOf(a_path, a_name, a_postFix),
                  std::string_view(reinterpret_cast<const char*>(a_data.data()), a_data.size()));
}

std::optional<SaveLoadData::Bytes> SaveLoadData::LoadBytesFromFile(std::string_view a_name,
                                                                   const std::filesystem::path& a_path,
                                                                   std::string_view a_postFix) {
  const std::filesystem::path file = FileOf(a_path, a_name, a_postFix);
  std::string bytes;
  std::string error;
  switch (file_io::ReadWholeFile(file, bytes, &error)) {
    // Converting char to uint8_t keeps the bit pattern, even where char is signed: -128 becomes
    // 0x80.
    case file_io::ReadStatus::Read: return Bytes(bytes.begin(), bytes.end());
    case file_io::ReadStatus::Missing: return std::nullopt;
    // Leaves the switch for the error log below; the other two results have already returned.
    case file_io::ReadStatus::Failed: break;
  }
  engine::Log::Error(fmt::format("File cannot be loaded: {}", error));
  return std::nullopt;
}

std::optional<SaveLoadData::Bytes> SaveLoadData::LoadBytesFromResourcesData(std::string_view a_fileName) {
  const std::optional<std::string> text = engine::TextResources::Load(a_fileName);
  if (!text) return std::nullopt;
  // An empty text gives a present but empty vector, which is different from none.
  return Bytes(text->begin(), text->end());
}

std::optional<std::string> SaveLoadData::LoadTextFileFromRes(std::string_view a_fileName) {
  return engine::TextResources::Load(a_fileName);
}

void SaveLoadData::LogUnreadableResource(std::string_view a_fileName, std::string_view a_reason) {
  engine::Log::Error(fmt::format("Text resource \"{}\" cannot be read as its record: {}", a_fileName, a_reason));
}

std::optional<std::string> SaveLoadData::LoadTextFile(const std::filesystem::path& a_filePath) {
  // Unlike LoadBytesFromFile, this treats a missing file as an error and logs it.
  std::ifstream in(a_filePath);
  if (!in) {
    engine::Log::Error(fmt::format("Text file {} cannot be opened", a_filePath.string()));
    return std::nullopt;
  }
  std::string text;
  std::string line;
  while (std::getline(in, line)) {
    // The empty check must come first, because back() on an empty string is undefined. Just one
    // '\r' is removed per line.
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a line break of two characters
    text += line;
  }
  // A normal end of file also leaves the stream in a failed state, so testing the stream itself
  // would reject every file. Only bad() marks a real read error, and the text gathered so far is
  // then dropped.
  if (in.bad()) {
    engine::Log::Error(fmt::format("Text file {} cannot be read", a_filePath.string()));
    return std::nullopt;
  }
  return text;
}

}  // namespace Ferrule
