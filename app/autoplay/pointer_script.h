#pragma once
// PointerScript: gestures of one pointer (clicks and drags) spread over frames, fed to the UI
// event system's input queue the way a mouse would send them.
//
// Rules callers rely on:
// - Step is called once before every frame; it pushes at most one input a frame, so the
//   event system sees every press, move and release on a frame of its own.
// - A new gesture is taken only while none runs (Busy is false); a refused one returns false.

#include <deque>

#include "platform/engine/input/input_queue.h"

namespace app {

class PointerScript {
 public:
  // Press and release at a screen point (pixels, y up).
  bool Click(engine::Vec2 a_at);
  // Press at a_from, move there in a_steps even steps, hold a_holdFrames frames over a_to,
  // then release there (unless a_release is false: the drag stays held until Release).
  bool Drag(engine::Vec2 a_from, engine::Vec2 a_to, int a_steps = 6, int a_holdFrames = 0, bool a_release = true);
  // Lets go of a held drag where the pointer is.
  void Release();

  bool Busy() const { return !m_steps.empty(); }
  // Whether a drag is held without a release queued.
  bool Holding() const { return m_holding; }
  engine::Vec2 Position() const { return m_position; }

  void Step(engine::InputQueue& a_queue);

 private:
  struct Input {
    engine::PointerInput::Kind kind;
    engine::Vec2 at;
  };
  std::deque<Input> m_steps;
  engine::Vec2 m_position;
  bool m_holding = false;
};

}  // namespace app
