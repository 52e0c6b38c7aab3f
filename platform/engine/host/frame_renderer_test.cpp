/*
 * Draws small scenes and compares single pixels with colours worked out by hand. The fixture
 * supplies a camera with a blue background; each test adds sprites or canvas elements and then
 * reads pixels. DrawnPixel draws a new frame before it reads, while target().PixelAt reads the
 * frame already drawn, so the first check after a change goes through DrawnPixel. World and UI
 * positions count up from the bottom but pixel rows count down from the top: a UI height of 110 is
 * row 400 - 110 = 290. The screenshot tests run whole frames instead and check what the capture
 * left behind.
 */
#include "platform/engine/host/frame_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/sorting_layers.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/canvas_walk.h"
#include "platform/engine/ui/label.h"

namespace engine {
namespace {

using testing::ColorNear;

// Each pair of these colours differs by a full 1.0 in some channel, so a wrong sprite cannot pass
// for the right one within a small tolerance.
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

// A 200x400 screen; the camera shows 100 pixels a world unit, centred on the origin.
class DrawTest : public testing::UiTest {
 protected:
  DrawTest() {
    // Later names draw over earlier ones, so "Units" covers "Default", which covers "Background".
    SortingLayers::Set({"Background", "Default", "Units"});
    SceneObject* cameraObject = SceneObject::Create("camera");
    m_camera = cameraObject->AddComponent<Camera>();
    // The size is half the visible height: 4 world units over 400 pixels gives the 100 pixels a
    // unit that the expected positions rest on.
    m_camera->SetOrthographicSize(2.0f);
    m_camera->SetBackground(kBlue);
  }
  // The layer list is static and would outlive this fixture, so it is emptied for the tests that
  // follow.
  ~DrawTest() override { SortingLayers::Set({}); }

  // The 100x100 texture covers one world unit, centred on the position. At (0, 0) that is columns
  // 50 to 150 and rows 150 to 250.
  WorldSprite* MakeSprite(const std::string& a_name, Vec2 a_position, Color a_color, const std::string& a_layer = "Default",
                          int a_order = 0) {
    SceneObject* object = SceneObject::Create(a_name);
    object->GetTransform().SetPosition({a_position, 0.0f});
    WorldSprite* sprite = object->AddComponent<WorldSprite>();
    sprite->SetSprite(Sprite::Whole(Texture::Solid(100, 100, a_color)));
    sprite->SetSortingLayer(a_layer);
    sprite->SetSortingOrder(a_order);
    return sprite;
  }

