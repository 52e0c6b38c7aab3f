/*
 * Exercises file and resource loading against a temporary folder. The fixture points the engine's
 * asset root into that folder, so tests write their own resources, and it captures the log, so
 * tests can tell a silent none from a reported failure. Files are written either through
 * SaveLoadData or directly by WriteFile, which allows damaged content.
 */
#include "framework/persistence/save_load_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/items/item_json.h"
#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"
#include "platform/engine/testing/temp_folder.h"

namespace Ferrule {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Binary mode keeps "\r\n" exactly as given on every platform. The temporary stream closes at the
// end of its statement, so the file is complete when the function returns.
void WriteFile(const std::filesystem::path& a_file, const std::string& a_text) {
  std::filesystem::create_directories(a_file.parent_path());
  std::ofstream(a_file, std::ios::binary) << a_text;
}

class SaveLoadDataTest : public ::testing::Test {
 protected:
  // The old root is saved in the initializer list, before the body replaces it. The root is global
  // state, so without the destructor's restore later tests would look in a deleted folder.
  SaveLoadDataTest() : m_savedRoot(engine::AssetPaths::Root()) { engine::AssetPaths::SetRoot(m_folder / "assets"); }
  ~SaveLoadDataTest() override { engine::AssetPaths::SetRoot(m_savedRoot); }

  // A name may contain a folder: "Items/Soft" becomes assets/text/Items/Soft.json.
  void WriteResource(const std::string& a_name, const std::string& a_text) {
    WriteFile(m_folder / "assets" / "text" / (a_name + ".json"), a_text);
  }

  engine::testing::TempFolder m_folder;
  std::filesystem::path m_savedRoot;
  engine::LogCapture m_log;
};

TEST_F(SaveLoadDataTest, BytesFilesAreMadeReplacedAndReadBack) {
  const std::filesystem::path folder = m_folder / "v1" / "saves";  // not there yet
  // Zero bytes, values above 0x7F and a line break would reveal string truncation, sign errors or
  // text-mode translation.
  const SaveLoadData::Bytes data{0, 1, 0x7F, 0x80, 0xFF, '\n', 0};
  ASSERT_TRUE(SaveLoadData::SaveBytesToFile("slot", folder, data));
  EXPECT_TRUE(std::filesystem::exists(folder / "slot.bytes"));
  EXPECT_EQ(SaveLoadData::LoadBytesFromFile("slot", folder), data);

  ASSERT_TRUE(SaveLoadData::SaveBytesToFile("slot", folder, {42}));
  EXPECT_EQ(SaveLoadData::LoadBytesFromFile("slot", folder), SaveLoadData::Bytes{42}) << "replaced, not appended";

  // The suffix is part of the file name, so this makes slot.dat beside slot.bytes.
  ASSERT_TRUE(SaveLoadData::SaveBytesToFile("slot", folder, {7}, ".dat"));
  EXPECT_EQ(SaveLoadData::LoadBytesFromFile("slot", folder, ".dat"), SaveLoadData::Bytes{7});
  EXPECT_EQ(SaveLoadData::LoadBytesFromFile("other", folder), std::nullopt);
  EXPECT_THAT(m_log.Entries(), IsEmpty());
}

// The target's parent is a regular file, so the folder cannot be made and the write must fail with
// a logged error.
TEST_F(SaveLoadDataTest, WriteIntoAFileInsteadOfAFolderFailsWithAnError) {
  WriteFile(m_folder / "plain", "a file");
  EXPECT_FALSE(SaveLoadData::SaveBytesToFile("slot", m_folder / "plain", {1}));
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(SaveLoadDataTest, RecordsTravelAsJsonFilesAndTextResources) {
  const Item item("CURRENCY", "SOFT", 5);
  ASSERT_TRUE(SaveLoadData::SaveAsJSON(item, m_folder / "json", "item"));
  EXPECT_EQ(SaveLoadData::LoadTextFile(m_folder / "json" / "item.json"),
            R"({"type":"CURRENCY","id":"SOFT","amount":5,"max":0,"TypeIDPair":"CURRENCY_SOFT"})");

  // Has line breaks and spaces and leaves out "max" and "TypeIDPair", showing that a handwritten
  // resource need not match the compact form that SaveAsJSON writes.
  WriteResource("Items/Soft", "{\"type\":\"CURRENCY\",\n \"id\":\"SOFT\", \"amount\":5}");
  EXPECT_EQ(SaveLoadData::LoadObjectFromJSONRes<Item>("Items/Soft"), item);
  EXPECT_THAT(m_log.Entries(), IsEmpty());
}

// An empty resource counts as no record and stays silent. "Broken" fails while parsing, so its
// error gives a byte position; "WrongShape" is valid JSON but an array, so it fails later, when
// Item asks for an object.
TEST_F(SaveLoadDataTest, EmptyOrUnreadableResourceGivesNone) {
  WriteResource("Empty", "");
  WriteResource("Broken", "{\"type\":");
  WriteResource("WrongShape", "[1,2]");

  EXPECT_EQ(SaveLoadData::LoadObjectFromJSONRes<Item>("Empty"), std::nullopt);
  EXPECT_THAT(m_log.Entries(), IsEmpty());
  EXPECT_EQ(SaveLoadData::LoadObjectFromJSONRes<Item>("Broken"), std::nullopt);
  EXPECT_EQ(SaveLoadData::LoadObjectFromJSONRes<Item>("WrongShape"), std::nullopt);
  EXPECT_THAT(m_log.Errors(), ElementsAre(AllOf(HasSubstr("\"Broken\""), HasSubstr("at byte")),
                                          AllOf(HasSubstr("\"WrongShape\""), HasSubstr("object"))));
  EXPECT_EQ(SaveLoadData::LoadObjectFromJSONRes<Item>("Missing"), std::nullopt);
}

// Mixes both kinds of line break, and the final one must not add an empty piece.
TEST_F(SaveLoadDataTest, TextFileLinesAreJoinedWithoutTheirBreaks) {
  WriteFile(m_folder / "lines.txt", "first\r\nsecond\nthird\n");
  EXPECT_EQ(SaveLoadData::LoadTextFile(m_folder / "lines.txt"), "firstsecondthird");
  EXPECT_EQ(SaveLoadData::LoadTextFile(m_folder / "none.txt"), std::nullopt);
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("none.txt")));
}

}  // namespace
}  // namespace Ferrule
