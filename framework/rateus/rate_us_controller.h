#pragma once
// RateUsController: asks the player to rate the game. It decides whether to ask, spawns the
// prompt (UIRateUs), stores the answer and, on a yes, starts the store's in-app review flow.
// A player who said yes is never asked again; one who said no or closed the prompt is asked
// again once RateUsDelaySec have passed since.
//
// Stored values (enciphered records):
//   "RateUsResult"    32-bit integer: 0 or absent never answered, 1 yes, -1 no or closed
//   "RateUsLastShow"  the UTC time of the last refusal (last_show_text.h)
//
// Rules callers rely on:
// - Subclasses decide when to ask by overriding ShowRateUsCondition; the base always agrees.
// - One prompt at a time: an ask while a prompt is being spawned, or while the last one is
//   still shown, spawns no other.
// - The review flow runs as a routine of this component: it must be live when the player
//   says yes, and the flow stops if it is disabled meanwhile. Service errors are logged and
//   change nothing; the stored yes stays.
// - Both answers of a refusal are written in one transaction.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/rateus/rate_us_prompt.h"
#include "framework/rateus/ui_rate_us.h"
#include "framework/ui/panel.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"

namespace Ferrule {

class RateUsController : public engine::Component {
 public:
  static constexpr std::string_view RateUsResultSaveKey = "RateUsResult";
  static constexpr std::string_view RateUsLastShow = "RateUsLastShow";
  static constexpr std::int32_t kNotAnswered = 0;
  static constexpr std::int32_t kAnsweredYes = 1;
  static constexpr std::int32_t kAnsweredNo = -1;

  float RateUsDelaySec = 259200.0f;  // 3 days
  engine::Ref<engine::SceneObject> RateUsPanelParent;  // this component's object when empty
  std::string UIInfoPanelRef{kRateUsPromptAddress};    // address of the prompt template
  engine::Ref<UIRateUs> UIRateUsInstance;              // the prompt spawned last

  // The entry point: when the condition holds, shows the prompt to a player who never
  // answered, or who refused at least RateUsDelaySec ago. The values only reach the condition.
  void ShowRateUs(int a_intParam, bool a_boolParam, float a_floatParam);
  // Shows the prompt once the delay since the last refusal has passed, whatever the
  // condition and the stored answer say.
  void ReRateUsRoutine();
  // Instantiates a_ref under the parent on a later frame. When that yields an object,
  // UIRateUsInstance becomes its UIRateUs (none when it has none) and a_callback gets its
  // Panel (null when it has none). A failed load calls nothing and changes nothing.
  void Spawn(const std::string& a_ref, std::function<void(Panel*)> a_callback);
  // A prompt is on its way (spawned, not yet arrived).
  bool IsSpawningPrompt() const { return m_spawning; }

  virtual void OnYesClick();
  virtual void OnNoClick();
  virtual void OnCloseClick();
  virtual bool ShowRateUsCondition(int /*a_intParam*/, bool /*a_boolParam*/, float /*a_floatParam*/) { return true; }
  // Spawns the prompt, wires its buttons to the three answers (the most derived overrides)
  // and shows it; a spawned object without a UIRateUs is neither wired nor shown.
  virtual void ShowRateUsPanel();
  // The stored answer, 0 when none.
  virtual std::int32_t GetRateUsResult();
  // True when no refusal time is stored or it cannot be read, or when the seconds since it
  // reach RateUsDelaySec.
  virtual bool IsRateUsDelayElapsed();
  // Starts the review routine on this component.
  virtual void PlatformNativeRateUs();

 private:
  // Requests the review flow, then launches it; each error code is logged and ends it.
  engine::Routine AskUserForReview();
  void StoreRefusal();
  // Takes the answers off the prompt and closes it.
  void ClosePrompt();

  bool m_spawning = false;
};

}  // namespace Ferrule
