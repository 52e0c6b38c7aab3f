#pragma once
// UIMissions: the missions panel. Its rows are made from the row template on the first
// opening, one per mission id, and reused; a new set rebuilds them while the panel is open.
// Complete missions are moved to the top.
//
// Rules: shown and hidden through UIMain::ToggleMissions (Toggle activates the object). It
// listens to the hub's mission events only while enabled; rows of ids that left the set
// while it was closed stay until the next new set arrives while it is open.

#include <memory>
#include <string>
#include <vector>

#include "framework/missions/mission_data.h"
#include "framework/missions/player_missions_data.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class UIMissionEntry;

class UIMissions : public engine::Component, public IToggleScreen {
 public:
  // Template data.
  engine::Ref<engine::Button> m_closeButton;
  std::string m_entryPrefab;  // the row template's address; its root carries a UIMissionEntry
  engine::Ref<engine::SceneObject> m_entriesParent;
  engine::Ref<engine::ScrollView> m_scrollRect;

  void Toggle(bool a_on) override { Owner().SetActive(a_on); }

  // The first row of the mission's id; without one and with a_createFlag a new row begun
  // with the mission. Null for no mission.
  UIMissionEntry* GetEntry(const std::shared_ptr<Ferrule::MissionData>& a_data, bool a_createFlag);
  // Takes (or makes) and refreshes the row of each mission, then punches the rows.
  void InitEntries(const std::vector<std::shared_ptr<Ferrule::MissionData>>& a_missions);
  // Releases every row.
  void CleanUpMissions();
  // Moves complete rows to the top; the scroll view goes to its top when there is one.
  void RefreshSibling();
  // A short scale punch of every row, one after another.
  void PunchScaleVfxRoutine();

  // The rows made so far, in creation order.
  std::vector<UIMissionEntry*> Entries() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMissionUpdateEvent(const Ferrule::MissionData& a_data);
  void OnNewMissionsEvent(const Ferrule::PlayerMissionsData& a_data);
  void OnCloseClick();

  std::vector<engine::Ref<UIMissionEntry>> m_entries;
};

}  // namespace game
