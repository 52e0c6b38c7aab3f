#pragma once
// UIForgeButton: the forge screen's forge button: a hammer over an anvil and the parts
// counter with the forge price. A click plays the hammer's "hit" and the forge happens when
// "hit" completes, so a click during the swing forges nothing more. While it is enabled it
// tells the forge controller that the screen does the forging (UIEnabled), and with the
// automatic forge on it keeps forging by itself: when it is enabled, after each sale, and
// when the automatic forge is granted or unpaused.
//
// Rules: put it on the object of an engine button; m_animation is the skeleton with the
// animations "idle" and "hit". Without a skeleton the forge happens at once on a click.

#include <cstdint>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SkeletonComponent;
class TrackEntry;
struct EventData;
}  // namespace engine

namespace game {

class UIItemCounter;

class UIForgeButton : public Ferrule::UIButtonClick {
 public:
  static constexpr char kIdleAnimation[] = "idle";
  static constexpr char kHitAnimation[] = "hit";
  static constexpr char kHitSound[] = "ForgeHit";

  // Scene data.
  engine::Ref<UIItemCounter> m_counter;
  engine::Ref<engine::SkeletonComponent> m_animation;

  // Plays the hammer when one forge can be paid; otherwise tells the player so.
  void ForgeRoutine();
  // Starts "hit" on track 0 (then "idle" again); nothing while "hit" plays.
  void PlayForgeAnimation();
  // False only while track 0 plays "idle" (and without a skeleton, which never plays).
  bool IsForgeAnimationPlaying() const;

  void OnAnimationComplete(engine::TrackEntry& a_trackEntry);
  void AnimationStateOnEvent(engine::TrackEntry& a_track, const engine::EventData& a_event);
  void OnSellForgeItemEvent(const Ferrule::BigNum& a_reward);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  void ToggleSubsToEvents(bool a_on);

 protected:
  void OnAwakeRoutine() override;
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;

 private:
  void ToggleSubsToAnimation(bool a_on);
  // The forge, once play has begun; the piece shows up through the forge's events.
  static void ForgeNow();
  // Whether the automatic forge is on and one forge can be paid.
  static bool CanForgeByItself();
};

}  // namespace game
