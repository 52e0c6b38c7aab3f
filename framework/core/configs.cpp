#include "framework/core/configs.h"

#include <fmt/format.h>

#include "platform/engine/assets/templates.h"

namespace Ferrule {

engine::Routine Configs::Load(std::string a_path) {
  if (Exist()) co_return;
  engine::Task<engine::Ref<engine::SceneObject>> load = engine::Templates::InstantiateAsync(a_path);
  while (!load.IsDone()) co_await engine::NextFrame();
  if (!Exist()) ReportMissingRoot(a_path);
}

bool Configs::LoadNow(std::string_view a_path) {
  if (Exist()) return true;
  engine::Templates::Instantiate(a_path);
  if (Exist()) return true;
  ReportMissingRoot(a_path);
  return false;
}

void Configs::ReportMissingRoot(std::string_view a_path) {
  // Everything that reads a table depends on the root, so a missing one is worth a line.
  engine::Log::Error(fmt::format("Unable to load the configuration root from \"{}\".", a_path));
}

}  // namespace Ferrule
