#pragma once
// What the background switcher moves of a scrolling environment background: its move value,
// in stages. Each layer slides by its own speed per unit of move value; the sky drifts on its
// own. The background template's root carries the implementer.

namespace game {

class IScrollBackground {
 public:
  virtual ~IScrollBackground() = default;
  virtual float MoveValue() const = 0;
  virtual void SetMoveValue(float a_value) = 0;
};

}  // namespace game
