/*
 * Keeps builder functions by address in a map owned by the current runtime and runs them to make
 * object trees. Immediate and asynchronous calls share one build step. The asynchronous call first
 * copies its arguments into a shared job, which is completed either inside the call or from a
 * callback posted to the runtime. Its task source then tells the caller whether the build gave a
 * root, failed or was cancelled.
 */
#include "platform/engine/assets/templates.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

// The templates of one runtime (a Runtime part).
struct TemplateRegistry {
  explicit TemplateRegistry(Runtime&) {}
  std::unordered_map<std::string, Templates::Builder> builders;
};

// Hands out a pointer into the map. Registering the same address again assigns over the function
// it points to, so callers that run the builder copy it first.
const Templates::Builder* FindBuilder(std::string_view a_address) {
  const auto& builders = Runtime::Current().Part<TemplateRegistry>().builders;
  auto it = builders.find(std::string(a_address));
  return it == builders.end() ? nullptr : &it->second;
}

std::string UnknownAddress(std::string_view a_address) {
  return fmt::format("No template is registered under the address \"{}\".", a_address);
}

// Builds one instance; an exception from the builder destroys what was made and goes on.
SceneObject* Build(std::string_view a_address, const Templates::Builder& a_builder, SceneObject* a_parent,
                   const std::optional<Vec3>& a_position) {
  // A Ref and not a plain pointer: the builder may destroy its own root, and both the placement
  // below and the catch block must notice that.
  Ref<SceneObject> made;
  auto build = [&](SceneObject& a_root) {
    made = &a_root;
    if (a_builder) a_builder(a_root);
    // Placed after the builder has run, so a given position overrides the builder's own. Under a
    // parent the world position is turned into a local one: with the parent at (10, 0) and scale
    // 2, world (4, 6) becomes local (-3, 3).
    if (SceneObject* root = made.Get(); root && a_position) {
      root->GetTransform().SetLocalPosition(a_parent ? a_parent->GetTransform().InverseTransformPoint(*a_position)
                                                     : *a_position);
    }
  };
  try {
    SceneObject* root = BuildObject(Templates::RootName(a_address), build, a_parent);
    if (!root) Log::Error(fmt::format("The template \"{}\" destroyed its own root while it was built.", a_address));
    return root;
  } catch (...) {
    // Empty when the exception came before the root existed or after it was destroyed; then there
    // is nothing to take down.
    if (SceneObject* partial = made.Get()) Destroy(partial, true);
    throw;
  }
}

// Holds copies because the job can run after the call has returned, when the caller's address text
// may be gone.
struct PendingInstance {
  std::string address;
  Templates::Builder builder;
  Ref<SceneObject> parent;
  // Tells a call without a parent from one whose parent has died since. The Ref is empty in both
  // cases, but only the second cancels the job.
  bool hasParent = false;
  std::optional<Vec3> position;
  CancellationToken token;
  TaskSource<Ref<SceneObject>> source;
};

void Complete(PendingInstance& a_job) {
  if (a_job.source.IsDone()) return;  // cancelled while it waited
  if (a_job.hasParent && !a_job.parent) {
    a_job.source.TrySetCancelled();
    return;
  }
  SceneObject* root = nullptr;
  try {
    root = Build(a_job.address, a_job.builder, a_job.parent.Get(), a_job.position);
  } catch (const std::exception& a_error) {
    Log::Error(fmt::format("Building the template \"{}\" failed: {}", a_job.address, a_error.what()));
    a_job.source.TrySetException(std::current_exception(), true);
    return;
  } catch (...) {
    Log::Error(fmt::format("Building the template \"{}\" failed with an unknown error.", a_job.address));
    a_job.source.TrySetException(std::current_exception(), true);
    return;
  }
  if (!root) {
    a_job.source.TrySetException(
        std::make_exception_ptr(std::runtime_error(fmt::format("The template \"{}\" made no object.", a_job.address))), true);
    return;
  }
  // The hooks of the new tree may have ended the owner: the half-made object goes again.
  if (a_job.token.IsCancelled() || a_job.source.IsDone()) {
    Destroy(root, true);
    a_job.source.TrySetCancelled();
    return;
  }
  a_job.source.TrySetResult(Ref<SceneObject>(root));
}

}  // namespace

void Templates::Register(std::string a_address, Builder a_builder) {
  Runtime::Current().Part<TemplateRegistry>().builders[std::move(a_address)] = std::move(a_builder);
}

bool Templates::IsRegistered(std::string_view a_address) { return FindBuilder(a_address) != nullptr; }

SceneObject* Templates::Instantiate(std::string_view a_address, SceneObject* a_parent, std::optional<Vec3> a_position) {
  const Builder* builder = FindBuilder(a_address);
  if (!builder) {
    Log::Error(UnknownAddress(a_address));
    return nullptr;
  }
  const Builder copy = *builder;  // the builder may register templates
  return Build(a_address, copy, a_parent, a_position);
}

Task<Ref<SceneObject>> Templates::InstantiateAsync(std::string_view a_address, SceneObject* a_parent,
                                                   std::optional<Vec3> a_position, CancellationToken a_token) {
  const Builder* builder = FindBuilder(a_address);
  if (!builder) {
    const std::string message = UnknownAddress(a_address);
    Log::Error(message);
    return Task<Ref<SceneObject>>::FromException(std::make_exception_ptr(std::runtime_error(message)), true);
  }
  if (a_token.IsCancelled()) return Task<Ref<SceneObject>>::Cancelled();
  auto job = std::make_shared<PendingInstance>();
  job->address = std::string(a_address);
  // The builder is fixed at the call: a later registration under this address does not change a
  // pending job.
  job->builder = *builder;
  job->parent = a_parent;
  job->hasParent = a_parent != nullptr;
  job->position = a_position;
  job->token = a_token;
  job->source = TaskSource<Ref<SceneObject>>(a_token);
  Task<Ref<SceneObject>> task = job->source.GetTask();
  if (AsyncLoads::CompleteAtOnce()) {
    Complete(*job);
  } else {
    // The callback shares ownership of the job, which keeps the task source alive after this
    // function returns.
    Runtime::Current().Post([job] { Complete(*job); }, true);
  }
  return task;
}

// Cuts the folders first, so a dot in a folder name is not taken for the extension:
// "a.b/Coin.prefab" becomes "Coin.prefab", then "Coin". Only the last dot counts, and a leading
// dot is kept, so ".prefab" stays whole.
std::string Templates::RootName(std::string_view a_address) {
  std::string_view name = a_address;
  if (const std::size_t slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace engine
