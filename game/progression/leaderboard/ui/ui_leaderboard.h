#pragma once
// UILeaderboard: the leaderboard window: the top ten and the player's neighbours as rows,
// the player's row highlighted, the name change and the time of the last update. All its
// data comes from the leaderboard controller's events; it never calls the online service.
//
// Rules: shown and hidden through UIMain::ToggleLeaderboard. It subscribes to the controller
// on the first opening with network and stays subscribed until destroyed, so a closed
// window's rows are current when it opens. Rows are made on demand and reused; rows that a
// shorter result leaves unfilled are hidden. The player's own row is its neighbour row (its
// copy among the top rows only when no neighbour row shows the player).

#include <string>
#include <vector>

#include "game/core/interfaces/screen_interfaces.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

namespace services {
struct LeaderboardEntry;
struct LeaderboardRange;
struct LeaderboardPage;
}  // namespace services

namespace game {

class UILeaderboardEntry;
class UILeaderboardSetNamePart;

class UILeaderboard : public engine::Component, public IToggleScreen {
 public:
  static constexpr std::int32_t kDividerIndex = 10;
  static constexpr std::int32_t kDividerRank = 15;  // own ranks above it show the divider
  static constexpr float kScrollDelay = 0.25f;
  static constexpr float kScrollSeconds = 0.5f;

  // Template data.
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<engine::Button> m_changeNameButton;
  std::string m_entryPrefab;  // the row template's address; its root carries a UILeaderboardEntry
  engine::Ref<engine::ScrollView> m_scrollRect;
  engine::Ref<engine::SceneObject> m_parent;
  engine::Ref<engine::SceneObject> m_loader;
  engine::Ref<engine::SceneObject> m_noInternetIcon;
  engine::Ref<engine::SceneObject> m_divider;
  engine::Ref<engine::SceneObject> m_topBackground;  // optional
  engine::Ref<engine::SceneObject> m_scrollPart;
  engine::Ref<UILeaderboardSetNamePart> m_setNamePart;
  engine::Ref<engine::Label> m_lastUpdateText;

  void Toggle(bool a_on) override { Owner().SetActive(a_on); }

  void OnPlayerRangeUpdated(const services::LeaderboardRange& a_range);
  void OnTopLeaderboardUpdated(const services::LeaderboardPage& a_page);
  void OnPlayerNameSet(const std::string& a_name);
  void SetLoading(bool a_on);

  bool Initialized() const { return m_initialized; }
  // The rows of the neighbours and of the top ten, in result order; the player's row or null.
  std::vector<UILeaderboardEntry*> NeighbourRows() const { return Live(m_allEntries); }
  std::vector<UILeaderboardEntry*> TopRows() const { return Live(m_topEntries); }
  UILeaderboardEntry* MyRow() const { return m_myEntry.Get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static std::vector<UILeaderboardEntry*> Live(const std::vector<engine::Ref<UILeaderboardEntry>>& a_rows);
  static bool HoldsRow(const std::vector<engine::Ref<UILeaderboardEntry>>& a_rows, const engine::Ref<UILeaderboardEntry>& a_row);
  void Initialize();
  void Refresh();
  void FillRows(const std::vector<services::LeaderboardEntry>& a_entries,
                std::vector<engine::Ref<UILeaderboardEntry>>& a_rows, bool a_top);
  void CheckOverlap();
  void ScrollToPlayer();
  void OnCloseClick();
  void OnChangeNameClick();
  static bool Reachable();

  engine::Ref<LeaderboardController> m_controller;
  std::vector<engine::Ref<UILeaderboardEntry>> m_allEntries;
  std::vector<engine::Ref<UILeaderboardEntry>> m_topEntries;
  engine::Ref<UILeaderboardEntry> m_myEntry;
  bool m_initialized = false;
  bool m_playerDataLoaded = false;
  bool m_topDataLoaded = false;
};

}  // namespace game