  Camera* m_camera;
};

TEST_F(DrawTest, WorldSpritesFollowLayersOrdersAndGroups) {
  // Three sprites over the centre of the screen; the expected one is drawn on top.
  struct Case {
    const char* name;
    // Runs after all three sprites exist, so a case states only what differs from equal layers and
    // orders.
    std::function<void(WorldSprite& a_red, WorldSprite& a_green, WorldSprite& a_yellow)> arrange;
    Color top;
  };
  const Case cases[] = {
      {"later layer wins over order", [](WorldSprite& r, WorldSprite& g, WorldSprite& y) {
         // Layers are compared before orders: green's 100 counts only against sprites in its own
         // layer.
         r.SetSortingLayer("Units"); g.SetSortingOrder(100); y.SetSortingLayer("Background");
       }, kRed},
      {"higher order in one layer", [](WorldSprite&, WorldSprite& g, WorldSprite&) { g.SetSortingOrder(5); }, kGreen},
      {"equal places keep creation order", [](WorldSprite&, WorldSprite&, WorldSprite&) {}, kYellow},
      {"unknown layer draws in Default", [](WorldSprite& r, WorldSprite&, WorldSprite&) {
         // Order 9 beats the two others at 0 only if red really lands in their layer; in
         // "Background" it would stay hidden.
         r.SetSortingLayer("NoSuchLayer"); r.SetSortingOrder(9);
       }, kRed},
      {"a sort group lifts its whole subtree", [](WorldSprite& r, WorldSprite& g, WorldSprite&) {
         // Red sits under a group of order 10; its own order of -50 counts only inside it.
         SceneObject* unit = SceneObject::Create("unit");
         unit->AddComponent<SortGroup>()->SetSortingOrder(10);
         r.Owner().SetParent(unit);
         r.SetSortingOrder(-50);
         // Green's 9 lies between red's own -50 and the group's 10, so red is on top only when the
         // group's order is the one compared.
         g.SetSortingOrder(9);
       }, kRed},
      {"hidden by alpha", [](WorldSprite&, WorldSprite&, WorldSprite& y) { y.SetAlpha(0.0f); }, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (SceneObject* root : runtime().Scenes().Active().Roots()) {
      // Sprites of the previous case would compete for the centre pixel, so they go before new
      // ones are made. The camera stays because m_camera points to it and the next case draws
      // through it.
      if (root != &m_camera->Owner()) Destroy(root, true);
    }
    // Creation order matters here: with equal layers and orders the sprite made last, yellow, is
    // on top.
    WorldSprite* red = MakeSprite("red", {0, 0}, kRed);
    WorldSprite* green = MakeSprite("green", {0, 0}, kGreen);
    WorldSprite* yellow = MakeSprite("yellow", {0, 0}, kYellow);
    c.arrange(*red, *green, *yellow);
    // All three squares overlap at the centre (100, 200), while (10, 10) lies outside them.
    EXPECT_TRUE(ColorNear(DrawnPixel(100, 200), c.top));
    EXPECT_TRUE(ColorNear(target().PixelAt(10, 10), kBlue)) << "background around the sprites";
  }
}

TEST_F(DrawTest, SpritesArePlacedByTheCameraAndFlipped) {
  // A sprite whose left half is red and right half green, one unit wide, at world (0.5, -1).
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Rect left{0, 0, 50, 100};
  SDL_Rect right{50, 0, 50, 100};
  SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
  // Only the placement and sorting of this sprite are kept; its plain white texture is replaced on
  // the next line.
  WorldSprite* sprite = MakeSprite("halves", {0.5f, -1.0f}, Color::White());
  sprite->SetSprite(Sprite::Whole(Texture::FromSurface(std::move(surface))));
  // World (0.5, -1) is screen (150, 100) from the bottom: output row 300.
  EXPECT_TRUE(ColorNear(DrawnPixel(125, 300), kRed));
  // The sprite spans columns 100 to 200, so 125 and 175 are the middles of its two halves.
  EXPECT_TRUE(ColorNear(target().PixelAt(175, 300), kGreen));
  sprite->SetFlipX(true);
  EXPECT_TRUE(ColorNear(DrawnPixel(125, 300), kGreen));
  // The flip is taken back first, so the mirrored picture below can only come from the negative
  // scale.
  sprite->SetFlipX(false);
  sprite->GetTransform().SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(ColorNear(DrawnPixel(125, 300), kGreen)) << "a negative scale mirrors too";
  sprite->SetColor({1, 1, 1, 0.5f});
  // The sprite is still mirrored, so column 175 shows its red half: half of red plus half of the
  // blue behind it gives (0.5, 0, 0.5).
  EXPECT_TRUE(ColorNear(DrawnPixel(175, 300), {0.5f, 0, 0.5f, 1}, 0.03f)) << "alpha blends over the background";
}

TEST_F(DrawTest, UiImagesDrawTheirFillsAndGroupsFade) {
  SceneObject* canvas = MakeCanvas();
  MakeImage(canvas, "half white", {0, 0, 40, 40}, {1, 1, 1, 0.5f});
  Image* horizontal = MakeImage(canvas, "horizontal", {0, 100, 100, 20}, kRed);
  horizontal->SetMode(Image::Mode::Filled);
  // A quarter of 100 pixels fills columns 0 to 25, so the probe at 10 is inside and the one at 50
  // is past the end.
  horizontal->SetFillAmount(0.25f);
  Image* fromRight = MakeImage(canvas, "from right", {0, 130, 100, 20}, kRed);
  fromRight->SetMode(Image::Mode::Filled);
  // Origin 1 starts the fill at the right edge: columns 75 to 100 are drawn.
  fromRight->SetFillOrigin(1);
  fromRight->SetFillAmount(0.25f);
  Image* vertical = MakeImage(canvas, "vertical", {150, 100, 20, 100}, kGreen);
  vertical->SetMode(Image::Mode::Filled);
  vertical->SetFill(Image::Fill::Vertical);
  // The rectangle covers heights 100 to 200 and is filled up to 150, which is rows 250 to 300.
  vertical->SetFillAmount(0.5f);
  Image* radial = MakeImage(canvas, "radial", {100, 250, 100, 100}, kYellow);
  radial->SetMode(Image::Mode::Filled);
  radial->SetFill(Image::Fill::Radial360);
  // The circle's centre is at column 150, row 100; the three probes sit in different quarters
  // around it.
  radial->SetFillAmount(0.25f);  // from the bottom, clockwise: the lower-left quarter
  Image* grey = MakeImage(canvas, "grey", {0, 300, 40, 40});
  // The red comes from the texture rather than a tint. The expected grey of 0.298 is 76/255, red's
  // usual luma weight of 0.299 rounded down to eight bits.
  grey->SetSprite(Sprite::Whole(Texture::Solid(4, 4, kRed)));
  grey->SetGrayscale(true);
  SceneObject* faded = MakeRect(canvas, "faded", {50, 0, 40, 40});
  faded->AddComponent<UiGroup>()->SetAlpha(0.5f);
  // The inner group multiplies with the outer one: 0.5 * 0.5 = 0.25 of red, which leaves 0.75 of
  // the blue background.
  MakeImage(faded, "inner", {0, 0, 40, 40}, kRed)->Owner().AddComponent<UiGroup>()->SetAlpha(0.5f);

  struct Probe {
    const char* what;
    int x, y;  // output pixel, from the top-left
    Color expected;
  };
  const Probe probes[] = {
      {"half-transparent white over blue", 20, 380, {0.5f, 0.5f, 1, 1}},
      {"horizontal fill, inside", 10, 290, kRed},
      {"horizontal fill, past the amount", 50, 290, kBlue},
      {"fill from the right, inside", 90, 260, kRed},
      {"fill from the right, past the amount", 10, 260, kBlue},
      {"vertical fill, lower half", 160, 280, kGreen},
      {"vertical fill, upper half", 160, 220, kBlue},
      {"radial quarter, lower left", 120, 130, kYellow},
      {"radial quarter, lower right", 180, 130, kBlue},
      {"radial quarter, upper left", 120, 70, kBlue},
      {"grayscale sprite", 20, 80, {0.298f, 0.298f, 0.298f, 1}},
      {"nested groups multiply", 70, 380, {0.25f, 0, 0.75f, 1}},
  };
  // One draw serves the whole table; the returned pixel is not needed.
  DrawnPixel(0, 0);
  for (const Probe& p : probes) EXPECT_TRUE(ColorNear(target().PixelAt(p.x, p.y), p.expected, 0.03f)) << p.what;
}

TEST_F(DrawTest, MasksClipDrawingAndLabelsDrawText) {
  SceneObject* canvas = MakeCanvas();
  SceneObject* viewport = MakeRect(canvas, "viewport", {0, 0, 100, 100});
  viewport->AddComponent<RectMask>();
  // The content is twice as wide and high as its viewport, so pixels to the right of the mask and
  // above it would be red without clipping.
  MakeImage(viewport, "content", {0, 0, 200, 200}, kRed);
  EXPECT_TRUE(ColorNear(DrawnPixel(50, 350), kRed));
  EXPECT_TRUE(ColorNear(target().PixelAt(150, 350), kBlue)) << "clipped by the mask";
  EXPECT_TRUE(ColorNear(target().PixelAt(50, 250), kBlue)) << "clipped by the mask";

  Label* label = MakeRect(canvas, "label", {0, 200, 200, 100})->AddComponent<Label>();
  label->SetText("<color=#FFFF00>HH</color>HH");
  label->SetFontSize(60);
  label->SetColor(Color::White());
  renderer().Draw();
  // The whole frame is read back because the label is judged by counting pixels, which does not
  // depend on the exact shape or place of a glyph.
  const SurfacePtr frame = renderer().Capture();
  ASSERT_TRUE(frame);
  int yellow = 0, white = 0;
  // The label's heights 200 to 300 from the bottom are rows 100 to 200.
  for (int y = 100; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Color c = SurfacePixel(*frame, x, y);
      // The strict limits leave out glyph edges blended with the blue background, so only solid
      // text pixels are counted.
      if (c.r > 0.95f && c.g > 0.95f && c.b < 0.05f) ++yellow;
      if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
    }
  }
  EXPECT_GT(yellow, 100) << "the tagged part keeps its own colour";
  EXPECT_GT(white, 100) << "the rest takes the label's colour";
  label->SetVisibleCharacters(0);
  EXPECT_TRUE(ColorNear(DrawnPixel(20, 140), kBlue)) << "no character visible";
}

TEST_F(DrawTest, WorldCanvasesDrawAndHitThroughTheCamera) {
  // A world canvas of 100x100 units at a hundredth of a unit each: one world unit square,
  // centred on world (0.5, -1), that is screen (150, 100) from the bottom.
  SceneObject* canvasObject = SceneObject::Create("world canvas");
  canvasObject->AddComponent<Canvas>()->SetSpace(Canvas::Space::World);
  canvasObject->GetComponent<UiRect>()->SetSizeOffset({100, 100});
  canvasObject->GetTransform().SetPosition({0.5f, -1.0f, 0.0f});
  canvasObject->GetTransform().SetLocalScale({0.01f, 0.01f, 1.0f});
  // The bar takes the lower 50 of the canvas's 100 units, which on screen is columns 100 to 200
  // and rows 300 to 350.
  Image* bar = MakeImage(canvasObject, "bar", {0, 0, 100, 50}, kRed);
  EXPECT_TRUE(ColorNear(DrawnPixel(150, 325), kRed));
  EXPECT_TRUE(ColorNear(target().PixelAt(150, 275), kBlue)) << "the bar fills the lower half only";
  EXPECT_TRUE(ColorNear(target().PixelAt(95, 325), kBlue));
  // The raycast takes heights from the bottom: 90 falls inside the bar's 50 to 100, while 110
  // falls in the empty upper half.
  EXPECT_EQ(RaycastUi({150, 90}), &bar->Owner());
  EXPECT_EQ(RaycastUi({150, 110}), nullptr);
  // Moving the camera one unit right shifts the picture 100 pixels left, so the canvas now spans
  // columns 0 to 100.
  m_camera->GetTransform().SetPosition({1.0f, 0.0f, -10.0f});
  EXPECT_TRUE(ColorNear(DrawnPixel(50, 325), kRed)) << "the canvas moves with the view";
  EXPECT_TRUE(ColorNear(target().PixelAt(150, 325), kBlue));
}

TEST_F(DrawTest, TextureImageRepeatsItsTextureRectangle) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 20, 2, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Rect left{0, 0, 10, 2};
  SDL_Rect right{10, 0, 10, 2};
  SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
  SceneObject* canvas = MakeCanvas();
  TextureImage* image = MakeRect(canvas, "band", {0, 0, 200, 20})->AddComponent<TextureImage>();
  image->SetTexture(Texture::FromSurface(std::move(surface)));
  struct Case {
    // A column x shows the texture at uv.x + x / 200 * uv.width, with whole parts dropped. For the
    // offset -10.25, column 25 gives -10.25 + 0.125 = -10.125, which wraps to 0.875, in the green
    // half.
    Rect uv;
    // The sampled columns are the middles of the band's four quarters, away from the edges where
    // the colours change.
    Color at25, at75, at125, at175;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, kRed, kRed, kGreen, kGreen},
      {{0.5f, 0, 1, 1}, kGreen, kGreen, kRed, kRed},      // scrolled by half: wraps around
      {{0, 0, 2, 1}, kRed, kGreen, kRed, kGreen},         // twice across
      {{-10.25f, 0, 1, 1}, kGreen, kRed, kRed, kGreen},   // far scrolled the other way
  };
  for (const Case& c : cases) {
    image->SetTextureRect(c.uv);
    DrawnPixel(0, 0);
    EXPECT_TRUE(ColorNear(target().PixelAt(25, 390), c.at25)) << c.uv.x << "," << c.uv.width;
    EXPECT_TRUE(ColorNear(target().PixelAt(75, 390), c.at75)) << c.uv.x << "," << c.uv.width;
    EXPECT_TRUE(ColorNear(target().PixelAt(125, 390), c.at125)) << c.uv.x << "," << c.uv.width;
    EXPECT_TRUE(ColorNear(target().PixelAt(175, 390), c.at175)) << c.uv.x << "," << c.uv.width;
  }
}

