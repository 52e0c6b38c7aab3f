/*
 * Checks the loading of text resources against real files in a temporary assets folder. The
 * fixture points the asset root there, writes the samples and puts the old root back at the end.
 * The tests load names from a table and compare both the result and the captured log.
 */
#include "platform/engine/resources/text_resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"
#include "platform/engine/testing/temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TextResourcesTest : public ::testing::Test {
 protected:
  TextResourcesTest() : m_savedRoot(AssetPaths::Root()) {
    // Must come before the first Write, which resolves its path against the current root.
    AssetPaths::SetRoot(m_assets.Path() / "assets");
    Write("text/Locale_EN.json", R"({"langCode":"EN"})");
    Write("text/configs/Stages.txt", "line 1\r\nline 2\n");
    Write("text/Both.json", "from json");
    Write("text/Both.txt", "from txt");
    Write("text/Empty.json", "");
    // Load does not try this extension, so "Other" has to count as missing.
    Write("text/Other.bytes", "not a text resource");
    // Sits where "../secret" would lead, so the refusal is tested against a file that exists.
    Write("secret.json", "outside the text folder");
  }
  ~TextResourcesTest() override { AssetPaths::SetRoot(m_savedRoot); }

  void Write(const std::filesystem::path& a_relative, const std::string& a_text) {
    const std::filesystem::path file = AssetPaths::Root() / a_relative;
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << a_text;
  }

  testing::TempFolder m_assets;
  std::filesystem::path m_savedRoot;
  LogCapture m_log;
};

TEST_F(TextResourcesTest, NamesFindJsonFirstThenTxt) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"Locale_EN", R"({"langCode":"EN"})"},
      {"configs/Stages", "line 1\r\nline 2\n"},  // byte for byte
      {"Both", "from json"},
      {"Empty", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextResources::Load(c.name), std::optional<std::string>(c.text)) << c.name;
  }
  EXPECT_THAT(m_log.Entries(), IsEmpty());
}

TEST_F(TextResourcesTest, MissingResourceGivesNoneAndAWarning) {
  const std::string folder = TextResources::Folder().string();
  // The last name already has its extension, so Load looks for Locale_EN.json.json and
  // Locale_EN.json.txt and finds neither.
  for (const char* name : {"Locale_KO", "Other", "Locale_EN.json"}) {
    m_log.Clear();
    EXPECT_EQ(TextResources::Load(name), std::nullopt) << name;
    EXPECT_THAT(m_log.Texts(LogLevel::Warning),
                ElementsAre("Text resource \"" + std::string(name) + "\" not found: no " + folder + "/" + name + ".json or .txt"));
  }
}

TEST_F(TextResourcesTest, NamesThatLeaveTheFolderAreRefused) {
  const std::string folder = TextResources::Folder().string();
  for (const char* name : {"../secret", "sub/../../secret", "/etc/hostname", "..", ""}) {
    // Cleared for each name, so that ElementsAre sees the messages of this Load alone.
    m_log.Clear();
    EXPECT_EQ(TextResources::Load(name), std::nullopt) << name;
    EXPECT_THAT(m_log.Errors(), ElementsAre("Text resource name \"" + std::string(name) +
                                            "\" is refused: names are relative paths inside " + folder));
  }
  // The length 15 keeps the NUL at index 9 inside the name. Without it the view would end there
  // and read "Locale_EN", which loads.
  EXPECT_EQ(TextResources::Load(std::string_view("Locale_EN\0.json", 15)), std::nullopt);
}

}  // namespace
}  // namespace engine
