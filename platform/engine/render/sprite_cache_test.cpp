#include "platform/engine/render/sprite_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

// A throw-away assets folder with a PNG, an SVG and an atlas folder.
class SpriteCacheTest : public ::testing::Test {
 protected:
  SpriteCacheTest() : m_savedRoot(AssetPaths::Root()) {
    m_root = std::filesystem::temp_directory_path() / ("orvane_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_root / "ui" / "ICONS");
    WritePng(m_root / "ui" / "red.png", 8, 4);
    WritePng(m_root / "ui" / "ICONS" / "XP.png", 16, 16);
    std::ofstream(m_root / "ui" / "disc.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#00ff00"/></svg>)";
    std::ofstream(m_root / "ui" / "broken.png") << "not a picture";
    AssetPaths::SetRoot(m_root);
    m_cache.Clear();
  }
  ~SpriteCacheTest() override {
    AssetPaths::SetRoot(m_savedRoot);
    std::filesystem::remove_all(m_root);
  }
  static void WritePng(const std::filesystem::path& a_file, int a_w, int a_h) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, a_w, a_h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), a_file.string().c_str()), 0);
  }

  std::filesystem::path m_savedRoot;
  std::filesystem::path m_root;
  SpriteCache m_cache;
  LogCapture m_log;
};

TEST_F(SpriteCacheTest, LoadsPicturesByAddress) {
  struct Case {
    const char* address;
    float width, height;
    const char* name;
  };
  const Case cases[] = {
      {"Assets/ui/red.png", 8, 4, "red"},
      {"ui/red.png", 8, 4, "red"},
      {"Assets/ui/disc.png", 20, 10, "disc"},  // shipped as SVG beside the PNG name
      {"Assets/ui/ICONS.spriteatlasv2[XP]", 16, 16, "XP"},
  };
  for (const Case& c : cases) {
    const SpritePtr sprite = m_cache.Load(c.address);
    ASSERT_TRUE(sprite) << c.address;
    EXPECT_EQ(sprite->rect.Size(), (Vec2{c.width, c.height})) << c.address;
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
    EXPECT_EQ(sprite->name, c.name);
  }
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(SpriteCacheTest, LoadsOnceAndSharesTheSprite) {
  const SpritePtr first = m_cache.Load("Assets/ui/red.png");
  std::filesystem::remove(m_root / "ui" / "red.png");
  EXPECT_EQ(m_cache.Load("Assets/ui/red.png"), first);
  EXPECT_EQ(m_cache.Find("Assets/ui/red.png"), first);
  EXPECT_EQ(m_cache.Find("Assets/ui/never.png"), nullptr);
}

TEST_F(SpriteCacheTest, FailuresAreLoggedOnceAndReadAsNull) {
  const char* cases[] = {"Assets/ui/missing.png", "Assets/ui/broken.png", "Assets/../outside.png", "Assets/ui/ICONS.spriteatlasv2[NOPE]"};
  for (const char* address : cases) {
    m_log.Clear();
    EXPECT_EQ(m_cache.Load(address), nullptr) << address;
    EXPECT_EQ(m_cache.Load(address), nullptr) << address;
    EXPECT_EQ(m_log.Errors().size(), 1u) << address;
  }
}

TEST_F(SpriteCacheTest, SubSpritesAreCutInsideTheTexture) {
  const auto texture = m_cache.LoadTexture("Assets/ui/ICONS.spriteatlasv2[XP]");
  ASSERT_TRUE(texture);
  const SpritePtr cut = Sprite::Cut(texture, {0, 1, 8, 8});
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->WorldSize(), (Vec2{0.08f, 0.08f}));
  EXPECT_EQ(Sprite::Cut(texture, {10, 10, 8, 8}), nullptr);
  EXPECT_EQ(Sprite::Cut(texture, {0, 0, 0, 8}), nullptr);
  EXPECT_EQ(Sprite::Cut(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 0.0f), nullptr);
  EXPECT_EQ(m_log.Errors().size(), 3u);
}

}  // namespace
}  // namespace engine
