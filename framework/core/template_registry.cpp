/*
 * Keeps builders in one map shared by the static methods. Instantiate looks up the builder,
 * derives the root's name from the address and leaves building and placing to the engine. An
 * address with an empty builder counts as unregistered.
 */
#include "framework/core/template_registry.h"

#include <map>

#include "platform/engine/core/scene_object.h"

namespace Ferrule {
namespace {

std::map<std::string, TemplateRegistry::Builder, std::less<>>& Builders() {
  // Made on first use, so registration works even during static initialisation. The std::less<>
  // comparator lets a string_view be looked up without making a string.
  static std::map<std::string, TemplateRegistry::Builder, std::less<>> builders;
  return builders;
}

}  // namespace

void TemplateRegistry::Register(std::string a_address, Builder a_builder) {
  Builders()[std::move(a_address)] = std::move(a_builder);
}

void TemplateRegistry::Unregister(std::string_view a_address) {
  auto& builders = Builders();
  if (auto it = builders.find(a_address); it != builders.end()) builders.erase(it);
}

bool TemplateRegistry::IsRegistered(std::string_view a_address) {
  const auto& builders = Builders();
  const auto it = builders.find(a_address);
  return it != builders.end() && it->second;
}

engine::SceneObject* TemplateRegistry::Instantiate(std::string_view a_address, engine::SceneObject* a_parent) {
  const auto& builders = Builders();
  const auto it = builders.find(a_address);
  if (it == builders.end() || !it->second) return nullptr;
  // A copy: the builder may register or unregister templates while it runs.
  const Builder builder = it->second;
  return engine::BuildObject(RootName(a_address), builder, a_parent);
}

std::string TemplateRegistry::RootName(std::string_view a_address) {
  const std::size_t slash = a_address.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? a_address : a_address.substr(slash + 1);
  // Only the last extension goes: "Root.v2.prefab" gives "Root.v2". A leading dot is kept, so
  // ".prefab" stays whole.
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace Ferrule
