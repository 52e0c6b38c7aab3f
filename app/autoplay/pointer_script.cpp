/*
 * Expands a click or drag into a queue of single pointer inputs, which Step hands to the input
 * queue one per call. A gesture is refused while inputs are still queued or a drag is held, so two
 * gestures cannot interleave.
 */
#include "app/autoplay/pointer_script.h"

namespace app {

using Kind = engine::PointerInput::Kind;

bool PointerScript::Click(engine::Vec2 a_at) {
  if (Busy() || m_holding) return false;
  m_steps.push_back({Kind::Move, a_at});
  m_steps.push_back({Kind::Down, a_at});
  m_steps.push_back({Kind::Up, a_at});
  return true;
}

bool PointerScript::Drag(engine::Vec2 a_from, engine::Vec2 a_to, int a_steps, int a_holdFrames, bool a_release) {
  if (Busy() || m_holding) return false;
  // With fewer than one step the loop below would send no move at all, and the release would
  // arrive far from the last position.
  if (a_steps < 1) a_steps = 1;
  m_steps.push_back({Kind::Move, a_from});
  m_steps.push_back({Kind::Down, a_from});
  for (int step = 1; step <= a_steps; ++step) {
    // The fraction runs from 1/a_steps to 1: four steps give 0.25, 0.5, 0.75 and 1, so the last
    // move lands on a_to.
    m_steps.push_back({Kind::Move, engine::Vec2::Lerp(a_from, a_to, static_cast<float>(step) / static_cast<float>(a_steps))});
  }
  for (int hold = 0; hold < a_holdFrames; ++hold) m_steps.push_back({Kind::Move, a_to});
  if (a_release) {
    m_steps.push_back({Kind::Up, a_to});
  } else {
    m_holding = true;
  }
  return true;
}

void PointerScript::Release() {
  if (!m_holding) return;
  m_holding = false;
  m_steps.push_back({Kind::Up, m_position});
}

void PointerScript::Step(engine::InputQueue& a_queue) {
  if (m_steps.empty()) return;
  const Input input = m_steps.front();
  m_steps.pop_front();
  m_position = input.at;
  switch (input.kind) {
    case Kind::Move: a_queue.Move(input.at); break;
    case Kind::Down: a_queue.Down(input.at); break;
    case Kind::Up: a_queue.Up(input.at); break;
    case Kind::Wheel: break;
  }
}

}  // namespace app
