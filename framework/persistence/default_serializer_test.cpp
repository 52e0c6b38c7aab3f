/*
 * Checks the file of pending notifications at two levels: as bytes through Encode and Decode, and
 * as a file in a temporary folder through Serialize and Deserialize. Damaged and old files are
 * built by hand or with BinaryWriter instead of Encode, so that they can hold what Encode does not
 * write, such as version 0 or an id flag of 2. The fixture captures the log, which lets tests
 * check that a fault is logged and that ordinary use logs nothing.
 */
#include "framework/persistence/default_serializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/persistence/binary_stream.h"
#include "platform/engine/log/log.h"
#include "platform/engine/testing/temp_folder.h"

namespace Ferrule {
namespace {

using engine::DateKind;
using engine::DateTime;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

PendingNotificationRecord Reminder(std::optional<std::int32_t> a_id, std::string a_title, std::string a_text,
                                   std::string a_data, std::int32_t a_badge, const DateTime& a_delivery) {
  return {a_id, std::move(a_title), std::move(a_text), std::move(a_data), a_badge, a_delivery};
}

// The result is dereferenced unchecked, so the arguments must form a valid date.
DateTime LocalAt(int a_year, int a_month, int a_day, int a_hour) {
  return *DateTime::FromParts(a_year, a_month, a_day, a_hour, 0, 0, DateKind::Local);
}

// Takes ints because a braced list of signed chars would not accept values such as 0xC8.
std::string Bytes(std::initializer_list<int> a_bytes) {
  std::string bytes;
  for (int byte : a_bytes) bytes.push_back(static_cast<char>(byte));
  return bytes;
}

// A file's header followed by one entry whose id flag, strings and ticks the cases vary.
std::string OneEntryFile(std::uint8_t a_version, std::string_view a_title = "T", std::int64_t a_ticks = 0,
                         std::uint8_t a_idFlag = 0) {
  // With an id flag of 0 the version is byte 0, the count bytes 1 to 4, the flag byte 5, the
  // title's length byte 6, and the title starts at byte 7. The damaged cases below rely on these
  // offsets.
  BinaryWriter writer;
  writer.WriteByte(a_version);
  writer.WriteInt32(1);
  writer.WriteByte(a_idFlag);
  // A flag of 2 gets no id, since decoding has to stop at the flag itself.
  if (a_idFlag == 1) writer.WriteInt32(9);
  writer.WriteString(a_title);
  writer.WriteString("text");
  if (a_version != 0) writer.WriteString("data");
  writer.WriteInt32(2);
  writer.WriteInt64(a_ticks);
  return writer.Bytes();
}

// The fixture does not create the "notifications" subfolder, so a first Serialize has to manage
// without it; WriteRaw creates it for itself.
class DefaultSerializerTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return m_folder / "notifications" / "pending.bin"; }
  void WriteRaw(const std::string& a_bytes) {
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File(), std::ios::binary) << a_bytes;
  }

  engine::testing::TempFolder m_folder;
  engine::LogCapture m_log;
};

TEST_F(DefaultSerializerTest, ListComesBackInOrderAsLocalTimes) {
  // The entries cover the edges of each field: an id that is present, absent and negative, empty
  // strings, a line break, quotes, text outside ASCII, a 300-byte text whose length takes two
  // bytes, a negative badge and the latest possible time.
  const std::vector<PendingNotificationRecord> reminders{
      Reminder(1, "Come back!", "Your squad waits\nfor you", "{\"stage\":12}", 2, LocalAt(2025, 2, 4, 20)),
      Reminder(std::nullopt, "", "", "", 0, LocalAt(2025, 2, 10, 0)),
      Reminder(-5, "Grüße, 北京 🎲", std::string(300, 'x'), "", -1, DateTime::MaxValue(DateKind::Local)),
  };
  DefaultSerializer serializer(File());
  ASSERT_TRUE(serializer.Serialize(reminders));
  // The temporary file of the write must be gone once the new file is in place.
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));

  // A new serializer reads the file, so the result can come only from the disk.
  const auto read = DefaultSerializer(File()).Deserialize();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, reminders);
  // The file stores no kind of time, so reading has to supply it.
  for (const PendingNotificationRecord& reminder : *read) EXPECT_EQ(reminder.deliveryTime.Kind(), DateKind::Local);
  EXPECT_THAT(m_log.Entries(), IsEmpty());

  // Writing an empty list replaces the earlier entries and reads back as an empty list, not as
  // none.
  ASSERT_TRUE(serializer.Serialize({}));
  EXPECT_EQ(serializer.Deserialize(), std::vector<PendingNotificationRecord>{});
}

TEST_F(DefaultSerializerTest, WritesTheFileLayoutByteForByte) {
  const std::string title(200, 'A');  // a length of two 7-bit groups: 0xC8 0x01
  // Each byte of this value is different, so a wrong byte order would show: the file must hold 8
  // first and 1 last.
  const auto ticks = DateTime::FromTicks(0x0102030405060708, DateKind::Local);
  const std::string bytes = DefaultSerializer::Encode({Reminder(7, title, "B", "", 2, *ticks)});
  // In order: version 1, a count of 1 in four bytes, the id flag, id 7 in four bytes and the
  // title's length. After the title come "B" with its length, a single 0 for the empty data, badge
  // 2 and the ticks.
  const std::string expected = Bytes({1, 1, 0, 0, 0, 1, 7, 0, 0, 0, 0xC8, 0x01}) + title +
                               Bytes({1, 'B', 0, 2, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1});
  EXPECT_EQ(bytes, expected);
}

