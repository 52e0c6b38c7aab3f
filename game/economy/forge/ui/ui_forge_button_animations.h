#pragma once
// UIForgeButtonAnimations: a scan line that sweeps down the forge button's art and back while
// a glow brightens and fades, played on request.
//
// Rules: Play calls back once: true when the sweep has finished, false at once when a sweep
// is still playing (nothing changes then). Disabling the object drops a running sweep
// without calling back; enabling puts the scan line at rest.

#include <functional>

#include "platform/engine/core/math.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/tween.h"

namespace engine {
class Image;
}

namespace game {

class UIForgeButtonAnimations : public engine::Component {
 public:
  static constexpr float kGlowPeakAlpha = 0.25f;

  // Scene data.
  engine::Ref<engine::SceneObject> m_scanLine;
  engine::Ref<engine::Image> m_resIcon;
  engine::Ref<engine::SceneObject> m_hitVFX;  // read by nothing
  engine::Ref<engine::Image> m_glowImage;
  engine::Vec3 m_scenLineIdleLocation{};
  float m_scanLineAnimationDuration = 0.5f;
  engine::Vec3 m_scanLineBottomLocation{};

  bool IsPlaying = false;

  void Play(std::function<void(bool)> a_onCompleteCallback);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PutScanLineAtRest();

  engine::Sequence m_animationSequence;
};

}  // namespace game
