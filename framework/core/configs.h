#pragma once
// Configs: the base of the game-wide configuration root, a manager that outlives scene
// loads and is brought into being once from its scene-object template by asset address.
// The game's root derives from it, so it is reached through Configs::I() and Exist().

#include <string_view>

#include "framework/core/manager.h"

namespace Ferrule {

class Configs : public AManager<Configs> {
 public:
  Configs() = default;

  // Instantiates the template at a_path unless a root exists; a second load after a
  // successful one instantiates nothing. Completes before it returns. True when a root
  // exists afterwards; a missing template, or one without a root on it, logs an error.
  static bool Load(std::string_view a_path);

 protected:
  bool SurvivesSceneLoads() const override { return true; }
};

}  // namespace Ferrule