TEST_F(DefaultSerializerTest, VersionZeroFilesHaveNoDataStrings) {
  // The entry goes straight from "text" to the badge number. If decoding looked for a data string
  // here, it would take the badge's first byte as a length and misread the rest.
  const auto read = DefaultSerializer::Decode(OneEntryFile(0, "Title", 5), nullptr);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, std::vector{Reminder(std::nullopt, "Title", "text", "", 2,
                                        *DateTime::FromTicks(5, DateKind::Local))});
}

TEST_F(DefaultSerializerTest, TextThatIsNotUtf8IsWrittenAsReplacementCharacters) {
  // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte character that is cut off here. Each
  // must come back as one replacement character.
  const std::string bytes = DefaultSerializer::Encode({Reminder(1, "ok\xFF", "\xC3", "", 0, DateTime{})});
  const auto read = DefaultSerializer::Decode(bytes, nullptr);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ((*read)[0].title, "ok\xEF\xBF\xBD");
  EXPECT_EQ((*read)[0].text, "\xEF\xBF\xBD");
}

// A damaged file is refused as a whole, whatever field it breaks; the counts and lengths it
// claims are never trusted beyond the bytes it holds.
TEST_F(DefaultSerializerTest, RefusesDamagedFiles) {
  const std::string good = OneEntryFile(1);
  std::string badUtf8 = OneEntryFile(1, "TAB");
  // 0xC3 needs a continuation byte and "(" is none. Three bytes replace three, so the length stays
  // right and only the UTF-8 check can fail; its error names byte 6, where the string's length
  // stands.
  badUtf8.replace(7, 3, "T\xC3(");  // the title's bytes, after the header, the id flag and the length
  // The fault text shows which check refused the file. The 16 filler bytes in the string cases let
  // one entry pass the count check, so that decoding reaches the string. There 0x90 0x4E means 16
  // + 78 * 128 = 10000, a fifth byte of 0x1F needs more than 32 bits, and 0x0F in its place gives
  // 0xFFFFFFFF, above the largest int32.
  const struct {
    const char* label;
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"empty", "", "a byte needs 1 bytes, only 0 are left at byte 0"},
      {"no count", Bytes({1, 0, 0}), "a 32-bit integer needs 4 bytes"},
      {"negative count", Bytes({1, 0xFF, 0xFF, 0xFF, 0xFF}), "negative number of notifications -1"},
      {"count beyond the file", Bytes({1, 0xFF, 0xFF, 0xFF, 0x7F}) + std::string(64, '\0'),
       "2147483647 notifications cannot fit in the 64 bytes"},
      {"cut in the last field", good.substr(0, good.size() - 3), "a 64-bit integer needs 8 bytes, only 5"},
      {"string longer than the file", Bytes({1, 1, 0, 0, 0, 0, 0x90, 0x4E}) + std::string(16, 'x'),
       "a string needs 10000 bytes"},
      {"string length beyond 32 bits", Bytes({1, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}) + std::string(16, 'x'),
       "does not fit in 32 bits"},
      {"negative string length", Bytes({1, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) + std::string(16, 'x'),
       "a string length is negative"},
      {"id flag other than 0 or 1", OneEntryFile(1, "T", 0, 2), "notification 0 has an id flag of 2"},
      {"text not UTF-8", badUtf8, "a string is not valid UTF-8 at byte 6"},
      {"delivery time out of range", OneEntryFile(1, "T", -1), "delivery time out of range"},
      {"bytes after the last entry", good + "x", "1 unexpected bytes after the last notification"},
      {"newer format", OneEntryFile(2), "unknown format version 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_EQ(DefaultSerializer::Decode(c.bytes, &error), std::nullopt);
    EXPECT_THAT(error, HasSubstr(c.fault));
  }
  // Also shows that Decode accepts a null o_error.
  ASSERT_TRUE(DefaultSerializer::Decode(good, nullptr).has_value()) << "the cases break a file that is sound";
}

TEST_F(DefaultSerializerTest, DamagedFileIsLoggedWithItsNameAndMissingFileIsNot) {
  DefaultSerializer serializer(File());
  // Nothing has been written yet, so this is the missing file: none is returned and the log stays
  // empty.
  EXPECT_EQ(serializer.Deserialize(), std::nullopt);
  EXPECT_THAT(m_log.Entries(), IsEmpty());

  // The header claims 2147483647 entries and nothing follows it.
  WriteRaw(Bytes({1, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(serializer.Deserialize(), std::nullopt);
  // ElementsAre with one matcher also requires that the fault is logged exactly once.
  EXPECT_THAT(m_log.Errors(), ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr("damaged"),
                                                HasSubstr("cannot fit"))));
}

TEST_F(DefaultSerializerTest, FailedWriteIsLoggedAndKeepsTheOldFile) {
  const std::vector<PendingNotificationRecord> old{Reminder(1, "old", "", "", 0, DateTime{})};
  ASSERT_TRUE(DefaultSerializer(File()).Serialize(old));
  // A folder where the temporary file would go makes the write fail before the swap.
  std::filesystem::create_directory(File().string() + ".tmp");

  EXPECT_FALSE(DefaultSerializer(File()).Serialize({Reminder(2, "new", "", "", 0, DateTime{})}));
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("cannot be written to " + File().string())));
  // The failed write must leave the earlier file complete and readable.
  EXPECT_EQ(DefaultSerializer(File()).Deserialize(), old);
}

}  // namespace
}  // namespace Ferrule
