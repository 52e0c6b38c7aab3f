/*
 * Turns a list of pending notifications into one byte buffer and back, and moves that buffer to
 * and from a file. Encode and Decode work on bytes alone and must treat the fields in the same
 * order; Serialize and Deserialize add the file access and the logging. Decode checks the header,
 * then whether the claimed count can fit, then each entry, and returns the whole list or nothing.
 * Its reader keeps the first fault, so the entry loop simply breaks and the error is passed on
 * once after it.
 */
#include "framework/persistence/default_serializer.h"

#include <limits>

#include <fmt/format.h>

#include "framework/persistence/binary_stream.h"
#include "framework/persistence/file_io.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

// The fewest bytes an entry can take: flag, three or two empty strings, badge, ticks.
std::size_t SmallestEntry(std::uint8_t a_version) { return 1 + (a_version == 0 ? 2 : 3) + 4 + 8; }

// Lets a caller record the reason and return none in one statement; o_error may be null.
std::nullopt_t Fail(std::string* o_error, std::string a_reason) {
  if (o_error) *o_error = std::move(a_reason);
  return std::nullopt;
}

}  // namespace

std::string DefaultSerializer::Encode(const std::vector<PendingNotificationRecord>& a_notifications) {
  BinaryWriter writer;
  writer.WriteByte(kVersion);
  // The count must fit in an int32. Serialize checks that before it calls; a direct caller has to
  // see to it.
  writer.WriteInt32(static_cast<std::int32_t>(a_notifications.size()));
  for (const PendingNotificationRecord& notification : a_notifications) {
    writer.WriteByte(notification.id ? 1 : 0);
    if (notification.id) writer.WriteInt32(*notification.id);
    writer.WriteString(notification.title);
    writer.WriteString(notification.text);
    writer.WriteString(notification.data);
    writer.WriteInt32(notification.badgeNumber);
    // Only the ticks are stored, not the kind of time. Decode reads them as local, so local times
    // must go in.
    writer.WriteInt64(notification.deliveryTime.Ticks());
  }
  return writer.Bytes();
}

std::optional<std::vector<PendingNotificationRecord>> DefaultSerializer::Decode(std::string_view a_bytes,
                                                                               std::string* o_error) {
  BinaryReader reader(a_bytes);
  std::uint8_t version = 0;
  std::int32_t count = 0;
  if (!reader.ReadByte(version) || !reader.ReadInt32(count)) return Fail(o_error, reader.Error());
  // The version has to be known before the size check below, since it decides the smallest size of
  // an entry.
  if (version > kVersion) return Fail(o_error, fmt::format("unknown format version {}", version));
  if (count < 0) return Fail(o_error, fmt::format("negative number of notifications {}", count));
  // Runs before reserve, so a false count cannot ask for a huge allocation. A version 1 entry
  // takes at least 1 + 3 + 4 + 8 = 16 bytes, so 64 bytes hold at most 4 entries. Negative counts
  // are already out, which makes the cast sound, and dividing avoids an overflowing product.
  if (static_cast<std::size_t>(count) > reader.Remaining() / SmallestEntry(version)) {
    return Fail(o_error, fmt::format("{} notifications cannot fit in the {} bytes that follow", count,
                                     reader.Remaining()));
  }

  std::vector<PendingNotificationRecord> notifications;
  notifications.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    PendingNotificationRecord notification;
    std::uint8_t hasId = 0;
    std::int64_t ticks = 0;
    if (!reader.ReadByte(hasId)) break;
    if (hasId > 1) {
      // Recorded in the reader, so that the check after the loop finds it like any failed read.
      reader.Fail(fmt::format("notification {} has an id flag of {}", i, hasId));
      break;
    }
    if (hasId == 1) {
      std::int32_t id = 0;
      if (!reader.ReadInt32(id)) break;
      notification.id = id;
    }
    if (!reader.ReadString(notification.title) || !reader.ReadString(notification.text)) break;
    // Version 0 files hold no such string; data then stays empty.
    if (version != 0 && !reader.ReadString(notification.data)) break;
    if (!reader.ReadInt32(notification.badgeNumber) || !reader.ReadInt64(ticks)) break;
    const std::optional<engine::DateTime> delivery = engine::DateTime::FromTicks(ticks, engine::DateKind::Local);
    if (!delivery) {
      reader.Fail(fmt::format("notification {} has a delivery time out of range", i));
      break;
    }
    notification.deliveryTime = *delivery;
    notifications.push_back(std::move(notification));
  }
  // Comes before the check for leftover bytes, because a loop that broke off may leave bytes too
  // and its own fault is the one to report.
  if (reader.Failed()) return Fail(o_error, reader.Error());
  if (reader.Remaining() > 0) {
    return Fail(o_error, fmt::format("{} unexpected bytes after the last notification", reader.Remaining()));
  }
  return notifications;
}

// A list too long for the count field is refused before anything is encoded or written, so the
// existing file stays.
bool DefaultSerializer::Serialize(const std::vector<PendingNotificationRecord>& a_notifications) {
  if (a_notifications.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    engine::Log::Error(fmt::format("Pending notifications cannot be written to {}: {} is too many",
                                   m_filename.string(), a_notifications.size()));
    return false;
  }
  std::string error;
  if (file_io::WriteFileAtomically(m_filename, Encode(a_notifications), &error)) return true;
  engine::Log::Error(fmt::format("Pending notifications cannot be written to {}: {}", m_filename.string(), error));
  return false;
}

// None stands for a missing, unreadable or damaged file, and only the last two are logged. A file
// that holds no notifications gives an empty list instead.
std::optional<std::vector<PendingNotificationRecord>> DefaultSerializer::Deserialize() {
  std::string bytes;
  std::string error;
  switch (file_io::ReadWholeFile(m_filename, bytes, &error)) {
    case file_io::ReadStatus::Missing: return std::nullopt;
    case file_io::ReadStatus::Failed:
      engine::Log::Error(fmt::format("Pending notifications cannot be read: {}", error));
      return std::nullopt;
    case file_io::ReadStatus::Read: break;
  }
  std::optional<std::vector<PendingNotificationRecord>> notifications = Decode(bytes, &error);
  if (!notifications) {
    engine::Log::Error(fmt::format("Pending notifications file {} is damaged and is not loaded: {}",
                                   m_filename.string(), error));
  }
  return notifications;
}

}  // namespace Ferrule
