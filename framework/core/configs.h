#pragma once
// Configs: the base of the game-wide configuration root, a manager that outlives scene
// loads and is brought into being once from its scene-object template by asset address.
// The game's root derives from it, so it is reached through Configs::I() and Exist().

#include <string>
#include <string_view>

#include "framework/core/manager.h"
#include "platform/engine/routines/routine.h"

namespace Ferrule {

class Configs : public AManager<Configs> {
 public:
  Configs() = default;

  // A routine (await it from another routine) that instantiates the template at a_path
  // unless a root exists, and ends once the instantiation has finished, successful or not.
  // A missing template, or one without a root on it, logs an error.
  static engine::Routine Load(std::string a_path);
  // The same, completed before it returns (start-up and tests). True when a root exists.
  static bool LoadNow(std::string_view a_path);

 protected:
  bool SurvivesSceneLoads() const override { return true; }

 private:
  static void ReportMissingRoot(std::string_view a_path);
};

}  // namespace Ferrule
