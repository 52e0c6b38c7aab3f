/*
 * Checks how template addresses become skeleton addresses, which sheet a skeleton reports, and how
 * the background table is read or refused. The first two need no files: they work on plain text
 * and on skeletons parsed from strings. The table tests point the asset root at a temporary
 * folder, write a table there and read it back, and the fixture restores the root afterwards.
 */
#include "game/core/art/art_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/skeleton/skeleton_data.h"
#include "platform/engine/testing/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(ArtPathsTest, VisualTemplatesNameTheirSkeletons) {
  struct Case {
    const char* address;
    const char* skeleton;
  };
  // The last three addresses have nothing left once folder and suffix are cut, so they expect an
  // empty answer.
  const Case cases[] = {
      {"Assets/_OrvaneVisual/Prefabs/Units/Enemy_Forest_1.prefab", "Assets/_OrvaneVisual/Skeletons/Units/Enemy_Forest_1.json"},
      {"Boss_Lava.prefab", "Assets/_OrvaneVisual/Skeletons/Units/Boss_Lava.json"},
      {"Assets/_OrvaneVisual/Prefabs/Units/UnitVisual_Skins", "Assets/_OrvaneVisual/Skeletons/Units/UnitVisual_Skins.json"},
      {"Assets/_OrvaneVisual/Prefabs/Units/", ""},
      {".prefab", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ArtPaths::SkeletonOfVisualTemplate(c.address), c.skeleton) << c.address;
}

// z_body is slot 0 but sorts after a_hat, so a walk by name would wrongly give "Assets/hats.png".
TEST(ArtPathsTest, TheSheetIsTheFirstSlotsSheetAndWholePicturesHaveNone) {
  // Slot order decides, not the names of slots or attachments.
  const char* sheeted = R"({"bones": [{"name": "root"}],
    "slots": [{"name": "z_body", "bone": "root", "attachment": "body"}, {"name": "a_hat", "bone": "root", "attachment": "hat"}],
    "skins": {"default": {"a_hat": {"hat": {"sprite": "Assets/hats.png[hat]"}},
                          "z_body": {"body": {"sprite": "Assets/skins/USKIN_A.png[body]"}}}}})";
  // This sprite has no "[name]" part, so the search passes over it and runs out of slots.
  const char* whole = R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
    "skins": {"default": {"body": {"body": {"sprite": "Assets/body.png"}}}}})";
  std::string error;
  const auto withSheet = engine::SkeletonData::Parse(sheeted, error);
  ASSERT_TRUE(withSheet) << error;
  EXPECT_EQ(ArtPaths::SkeletonSheet(*withSheet), "Assets/skins/USKIN_A.png");
  const auto withoutSheet = engine::SkeletonData::Parse(whole, error);
  ASSERT_TRUE(withoutSheet) << error;
  EXPECT_EQ(ArtPaths::SkeletonSheet(*withoutSheet), "");
}

// A test must set the root to m_assets before it calls Write, or the table under the shipped root
// would be overwritten.
class BackgroundLayersTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the root has left the temporary
  // folder by the time m_assets goes.
  ~BackgroundLayersTest() override { engine::AssetPaths::SetRoot(m_shipped); }

  void Write(const std::string& a_text) {
    const fs::path file = engine::AssetPaths::Resolve(ArtPaths::BACKGROUND_LAYERS);
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before a test
    // reads it.
    std::ofstream(file, std::ios::trunc) << a_text;
  }

  // Taken while the fixture is built, before a test body can change the root.
  const fs::path m_shipped = engine::AssetPaths::Root();
  engine::testing::TempFolder m_assets;
};

TEST_F(BackgroundLayersTest, ReadsLayersInDrawingOrder) {
  engine::AssetPaths::SetRoot(m_assets.Path());
  // The ground comes first in the text but has order 3 against the sky's 0, so finding the sky at
  // index 0 proves the sort.
  Write(R"({"Cave": [
    {"layer": "ground", "sprite": "Assets/g.png", "width": 12, "height": 3.2, "bottom": -3, "scrollSpeed": 0.5, "order": 3},
    {"layer": "sky", "sprite": "Assets/s.png", "width": 12, "height": 11, "bottom": -1, "scrollSpeed": 0.02, "order": 0}]})");
  std::map<std::string, std::vector<ArtPaths::BackgroundLayer>> layers;
  std::string error;
  ASSERT_TRUE(ArtPaths::ReadBackgroundLayers(layers, error)) << error;
  ASSERT_EQ(layers["Cave"].size(), 2u);
  EXPECT_EQ(layers["Cave"][0].layer, "sky");
  EXPECT_EQ(layers["Cave"][1].sprite, "Assets/g.png");
  EXPECT_FLOAT_EQ(layers["Cave"][1].bottom, -3.0f);
}

TEST_F(BackgroundLayersTest, RefusesAMissingOrMalformedTableAndKeepsWhatWasRead) {
  engine::AssetPaths::SetRoot(m_assets.Path());
  std::map<std::string, std::vector<ArtPaths::BackgroundLayer>> layers = {{"kept", {}}};
  std::string error;
  // Nothing has been written to the temporary folder yet, so this is the missing file case.
  EXPECT_FALSE(ArtPaths::ReadBackgroundLayers(layers, error));
  EXPECT_NE(error.find("No background layer table"), std::string::npos) << error;

  // In turn: a root that is no object, an empty list, a missing sprite, a zero width, text in
  // place of a number, and JSON cut short.
  const char* broken[] = {
      "[1, 2]",
      R"({"Cave": []})",
      R"({"Cave": [{"layer": "sky", "width": 12, "height": 11, "bottom": 0, "scrollSpeed": 0, "order": 0}]})",
      R"({"Cave": [{"layer": "sky", "sprite": "s", "width": 0, "height": 11, "bottom": 0, "scrollSpeed": 0, "order": 0}]})",
      R"({"Cave": [{"layer": "sky", "sprite": "s", "width": 12, "height": 11, "bottom": "low", "scrollSpeed": 0, "order": 0}]})",
      "{\"Cave\": [",
  };
  for (const char* text : broken) {
    Write(text);
    // Without this, a message left by the previous case would satisfy the check that an error was
    // given.
    error.clear();
    EXPECT_FALSE(ArtPaths::ReadBackgroundLayers(layers, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  EXPECT_EQ(layers.size(), 1u);
  EXPECT_TRUE(layers.contains("kept")) << "a refused table changes nothing";
}

}  // namespace
}  // namespace game
