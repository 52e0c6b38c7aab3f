#pragma once
// RateUsPrompt: the framework's rate-us prompt as the game's trigger sees it. The component
// that runs the prompt (its stored answer, its re-ask delay and the popup) implements it on
// the trigger's own scene object.

#include <cstdint>

namespace game {

class RateUsPrompt {
 public:
  virtual ~RateUsPrompt() = default;
  // Whether the popup it made last is still open.
  virtual bool IsPromptOpen() const = 0;
  // The prompt's own ask: shows the popup unless the stored answer or the re-ask delay
  // forbids it. The three values are those the trigger's condition was asked with.
  virtual void ShowRateUs(std::int32_t a_intParam, bool a_boolParam, float a_floatParam) = 0;
};

}  // namespace game
