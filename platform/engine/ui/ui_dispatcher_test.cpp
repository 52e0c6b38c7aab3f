/*
 * Checks which elements get which pointer events and in what order, by driving the dispatcher
 * through the fixture's pointer helpers. The recorders on the two cells append to one shared list,
 * so the order can be compared across elements as well as within one. Taking the list empties it,
 * and each check therefore sees only the calls since the last take. The canvas itself carries no
 * recorder, so time spent over it leaves no entries.
 */
#include "platform/engine/ui/ui_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/selectable.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Writes every UI event it receives as "<object>.<event>" into a shared list.
class Recorder : public Component,
                 public PointerEnterReceiver,
                 public PointerExitReceiver,
                 public PointerDownReceiver,
                 public PointerUpReceiver,
                 public ClickReceiver,
                 public PotentialDragReceiver,
                 public BeginDragReceiver,
                 public DragReceiver,
                 public EndDragReceiver,
                 public DropReceiver,
                 public ScrollReceiver {
 public:
  explicit Recorder(Calls& a_calls) : m_calls(a_calls) {}
  std::function<void(PointerEvent&)> onDrop;
  std::function<void(PointerEvent&)> onDrag;

  void OnPointerEnter(PointerEvent&) override { Add("enter"); }
  void OnPointerExit(PointerEvent&) override { Add("exit"); }
  void OnPointerDown(PointerEvent&) override { Add("down"); }
  void OnPointerUp(PointerEvent&) override { Add("up"); }
  void OnPointerClick(PointerEvent&) override { Add("click"); }
  void OnPotentialDrag(PointerEvent&) override { Add("potential"); }
  void OnBeginDrag(PointerEvent&) override { Add("begin"); }
  void OnDrag(PointerEvent& a_event) override {
    Add("drag");
    // The entry is written first because the hook may disable or destroy this very object, whose
    // name the entry needs.
    if (onDrag) onDrag(a_event);
  }
  void OnEndDrag(PointerEvent&) override { Add("end"); }
  void OnDrop(PointerEvent& a_event) override {
    Add("drop:" + std::string(a_event.DragObject() ? a_event.DragObject()->Name() : "none"));
    if (onDrop) onDrop(a_event);
  }
  void OnScroll(PointerEvent& a_event) override { Add("scroll:" + std::to_string(static_cast<int>(a_event.scrollDelta.y))); }

 private:
  void Add(const std::string& a_what) { m_calls.push_back(Name() + "." + a_what); }
  Calls& m_calls;
};

// Two cells side by side on a screen canvas: "a" at (10, 10)-(90, 90), "b" at (110, 10)-(190, 90).
class EventOrderTest : public testing::UiTest {
 protected:
  EventOrderTest() {
    m_canvas = MakeCanvas();
    m_a = MakeImage(m_canvas, "a", {10, 10, 80, 80})->Owner().AddComponent<Recorder>(m_calls);
    m_b = MakeImage(m_canvas, "b", {110, 10, 80, 80})->Owner().AddComponent<Recorder>(m_calls);
  }
  Calls Take() { return std::exchange(m_calls, {}); }

  Calls m_calls;
  SceneObject* m_canvas;
  Recorder* m_a;
  Recorder* m_b;
};

// With the press at x 50, the move to 55 covers 5 of the 10 pixel threshold and the move to 80
// covers 30, so begin and drag come out of that one move. At 150 the hover changes before the drag
// is delivered, which puts the exit and enter ahead of it. No up follows the begin, because the
// pressed and the dragged element are the same.
TEST_F(EventOrderTest, DragAndDropOntoAnotherElement) {
  MoveTo({50, 50});
  Press({50, 50});
  MoveTo({55, 50});  // under the threshold: no drag yet
  MoveTo({80, 50});
  MoveTo({150, 50});
  Release({150, 50});
  EXPECT_EQ(Take(), (Calls{"a.enter", "a.down", "a.potential", "a.begin", "a.drag", "a.exit", "b.enter", "a.drag", "a.up",
                           "b.drop:a", "a.end"}));
}

TEST_F(EventOrderTest, DragAndDropOntoNothing) {
  DragAndDrop({50, 50}, {100, 300});  // the first step already leaves "a"
  EXPECT_EQ(Take(), (Calls{"a.enter", "a.down", "a.potential", "a.exit", "a.begin", "a.drag", "a.drag", "a.drag",
                           "a.drag", "a.up", "a.end"}));
}

