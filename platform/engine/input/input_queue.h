/*
 * Collects input in two separate lists, one for pointers and one for keys, until a reader takes
 * each list whole. The helper methods fill in an entry of the right kind and append it, so order
 * is kept within a list but not between a pointer entry and a key entry.
 */
#pragma once
// InputQueue: raw pointer and keyboard input waiting for the next input phase. The window
// host fills it from the system's events; tests fill it by hand.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/input/pointer_receivers.h"

namespace engine {

// The helpers of InputQueue fill this by position in braces, so the field order matters to them.
// Only Down and Up pass on a chosen button and only Wheel passes steps; the other entries carry
// fillers there.
struct PointerInput {
  enum class Kind { Move, Down, Up, Wheel };
  Kind kind = Kind::Move;
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vec2 position;  // screen pixels, y up
  Vec2 wheel;
};

struct KeyInput {
  enum class Kind { Text, Key };
  Kind kind = Kind::Text;
  std::string text;
  engine::Key key = engine::Key::Enter;
};

class InputQueue {
 public:
  void Move(Vec2 a_position, int a_pointer = -1) { Push({PointerInput::Kind::Move, a_pointer, PointerButton::Left, a_position, {}}); }
  void Down(Vec2 a_position, PointerButton a_button = PointerButton::Left, int a_pointer = -1) {
    Push({PointerInput::Kind::Down, a_pointer, a_button, a_position, {}});
  }
  void Up(Vec2 a_position, PointerButton a_button = PointerButton::Left, int a_pointer = -1) {
    Push({PointerInput::Kind::Up, a_pointer, a_button, a_position, {}});
  }
  void Wheel(Vec2 a_position, Vec2 a_steps, int a_pointer = -1) {
    Push({PointerInput::Kind::Wheel, a_pointer, PointerButton::Left, a_position, a_steps});
  }
  void Text(std::string a_utf8) { m_keys.push_back({KeyInput::Kind::Text, std::move(a_utf8), Key::Enter}); }
  void Press(Key a_key) { m_keys.push_back({KeyInput::Kind::Key, {}, a_key}); }

  void Push(const PointerInput& a_input) { m_pointer.push_back(a_input); }
  // The exchange empties the member before the caller reads the batch, so input pushed while that
  // batch is handled waits for the next take.
  std::vector<PointerInput> TakePointer() { return std::exchange(m_pointer, {}); }
  std::vector<KeyInput> TakeKeys() { return std::exchange(m_keys, {}); }
  bool Empty() const { return m_pointer.empty() && m_keys.empty(); }

 private:
  std::vector<PointerInput> m_pointer;
  std::vector<KeyInput> m_keys;
};

}  // namespace engine
