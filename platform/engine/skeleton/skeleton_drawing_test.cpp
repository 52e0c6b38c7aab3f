/*
 * Draws small scenes with skeletons in them and compares single pixels with the colours expected
 * there. The fixture parses one skeleton and stores its two pictures in the sprite cache under
 * their addresses, so no image files are needed for them. World skeletons are seen through the
 * fixture's camera, and interface skeletons through a canvas made by their test. DrawnPixel draws
 * a frame and target() then reads further pixels of that same frame, so a change to the scene
 * needs another DrawnPixel before it can be seen.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/sorting_layers.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/canvas_walk.h"

namespace engine {
namespace {

using testing::ColorNear;

constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

constexpr const char* kRedPicture = "Assets/_drawing_test/red.png";
constexpr const char* kWhitePicture = "Assets/_drawing_test/white.png";

// A red body of one unit with a white head of half a unit on top, its centre half a unit
// above the body's; "slide" moves the body one unit to the right over a second.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "head", "parent": "body", "y": 0.5}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"}, {"name": "head", "bone": "head", "attachment": "head"}],
  "skins": {"default": {
    "body": {"body": {"sprite": "Assets/_drawing_test/red.png", "width": 1, "height": 1}},
    "head": {"head": {"sprite": "Assets/_drawing_test/white.png", "width": 0.5, "height": 0.5}}}},
  "animations": {"slide": {"duration": 1,
    "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 1, "y": 0}]}}}}
})";

// A 200x400 screen; the camera shows 100 pixels a world unit, centred on the origin. The
// pictures are kept in the shared sprite cache for as long as the test holds them.
class SkeletonDrawingTest : public testing::UiTest {
 protected:
  SkeletonDrawingTest() {
    // The order of the names is the drawing order: "Units" is drawn after, and so over, "Default".
    SortingLayers::Set({"Default", "Units"});
    SpriteCache::Shared().Clear();  // failures of earlier tests in this process are forgotten
    // The pictures must be in the cache before the first draw, because a component keeps the
    // result of its first lookup, even a failed one.
    m_red = SpriteCache::Shared().Store(kRedPicture, Solid(kRed));
    m_white = SpriteCache::Shared().Store(kWhitePicture, Solid(kWhite));
    std::string error;
    m_data = SkeletonData::Parse(kSkeleton, error);
    EXPECT_TRUE(m_data) << error;
    SceneObject* cameraObject = SceneObject::Create("camera");
    m_camera = cameraObject->AddComponent<Camera>();
    // This is half the height of the view: 4 world units over 400 pixels give the 100 pixels a
    // unit on which the probe positions rest.
    m_camera->SetOrthographicSize(2.0f);
    m_camera->SetBackground(kBlue);
  }
  // The layer list is static and outlives the test, so it is emptied for the tests that follow.
  ~SkeletonDrawingTest() override { SortingLayers::Set({}); }

  // Ten pixels a side is enough, since the drawn size comes from the attachment's width and height
  // and not from the picture.
  static SurfacePtr Solid(Color a_color) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, ToByte(a_color.r), ToByte(a_color.g), ToByte(a_color.b), ToByte(a_color.a)));
    return surface;
  }

  // Serves both SkeletonAnimation and SkeletonGraphic. Skeletons made here share the one m_data,
  // so a test may change a component's pose or slots but not the data.
  template <class T>
  T* MakeSkeleton(SceneObject* a_object) {
    T* skeleton = a_object->AddComponent<T>();
    skeleton->SetData(m_data);
    skeleton->Refresh();
    return skeleton;
  }

  // Clears the scene but for the camera.
  void ClearScene() {
    for (SceneObject* root : runtime().Scenes().Active().Roots()) {
      // The camera is made once, in the constructor, and has to last through all the cases of a
      // test.
      if (root != &m_camera->Owner()) Destroy(root, true);
    }
  }

  SpritePtr m_red;
  SpritePtr m_white;
  std::shared_ptr<const SkeletonData> m_data;
  Camera* m_camera;
};

TEST_F(SkeletonDrawingTest, WorldSkeletonsSortAmongSpritesAsOneUnit) {
  // The skeleton stands at world (0, 1): body on output x 50..150, y 50..150, head on
  // x 75..125, y 25..75. A yellow sprite of one unit covers the right half, x 100..200.
  struct Probe {
    const char* what;
    int x, y;
  };
  const Probe kBody{"body alone", 70, 120};
  // Row 40 lies above the body's top edge at 50, so only the head can show there. At row 65 head
  // and body overlap, which tests the order of the slots.
  const Probe kHead{"head alone", 90, 40};
  const Probe kHeadOverBody{"head over body", 90, 65};
  const Probe kBodyUnderSprite{"body under the sprite", 130, 120};
  const Probe kHeadUnderSprite{"head under the sprite", 115, 60};
  const Probe kOutside{"background", 20, 100};
  struct Case {
    const char* name;
    // Changes the starting scene, in which skeleton and sprite have equal layer and order. The
    // colours below are what the probes of the same names must then show.
    std::function<void(SkeletonAnimation& a_skeleton, WorldSprite& a_sprite)> arrange;
    Color body, head, headOverBody, bodyUnderSprite, headUnderSprite;
  };
  const Case cases[] = {
      {"equal places: the sprite came alive later", [](SkeletonAnimation&, WorldSprite&) {},
       kRed, kWhite, kWhite, kYellow, kYellow},
      {"sprite ordered below", [](SkeletonAnimation&, WorldSprite& s) { s.SetSortingOrder(-1); },
       kRed, kWhite, kWhite, kRed, kWhite},
      {"skeleton in a later layer beats any order", [](SkeletonAnimation& k, WorldSprite& s) {
         // Layers are compared before orders, so the sprite's order of 100 does not help it.
         k.SetSortingLayer("Units");
         s.SetSortingOrder(100);
       }, kRed, kWhite, kWhite, kRed, kWhite},
      {"a sort group lifts the skeleton", [](SkeletonAnimation& k, WorldSprite& s) {
         SceneObject* unit = SceneObject::Create("unit");
         // The group's order of 5 stands for the whole skeleton against the sprite's 4. The
         // skeleton's own -50 does not count outside the group.
         unit->AddComponent<SortGroup>()->SetSortingOrder(5);
         k.Owner().SetParent(unit);
         k.SetSortingOrder(-50);
         s.SetSortingOrder(4);
       }, kRed, kWhite, kWhite, kRed, kWhite},
      {"slot colour tints its picture", [](SkeletonAnimation& k, WorldSprite& s) {
         // The slot colour multiplies the picture, so the white head turns fully green. The red
         // body would turn black instead.
         k.GetSkeleton()->FindSlot("head")->color = kGreen;
         s.SetSortingOrder(-1);
       }, kRed, kGreen, kGreen, kRed, kGreen},
      {"skeleton colour fades every slot", [](SkeletonAnimation& k, WorldSprite& s) {
         // Each slot is blended by itself, so the body shows through the head. Half red over blue
         // is (0.5, 0, 0.5), and half white over that is (0.75, 0.5, 0.75). Over the yellow sprite
         // the body gives (1, 0.5, 0) and the head on top of it (1, 0.75, 0.5).
         k.SetColor({1, 1, 1, 0.5f});
         s.SetSortingOrder(-1);
       }, {0.5f, 0, 0.5f, 1}, {0.5f, 0.5f, 1, 1}, {0.75f, 0.5f, 0.75f, 1}, {1, 0.5f, 0, 1}, {1, 0.75f, 0.5f, 1}},
      {"a disabled skeleton is not drawn", [](SkeletonAnimation& k, WorldSprite&) { k.SetEnabled(false); },
       kBlue, kBlue, kBlue, kYellow, kYellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScene();
    SceneObject* unit = SceneObject::Create("skeleton");
    unit->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    SkeletonAnimation* skeleton = MakeSkeleton<SkeletonAnimation>(unit);
    // Must be created after the skeleton: the first case expects the later of two equals to be
    // drawn on top.
    SceneObject* spriteObject = SceneObject::Create("sprite");
    spriteObject->GetTransform().SetPosition({0.5f, 1.0f, 0.0f});
    WorldSprite* sprite = spriteObject->AddComponent<WorldSprite>();
    sprite->SetSprite(Sprite::Whole(Texture::Solid(100, 100, kYellow)));
    c.arrange(*skeleton, *sprite);
    // Called to draw the frame; the pixel it returns is not needed.
    DrawnPixel(0, 0);
    const std::pair<Probe, Color> expected[] = {{kBody, c.body},
                                                {kHead, c.head},
                                                {kHeadOverBody, c.headOverBody},
                                                {kBodyUnderSprite, c.bodyUnderSprite},
                                                {kHeadUnderSprite, c.headUnderSprite},
                                                {kOutside, kBlue}};
    for (const auto& [probe, color] : expected) {
      EXPECT_TRUE(ColorNear(target().PixelAt(probe.x, probe.y), color, 0.03f)) << probe.what;
    }
  }
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(SkeletonDrawingTest, ScreenshotShowsTheSkeletonAsPosedAtThatTime) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvane_skeleton_shot.png";
  // A picture left by an earlier run must not pass for this one's result.
  std::filesystem::remove(file);
  SceneObject* unit = SceneObject::Create("skeleton");
  unit->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  MakeSkeleton<SkeletonAnimation>(unit)->State()->SetAnimation(0, "slide", false);
  // Headless: frames are drawn only for the capture, half a second in.
  renderer().RequestCapture(file.string(), 0.5);
  // The frames must carry the time past the half second asked for above, or there is no capture to
  // check.
  Frames(40);
  ASSERT_EQ(renderer().CaptureResult(), true);
  SurfacePtr read(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(read);
  // The loader chooses the pixel format to suit the file, so the picture is brought to a known one
  // before pixels are read.
  SurfacePtr shot(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
  std::filesystem::remove(file);
  // The body has slid half a unit: output x 100..200 instead of 50..150; the head rides on it.
  struct Probe {
    const char* what;
    int x, y;
    Color expected;
  };
  // Halfway through the slide the offset is 0.5 units, or 50 pixels. The head's centre moves from
  // x 100 to 150 and its top edge stays at row 25, so row 15 is still background.
  const Probe probes[] = {
      {"where the body stood at rest", 70, 120, kBlue},
      {"body after the slide", 170, 120, kRed},
      {"head after the slide", 150, 40, kWhite},
      {"head over body", 150, 65, kWhite},
      {"above the head", 150, 15, kBlue},
  };
  for (const Probe& p : probes) EXPECT_TRUE(ColorNear(SurfacePixel(*shot, p.x, p.y), p.expected, 0.03f)) << p.what;
}

TEST_F(SkeletonDrawingTest, InterfaceSkeletonsDrawInHierarchyOrder) {
  // A screen canvas at one unit a pixel: a green image behind, the skeleton at canvas
  // (100, 100), a yellow image in front covering x from 120. At 100 canvas units a skeleton
  // unit the body spans output x 50..150, y 250..350, the head x 75..125, y 225..275.
  SceneObject* canvas = MakeCanvas();
  Image* back = MakeImage(canvas, "back", {0, 0, 200, 400}, kGreen);
  // Canvas y runs upward, so y 100 is output row 300. The rectangle has no size: the skeleton's
  // extent comes from its attachments and scale alone.
  SceneObject* holder = MakeRect(canvas, "skeleton", {100, 100, 0, 0});
  SkeletonGraphic* skeleton = MakeSkeleton<SkeletonGraphic>(holder);
  MakeImage(canvas, "front", {120, 0, 80, 400}, kYellow);

  struct Probe {
    const char* what;
    int x, y;
    Color expected;
  };
  const Probe probes[] = {
      {"body over the image behind", 100, 320, kRed},
      {"head over body", 100, 265, kWhite},
      {"head alone", 90, 235, kWhite},
      {"the image behind", 20, 300, kGreen},
      {"the image in front over the body", 140, 300, kYellow},
  };
  DrawnPixel(0, 0);
  for (const Probe& p : probes) EXPECT_TRUE(ColorNear(target().PixelAt(p.x, p.y), p.expected, 0.03f)) << p.what;
  EXPECT_EQ(RaycastUi({100, 80}), &back->Owner()) << "a skeleton does not catch the pointer";

  // The group sits on the skeleton's own object, so the image behind stays opaque and half red
  // over green gives (0.5, 0.5, 0).
  holder->AddComponent<UiGroup>()->SetAlpha(0.5f);
  EXPECT_TRUE(ColorNear(DrawnPixel(100, 320), {0.5f, 0.5f, 0, 1}, 0.03f)) << "the group's alpha fades the skeleton";
  skeleton->SetCanvasUnitsPerUnit(50.0f);
  EXPECT_TRUE(ColorNear(DrawnPixel(65, 320), kGreen, 0.03f)) << "half the scale: the body spans x 75..125";
  // Reads the frame drawn for the check above, in which the new scale is already in effect.
  EXPECT_TRUE(ColorNear(target().PixelAt(80, 320), {0.5f, 0.5f, 0, 1}, 0.03f));
  Vec2 head;
  ASSERT_TRUE(skeleton->BoneWorldPosition("head", head));
  // The head is 0.5 units above the root, which is 25 canvas units at 50 a unit, added to the
  // holder's y of 100.
  EXPECT_NEAR(head.y, 100.0f + 25.0f, 1e-3f) << "bones read in canvas units at that scale";
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(SkeletonDrawingTest, MissingPictureIsSkippedAndLoggedOnce) {
  std::string error;
  auto data = SkeletonData::Parse(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root", "attachment": "a"}, {"name": "b", "bone": "root", "attachment": "b"}],
    "skins": {"default": {
      "a": {"a": {"sprite": "Assets/_drawing_test/red.png", "width": 1, "height": 1}},
      "b": {"b": {"sprite": "Assets/_drawing_test/none.png", "width": 1, "height": 1}}}}
  })", error);
  ASSERT_TRUE(data) << error;
  SkeletonAnimation* skeleton = SceneObject::Create("skeleton")->AddComponent<SkeletonAnimation>();
  skeleton->SetData(data);
  skeleton->Refresh();
  // Both slots cover this pixel and "b" comes later, so anything drawn in place of its missing
  // picture would hide the red.
  EXPECT_TRUE(ColorNear(DrawnPixel(100, 200), kRed, 0.03f)) << "the other slots still draw";
  // A second frame asks for the missing picture again. The log must still hold exactly one entry.
  DrawnPixel(0, 0);
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"No picture at the address Assets/_drawing_test/none.png."}));
}

}  // namespace
}  // namespace engine
