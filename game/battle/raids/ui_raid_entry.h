#pragma once
// UIRaidEntry: one raid of the raids screen: its title, icon and description, a level
// selector from level 0 up to the best level reached ("STAGE_MAX"/raid id), the key cost and
// the button that enters the raid at the selected level, and a rewarded-ad refill of the key
// while the player holds none.
//
// Rules callers rely on: BeginPlay once with the raid's stage and the enter handler; the
// entry keeps its selected level until the player changes it. The enter handler gets a copy
// of the selected stage.

#include <functional>
#include <optional>
#include <string>

#include "game/core/configs/config_stages.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class UICheckItemCost;

class UIRaidEntry : public engine::Component {
 public:
  using ClickCallback = std::function<void(const StageData&)>;

  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Label> m_description;
  engine::Ref<engine::Label> m_raidLevel;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<UICheckItemCost> m_checkCostButton;
  engine::Ref<engine::Button> m_costButton;
  engine::Ref<engine::Button> m_minusButton;
  engine::Ref<engine::Button> m_plusButton;
  engine::Ref<engine::Button> m_adButton;
  engine::Ref<engine::Label> m_adReward;

  const std::string& Id() const { return m_data.id; }
  const StageData& Data() const { return m_data; }

  void BeginPlay(const StageData& a_data, ClickCallback a_clickCallback);
  void Refresh();
  void EndPlay() {}

  // What the buttons do.
  void OnPlusClick();
  void OnMinusClick();
  void OnCostClick();
  void OnAdClick();
  void OnAdResult(bool a_success);

  // The address of a raid's icon in the raid icon atlas; "" for an empty id.
  static std::string IconAddress(const std::string& a_raidId);

 protected:
  void OnDestroy() override { ToggleButtonListeners(false); }

 private:
  void ToggleButtonListeners(bool a_on);
  void ChangeLevel(std::int32_t a_delta);
  void RefreshAdButton();

  StageData m_data;
  ClickCallback m_clickCallback;
  bool m_listening = false;
};

}  // namespace game
