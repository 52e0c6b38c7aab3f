/*
 * Runs the picture warm-up against a small temporary assets folder and watches the shared sprite
 * cache to see who keeps a picture alive. Decoding happens on a real thread, but results reach the
 * cache only in a frame, so the tests control that moment by calling Frame. Loading the next scene
 * ends the warm-up, and only what that scene holds stays cached.
 */
#include "platform/engine/assets/picture_warm_up.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Holds the picture a scene shows, as an image would.
class Shows : public Component {
 public:
  // Owning the sprite is enough to keep its cache entry alive.
  SpritePtr m_sprite;
};

// A throw-away assets folder: a kit of three pictures (one in a subfolder, one broken) and a
// file that is no picture.
class PictureWarmUpTest : public testing::RuntimeTest {
 protected:
  PictureWarmUpTest() : m_savedRoot(AssetPaths::Root()) {
    // The process id keeps test processes running at the same time out of each other's folders.
    m_root = std::filesystem::temp_directory_path() / ("orvane_warm_up_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_root / "kit" / "frames");
    WriteSvg(m_root / "kit" / "button.svg");
    WriteSvg(m_root / "kit" / "frames" / "panel.svg");
    std::ofstream(m_root / "kit" / "broken.png") << "not a picture";
    std::ofstream(m_root / "kit" / "notes.txt") << "no picture either";
    AssetPaths::SetRoot(m_root);
    // Drops anything cached earlier, so a hit in a test can only come from that test.
    SpriteCache::Shared().Clear();
  }
  ~PictureWarmUpTest() override {
    SpriteCache::Shared().Clear();
    AssetPaths::SetRoot(m_savedRoot);
    std::filesystem::remove_all(m_root);
  }
  static void WriteSvg(const std::filesystem::path& a_file) {
    std::ofstream(a_file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  }
  static bool Cached(const std::string& a_address) { return SpriteCache::Shared().Find(a_address) != nullptr; }
  // Runs frames until the helper has decoded everything and the frames have stored it.
  bool FramesUntilDone(const PictureWarmUp& a_warmUp) {
    // Each turn waits at least a millisecond, so a stuck helper fails the test after a few seconds
    // instead of hanging it.
    for (int i = 0; i < 2000 && a_warmUp.PendingCount() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
    }
    return a_warmUp.PendingCount() == 0;
  }

  std::filesystem::path m_savedRoot;
  std::filesystem::path m_root;
};

TEST_F(PictureWarmUpTest, ListsThePicturesOfAFolderByTheirGameNames) {
  // SVG files are listed under ".png" names, the text file is left out, and the broken picture
  // stays in because listing looks at extensions only.
  EXPECT_THAT(PictureWarmUp::PicturesIn("Assets/kit/"),
              ElementsAre("Assets/kit/broken.png", "Assets/kit/button.png", "Assets/kit/frames/panel.png"));
  // Without the closing slash the addresses must still come out with a single one.
  EXPECT_THAT(PictureWarmUp::PicturesIn("Assets/kit/frames"), ElementsAre("Assets/kit/frames/panel.png"));
  EXPECT_TRUE(PictureWarmUp::PicturesIn("Assets/missing/").empty());
  EXPECT_TRUE(PictureWarmUp::PicturesIn("Assets/../kit/").empty()) << "an address outside the assets folder";
}

TEST_F(PictureWarmUpTest, DecodesAheadAndHoldsUntilTheNextSceneIsBuilt) {
  runtime().Scenes().Register(1, "next", [](Scene&) {
    SceneObject::Create("Screen")->AddComponent<Shows>()->m_sprite = SpriteCache::Shared().Load("Assets/kit/button.png");
  });
  PictureWarmUp* warmUp = PictureWarmUp::Start(PictureWarmUp::PicturesIn("Assets/kit/"));
  // The reference turns empty when the object is destroyed, which lets the test ask about it after
  // the scene load.
  const Ref<SceneObject> object(&warmUp->Owner());
  // Holds even if the helper has finished already, as no frame has run since Start.
  EXPECT_FALSE(Cached("Assets/kit/button.png")) << "the cache is filled on the main thread, in a frame";
  ASSERT_TRUE(FramesUntilDone(*warmUp));
  // Three pictures were pending; the broken one counts as done without being stored, leaving two.
  EXPECT_EQ(warmUp->HeldCount(), 2u) << "the broken picture is left to the scene's own load";
  EXPECT_TRUE(Cached("Assets/kit/button.png"));
  EXPECT_TRUE(Cached("Assets/kit/frames/panel.png")) << "held while no scene shows it yet";
  EXPECT_FALSE(Cached("Assets/kit/broken.png"));

  // One frame covers the load, the scene's build and the end of the warm-up. The build takes its
  // picture before the warm-up lets go, so the button survives and the panel does not.
  runtime().Scenes().LoadAsync(1);
  Frame();
  EXPECT_TRUE(Cached("Assets/kit/button.png")) << "the new scene holds what it shows";
  EXPECT_FALSE(Cached("Assets/kit/frames/panel.png")) << "the rest is let go";
  EXPECT_FALSE(object.Get()) << "the warm-up ends with its work";
}

TEST_F(PictureWarmUpTest, KeepsThePictureTheGameReadMeanwhile) {
  PictureWarmUp* warmUp = PictureWarmUp::Start({"Assets/kit/button.png", "Assets/kit/missing.png"});
  // No frame has run yet, so this load always comes before the warm-up stores its own copy,
  // however fast the helper is.
  const SpritePtr early = SpriteCache::Shared().Load("Assets/kit/button.png");
  ASSERT_TRUE(FramesUntilDone(*warmUp));
  // Compares pointers: the warm-up must adopt the sprite in use, not replace it.
  EXPECT_EQ(SpriteCache::Shared().Find("Assets/kit/button.png"), early);
  EXPECT_EQ(warmUp->HeldCount(), 1u) << "a missing file is skipped";
}

TEST_F(PictureWarmUpTest, ASceneBuiltBeforeTheEndStopsIt) {
  // This scene has no builder, so it holds no pictures of its own.
  runtime().Scenes().Register(1, "next", nullptr);
  std::vector<std::string> many;
  // The two addresses alternate, 100 times each; repeats are queued separately and give the helper
  // plenty left to do.
  for (int i = 0; i < 200; ++i) many.push_back(i % 2 ? "Assets/kit/button.png" : "Assets/kit/frames/panel.png");
  PictureWarmUp* warmUp = PictureWarmUp::Start(many);
  const Ref<SceneObject> object(&warmUp->Owner());
  // There is no waiting here, so the load meets the helper at an arbitrary point; the checks hold
  // wherever it stops.
  runtime().Scenes().LoadAsync(1);
  Frame();
  EXPECT_FALSE(object.Get());
  EXPECT_FALSE(Cached("Assets/kit/button.png")) << "nothing is held once the scene is built";
  EXPECT_FALSE(Cached("Assets/kit/frames/panel.png"));
}

}  // namespace
}  // namespace engine
