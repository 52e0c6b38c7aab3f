/*
 * Drives the leaderboard window by turning the controller's results into reusable rows. Each
 * opening either subscribes to the controller or asks it for an update, and the answers come back
 * as two events: the player's range and the top page. Both go through FillRows, which also keeps
 * m_myEntry on the player's row, then CheckOverlap removes duplicate places and ScrollToPlayer
 * brings that row into view. The two loaded flags let the events arrive in either order and decide
 * when the loader goes.
 */
#include "game/progression/leaderboard/ui/ui_leaderboard.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/locale/locale.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_entry.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_set_name_part.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"  // before the scroll view, which uses it
#include "platform/engine/ui/scroll_view.h"
#include "platform/services/network/network.h"
#include "platform/services/services.h"

namespace game {
namespace {

constexpr char kLastUpdatedSid[] = "SID_LAST_UPDATED_AT";

// Accepts null, so callers can pass a template reference that is unset or whose object is gone.
void SetShown(engine::SceneObject* a_object, bool a_on) {
  if (a_object) a_object->SetActive(a_on);
}

// The device's long time form: hours, minutes and seconds.
std::string LongTime(const engine::DateTime& a_local) {
  return fmt::format("{:02}:{:02}:{:02}", a_local.Hour(), a_local.Minute(), a_local.Second());
}

}  // namespace

// Skips rows destroyed from outside, so an index in the returned list can differ from the index in
// a_rows. Rows that are merely hidden are included.
std::vector<UILeaderboardEntry*> UILeaderboard::Live(const std::vector<engine::Ref<UILeaderboardEntry>>& a_rows) {
  std::vector<UILeaderboardEntry*> rows;
  for (const engine::Ref<UILeaderboardEntry>& row : a_rows) {
    if (row) rows.push_back(row.Get());
  }
  return rows;
}

bool UILeaderboard::Reachable() {
  return services::Services::Net().InternetReachability() != services::NetworkReachability::NotReachable;
}

// Only the buttons are connected here; the controller's events wait for Initialize, which needs a
// live game mode.
void UILeaderboard::OnCreate() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UILeaderboard::OnCloseClick);
  if (engine::Button* change = m_changeNameButton.Get()) change->e_onClick.Add(this, &UILeaderboard::OnChangeNameClick);
}

void UILeaderboard::OnDestroy() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UILeaderboard::OnCloseClick);
  if (engine::Button* change = m_changeNameButton.Get()) change->e_onClick.Remove(this, &UILeaderboard::OnChangeNameClick);
  // Empty when Initialize never got as far as the controller, or when the controller has gone
  // first; then there is nothing to unsubscribe.
  if (LeaderboardController* controller = m_controller.Get()) {
    controller->e_onPlayerRangeUpdated.Remove(this, &UILeaderboard::OnPlayerRangeUpdated);
    controller->e_onTopLeaderboardUpdated.Remove(this, &UILeaderboard::OnTopLeaderboardUpdated);
    controller->e_onPlayerNameSet.Remove(this, &UILeaderboard::OnPlayerNameSet);
  }
}

// Resets to the list view, so a window closed during name entry does not reopen on the input.
void UILeaderboard::OnEnable() {
  SetShown(m_scrollPart.Get(), true);
  if (UILeaderboardSetNamePart* part = m_setNamePart.Get()) part->Owner().SetActive(false);
  if (m_initialized) {
    Refresh();
  } else {
    Initialize();
  }
}

// Each early return leaves m_initialized false with the loader showing, and the next OnEnable
// tries again. The events are added only past those returns, so they are subscribed once.
void UILeaderboard::Initialize() {
  SetLoading(true);
  if (!Reachable()) {
    SetShown(m_noInternetIcon.Get(), true);
    return;
  }
  const MainGameMode* mode = MainGameMode::Live();
  auto* controller = mode ? dynamic_cast<LeaderboardController*>(mode->LController()) : nullptr;
  if (!controller) {
    engine::Log::Warning("The leaderboard window has no leaderboard controller to show", this);
    return;  // stays uninitialised: the next opening looks again
  }
  m_controller = controller;
  controller->e_onPlayerRangeUpdated.Add(this, &UILeaderboard::OnPlayerRangeUpdated);
  controller->e_onTopLeaderboardUpdated.Add(this, &UILeaderboard::OnTopLeaderboardUpdated);
  controller->e_onPlayerNameSet.Add(this, &UILeaderboard::OnPlayerNameSet);
  m_initialized = true;
  // A fetch made before the first opening (the one after signing in) is shown at once: the
  // cooldown holds the next one back, and the window would otherwise wait on it for minutes.
  if (controller->LastRange()) OnPlayerRangeUpdated(*controller->LastRange());
  // Replayed after the range, so that a neighbour row already holds m_myEntry when the top rows
  // are filled.
  if (controller->LastTopPage()) OnTopLeaderboardUpdated(*controller->LastTopPage());
  Refresh();
}

