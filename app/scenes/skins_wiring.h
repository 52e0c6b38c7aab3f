#pragma once
// The leaderboard window with its button and the unit skins panel in the main scene: the
// window and the panel over the main screen, the button in the battle's right column, each
// handed to UIMain.

namespace game {
class UIMain;
}

namespace app {

void WireLeaderboardAndSkins(game::UIMain& a_ui);

}  // namespace app
