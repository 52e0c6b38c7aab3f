/*
 * Builds the sign-in scene object, adding its one component inside the BuildObject callback.
 */
#include "publisher/setup/auth_service_object.h"

#include "publisher/auth/auth_service.h"

namespace publisher {

engine::SceneObject* CreateAuthServiceObject() {
  return engine::BuildObject("AuthService", [](engine::SceneObject& a_object) { a_object.AddComponent<AuthService>(); });
}

}  // namespace publisher
