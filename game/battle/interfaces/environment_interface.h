#pragma once
// What the stage sequence calls of the background switcher. While there is none, stages
// switch without a background change.

#include <string>

#include "platform/engine/events/event.h"

namespace game {

class IEnvironment {
 public:
  virtual ~IEnvironment() = default;
  // With the environment id, when the curtain is black and the new background starts loading.
  engine::Event<const std::string&> e_onSwitchBackground;

  // A stage of environment a_envId is about to slide in: fade to it, or scroll on.
  virtual void OnStageSwitchRoutine(const std::string& a_envId) = 0;
  // Forgets the current environment, so that the next switch fades.
  virtual void ResetStageRoutine() = 0;
};

}  // namespace game
