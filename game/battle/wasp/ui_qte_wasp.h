#pragma once
// UIQTEWasp: the wasp of the bonus event, a button that flies in a straight line between a
// random point on one side of the screen and a random point on the other (right to left six
// times in ten, facing left; otherwise left to right, mirrored). A tap ends the flight and
// opens the wasp popup with its reward.
//
// Rules callers rely on: the point parents must each have at least one child; without
// points no flight starts. EndPlay stops the flight and hides the wasp.

#include <vector>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/ref.h"

namespace game {

class UIQTEWasp : public Ferrule::UIButtonClick {
 public:
  engine::Ref<engine::SceneObject> m_leftPositionsParent;
  engine::Ref<engine::SceneObject> m_rightPositionsParents;
  float m_duration = 4.0f;
  Ferrule::Item m_reward;

  void BeginPlay();
  void EndPlay();
  // The same as a tap by the player.
  void Click() { OnButtonClick(); }
  // The flight with the random draw a_roll (0 to 9) already made.
  void BeginPlay(int a_roll);

 protected:
  void OnButtonClick() override;

 private:
  void GatherPoints();
  static engine::SceneObject* Pick(const std::vector<engine::Ref<engine::SceneObject>>& a_points);

  std::vector<engine::Ref<engine::SceneObject>> m_left;
  std::vector<engine::Ref<engine::SceneObject>> m_right;
  bool m_gathered = false;
};

}  // namespace game
