#pragma once
// The main scene's sign-in object: "AuthService" with its AuthService, which starts
// signing in on its first frame. Call it from the main scene's builder, once per load.

#include "platform/engine/core/scene_object.h"

namespace publisher {

engine::SceneObject* CreateAuthServiceObject();

}  // namespace publisher
