#pragma once
// HubEvent<Args...>: one static event of the game-wide event hub. Everyone may add and
// remove handlers, with the rules of engine::Event (append; a handler added twice runs
// twice; remove takes the last equal one; a raise runs over the list as it stood when it
// began); only the hub raises it.

#include "platform/engine/events/event.h"

namespace game {

class GameWideEvents;

template <class... Args>
class HubEvent : private engine::Event<Args...> {
  using Base = engine::Event<Args...>;

 public:
  using Base::Add;
  using Base::Count;
  using Base::Empty;
  using Base::Remove;

 private:
  friend class GameWideEvents;
  using Base::Raise;
};

}  // namespace game