// Without network the window keeps what it shows. During the cooldown existing data is enough and
// only the loader is removed; if no range has arrived yet, the controller is asked regardless.
void UILeaderboard::Refresh() {
  if (!Reachable()) return;
  LeaderboardController* controller = m_controller.Get();
  if (!controller) return;
  if (m_playerDataLoaded && !controller->IsUpdateCooldownElapsed()) {
    SetLoading(false);
    return;
  }
  SetLoading(true);
  controller->TryUpdateLeaderboard();
}

// The name button and the loader are opposites: the name cannot be changed while data is loading.
void UILeaderboard::SetLoading(bool a_on) {
  if (engine::Button* change = m_changeNameButton.Get()) change->Owner().SetActive(!a_on);
  SetShown(m_loader.Get(), a_on);
}

// Matches results to rows by index. With ten rows held and seven results, rows 0 to 6 are filled
// again and 7 to 9 are hidden; with more results than rows, the missing ones are instantiated.
void UILeaderboard::FillRows(const std::vector<services::LeaderboardEntry>& a_entries,
                             std::vector<engine::Ref<UILeaderboardEntry>>& a_rows, bool a_top) {
  // A row that showed the player and now shows someone else is no longer the player's.
  if (HoldsRow(a_rows, m_myEntry)) m_myEntry = {};
  for (std::size_t index = 0; index < a_entries.size(); ++index) {
    const services::LeaderboardEntry& entry = a_entries[index];
    const bool isUser = LeaderboardController::IsUser(entry.playerId);
    UILeaderboardEntry* row = index < a_rows.size() ? a_rows[index].Get() : nullptr;
    if (!row) {
      engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_parent.Get());
      row = object ? object->GetComponent<UILeaderboardEntry>() : nullptr;
      if (!row) {
        engine::Log::Error("The leaderboard row template \"" + m_entryPrefab + "\" has no UILeaderboardEntry", this);
        // The object is already a child of the list but in no row vector, so it would otherwise
        // stay there untracked.
        if (object) engine::Destroy(object);
        return;
      }
      if (index < a_rows.size()) {
        a_rows[index] = row;  // the old row was destroyed from outside
      } else {
        a_rows.emplace_back(row);
      }
    }
    row->Init(entry, isUser);
    // Top rows are ordered by rank rather than by creation. The lower bound matters because a
    // negative rank cast to size_t would become a huge index.
    if (a_top) row->Owner().SetSiblingIndex(static_cast<std::size_t>(std::max(entry.rank, 0)));
    // The player's neighbour row stays the one shown and renamed; among the top rows the
    // player's copy is hidden by the overlap check whenever a neighbour row shows it.
    if (isUser && (!a_top || !HoldsRow(m_allEntries, m_myEntry))) m_myEntry = row;
  }
  // Rows that a shorter result no longer fills would show players at places they left.
  for (std::size_t index = a_entries.size(); index < a_rows.size(); ++index) {
    UILeaderboardEntry* row = a_rows[index].Get();
    if (!row) continue;
    // Hidden rather than destroyed, so the row keeps its slot for a longer result.
    row->Owner().SetActive(false);
    if (m_myEntry.Get() == row) m_myEntry = {};
  }
}

bool UILeaderboard::HoldsRow(const std::vector<engine::Ref<UILeaderboardEntry>>& a_rows,
                             const engine::Ref<UILeaderboardEntry>& a_row) {
  // Needed because the comparison below is by pointer: an empty reference would match the slot of
  // a destroyed row, both being null.
  if (!a_row) return false;
  return std::any_of(a_rows.begin(), a_rows.end(), [&a_row](const engine::Ref<UILeaderboardEntry>& a_each) {
    return a_each.Get() == a_row.Get();
  });
}

void UILeaderboard::OnPlayerRangeUpdated(const services::LeaderboardRange& a_range) {
  FillRows(a_range.results, m_allEntries, false);
  if (engine::Label* text = m_lastUpdateText.Get()) {
    text->SetText(Ferrule::Locale::GetText(kLastUpdatedSid) + ": " + LongTime(engine::DateTime::Now()));
  }
  SetShown(m_noInternetIcon.Get(), false);
  const LeaderboardController* controller = m_controller.Get();
  // When the controller does not need the top page, that part counts as loaded and the loader does
  // not wait for it.
  if (controller && !controller->NeedsToAskTopLeadersDueToPlace(-1)) m_topDataLoaded = true;
  if (m_playerDataLoaded || m_topDataLoaded) {
    SetLoading(false);
    CheckOverlap();
    ScrollToPlayer();
  }
  // Set after the test above, which therefore sees only earlier ranges. On a first load that still
  // needs the top page, the loader stays until OnTopLeaderboardUpdated finds this flag set.
  m_playerDataLoaded = true;
}

