#pragma once
// The pooled floating number's template and its pool entry: a world canvas (a hundredth of a
// world unit per canvas unit) with a mover and a bold label,
// given back to its pool after its lifetime.
//
// Rules: register after the runtime exists; the pool entry is listed on the object pool
// before the pool manager comes into being.

#include <string>

#include "framework/pool/object_pool.h"

namespace game {

std::string DeltaScoreTemplateAddress();
void RegisterEffectTemplates();
// The pool of floating numbers, under the tag "VFX_DeltaScoreVisual".
Ferrule::TheObjectPool::Pool DeltaScorePool();

}  // namespace game
