#pragma once
// Ease: the shape of a tween's progress over its duration. Evaluate maps linear progress
// in [0, 1] to eased progress; every ease starts at 0 and ends at 1 (back eases leave the
// range on the way).

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
};

// The ease a tween gets unless it is told otherwise: a soft stop that suits moves and fades.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress of a_t; a_t is clamped to [0, 1] first.
float EvaluateEase(Ease a_ease, float a_t);

}  // namespace engine
