/*
 * Checks the order, duplication and removal of handlers, changes made to the list during a raise,
 * and owners destroyed while still registered. Most handlers append a name to a shared Calls list,
 * so an expectation compares both which handlers ran and in what order. Only the destroyed-owner
 * test needs the runtime fixture, because liveness is tracked for engine objects alone.
 */
#include "platform/engine/events/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/runtime.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// A plain listener: its handlers write their name into a shared log.
struct Listener {
  std::string name;
  // Not owned: the log must outlive each raise, so the tests declare it before the listeners.
  Calls* calls;
  void OnRaise(int) { calls->push_back(name); }
  void OnOther(int) { calls->push_back(name + ".other"); }
};

TEST(EventTest, AddRemoveRules) {
  struct Case {
    const char* what;
    std::vector<std::string> script;  // "+a", "-a", "+a.other", "-b"
    Calls expected;
  };
  // In the third case the list is a, b, a; removal searches from the end and leaves a, b. Taking
  // the first match would leave b, a.
  const std::vector<Case> cases = {
      {"added twice runs twice", {"+a", "+a"}, {"a", "a"}},
      {"order of adding", {"+a", "+b", "+c"}, {"a", "b", "c"}},
      {"remove takes out the last equal", {"+a", "+b", "+a", "-a"}, {"a", "b"}},
      {"remove of an absent handler does nothing", {"+a", "-b"}, {"a"}},
      {"remove on an empty event", {"-a"}, {}},
      {"owner and member both identify", {"+a", "+a.other", "-a"}, {"a.other"}},
  };
  for (const Case& c : cases) {
    Calls calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    Listener cl{"c", &calls};
    Event<int> event;
    for (const std::string& step : c.script) {
      // The second character of a step picks the listener: 'a', 'b', or c for anything else. The
      // first one picks Add or Remove.
      Listener* who = step[1] == 'a' ? &a : step[1] == 'b' ? &b : &cl;
      const bool other = step.find(".other") != std::string::npos;
      auto member = other ? &Listener::OnOther : &Listener::OnRaise;
      if (step[0] == '+') {
        event.Add(who, member);
      } else {
        event.Remove(who, member);
      }
    }
    event.Raise(0);
    EXPECT_EQ(calls, c.expected) << c.what;
  }
}

TEST(EventTest, RaiseUsesTheListAsItWasWhenItBegan) {
  Calls calls;
  Event<> event;
  int key = 0;
  event.Add(&key, 1, [&] {
    calls.push_back("first");
    // The running raise holds a snapshot, so this Add makes the event copy its list and change the
    // copy. The Remove below then edits that copy, while the raise goes on over the old list and
    // still reaches tag 2.
    event.Add(&key, 3, [&] { calls.push_back("added during raise"); });
    event.Remove(&key, 2);
  });
  event.Add(&key, 2, [&] { calls.push_back("removed during raise"); });
  event.Raise();
  EXPECT_EQ(calls, (Calls{"first", "removed during raise"}));
  calls.clear();
  // The first handler adds tag 3 again here, but that second copy waits for a later raise, so the
  // name appears once.
  event.Raise();
  EXPECT_EQ(calls, (Calls{"first", "added during raise"}));
}

TEST(EventTest, StaticEventsWork) {
  static Event<int> s_event;
  int sum = 0;
  s_event.Add(&sum, 0, [&](int a_v) { sum += a_v; });
  s_event.Raise(5);
  // The event is static and outlives sum, so the handler that refers to sum must go before the
  // test returns. A total of 5, not 10, shows that it did.
  s_event.Remove(&sum, 0);
  s_event.Raise(5);
  EXPECT_EQ(sum, 5);
}

class Handler : public Component {
 public:
  Calls* calls = nullptr;
  void OnRaise() { calls->push_back(Name()); }
};

class EventOwnerTest : public testing::RuntimeTest {};

TEST_F(EventOwnerTest, HandlerOfADestroyedOwnerIsSkipped) {
  Calls calls;
  Event<> event;
  Handler* a = SceneObject::Create("a")->AddComponent<Handler>();
  Handler* b = SceneObject::Create("b")->AddComponent<Handler>();
  a->calls = b->calls = &calls;
  event.Add(a, &Handler::OnRaise);
  // The first handler destroys the second's owner in the middle of the raise.
  Ref<Handler> victim = b;
  // This owner is a plain vector, so the handler has no liveness id and is not skipped. It stands
  // between a and b, so b is alive when the raise begins and gone when its turn comes.
  event.Add(&calls, 0, [victim] {
    if (victim) Destroy(&victim->Owner(), true);
  });
  event.Add(b, &Handler::OnRaise);
  event.Raise();
  EXPECT_EQ(calls, (Calls{"a"}));
  Destroy(&a->Owner());
  Frame();
  calls.clear();
  // The entries of a and b are still in the list: Raise passes over dead owners without removing
  // them, and a later Add drops them.
  event.Raise();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace engine