TEST_F(EventOrderTest, ClickOnlyWithoutADrag) {
  struct Case {
    const char* name;
    Vec2 release;
    bool clicked;
  };
  // The move to (55, 52) is about 5.4 pixels, under the 10 pixel threshold. The detour to (85, 50)
  // is 35 pixels and still inside "a", so in that case only the begun drag can rule out the click.
  const Case cases[] = {
      {"release where pressed", {50, 50}, true},
      {"moved less than the threshold", {55, 52}, true},
      {"dragged and back over the element", {50, 50}, false},
      {"released over another element", {150, 50}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press({50, 50});
    // The start of the case's name decides the detour, so renaming that case changes what it
    // tests.
    if (std::string(c.name).starts_with("dragged")) MoveTo({85, 50});
    MoveTo(c.release);
    Release(c.release);
    const Calls calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.click"), c.clicked ? 1 : 0);
  }
}

TEST_F(EventOrderTest, DropTargetDestroyingTheDraggedElementLeavesItsEndOfDrag) {
  // As a merge does: the drop ends the dragged view. Its destruction waits for the end of
  // the frame, so the end of the drag still reaches it.
  m_b->onDrop = [](PointerEvent& a_event) { Destroy(a_event.DragObject()); };
  Ref<SceneObject> dragged = &m_a->Owner();
  DragAndDrop({50, 50}, {150, 50});
  const Calls calls = Take();
  EXPECT_EQ(calls.back(), "a.end");
  EXPECT_FALSE(dragged);
}

TEST_F(EventOrderTest, ElementsDestroyedAtOnceGetNothingMore) {
  struct Case {
    const char* name;
    std::function<void()> arm;
    Calls tail;  // the last calls of the drag
  };
  // The hooks find m_a and m_b through this when they are armed, so they act on the scene rebuilt
  // for their case. A dragged element that is destroyed at once or disabled gets no end; the
  // disabled one is still named in the drop, since the dispatcher carries on with a drag once it
  // has begun.
  const Case cases[] = {
      {"dragged element destroyed in the drop", [this] {
         m_b->onDrop = [](PointerEvent& a_event) { Destroy(a_event.DragObject(), true); };
       }, {"b.drop:a"}},
      {"drop target destroys itself", [this] {
         m_b->onDrop = [this](PointerEvent&) { Destroy(&m_b->Owner(), true); };
       }, {"b.drop:a", "a.end"}},
      {"dragged element disabled during the drag", [this] {
         m_a->onDrag = [this](PointerEvent&) { m_a->SetEnabled(false); };
       }, {"a.begin", "a.drag", "b.drop:a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (SceneObject* root : runtime().Scenes().Active().Roots()) Destroy(root, true);
    m_canvas = MakeCanvas();
    m_a = MakeImage(m_canvas, "a", {10, 10, 80, 80})->Owner().AddComponent<Recorder>(m_calls);
    m_b = MakeImage(m_canvas, "b", {110, 10, 80, 80})->Owner().AddComponent<Recorder>(m_calls);
    Take();
    c.arm();
    DragAndDrop({50, 50}, {150, 50});
    Calls calls = Take();
    std::erase_if(calls, [](const std::string& a_c) { return a_c.ends_with("enter") || a_c.ends_with("exit"); });
    // Without this the iterator arithmetic below could start before the first call.
    ASSERT_GE(calls.size(), c.tail.size());
    EXPECT_EQ(Calls(calls.end() - static_cast<std::ptrdiff_t>(c.tail.size()), calls.end()), c.tail);
  }
}

// The point (150, 50) lies in "b" and (100, 300) in neither cell, so the second count, which takes
// in every scroll entry, must still be 1.
TEST_F(EventOrderTest, WheelGoesToTheElementUnderThePointer) {
  events().Queue().Wheel({150, 50}, {0, 2});
  Frame();
  events().Queue().Wheel({100, 300}, {0, 1});
  Frame();
  const Calls calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.scroll:2"), 1);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& a_c) { return a_c.find("scroll") != std::string::npos; }), 1);
}

TEST_F(EventOrderTest, EventsReachTheNearestReceiverAbove) {
  // A plain image inside "a" has no receivers: its presses and drags belong to "a", and it
  // can hand them further up.
  Image* inner = MakeImage(&m_a->Owner(), "inner", {20, 20, 40, 40});
  Take();
  // The inner image is placed relative to "a" and covers (30, 30) to (70, 70), so the press lands
  // on it and not on "a" itself.
  DragAndDrop({50, 50}, {150, 50});
  const Calls calls = Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "a.begin"), calls.end());
  EXPECT_EQ(UiDispatcher::ReceiverAbove<DragReceiver>(inner->Owner()), static_cast<DragReceiver*>(m_a));
  // The search starts at the parent, so a receiver never finds itself, and the canvas above has
  // none.
  EXPECT_EQ(UiDispatcher::ReceiverAbove<DragReceiver>(m_a->Owner()), nullptr);
}

TEST_F(EventOrderTest, ButtonListenersByIdentity) {
  Button* button = MakeImage(m_canvas, "button", {10, 200, 80, 80})->Owner().AddComponent<Button>();
  int first = 0;
  int second = 0;
  // Even empty objects have distinct addresses, so two listeners with the same key 1 are told
  // apart by owner. The three clicks reach both, then only the second, then neither.
  struct Owner {} one, two;
  button->e_onClick.Add(&one, 1, [&] { ++first; });
  button->e_onClick.Add(&two, 1, [&] { ++second; });
  Press({50, 240});
  Release({50, 240});
  button->e_onClick.Remove(&one, 1);
  Press({50, 240});
  Release({50, 240});
  button->SetInteractable(false);
  Press({50, 240});
  Release({50, 240});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(EventOrderTest, DragInsideAListTakesThePressFromAButton) {
  // A button on a draggable panel: dragging the panel lifts the button and cancels its click.
  SceneObject* list = MakeRect(m_canvas, "list", {0, 150, 200, 200});
  list->AddComponent<Image>();
  list->AddComponent<Recorder>(m_calls);
  Button* button = MakeImage(list, "button", {50, 50, 100, 50})->Owner().AddComponent<Button>();
  int clicks = 0;
  button->e_onClick.Add(this, 1, [&] { ++clicks; });
  Take();
  // The button spans (50, 200) to (150, 250) on the canvas. The move to y 260 is 35 pixels, which
  // begins the list's drag and sends the button its up. The release is back over the button, so
  // only the drag can have stopped the click.
  Press({100, 225});
  EXPECT_TRUE(button->IsPressed());
  MoveTo({100, 260});
  EXPECT_FALSE(button->IsPressed());
  Release({100, 225});
  EXPECT_EQ(clicks, 0);
  const Calls calls = Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "list.begin"), calls.end());
}

}  // namespace
}  // namespace engine
