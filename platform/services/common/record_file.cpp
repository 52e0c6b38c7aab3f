/*
 * Stamps each record with the time, keeps the latest ones in memory and appends each as one line
 * of JSON to a file when a folder was given. The first failed write turns the file off for the
 * life of the object, while the memory copy goes on.
 */
#include "platform/services/common/record_file.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/engine/clock/date_text.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/log/log.h"

namespace services {

RecordFile::RecordFile(std::filesystem::path a_folder, std::string a_name) {
  if (!a_folder.empty()) m_file = a_folder / (a_name + ".jsonl");
}

void RecordFile::Append(const nlohmann::ordered_json& a_line) {
  nlohmann::ordered_json line;
  line["time"] = engine::ToIsoText(engine::DateTime::UtcNow(), engine::IsoFraction::Trimmed);
  // The order of the keys is kept, with "time" in front. A "time" in a_line replaces the stamp's
  // value but not its place.
  for (const auto& [key, value] : a_line.items()) line[key] = value;
  // Text that is not valid UTF-8 is replaced rather than refused, so that a record is never lost.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  m_lines.push_back(std::move(line));
  if (m_lines.size() > kKeptLines) m_lines.pop_front();
  if (m_file.empty() || m_failed) return;
  std::error_code error;
  // The error is not looked at here: if the folder is missing, the stream fails to open and the
  // check below reports it.
  std::filesystem::create_directories(m_file.parent_path(), error);
  std::ofstream out(m_file, std::ios::app | std::ios::binary);
  out << text << '\n';
  out.flush();
  if (!out) {
    m_failed = true;
    engine::Log::Error(fmt::format("The service record {} cannot be written; its lines are kept in memory only.",
                                   m_file.string()));
  }
}

std::deque<nlohmann::ordered_json> RecordFile::LinesOf(const std::string& a_op) const {
  std::deque<nlohmann::ordered_json> found;
  for (const auto& line : m_lines) {
    // A record without "op" counts as having an empty one, so it matches only an empty a_op.
    if (line.value("op", std::string()) == a_op) found.push_back(line);
  }
  return found;
}

}  // namespace services
