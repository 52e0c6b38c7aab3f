// Frames that draw nothing lay canvases out only while something changed: every change that
// moves a layout must still show after the next frame, as a full pass would leave it, and
// drawing and the pointer must see a change made in the same frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/canvas_walk.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A column that notes how often it arranges its children.
class WatchedColumn : public VerticalLayout {
 public:
  void Arrange() override {
    ++arranged;
    VerticalLayout::Arrange();
  }
  int arranged = 0;
};

struct Placement {
  std::string name;
  Vec2 position;
  Vec2 size;
  bool operator==(const Placement&) const = default;
};

void PrintTo(const Placement& a_p, std::ostream* o_out) {
  *o_out << a_p.name << " at (" << a_p.position.x << ", " << a_p.position.y << ") size (" << a_p.size.x << ", " << a_p.size.y << ")";
}

// A canvas with a column of three coloured rows sized by their LayoutSize, a label and an
// image in boxes fitted to them, a second column, an element the column leaves alone, and a
// world canvas with a fitted label (laid out only while a main camera shows it); the frames
// draw nothing.
class HeadlessLayoutTest : public testing::UiTest {
 protected:
  HeadlessLayoutTest() { Build(); }

  void Build() {
    m_rows.clear();
    m_canvas = MakeCanvas();
    m_panel = MakeRect(m_canvas, "panel", {0, 0, 200, 300});
    m_column = m_panel->AddComponent<WatchedColumn>();
    m_column->SetControlChildSize(true, true);
    m_column->SetSpacing(4.0f);
    const std::pair<const char*, Color> rows[] = {{"a", kRed}, {"b", kGreen}, {"c", kBlue}};
    for (const auto& [name, color] : rows) {
      Image* row = MakeImage(m_panel, name, {0, 0, 10, 10}, color);
      row->Owner().AddComponent<LayoutSize>()->SetPreferred({50.0f, 30.0f});
      m_rows.push_back(&row->Owner());
    }
    SceneObject* textBox = MakeRect(m_canvas, "text box", {0, 320, 10, 10});
    m_label = textBox->AddComponent<Label>();
    m_label->SetText("ab");
    textBox->AddComponent<SizeFitter>()->SetFit(SizeFitter::Fit::Preferred, SizeFitter::Fit::Preferred);
    SceneObject* pictureBox = MakeRect(m_canvas, "picture box", {100, 320, 10, 10});
    m_picture = pictureBox->AddComponent<Image>();
    pictureBox->AddComponent<SizeFitter>()->SetFit(SizeFitter::Fit::Preferred, SizeFitter::Fit::Preferred);
    m_other = MakeRect(m_canvas, "other column", {0, 0, 100, 100});
    m_other->AddComponent<VerticalLayout>()->SetControlChildSize(true, true);
    m_stretched = MakeRect(m_panel, "stretched", {0, 0, 10, 10});
    m_stretched->AddComponent<LayoutSize>()->SetIgnoreLayout(true);

    SceneObject* world = SceneObject::Create("world canvas");
    world->AddComponent<Canvas>()->SetSpace(Canvas::Space::World);
    SceneObject* tag = MakeRect(world, "tag", {0, 0, 1, 1});
    tag->AddComponent<Label>()->SetText("tag");
    tag->AddComponent<SizeFitter>()->SetFit(SizeFitter::Fit::Preferred, SizeFitter::Fit::Preferred);
    Frames(2);
  }

  void Rebuild() {
    for (SceneObject* root : runtime().Scenes().Active().Roots()) Destroy(root, true);
    Screen::SetSize(kWidth, kHeight);
    Build();
  }

  // Every rectangle of the scene, as the frames left it.
  std::vector<Placement> Placements() {
    std::vector<Placement> found;
    for (SceneObject* root : runtime().Scenes().Active().Roots()) {
      root->Visit([&](SceneObject& a_object) {
        if (const UiRect* rect = a_object.GetComponent<UiRect>()) {
          found.push_back({a_object.Name(), a_object.GetTransform().LocalPosition().XY(), rect->Size()});
        }
      });
    }
    return found;
  }

  static UiRect& RectOf(SceneObject* a_object) { return *a_object->GetComponent<UiRect>(); }

  SceneObject* m_canvas = nullptr;
  SceneObject* m_panel = nullptr;
  WatchedColumn* m_column = nullptr;
  std::vector<SceneObject*> m_rows;
  Label* m_label = nullptr;
  Image* m_picture = nullptr;
  SceneObject* m_other = nullptr;
  SceneObject* m_stretched = nullptr;
};

