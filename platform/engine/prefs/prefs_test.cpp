/*
 * Checks that the static preferences open their file in the data folder on first use and find
 * saved values again.
 */
#include "platform/engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include "platform/engine/storage/data_folder.h"
#include "platform/engine/testing/temp_folder.h"

namespace engine {
namespace {

TEST(PrefsTest, FirstUseOpensThePreferencesFileInTheDataFolder) {
  testing::TempFolder folder;
  // Does not exist yet, so opening the file has to create the folder as well.
  const std::filesystem::path data = folder / "not yet made";
  DataFolder::Set(data);
  // Drops a store left by an earlier test, making the next call a first use.
  Prefs::UseStore(nullptr);

  Prefs::SetString("player", "Ada");
  EXPECT_TRUE(Prefs::Save());
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));
  Prefs::UseStore(nullptr);  // the next run
  EXPECT_EQ(Prefs::GetString("player"), "Ada");

  // Closes the file before its temporary folder goes.
  Prefs::UseStore(nullptr);
  DataFolder::Set({});
}

}  // namespace
}  // namespace engine
