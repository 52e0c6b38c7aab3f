/*
 * Checks the sprite cache against real files in a temporary assets folder: loads by address,
 * remembered failures, deferred SVG pixels, weak holding and loads that finish on later frames.
 * The fixture points AssetPaths at that folder and gives each test an empty cache of its own.
 * Several tests delete or rewrite a file between two loads, so that the second result shows
 * whether the cache went to the disk. The asynchronous tests step the runtime with Frame to let
 * pending tasks complete, and the error counts in m_log show how often a failure was reported.
 */
#include "platform/engine/render/sprite_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/ui_fixture.h"

namespace engine {
namespace {

// A component that does nothing: the owner of loads.
class LoadOwner : public Component {};

// A throw-away assets folder with a PNG, an SVG and an atlas folder, and a runtime for the
// loads that complete on later frames.
class SpriteCacheTest : public testing::RuntimeTest {
 protected:
  // The old root is read before the body replaces it: the destructor puts it back, and the test
  // over the shipped pictures walks it.
  SpriteCacheTest() : m_savedRoot(AssetPaths::Root()) {
    // The process id keeps test processes that run at the same time from sharing, and removing,
    // each other's files.
    m_root = std::filesystem::temp_directory_path() / ("orvane_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_root / "ui" / "ICONS");
    WritePng(m_root / "ui" / "red.png", 8, 4);
    // The tests reach this file as "Assets/ui/ICONS.spriteatlasv2[XP]": the atlas is a plain
    // folder and the name in brackets is a PNG inside it.
    WritePng(m_root / "ui" / "ICONS" / "XP.png", 16, 16);
    std::ofstream(m_root / "ui" / "disc.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#00ff00"/></svg>)";
    // Text under a PNG name: the file is found and then fails in decoding, which is another path
    // than a missing file.
    std::ofstream(m_root / "ui" / "broken.png") << "not a picture";
    AssetPaths::SetRoot(m_root);
    m_cache.Clear();
  }
  ~SpriteCacheTest() override {
    AssetPaths::SetRoot(m_savedRoot);
    std::filesystem::remove_all(m_root);
  }
  // Returns void because the ASSERT macros leave a function with a plain return. A failure is
  // recorded but does not by itself stop the caller.
  static void WritePng(const std::filesystem::path& a_file, int a_w, int a_h) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, a_w, a_h, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(surface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), a_file.string().c_str()), 0);
  }

  std::filesystem::path m_savedRoot;
  std::filesystem::path m_root;
  // Not the Shared cache, so no sprite or remembered failure passes from one test to another.
  SpriteCache m_cache;
};

TEST_F(SpriteCacheTest, LoadsPicturesByAddress) {
  struct Case {
    const char* address;
    float width, height;
    const char* name;
  };
  // The first two rows name one file with and without the "Assets/" prefix. The sides of 8 and 4
  // differ so that a swapped width and height would show.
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
  // With the file gone the next load can only succeed from the cache, and equal pointers show that
  // it is the same sprite, not an equal one.
  std::filesystem::remove(m_root / "ui" / "red.png");
  EXPECT_EQ(m_cache.Load("Assets/ui/red.png"), first);
  EXPECT_EQ(m_cache.Find("Assets/ui/red.png"), first);
  EXPECT_EQ(m_cache.Find("Assets/ui/never.png"), nullptr);
}

TEST_F(SpriteCacheTest, FailuresAreLoggedOnceAndReadAsNull) {
  // Four ways to fail: no such file, a file that does not decode, a path that climbs out of the
  // root, and an atlas without that sprite.
  const char* cases[] = {"Assets/ui/missing.png", "Assets/ui/broken.png", "Assets/../outside.png", "Assets/ui/ICONS.spriteatlasv2[NOPE]"};
  for (const char* address : cases) {
    // Cleared for each address, so one error after two loads means that the second load was
    // silent.
    m_log.Clear();
    EXPECT_EQ(m_cache.Load(address), nullptr) << address;
    EXPECT_EQ(m_cache.Load(address), nullptr) << address;
    EXPECT_EQ(m_log.Errors().size(), 1u) << address;
  }
}

