#include "framework/core/configs.h"

#include <fmt/format.h>

#include "framework/core/template_registry.h"

namespace Ferrule {

bool Configs::Load(std::string_view a_path) {
  if (Exist()) return true;
  TemplateRegistry::Instantiate(a_path);
  if (Exist()) return true;
  // Everything that reads a table depends on the root, so a missing one is worth a line.
  engine::Log::Error(fmt::format("Unable to load the configuration root from \"{}\".", a_path));
  return false;
}

}  // namespace Ferrule