TEST_F(HeadlessLayoutTest, EveryChangeThatMovesALayoutShowsAfterTheFrames) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool putBack = false;  // the layout undoes the change: the scene ends as it was
  };
  const Case cases[] = {
      {"panel resized", [this] { RectOf(m_panel).SetSizeOffset({150, 250}); }},
      {"panel moved by its transform", [this] { m_panel->GetTransform().SetLocalPosition({30, 40, 0}); }},
      {"row moved by its world position", [this] { m_rows[1]->GetTransform().SetPosition({5, 5, 0}); }, true},
      {"row resized by hand", [this] { RectOf(m_rows[0]).SetSizeOffset({7, 7}); }, true},
      {"anchors", [this] { RectOf(m_stretched).SetAnchors({0, 0}, {1, 0.5f}); }},
      {"pivot of a stretched element",
       [this] {
         RectOf(m_stretched).SetAnchors({0, 0}, {1, 1});
         Frames(2);
         RectOf(m_stretched).SetPivot({1, 1});
       }},
      {"row's preferred size", [this] { m_rows[0]->GetComponent<LayoutSize>()->SetPreferred({50, 80}); }},
      {"row's size switched off", [this] { m_rows[0]->GetComponent<LayoutSize>()->SetEnabled(false); }},
      {"row left out of the column", [this] { m_rows[0]->GetComponent<LayoutSize>()->SetIgnoreLayout(true); }},
      {"row deactivated", [this] { m_rows[0]->SetActive(false); }},
      {"row reactivated after the panel was resized",
       [this] {
         m_rows[1]->SetActive(false);
         RectOf(m_panel).SetSizeOffset({120, 300});
         Frames(2);
         m_rows[1]->SetActive(true);
       }},
      {"panel deactivated while resized, then reactivated",
       [this] {
         m_panel->SetActive(false);
         Frames(2);
         RectOf(m_panel).SetSizeOffset({120, 200});
         m_column->SetSpacing(9.0f);
         Frames(2);
         m_panel->SetActive(true);
       }},
      {"rows reordered", [this] { m_rows[2]->SetAsFirstSibling(); }},
      {"row moved to the other column", [this] { m_rows[0]->SetParent(m_other, false); }},
      {"row added",
       [this] { MakeRect(m_panel, "d", {0, 0, 10, 10})->AddComponent<LayoutSize>()->SetPreferred({10, 60}); }},
      {"row destroyed", [this] { Destroy(m_rows[1]); }},
      {"row's rectangle removed", [this] { Destroy(m_rows[1]->GetComponent<UiRect>(), true); }},
      {"column spacing", [this] { m_column->SetSpacing(20.0f); }},
      {"column padding", [this] { m_column->SetPadding({5, 5, 10, 10}); }},
      {"column switched on again after its rows were moved",
       [this] {
         m_column->SetEnabled(false);
         m_rows[0]->GetTransform().SetLocalPosition({1, 1, 0});
         Frames(2);
         m_column->SetEnabled(true);
       }, true},
      {"label text", [this] { m_label->SetText("a much longer line of text"); }},
      {"label font size", [this] { m_label->SetFontSize(60.0f); }},
      {"picture changed", [this] { m_picture->SetSprite(Sprite::Whole(Texture::Solid(64, 32, kRed))); }},
      {"screen resized", [] { Screen::SetSize(kWidth * 2, kHeight); }},
      {"canvas reference", [this] { m_canvas->GetComponent<Canvas>()->SetReferenceResolution({400, 400}); }},
      {"a main camera shows the world canvas", [] { SceneObject::Create("camera")->AddComponent<Camera>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Placement> before = Placements();
    c.change();
    Frames(2);
    const std::vector<Placement> framed = Placements();
    if (c.putBack) {
      EXPECT_EQ(framed, before);
    } else {
      EXPECT_NE(framed, before) << "the change moves something";
    }
    LayOutCanvases();
    EXPECT_EQ(Placements(), framed) << "the frames left the layout stale";
    Rebuild();
  }
}

TEST_F(HeadlessLayoutTest, SettledFramesLayNothingOutUntilALayoutInputChanges) {
  m_column->arranged = 0;
  Frames(5);
  EXPECT_EQ(m_column->arranged, 0) << "nothing changed";

  // What no layout reads: colours, world objects, a UI element's scale and turn, the move of
  // an element that no layout group places (a tween's).
  m_rows[0]->GetComponent<Image>()->SetColor(kGreen);
  SceneObject* unit = SceneObject::Create("unit");
  for (int i = 0; i < 3; ++i) {
    unit->GetTransform().SetLocalPosition({static_cast<float>(i), 1, 0});
    Frame();
  }
  m_rows[1]->GetTransform().SetLocalScale({2, 2, 1});
  m_rows[1]->GetTransform().SetLocalRotation(30.0f);
  for (int i = 0; i < 3; ++i) {
    m_label->Owner().GetTransform().SetLocalPosition({static_cast<float>(i), 330, 0});
    Frame();
  }
  m_label->SetText("ab");
  RectOf(m_panel).SetSizeOffset(RectOf(m_panel).SizeOffset());
  Frames(3);
  EXPECT_EQ(m_column->arranged, 0) << "nothing a layout reads changed";

  RectOf(m_panel).SetSizeOffset({180, 300});
  Frame();
  EXPECT_GT(m_column->arranged, 0);
  const int afterChange = m_column->arranged;
  Frames(5);
  EXPECT_LE(m_column->arranged, afterChange + 1) << "settles again";
}

TEST_F(HeadlessLayoutTest, DrawingAndThePointerSeeAChangeMadeInTheSameFrame) {
  // Spacing 100 puts row b at 140..170 from the bottom; before, nothing catches that point.
  const Vec2 point{25, 155};
  EXPECT_EQ(RaycastUi(point), nullptr);
  m_column->SetSpacing(100.0f);
  EXPECT_EQ(RaycastUi(point), m_rows[1]);
  RectOf(m_panel).SetSizeOffset({200, 200});  // the column now starts 100 lower
  EXPECT_TRUE(testing::ColorNear(DrawnPixel(25, 400 - 55), kGreen));
  EXPECT_EQ(RaycastUi({25, 55}), m_rows[1]);
}

}  // namespace
}  // namespace engine
