#pragma once
// RecordFile: what a stand-in service "sent", one JSON object a line, appended to
// <folder>/<name>.jsonl so that a person can read it. The latest lines are also kept in
// memory, for tests and for runs without a folder.
//
// Rules: each line gets "time" (UTC, ISO 8601) first. A folder that cannot be written is
// reported once as an error; the lines then stay in memory only. Nothing is sent anywhere.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace services {

class RecordFile {
 public:
  static constexpr std::size_t kKeptLines = 2000;

  // An empty folder keeps the lines in memory only.
  RecordFile(std::filesystem::path a_folder, std::string a_name);

  void Append(const nlohmann::ordered_json& a_line);
  // The kept lines, oldest first.
  const std::deque<nlohmann::ordered_json>& Lines() const { return m_lines; }
  // The lines whose "op" is a_op.
  std::deque<nlohmann::ordered_json> LinesOf(const std::string& a_op) const;
  // The file, empty when there is no folder.
  const std::filesystem::path& File() const { return m_file; }

 private:
  std::filesystem::path m_file;
  std::deque<nlohmann::ordered_json> m_lines;
  bool m_failed = false;
};

}  // namespace services
