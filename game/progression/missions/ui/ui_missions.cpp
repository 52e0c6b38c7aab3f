/*
 * Keeps the rows of the missions panel in step with the controller's active set. Opening the panel
 * subscribes to the mission events and catches up with the current set, and closing it
 * unsubscribes, so changes made while it is closed show at the next opening. An update event
 * redraws one row, while a new set replaces all of them. GetEntry ties rows to missions by id and
 * is the one place where rows are made.
 */
#include "game/progression/missions/ui/ui_missions.h"

#include "framework/extensions/extension_methods.h"
#include "framework/missions/missions_controller.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/missions/ui/ui_mission_entry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/ui_rect.h"  // before the scroll view, which uses it
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

constexpr float kPunchScale = 0.25f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kPunchStepSeconds = 0.05f;

// Null when there is no live mode or no controller, in which case the callers leave the rows as
// they are.
const std::vector<std::shared_ptr<Ferrule::MissionData>>* ActiveMissions() {
  const MainGameMode* mode = MainGameMode::Live();
  const Ferrule::MissionsController* missions = mode ? mode->MissionsBase() : nullptr;
  return missions ? missions->GetActiveMissions() : nullptr;
}

}  // namespace

// References to rows that have since been destroyed are skipped, so the result can be shorter than
// m_entries.
std::vector<UIMissionEntry*> UIMissions::Entries() const {
  std::vector<UIMissionEntry*> entries;
  for (const engine::Ref<UIMissionEntry>& entry : m_entries) {
    if (entry) entries.push_back(entry.Get());
  }
  return entries;
}

void UIMissions::OnEnable() {
  GameWideEvents::e_onMissionUpdate.Add(this, &UIMissions::OnMissionUpdateEvent);
  GameWideEvents::e_onNewMissions.Add(this, &UIMissions::OnNewMissionsEvent);
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIMissions::OnCloseClick);
  if (const auto* missions = ActiveMissions()) {
    // The first opening makes the rows with their punch effect. Later openings reuse rows by id,
    // append a row for a new id and leave rows of departed ids in place.
    if (Entries().empty()) {
      InitEntries(*missions);
    } else {
      for (const auto& mission : *missions) {
        if (UIMissionEntry* entry = GetEntry(mission, true)) entry->Refresh(mission);
      }
    }
  }
  RefreshSibling();
}

void UIMissions::OnDisable() {
  GameWideEvents::e_onMissionUpdate.Remove(this, &UIMissions::OnMissionUpdateEvent);
  GameWideEvents::e_onNewMissions.Remove(this, &UIMissions::OnNewMissionsEvent);
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIMissions::OnCloseClick);
}

void UIMissions::OnCloseClick() { UIMain::ToggleMissions(false); }

UIMissionEntry* UIMissions::GetEntry(const std::shared_ptr<Ferrule::MissionData>& a_data, bool a_createFlag) {
  if (!a_data) return nullptr;
  for (UIMissionEntry* entry : Entries()) {
    // The id is the key, so two missions with the same id would share one row.
    if (entry->ID() == a_data->id) return entry;
  }
  if (!a_createFlag) return nullptr;
  engine::SceneObject* row = engine::Templates::Instantiate(m_entryPrefab, m_entriesParent.Get());
  if (!row) return nullptr;
  UIMissionEntry* entry = row->GetComponent<UIMissionEntry>();
  if (!entry) {
    engine::Log::Error("The mission row template \"" + m_entryPrefab + "\" has no UIMissionEntry", this);
    // The instance is already under the list, so it has to be destroyed or an empty row would
    // remain.
    engine::Destroy(row);
    return nullptr;
  }
  m_entries.emplace_back(entry);
  entry->BeginPlay(a_data);
  return entry;
}

void UIMissions::InitEntries(const std::vector<std::shared_ptr<Ferrule::MissionData>>& a_missions) {
  for (const auto& mission : a_missions) {
    if (UIMissionEntry* entry = GetEntry(mission, true)) entry->Refresh(mission);
  }
  PunchScaleVfxRoutine();
}

void UIMissions::CleanUpMissions() {
  for (const engine::Ref<UIMissionEntry>& entry : m_entries) {
    if (entry) Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&entry->Owner()));
  }
  // The list is emptied at once, whenever the objects themselves go, so the next GetEntry cannot
  // find an old row and makes a new one.
  m_entries.clear();
}

void UIMissions::RefreshSibling() {
  bool anyComplete = false;
  for (UIMissionEntry* entry : Entries()) {
    if (entry->State() != Ferrule::MissionData::EState::COMPLETE) continue;
    // Each complete row goes above those moved before it: with rows A, B, C and A and C complete,
    // the order becomes C, A, B. m_entries keeps its own order.
    entry->Owner().SetAsFirstSibling();
    anyComplete = true;
  }
  if (anyComplete && m_scrollRect) m_scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void UIMissions::PunchScaleVfxRoutine() {
  int order = 0;
  for (UIMissionEntry* entry : Entries()) {
    ++order;
    // The delay grows by 0.05 s a row, so the first row starts after 0.05 s and the third after
    // 0.15 s, and the effect runs down the list.
    Ferrule::ExtensionMethods::DODefaultPunchScale(engine::Ref<engine::SceneObject>(&entry->Owner()), kPunchScale, kPunchSeconds)
        .SetDelay(kPunchStepSeconds * static_cast<float>(order));
  }
}

void UIMissions::OnMissionUpdateEvent(const Ferrule::MissionData& a_data) {
  UIMissionEntry* row = nullptr;
  for (UIMissionEntry* entry : Entries()) {
    if (entry->ID() == a_data.id) {
      row = entry;
      break;
    }
  }
  // The mission may have no row, for instance when its template could not be instantiated.
  if (!row) return;
  // Rows keep the controller's own record; the event carries it by reference.
  std::shared_ptr<Ferrule::MissionData> record;
  if (row->Data().get() == &a_data) record = row->Data();
  // The row may hold another record with the same id, so the controller's set is searched by
  // address for the one the event refers to.
  if (const auto* missions = ActiveMissions(); !record && missions) {
    for (const auto& mission : *missions) {
      if (mission.get() == &a_data) record = mission;
    }
  }
  // Data that belongs to no active record is copied, because the row keeps its pointer after the
  // event's argument may be gone.
  if (!record) record = std::make_shared<Ferrule::MissionData>(a_data);
  row->Refresh(std::move(record));
}

void UIMissions::OnNewMissionsEvent(const Ferrule::PlayerMissionsData& a_data) {
  // The old rows go first; otherwise an id present in both sets would keep its old row and
  // position instead of following the new set's order.
  CleanUpMissions();
  InitEntries(a_data.activeMissions);
}

}  // namespace game
