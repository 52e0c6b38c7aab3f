/*
 * Checks the address rules against a fixed root that need not exist, since Resolve never touches
 * the disk.
 */
#include "platform/engine/assets/asset_paths.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AssetPathsTest, AddressesMapUnderTheRoot) {
  // A copy, not a reference: Root returns the live storage, which the next line overwrites.
  const auto saved = AssetPaths::Root();
  AssetPaths::SetRoot("/data/assets");
  struct Case {
    const char* address;
    const char* expected;
  };
  // An empty expected path means refused; "Assets/a/../../x" climbs one folder more than it
  // enters.
  const Case cases[] = {
      {"Assets/_OrvaneVisual/ART/2D/Partners/L/P1.png", "/data/assets/_OrvaneVisual/ART/2D/Partners/L/P1.png"},
      {"configs/stages.json", "/data/assets/configs/stages.json"},
      {"Assets/_OrvaneVisual/ART/2D/RaidIcons/RAID_ICONS_ATLAS.spriteatlasv2[T_Icon_RAID_XP]",
       "/data/assets/_OrvaneVisual/ART/2D/RaidIcons/RAID_ICONS_ATLAS/T_Icon_RAID_XP"},
      {"Assets/skins/USKIN_3.png[head]", "/data/assets/skins/USKIN_3/head"},
      {"Assets/a/./b.png", "/data/assets/a/b.png"},
      {"Assets/../etc/passwd", ""},
      {"/etc/passwd", ""},
      {"Assets/a/../../x", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AssetPaths::Resolve(c.address).string(), c.expected) << c.address;
  }
  AssetPaths::SetRoot(saved);
}

}  // namespace
}  // namespace engine
