#pragma once
// TemplateRegistry: the scene-object templates that the framework instantiates by asset
// address (the configuration roots). A template is a builder function registered under its
// address; instantiating it builds the whole tree with the lifecycle hooks held back, then
// places it, so the hooks run for the finished tree at once.
//
// Rules: register at start-up (the program) or in a test's set-up, and unregister what a
// test registered. Instantiation completes at once, on the calling thread.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace Ferrule {

class TemplateRegistry {
 public:
  using Builder = std::function<void(engine::SceneObject& a_root)>;

  // Registers (or replaces) the builder of the template at a_address.
  static void Register(std::string a_address, Builder a_builder);
  static void Unregister(std::string_view a_address);
  static bool IsRegistered(std::string_view a_address);

  // Builds the template at a_address under a_parent (null: the top level of the active
  // scene). The root is named after the address's file name without its extension. Null
  // when nothing is registered there or the builder destroyed the root; callers report it.
  static engine::SceneObject* Instantiate(std::string_view a_address, engine::SceneObject* a_parent = nullptr);

  // The name a template's root gets: "Assets/Configs/Root.prefab" gives "Root".
  static std::string RootName(std::string_view a_address);
};

}  // namespace Ferrule
