#pragma once
// UIMissionEntry: one row of the missions panel. It shows one mission of the controller's
// set (the record itself, so a regenerated mission shows in the same row), and a click
// claims a complete mission or explains why it cannot be claimed.
//
// Rules: the row keeps the controller's record, never a copy; Refresh redraws from it. Texts
// are the game's own (no player-entered text), so the reward label may use sprite tags.

#include <memory>
#include <string>
#include <vector>

#include "framework/missions/mission_data.h"
#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace game {

class UIMissionEntry : public Ferrule::UIButtonClick {
 public:
  // Template data.
  engine::Ref<engine::Label> m_level;
  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Label> m_reward;
  engine::Ref<engine::SceneObject> m_claimRewardHint;
  engine::Ref<engine::Slider> m_progressSlider;
  engine::Ref<engine::Label> m_progressText;
  std::vector<engine::SpritePtr> m_bgSprites;  // by mission state

  // Shows the mission and starts loading its icon (the icon keeps its sprite when none comes).
  void BeginPlay(std::shared_ptr<Ferrule::MissionData> a_data);
  void Refresh(std::shared_ptr<Ferrule::MissionData> a_data);
  void EndPlay() {}

  // The mission's id, "" without one.
  std::string ID() const { return m_data ? m_data->id : std::string(); }
  // The mission's state, ACTIVE without one.
  Ferrule::MissionData::EState State() const { return m_data ? m_data->state : Ferrule::MissionData::EState::ACTIVE; }
  const std::shared_ptr<Ferrule::MissionData>& Data() const { return m_data; }

 protected:
  void OnButtonClick() override;

 private:
  void ClaimReward();

  std::shared_ptr<Ferrule::MissionData> m_data;
};

}  // namespace game
