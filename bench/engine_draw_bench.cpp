// Drawing and layout costs of the engine's UI and world: one frame of 2,000 world sprites and
// 200 labels into the headless software target, and the layout of a 100-row scroll list.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/ui_rect.h"

namespace {

using namespace engine;

// The returned rect is also the way to its object: callers add images, labels and layouts through
// Owner().
UiRect* MakeRect(SceneObject* a_parent, const std::string& a_name, Vec2 a_position, Vec2 a_size) {
  SceneObject* object = SceneObject::Create(a_name, a_parent);
  UiRect* rect = object->AddComponent<UiRect>();
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_position);
  return rect;
}

// The scene of a busy battle: sprites over the whole view, in a few layers and orders, and
// a screen full of short labels (counters, damage numbers).
struct BattleScene {
  BattleScene(int a_width, int a_height) : target(a_width, a_height) {
    Screen::SetSize(a_width, a_height);
    SceneObject::Create("camera")->AddComponent<Camera>();
    // Eight separate textures, from 48 to 76 pixels square. The sprites take them in turn, so
    // neighbours in a row never share a texture.
    std::vector<SpritePtr> pictures;
    for (int i = 0; i < 8; ++i) {
      pictures.push_back(Sprite::Whole(Texture::Solid(48 + i * 4, 48 + i * 4, {0.1f * i, 0.5f, 1.0f - 0.1f * i, 1.0f})));
    }
    for (int i = 0; i < 2000; ++i) {
      SceneObject* object = SceneObject::Create("unit");
      // A grid of 50 columns and 40 rows, where i / 50 is meant to be an integer division. Sprite
      // 1275 is in column 25 of row 25, so it stands at x = 0 and y = -9 + 11.25 = 2.25.
      object->GetTransform().SetPosition({-5.0f + 10.0f * static_cast<float>(i % 50) / 50.0f,
                                          -9.0f + 18.0f * static_cast<float>(i / 50) / 40.0f, 0.0f});
      WorldSprite* sprite = object->AddComponent<WorldSprite>();
      sprite->SetSprite(pictures[static_cast<std::size_t>(i) % pictures.size()]);
      // Fifty sprites share each order, from 0 for the lowest row down to -39 for the highest, so
      // creation order is the reverse of sorting order by rows.
      sprite->SetSortingOrder(-(i / 50));
      if (i % 7 == 0) sprite->SetFlipX(true);
    }
    SceneObject* canvasObject = SceneObject::Create("canvas");
    canvasObject->AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
      // Five columns 200 apart and forty rows 45 apart, a little more than the 190 by 40 label, so
      // labels do not overlap. Label 7 is in column 2 of row 1, at (0, -855).
      UiRect* rect = MakeRect(canvasObject, "label", {-400.0f + 200.0f * static_cast<float>(i % 5), -900.0f + 45.0f * static_cast<float>(i / 5)}, {190, 40});
      Label* label = rect->Owner().AddComponent<Label>();
      label->SetFontSize(32);
      label->SetColor(Color::White());
      // One label in three carries colour markup, so both tagged and plain text are drawn: label 3
      // shows a coloured +111, label 4 shows Lv 4.
      label->SetText(i % 3 == 0 ? "<color=#FFD000>+" + std::to_string(i * 37) + "</color>" : "Lv " + std::to_string(i));
      labels.push_back(label);
    }
    renderer = std::make_unique<FrameRenderer>(runtime, target.GetPainter());
    renderer->Draw();  // glyphs and uploads made once, as in a running game
  }

  // The order of these members matters: the renderer is built from the runtime and the target's
  // painter, so it comes after both and is destroyed before them. The labels are plain pointers to
  // components of the scene and own nothing.
  Runtime runtime;
  OffscreenTarget target;
  std::unique_ptr<FrameRenderer> renderer;
  std::vector<Label*> labels;
};

// Reading a pixel back makes the drawn frame a used result, so the work before it cannot be
// discarded.
void FinishFrame(OffscreenTarget& a_target) { benchmark::DoNotOptimize(a_target.PixelAt(0, 0)); }

