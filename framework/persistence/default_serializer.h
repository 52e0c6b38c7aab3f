#pragma once
// DefaultSerializer: the binary file of pending reminder notifications. Little-endian,
// strings as in binary_stream.h:
//   format version (1 byte, written as 1), number of notifications (int32), then for each:
//   whether an id follows (1 byte, 0 or 1), the id (int32, only when 1), title, text,
//   data (only in files whose version is not 0), badge number (int32), delivery time in
//   ticks of 100 ns since 0001-01-01 00:00 (int64).
//
// Rules callers rely on:
// - A write replaces the file whole or not at all.
// - A file is trusted in nothing: every count and length is checked against the bytes that
//   are really there, so a damaged or hostile file is refused with an error naming the
//   file and the fault, never read past its end or allowed to ask for huge allocations.
//   Files of a newer format version are refused as well.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/persistence/pending_notifications_serializer.h"

namespace Ferrule {

class DefaultSerializer final : public IPendingNotificationsSerializer {
 public:
  static constexpr std::uint8_t kVersion = 1;

  explicit DefaultSerializer(std::filesystem::path a_filename) : m_filename(std::move(a_filename)) {}

  bool Serialize(const std::vector<PendingNotificationRecord>& a_notifications) override;
  // None without a logged error when the file does not exist.
  std::optional<std::vector<PendingNotificationRecord>> Deserialize() override;

  // The file's bytes for a list, and the list from a file's bytes (none, with the fault in
  // o_error, for a damaged file).
  static std::string Encode(const std::vector<PendingNotificationRecord>& a_notifications);
  static std::optional<std::vector<PendingNotificationRecord>> Decode(std::string_view a_bytes, std::string* o_error);

  const std::filesystem::path& Filename() const { return m_filename; }

 private:
  std::filesystem::path m_filename;
};

}  // namespace Ferrule