TEST_F(SpriteCacheTest, DeferredSvgPixelsWaitForTheirFirstUse) {
  // Makes the root's size harder to read: an XML declaration comes first, stroke-width stands
  // before width, the viewBox holds numbers too, and only one side has a px suffix. The answer
  // must still be 40 by 20.
  std::ofstream(m_root / "ui" / "sized.svg")
      << R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" stroke-width="3" width="40px" height="20"><rect width="40" height="20" fill="#0000ff"/></svg>)";
  std::ofstream(m_root / "ui" / "gone.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="10"><rect width="30" height="10" fill="#ffffff"/></svg>)";
  // A width in centimetres is not a whole number of pixels, so this picture cannot be deferred.
  std::ofstream(m_root / "ui" / "scaled.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="2.5cm" height="10" viewBox="0 0 20 10"><rect width="20" height="10" fill="#ff0000"/></svg>)";
  SpriteCache::SetDeferSvgPixels(true);
  // The switch is static and so reaches every cache. A destructor turns it off even when an ASSERT
  // leaves the test early.
  struct Restore {
    ~Restore() { SpriteCache::SetDeferSvgPixels(false); }
  } restore;
  struct Case {
    const char* address;
    Vec2 size;
    bool deferred;
    Color pixel;  // at the centre, once drawn
    bool removedBeforeUse;  // the failure is only found, and logged, when it is drawn
  };
  const Case cases[] = {
      {"Assets/ui/sized.png", {40, 20}, true, Color{0, 0, 1, 1}, false},
      {"Assets/ui/disc.png", {20, 10}, true, Color{0, 1, 0, 1}, false},
      {"Assets/ui/gone.png", {30, 10}, true, Color{0, 0, 0, 0}, true},
      {"Assets/ui/scaled.png", {0, 0}, false, Color{1, 0, 0, 1}, false},  // no whole pixels: decoded at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    m_log.Clear();
    const SpritePtr sprite = m_cache.Load(c.address);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->PixelsMade(), !c.deferred);
    // Only a size read from the root is known beforehand; the size of the picture in centimetres
    // is left to the decoder.
    if (c.deferred) {
      EXPECT_EQ(sprite->rect.Size(), c.size);
    }
    EXPECT_TRUE(m_log.Errors().empty()) << "nothing is decoded before it is used";
    // Removed between the load and the first use, so the decode fails inside Surface below. The
    // sprite keeps its 30 by 10 size, turns transparent, and exactly one error is logged.
    if (c.removedBeforeUse) std::filesystem::remove(m_root / "ui" / "gone.svg");
    SDL_Surface* pixels = sprite->texture->Surface();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->w, sprite->texture->Width());
    EXPECT_EQ(pixels->h, sprite->texture->Height());
    EXPECT_TRUE(sprite->texture->PixelsMade());
    // The centre lies well inside the filled rectangle, away from softened edges: for 40 by 20 it
    // is pixel (20, 10).
    EXPECT_TRUE(testing::ColorNear(SurfacePixel(*pixels, pixels->w / 2, pixels->h / 2), c.pixel));
    EXPECT_EQ(m_log.Errors().size(), c.removedBeforeUse ? 1u : 0u);
    EXPECT_EQ(sprite->texture->Surface(), pixels) << "decoded once";
  }
}

TEST_F(SpriteCacheTest, TheSizeReadFromEveryShippedSvgIsTheDecodedSize) {
  // A wrong size read from the file would place and scale a deferred picture differently
  // from a decoded one.
  int read = 0;
  // Walks the root that was set before the fixture replaced it, not the temporary folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_savedRoot)) {
    if (entry.path().extension() != ".svg") continue;
    const std::optional<std::pair<int, int>> size = SpriteCache::SvgPixelSize(entry.path());
    // An SVG without whole-pixel sides has no early size to compare. The counter below covers the
    // others, so a run that compared nothing fails at the end.
    if (!size) continue;
    ++read;
    std::string error;
    const SurfacePtr decoded = SpriteCache::Decode(entry.path(), error);
    ASSERT_TRUE(decoded) << entry.path() << ": " << error;
    EXPECT_EQ(size->first, decoded->w) << entry.path();
    EXPECT_EQ(size->second, decoded->h) << entry.path();
  }
  EXPECT_GT(read, 0) << "the shipped pictures give their sizes in whole pixels";
}

