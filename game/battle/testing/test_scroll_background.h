#pragma once
// TestScrollBackground: a scrolling background for tests: it only keeps its move value, and
// counts how many exist, so that a test sees backgrounds replaced and destroyed.

#include "game/battle/interfaces/scroll_background_interface.h"
#include "platform/engine/core/component.h"

namespace game::testing {

class TestScrollBackground : public engine::Component, public IScrollBackground {
 public:
  static inline int s_alive = 0;
  TestScrollBackground() { ++s_alive; }
  ~TestScrollBackground() override { --s_alive; }
  float MoveValue() const override { return m_moveValue; }
  void SetMoveValue(float a_value) override { m_moveValue = a_value; }

 private:
  float m_moveValue = 0.0f;
};

}  // namespace game::testing