void BM_DrawFrame(benchmark::State& a_state) {
  BattleScene scene(static_cast<int>(a_state.range(0)), static_cast<int>(a_state.range(1)));
  for (auto _ : a_state) {
    scene.renderer->Draw();
    FinishFrame(scene.target);
  }
  a_state.SetLabel("2000 sprites, 200 labels");
}
// The larger size has four times the pixels for the same objects, so comparing the two separates
// the cost of filling pixels from the cost per sprite and label.
BENCHMARK(BM_DrawFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The same frame while every label shows a new number each frame (no layout kept).
void BM_DrawFrameChangingLabels(benchmark::State& a_state) {
  BattleScene scene(540, 960);
  int tick = 0;
  for (auto _ : a_state) {
    ++tick;
    // Each label's number rises by 7 per frame, so its text always differs from the one before:
    // label 0 shows 7, then 14. The colour markup is gone after the first change, leaving plain
    // digits.
    for (std::size_t i = 0; i < scene.labels.size(); ++i) scene.labels[i]->SetText(std::to_string(tick * 7 + static_cast<int>(i)));
    scene.renderer->Draw();
    FinishFrame(scene.target);
  }
}
BENCHMARK(BM_DrawFrameChangingLabels)->Unit(benchmark::kMillisecond);

// A scroll view of 100 rows, each a row of an icon and two labels, fitted to its content.
void BM_LayoutScrollList(benchmark::State& a_state) {
  // Not used by name afterwards, but the scene objects are created in the live runtime, so it has
  // to exist before them and outlast the loop.
  Runtime runtime;
  Screen::SetSize(540, 960);
  SceneObject* canvasObject = SceneObject::Create("canvas");
  canvasObject->AddComponent<Canvas>();
  UiRect* viewport = MakeRect(canvasObject, "viewport", {0, 0}, {1000, 1400});
  viewport->Owner().AddComponent<Image>();
  viewport->Owner().AddComponent<RectMask>();
  ScrollView* scroll = viewport->Owner().AddComponent<ScrollView>();
  UiRect* content = MakeRect(&viewport->Owner(), "content", {0, 0}, {0, 0});
  // Anchored along the viewport's top edge with the pivot at the top centre, so the content takes
  // the viewport's width and grows downwards as rows are added.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  auto* column = content->Owner().AddComponent<VerticalLayout>();
  // Rows are stretched in width only: 1000 less the padding of 16 on both sides leaves 968. Their
  // height stays at what they prefer.
  column->SetControlChildSize(true, true);
  column->SetForceExpand(true, false);
  column->SetSpacing(8);
  column->SetPadding({16, 16, 16, 16});
  // The content's height follows its rows: 100 rows of 120, 99 gaps of 8 and 32 of padding make
  // 12,824, against a viewport of 1,400.
  content->Owner().AddComponent<SizeFitter>()->SetFit(SizeFitter::Fit::Unconstrained, SizeFitter::Fit::Preferred);
  scroll->SetContent(content);
  for (int i = 0; i < 100; ++i) {
    UiRect* row = MakeRect(&content->Owner(), "row", {0, 0}, {0, 0});
    row->Owner().AddComponent<Image>();
    auto* cells = row->Owner().AddComponent<HorizontalLayout>();
    cells->SetSpacing(12);
    cells->SetControlChildSize(true, true);
    cells->SetAlignment(ChildAlignment::MiddleLeft);
    row->Owner().AddComponent<LayoutSize>()->SetPreferred({-1, 120});
    UiRect* icon = MakeRect(&row->Owner(), "icon", {0, 0}, {100, 100});
    icon->Owner().AddComponent<Image>();
    icon->Owner().AddComponent<LayoutSize>()->SetPreferred({100, 100});
    // Both labels start with no size of their own, because the row's layout controls the width and
    // height of its children.
    Label* place = MakeRect(&row->Owner(), "place", {0, 0}, {0, 0})->Owner().AddComponent<Label>();
    place->SetText(std::to_string(i + 1));
    Label* name = MakeRect(&row->Owner(), "name", {0, 0}, {0, 0})->Owner().AddComponent<Label>();
    name->SetText("Player " + std::to_string(i * 13));
  }
  for (auto _ : a_state) {
    // Starting at the viewport takes in the content, the rows and their cells. Nothing changes
    // between passes and no frame is run, so this is the cost of repeating a layout, without
    // drawing.
    Layout::RebuildNow(*viewport);
    benchmark::DoNotOptimize(content->Height());
  }
}
BENCHMARK(BM_LayoutScrollList)->Unit(benchmark::kMicrosecond);

}  // namespace