TEST_F(SpriteCacheTest, SubSpritesAreCutInsideTheTexture) {
  const auto texture = m_cache.LoadTexture("Assets/ui/ICONS.spriteatlasv2[XP]");
  ASSERT_TRUE(texture);
  // The cut spans x 0 to 8 and y 1 to 9 of a 16 by 16 texture, so it fits. At 100 pixels a unit, 8
  // pixels give 0.08 units.
  const SpritePtr cut = Sprite::Cut(texture, {0, 1, 8, 8});
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->WorldSize(), (Vec2{0.08f, 0.08f}));
  // Three refused cuts: 10 + 8 = 18 goes past the side of 16, a width of zero holds no pixels, and
  // zero pixels a unit gives no world size. Each one logs an error, hence the count of three.
  EXPECT_EQ(Sprite::Cut(texture, {10, 10, 8, 8}), nullptr);
  EXPECT_EQ(Sprite::Cut(texture, {0, 0, 0, 8}), nullptr);
  EXPECT_EQ(Sprite::Cut(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 0.0f), nullptr);
  EXPECT_EQ(m_log.Errors().size(), 3u);
}

TEST_F(SpriteCacheTest, SpritesAreReleasedWhenNoLongerHeld) {
  SpritePtr sprite = m_cache.Load("Assets/ui/red.png");
  ASSERT_TRUE(sprite);
  // A weak pointer watches the texture without holding it; a shared one would keep the picture
  // alive and defeat the test.
  const std::weak_ptr<Texture> texture = sprite->texture;
  EXPECT_EQ(m_cache.LiveCount(), 1u);
  sprite.reset();
  EXPECT_TRUE(texture.expired()) << "the cache keeps no picture alive by itself";
  EXPECT_EQ(m_cache.Find("Assets/ui/red.png"), nullptr);
  EXPECT_EQ(m_cache.LiveCount(), 0u);

  // The new file is 2 by 2 where the old one was 8 by 4, so the size alone tells a fresh read from
  // a stale entry.
  WritePng(m_root / "ui" / "red.png", 2, 2);
  sprite = m_cache.Load("Assets/ui/red.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect.Size(), (Vec2{2, 2})) << "a released picture is read again";

  // A texture held without its sprite (a text run, a texture image) keeps the picture cached.
  const std::shared_ptr<Texture> held = sprite->texture;
  // Now only the texture is held and the file is gone, so the next load has to build a sprite
  // again around the live texture, with its name.
  sprite.reset();
  std::filesystem::remove(m_root / "ui" / "red.png");
  sprite = m_cache.Load("Assets/ui/red.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture, held);
  EXPECT_EQ(sprite->name, "red");
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(SpriteCacheTest, AsyncLoadCompletesOnALaterFrameAndSharesTheSprite) {
  Task<SpritePtr> first = m_cache.LoadAsync("Assets/ui/red.png");
  // Started while the first load is still pending, so there is no live sprite to hand out; both
  // must still end with the same one.
  Task<SpritePtr> second = m_cache.LoadAsync("Assets/ui/red.png");
  int completions = 0;
  first.OnCompleted([&](const Task<SpritePtr>&) { ++completions; });
  EXPECT_FALSE(first.IsDone());
  EXPECT_EQ(m_cache.Find("Assets/ui/red.png"), nullptr) << "nothing is read inside the call";
  Frame();
  ASSERT_TRUE(first.IsSucceeded());
  ASSERT_TRUE(second.IsSucceeded());
  EXPECT_EQ(completions, 1);
  const SpritePtr sprite = first.Result();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect.Size(), (Vec2{8, 4}));
  EXPECT_EQ(second.Result(), sprite) << "two loads of one address share one picture";
  EXPECT_EQ(m_cache.Load("Assets/ui/red.png"), sprite);

  const Task<SpritePtr> hit = m_cache.LoadAsync("Assets/ui/red.png");
  ASSERT_TRUE(hit.IsSucceeded()) << "a live sprite is handed out at once";
  EXPECT_EQ(hit.Result(), sprite);

  // A load started by the completion of another, in the FrameStart pass, still waits a frame.
  Task<SpritePtr> chained;
  m_cache.LoadAsync("Assets/ui/disc.png").OnCompleted([&](const Task<SpritePtr>&) {
    chained = m_cache.LoadAsync("Assets/ui/ICONS.spriteatlasv2[XP]");
  });
  Frame();
  // The callback assigns chained, so a state here proves that the disc load completed. Being
  // unfinished proves that the same pass did not also run the new load.
  ASSERT_TRUE(chained.State());
  EXPECT_FALSE(chained.IsDone());
  Frame();
  EXPECT_TRUE(chained.IsSucceeded());

  // While atOnce lives, loads complete inside the call, so no Frame is needed. The test keeps no
  // sprite from the earlier disc load.
  AsyncLoadsAtOnce atOnce;
  const Task<SpritePtr> immediate = m_cache.LoadAsync("Assets/ui/disc.png");
  ASSERT_TRUE(immediate.IsSucceeded());
  EXPECT_EQ(immediate.Result()->rect.Size(), (Vec2{20, 10}));
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(SpriteCacheTest, AsyncLoadIsCancelledWithItsOwner) {
  // The owner is a component on an object under a parent; the load starts inside a frame,
  // as scripts start it, and the owner's end comes in that same frame.
  struct Case {
    const char* name;
    std::function<void(SceneObject& a_parent, Component& a_owner)> end;
  };
  const Case cases[] = {
      {"owner destroyed at once", [](SceneObject&, Component& a_owner) { Destroy(&a_owner, true); }},
      {"owner destroyed at the end of the frame", [](SceneObject&, Component& a_owner) { Destroy(&a_owner); }},
      {"owner's object destroyed with its parent", [](SceneObject& a_parent, Component&) { Destroy(&a_parent); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_cache.Clear();
    SceneObject* parent = SceneObject::Create("parent");
    // One case destroys the parent, so it is watched through a Ref and the raw pointer is not used
    // after the frames.
    const Ref<SceneObject> parentRef(parent);
    Component* owner = SceneObject::Create("holder", parent)->AddComponent<LoadOwner>();
    Task<SpritePtr> task;
    bool heard = false;
    // The captured locals outlive the posted work, because the frames below run it before this
    // pass of the loop ends.
    runtime().Post([&] {
      task = m_cache.LoadAsync("Assets/ui/red.png", CancellationToken::ForLifetimeOf(owner));
      // Registered before the owner ends, so heard turns true only if the listener is called and
      // finds the task cancelled.
      task.OnCompleted([&](const Task<SpritePtr>& a_task) { heard = a_task.IsCancelled(); });
      c.end(*parent, *owner);
    });
    // The first frame runs the posted work; the second is the one in which the load would
    // otherwise complete.
    Frames(2);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(heard);
    EXPECT_EQ(m_cache.LiveCount(), 0u) << "nothing was read for a dead owner";
    // The first two cases leave the parent alive; it is removed here so that it does not stay in
    // the scene for the next case.
    if (SceneObject* left = parentRef.Get()) Destroy(left, true);
  }
  // A token that is cancelled beforehand ends the task inside the call, with no frame in between.
  EXPECT_TRUE(m_cache.LoadAsync("Assets/ui/red.png", CancellationToken::Cancelled()).IsCancelled());

  // An owner that lives gets its sprite.
  SceneObject* owner = SceneObject::Create("owner");
  // Here the owner is a scene object, where the cases above used a component.
  const Task<SpritePtr> task = m_cache.LoadAsync("Assets/ui/red.png", CancellationToken::ForLifetimeOf(owner));
  Frame();
  EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(SpriteCacheTest, AsyncLoadOfABadAddressFaultsAndIsLoggedOnce) {
  const char* cases[] = {"Assets/ui/missing.png", "Assets/ui/broken.png", "Assets/../outside.png"};
  for (const char* address : cases) {
    SCOPED_TRACE(address);
    m_log.Clear();
    const Task<SpritePtr> task = m_cache.LoadAsync(address);
    EXPECT_FALSE(task.IsDone());
    Frame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    // No frame passes before the check, so the fault comes from the remembered failure. Two
    // asynchronous loads and one direct load together log a single error.
    const Task<SpritePtr> again = m_cache.LoadAsync(address);
    EXPECT_TRUE(again.IsFaulted()) << "a known failure faults at once";
    EXPECT_EQ(m_cache.Load(address), nullptr);
    EXPECT_EQ(m_log.Errors().size(), 1u);
  }
}

}  // namespace
}  // namespace engine
