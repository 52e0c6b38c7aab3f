#pragma once
// Templates: scene object templates by address. A template is a C++ builder function that
// makes an object tree, registered under the template's address (a ".prefab" address names
// the function, not a file). Instantiating runs the builder with every lifecycle hook held
// back, then places the tree, so the hooks of the whole tree run at once.
//
// Rules:
// - The root is named after the address (its last part without the extension); the builder
//   may rename it.
// - Under a parent the tree keeps the local placement its builder gave it; with a position
//   the root goes to that world position instead. Without a parent it goes to the top level
//   of the active scene (at the time the object is made).
// - Instantiate is immediate. InstantiateAsync completes on a later frame, in its FrameStart
//   phase, or at once while AsyncLoads::CompleteAtOnce is on. Its task ends
//     Succeeded with the root (a Ref: it reads empty once the object is destroyed);
//     Faulted for an unknown address (logged at the call) or a builder that threw (logged);
//     Cancelled when the token is cancelled before the object is complete (nothing is made,
//     or the half-made object is destroyed at once), or when the parent it was given was
//     destroyed in the meantime.
// - Templates belong to the runtime: register them after making it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/cancellation.h"
#include "platform/engine/routines/task.h"

namespace engine {

class SceneObject;

class Templates {
 public:
  // Fills in the root (named after the address) with components and children.
  using Builder = std::function<void(SceneObject& a_root)>;

  // Registers a template; a second registration under the same address replaces the first.
  static void Register(std::string a_address, Builder a_builder);
  static bool IsRegistered(std::string_view a_address);

  // The new root, or null with an error logged for an unknown address.
  static SceneObject* Instantiate(std::string_view a_address, SceneObject* a_parent = nullptr,
                                  std::optional<Vec3> a_position = std::nullopt);
  // Pass CancellationToken::ForLifetimeOf(owner) to cancel the load with its owner.
  static Task<Ref<SceneObject>> InstantiateAsync(std::string_view a_address, SceneObject* a_parent = nullptr,
                                                 std::optional<Vec3> a_position = std::nullopt,
                                                 CancellationToken a_token = {});

  static std::string RootName(std::string_view a_address);
};

}  // namespace engine
