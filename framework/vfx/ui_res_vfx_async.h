#pragma once
// UIResVFXAsync: one flying resource icon. It scatters from where it was spawned (swelling
// to 1.5 times its scale), flies along a curve into its destination while shrinking to
// EndScale, and on landing punches the destination, plays its sound and disposes of itself;
// the group's last icon disposes of the group too.
//
// Timing: icon n starts n × SmallDelay after SetDistort; the scatter move takes 0.35 s, the
// swell DistortDuration, the flight PathDuration. The tweens follow game time unless
// m_ignoreTimeScale is set.

#include <functional>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace Ferrule {

class RandomSource;

class UIResVFXAsync : public engine::Component {
 public:
  engine::Vec3 DistortRange{180.0f, 150.0f, 0.0f};
  float EndScale = 0.3f;
  float SmallDelay = 0.08f;
  float DistortDuration = 0.35f;
  float PathDuration = 0.6f;
  engine::Vec3 MiddlePointOffset{-1.0f, 2.0f, 0.0f};
  std::string AudioSound;
  bool m_ignoreTimeScale = false;
  RandomSource* Random = nullptr;  // null: the program's source

  // Starts the scatter of icon a_index; a_bunch is set on the group's last icon only.
  void SetDistort(int a_index, const engine::Ref<engine::SceneObject>& a_dest,
                  const engine::Ref<engine::SceneObject>& a_bunch, std::function<void()> a_onCompleteAction);
  void SetStarPath(const engine::Ref<engine::SceneObject>& a_destination);
  void OnStarLanded(const engine::Ref<engine::SceneObject>& a_destination);
  // Restarts the destination's landing punch from scale 1.
  static void DoPunchScale(const engine::Ref<engine::SceneObject>& a_destination);

  int Index() const { return m_idx; }
  // The group this icon disposes of when it lands (the group's last icon), or null.
  engine::SceneObject* Bunch() const { return m_bunch.Get(); }
  void SetBunch(const engine::Ref<engine::SceneObject>& a_bunch) { m_bunch = a_bunch; }

 private:
  int m_idx = 0;
  engine::Ref<engine::SceneObject> m_bunch;
  std::function<void()> m_onCompleteAction;
};

}  // namespace Ferrule
