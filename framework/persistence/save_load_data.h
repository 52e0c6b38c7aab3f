#pragma once
// SaveLoadData: files in the data folder and the game's built-in text resources.
//
// Rules callers rely on:
// - Writes replace a file whole or not at all (file_io.h) and report failure with a
//   logged error; reads give none for a missing file or resource.
// - File and folder names come from the game's code; they are not checked, so never build
//   one from outside input.
// - There is deliberately no generic binary object reader: records travel as JSON, which
//   states what it holds and is read field by field.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/persistence/file_io.h"
#include "framework/persistence/stored_json.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

class SaveLoadData {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // <data folder>/v<application version>/, the folder of files that belong to one version.
  static std::filesystem::path SaveConfigPath();

  // Writes a_data to a_path / (a_name + a_postFix), making the folder when missing.
  static bool SaveBytesToFile(std::string_view a_name, const std::filesystem::path& a_path, const Bytes& a_data,
                              std::string_view a_postFix = ".bytes");
  // The whole file a_path / (a_name + a_postFix); none when there is no such file, or (with a
  // logged error) when it cannot be read.
  static std::optional<Bytes> LoadBytesFromFile(std::string_view a_name, const std::filesystem::path& a_path,
                                                std::string_view a_postFix = ".bytes");

  // The bytes, or the text, of the built-in text resource a_fileName (TextResources names).
  static std::optional<Bytes> LoadBytesFromResourcesData(std::string_view a_fileName);
  static std::optional<std::string> LoadTextFileFromRes(std::string_view a_fileName);
  // The resource's JSON text read into a T; none when the resource is missing or empty, or
  // (with a logged error naming the resource) when its text is not a T.
  template <class T>
  static std::optional<T> LoadObjectFromJSONRes(std::string_view a_fileName);

  // The lines of a text file joined without their line breaks; none, with a logged error,
  // when the file is missing or cannot be read.
  static std::optional<std::string> LoadTextFile(const std::filesystem::path& a_filePath);

  // Writes the compact JSON of a_data to a_path / (a_fileName + ".json").
  template <class T>
  static bool SaveAsJSON(const T& a_data, const std::filesystem::path& a_path, std::string_view a_fileName);

 private:
  static void LogUnreadableResource(std::string_view a_fileName, std::string_view a_reason);
  static bool SaveText(const std::filesystem::path& a_file, std::string_view a_bytes);
};

template <class T>
std::optional<T> SaveLoadData::LoadObjectFromJSONRes(std::string_view a_fileName) {
  const std::optional<std::string> text = LoadTextFileFromRes(a_fileName);
  if (!text || text->empty()) return std::nullopt;
  std::optional<T> value(std::in_place);
  std::string error;
  if (stored_json::FromText(*text, *value, &error)) return value;
  LogUnreadableResource(a_fileName, error);
  return std::nullopt;
}

template <class T>
bool SaveLoadData::SaveAsJSON(const T& a_data, const std::filesystem::path& a_path, std::string_view a_fileName) {
  return SaveText(a_path / (std::string(a_fileName) + ".json"), stored_json::ToText(a_data));
}

}  // namespace Ferrule
