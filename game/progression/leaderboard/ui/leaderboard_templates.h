#pragma once
// The templates of the leaderboard screens: the row (registered under
// LEADERBOARD_ENTRY_PREFAB; its gun and forge views come from the board's cell view
// template, which must be registered too), the window over the main screen and the menu
// button that opens it.

namespace engine {
class SceneObject;
}

namespace game {

class UILeaderboard;
class UILeaderboardButton;

inline constexpr char LEADERBOARD_ENTRY_PREFAB[] = "Assets/_Orvane/Prefabs/UI/Leaderboard/UILeaderboardEntry.prefab";

void RegisterLeaderboardTemplates();
// The window, hidden, filling a_parent.
UILeaderboard* BuildLeaderboardWindow(engine::SceneObject& a_parent);
// The button, 130 x 130 at (a_x, a_y) of a_parent (its lower left corner).
UILeaderboardButton* BuildLeaderboardButton(engine::SceneObject& a_parent, float a_x, float a_y);

}  // namespace game