TEST_F(DrawTest, ScreenshotIsWrittenAtTheRequestedTime) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvane_draw_test_shot.png";
  // A file left by an earlier run could otherwise pass for this one's result.
  std::filesystem::remove(file);
  WorldSprite* sprite = MakeSprite("white", {0, 0}, Color::White());
  sprite->SetColor(kRed);
  renderer().RequestCapture(file.string(), 0.5);
  // These ten frames end before 0.5 s, so the request must still be waiting. A capture taken too
  // early would hold red instead of green.
  Frames(10);
  EXPECT_TRUE(renderer().CapturePending());
  sprite->SetColor(kGreen);  // what shows at 0.5 s
  Frames(30);
  ASSERT_FALSE(renderer().CapturePending());
  ASSERT_EQ(renderer().CaptureResult(), true);
  SurfacePtr read(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(read);
  // The loaded image may come in another pixel format, so it is brought to one known layout before
  // pixels are read.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
  EXPECT_EQ(rgba->w, kWidth);
  EXPECT_EQ(rgba->h, kHeight);
  EXPECT_TRUE(ColorNear(SurfacePixel(*rgba, 100, 200), kGreen));
  EXPECT_TRUE(ColorNear(SurfacePixel(*rgba, 5, 5), kBlue));
  std::filesystem::remove(file);
}

TEST_F(DrawTest, ScreenshotToAnUnwritablePathFailsWithAnError) {
  // The folder does not exist, so writing fails; time 0 makes the capture due in the very next
  // frame.
  renderer().RequestCapture("/nonexistent-folder/shot.png", 0.0);
  Frame();
  EXPECT_EQ(renderer().CaptureResult(), false);
  EXPECT_FALSE(m_log.Errors().empty());
}

}  // namespace
}  // namespace engine
