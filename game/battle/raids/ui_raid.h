#pragma once
// UIRaid: the raids panel. It lists one entry per raid chain, enters the selected raid stage
// when its key is paid, and while a raid stage runs shows only the exit button, which goes
// back to the current common stage (the key is not returned). It also hosts the raid
// bundle offer.
//
// Rules callers rely on: shown and hidden through UIMain::ToggleRaid; entries are made the
// first time it is shown and kept, each with its own selected level. While shown it follows
// the hub's item changes of "STAGE" items and the stage pre-begin event.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "game/core/configs/config_stages.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class IStage;
class UIRaidEntry;
class UIShopEntryBundle;

class UIRaid : public engine::Component, public IToggleScreen {
 public:
  static constexpr float kMessageSeconds = 1.2f;
  static constexpr std::int32_t kHintArgument = 2;

  engine::Ref<engine::Button> m_closeButton;
  std::string m_entryPrefab;  // the template address of an entry
  engine::Ref<engine::SceneObject> m_entryParent;
  engine::Ref<engine::Label> m_hint;
  engine::Ref<engine::SceneObject> m_raidInProgressObject;
  engine::Ref<engine::Button> m_raidExitButton;
  engine::Ref<engine::SceneObject> m_innerPanel;
  engine::Ref<UIShopEntryBundle> m_shopEntryBundle;

  // IToggleScreen.
  void Toggle(bool a_on) override;

  const std::vector<engine::Ref<UIRaidEntry>>& Entries() const { return m_entries; }
  // The entry of that raid id, or null.
  UIRaidEntry* FindEntry(const std::string& a_id) const;
  // Whether a raid stage is the current stage now.
  static bool RaidInProgress();

  // What the buttons do.
  void OnEnterClick(const StageData& a_stage);
  void OnExitClick();
  void OnCloseClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HookButtons();
  void RefreshEntries();
  UIRaidEntry* GetEntry(const StageData& a_stage, bool a_create);
  void RefreshInRaidState();
  void ToggleSubsToEvents(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_new);
  void OnStagePreBeginEvent(IStage& a_stage);

  std::vector<engine::Ref<UIRaidEntry>> m_entries;
  bool m_subscribed = false;
  bool m_buttonsHooked = false;
  bool m_bundleBegun = false;
};

}  // namespace game