void UILeaderboard::OnTopLeaderboardUpdated(const services::LeaderboardPage& a_page) {
  FillRows(a_page.results, m_topEntries, true);
  CheckOverlap();
  // Done after FillRows, whose SetSiblingIndex calls would otherwise push the background out of
  // first place.
  if (engine::SceneObject* background = m_topBackground.Get()) background->SetAsFirstSibling();
  ScrollToPlayer();
  // If the page comes first the loader stays, and the range handler removes it on seeing
  // m_topDataLoaded.
  if (m_playerDataLoaded) SetLoading(false);
  m_topDataLoaded = true;
}

void UILeaderboard::CheckOverlap() {
  const LeaderboardController* controller = m_controller.Get();
  if (!controller || !controller->MyEntry()) return;
  const std::int32_t rank = controller->MyEntry()->rank;
  engine::SceneObject* divider = m_divider.Get();
  if (rank > kDividerRank) {
    if (divider) {
      divider->SetActive(true);
      // Index 10 follows ten top rows at 0 to 9. It is set again on each check because filling
      // rows can shift the divider.
      divider->SetSiblingIndex(kDividerIndex);
    }
    return;
  }
  if (divider) divider->SetActive(false);
  // The neighbours already show these places: hide their copies among the top rows.
  const std::int64_t from = std::clamp<std::int64_t>(static_cast<std::int64_t>(rank) - 5, 0, 10);
  // Rank 12 gives from = 7, hiding top rows 7 and up; rank 3 gives 0 and hides them all; rank 15
  // gives 10, which leaves the first ten visible.
  for (std::size_t index = static_cast<std::size_t>(from); index < m_topEntries.size(); ++index) {
    if (UILeaderboardEntry* row = m_topEntries[index].Get()) row->Owner().SetActive(false);
  }
}

void UILeaderboard::ScrollToPlayer() {
  engine::ScrollView* scroll = m_scrollRect.Get();
  if (!scroll) return;
  // Stops a running scroll even if no new one follows, so two tweens never pull the position
  // towards different targets.
  engine::Tweens::Kill(scroll);
  const LeaderboardController* controller = m_controller.Get();
  UILeaderboardEntry* mine = m_myEntry.Get();
  engine::SceneObject* parent = m_parent.Get();
  if (!controller || !controller->MyEntry() || !mine || !parent) return;
  const std::size_t count = parent->Children().size();
  if (count == 0) return;
  // The last child is at position 0 (the bottom): dividing by the child count instead would
  // stop short of it and leave the player's row half under the list's edge.
  const float steps = count > 1 ? static_cast<float>(count - 1) : 1.0f;
  // Position 1 is the top and 0 the bottom. With 13 children and the player at index 6 the target
  // is 1 - 6 / 12 = 0.5; a single child gives 1 without dividing by zero.
  const float target = 1.0f - static_cast<float>(mine->Owner().SiblingIndex()) / steps;
  engine::Tweens::To(
      scroll, [scroll] { return scroll->VerticalNormalizedPosition(); },
      [scroll](float a_value) { scroll->SetVerticalNormalizedPosition(a_value); }, target, kScrollSeconds)
      .SetDelay(kScrollDelay);
}

// The list returns even when there is no row to rename. The new name goes straight onto the
// existing row, without waiting for another fetch.
void UILeaderboard::OnPlayerNameSet(const std::string& a_name) {
  SetShown(m_scrollPart.Get(), true);
  UILeaderboardEntry* mine = m_myEntry.Get();
  if (m_allEntries.empty() || !mine) return;
  mine->SetName(a_name);  // in full, as entered
  ScrollToPlayer();
}

void UILeaderboard::OnCloseClick() { UIMain::ToggleLeaderboard(false); }

void UILeaderboard::OnChangeNameClick() {
  // m_controller is set only by a completed Initialize, and the name part is handed that
  // controller.
  if (!m_initialized) return;
  // The list stays hidden until OnPlayerNameSet or the next OnEnable shows it again.
  SetShown(m_scrollPart.Get(), false);
  if (UILeaderboardSetNamePart* part = m_setNamePart.Get()) part->Show(m_controller.Get(), this);
}

}  // namespace game
