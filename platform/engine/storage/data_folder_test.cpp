/*
 * Checks how the default folder is derived, when the folder is created and how a failure is
 * logged. The choice is process-wide, so the tests that call Set end by passing an empty path;
 * otherwise later tests would inherit a folder that TempFolder has deleted.
 */
#include "platform/engine/storage/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/log/log.h"
#include "platform/engine/testing/temp_folder.h"

namespace engine {
namespace {

TEST(DataFolderTest, DefaultFollowsTheXdgRules) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/srv/data", "/home/ada", "/srv/data/orvane"},
      {"", "/home/ada", "/home/ada/.local/share/orvane"},
      {"relative/data", "/home/ada", "/home/ada/.local/share/orvane"},  // relative values are ignored
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolder::DefaultPath(c.xdgDataHome, c.home).string(), c.expected) << c.xdgDataHome;
  }
  // The exact path depends on the account running the test, so just its presence is checked.
  EXPECT_FALSE(DataFolder::DefaultPath("", "").empty()) << "without HOME the account's home is used";
}

TEST(DataFolderTest, ChosenFolderIsMadeOnDemandAndAbsolute) {
  testing::TempFolder folder;
  const std::filesystem::path chosen = folder / "a" / "b";
  DataFolder::Set(chosen);
  EXPECT_FALSE(std::filesystem::exists(chosen)) << "nothing is made before it is needed";
  EXPECT_EQ(DataFolder::Path(), chosen);
  EXPECT_TRUE(std::filesystem::is_directory(chosen));

  // A relative --data-dir names a folder from where the program started, even if the
  // current directory changes later.
  const std::filesystem::path started = std::filesystem::current_path();
  // The current directory is changed only around Set and put back before Path runs, so the folder
  // can land in the temporary one only if Set resolved the relative name itself.
  std::filesystem::current_path(folder.Path());
  DataFolder::Set("relative-data");
  std::filesystem::current_path(started);
  EXPECT_EQ(DataFolder::Path(), folder / "relative-data");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "relative-data"));
  DataFolder::Set({});
}

TEST(DataFolderTest, FolderThatCannotBeMadeIsReportedOnce) {
  testing::TempFolder folder;
  // A regular file used as a parent makes create_directories fail with "Not a directory".
  std::ofstream(folder / "taken") << "a file where the folder should be";
  const std::filesystem::path chosen = folder / "taken" / "orvane";
  DataFolder::Set(chosen);
  LogCapture log;
  EXPECT_EQ(DataFolder::Path(), chosen);
  // The second call must return the same path without adding a second entry to the captured
  // errors.
  EXPECT_EQ(DataFolder::Path(), chosen);
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre("Data folder " + chosen.string() + " cannot be created: Not a directory"));
  DataFolder::Set({});
}

}  // namespace
}  // namespace engine
