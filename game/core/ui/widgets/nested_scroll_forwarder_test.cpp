// Sharing drags and wheel steps between a nested scroll view and its parent: the choice at
// the start of a drag (an exact diagonal goes to the parent), the whole drag following that
// choice, wheel steps, and views that are not set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ui/widgets/nested_scroll_forwarder.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// A scroll view that notes what it is handed, as "<name>.<event>".
class RecordingScrollView : public engine::ScrollView {
 public:
  // Goes before the event in each note, which is how the tests tell the two views apart.
  std::string m_name;
  // One log, owned by the fixture and shared by both views, so the order of calls across them can
  // be checked. It must be set before the first event, as the overrides use it without a test for
  // null.
  Strings* m_calls = nullptr;
  void OnPotentialDrag(engine::PointerEvent&) override { m_calls->push_back(m_name + ".potential"); }
  void OnBeginDrag(engine::PointerEvent&) override { m_calls->push_back(m_name + ".begin"); }
  void OnDrag(engine::PointerEvent&) override { m_calls->push_back(m_name + ".drag"); }
  void OnEndDrag(engine::PointerEvent&) override { m_calls->push_back(m_name + ".end"); }
  void OnScroll(engine::PointerEvent&) override { m_calls->push_back(m_name + ".scroll"); }
};

class NestedScrollForwarderTest : public engine::testing::RuntimeTest {
 protected:
  // The strip gets its view before the forwarder, because the forwarder looks for a scroll view on
  // its own object when it is created. Only the parent is set by hand, which leaves that default
  // to be tested.
  NestedScrollForwarderTest() {
    engine::SceneObject* list = engine::SceneObject::Create("List");
    m_parent = MakeView(list, "parent");
    engine::SceneObject* strip = engine::SceneObject::Create("Strip", list);
    m_child = MakeView(strip, "child");
    m_forwarder = strip->AddComponent<NestedScrollForwarder>();
    m_forwarder->parentScrollRect = m_parent;
  }
  RecordingScrollView* MakeView(engine::SceneObject* a_object, const std::string& a_name) {
    a_object->AddComponent<engine::UiRect>();
    RecordingScrollView* view = a_object->AddComponent<RecordingScrollView>();
    view->m_name = a_name;
    view->m_calls = &m_calls;
    return view;
  }
  // A press, a drag that has moved by a_moved when it starts, one more move and the release.
  void Drag(engine::Vec2 a_moved) {
    engine::PointerEvent event;
    // The press lies away from the origin, so a choice made by absolute position would show up. A
    // move of (-12, 5) ends at (88, 105), where y is the larger, yet the drag belongs to the
    // child.
    event.pressPosition = {100.0f, 100.0f};
    event.position = event.pressPosition;
    m_forwarder->OnPotentialDrag(event);
    event.position = event.pressPosition + a_moved;
    m_forwarder->OnBeginDrag(event);
    // Moves on by the same step, so the direction holds and the drag has no cause to change views.
    event.position = event.position + a_moved;
    m_forwarder->OnDrag(event);
    m_forwarder->OnEndDrag(event);
  }
  void Wheel(engine::Vec2 a_steps) {
    engine::PointerEvent event;
    event.scrollDelta = a_steps;
    m_forwarder->OnScroll(event);
  }

  Strings m_calls;
  RecordingScrollView* m_parent = nullptr;
  RecordingScrollView* m_child = nullptr;
  NestedScrollForwarder* m_forwarder = nullptr;
};

TEST_F(NestedScrollForwarderTest, ADragGoesWholeToTheChildOnlyWhenItStartsMostlySideways) {
  struct Case {
    engine::Vec2 moved;
    std::string to;
  };
  // Both signs appear because the choice compares sizes: -12 counts as 12 against 5.
  const Case cases[] = {
      {{12.0f, 5.0f}, "child"}, {{-12.0f, 5.0f}, "child"}, {{5.0f, 12.0f}, "parent"},
      {{5.0f, -12.0f}, "parent"}, {{7.0f, 7.0f}, "parent"}, {{-7.0f, 7.0f}, "parent"},
  };
  EXPECT_EQ(m_forwarder->childScrollRect.Get(), m_child) << "the view on its own object by default";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.moved.x) + ", " + std::to_string(c.moved.y));
    m_calls.clear();
    Drag(c.moved);
    // The extra parentheses keep the commas of the brace list from splitting the macro's
    // arguments.
    EXPECT_EQ(m_calls, (Strings{"child.potential", "parent.potential", c.to + ".begin", c.to + ".drag", c.to + ".end"}));
    EXPECT_FALSE(m_forwarder->routeToParent) << "the route is cleared after the drag";
  }
}

TEST_F(NestedScrollForwarderTest, AWheelStepGoesToTheParentUnlessItIsMostlySideways) {
  struct Case {
    engine::Vec2 steps;
    std::string to;
  };
  // A tie goes to the parent here too, and that includes a step of (0, 0).
  const Case cases[] = {
      {{0.0f, 1.0f}, "parent.scroll"}, {{1.0f, 0.0f}, "child.scroll"}, {{1.0f, 1.0f}, "parent.scroll"},
      {{-2.0f, 1.0f}, "child.scroll"}, {{0.0f, 0.0f}, "parent.scroll"},
  };
  for (const Case& c : cases) {
    m_calls.clear();
    Wheel(c.steps);
    EXPECT_EQ(m_calls, Strings{c.to});
  }
}

// With the parent unset, the begin is dropped and the route stays where the press put it, at the
// child; so the child gets the drag and the end even though (2, 20) is mostly upright. With the
// child unset, the begin is dropped again, but now the route leads to an empty reference and the
// later events go nowhere.
TEST_F(NestedScrollForwarderTest, WithAViewUnsetStartsAndWheelStepsAreIgnoredAndDragsGoToTheChild) {
  m_forwarder->parentScrollRect.Reset();
  Drag({2.0f, 20.0f});
  Wheel({0.0f, 1.0f});
  EXPECT_EQ(m_calls, (Strings{"child.potential", "child.drag", "child.end"}));

  m_calls.clear();
  m_forwarder->parentScrollRect = m_parent;
  m_forwarder->childScrollRect.Reset();
  Drag({20.0f, 2.0f});
  Wheel({1.0f, 0.0f});
  EXPECT_EQ(m_calls, Strings{"parent.potential"}) << "nothing else reaches either view";
}

}  // namespace
}  // namespace game
