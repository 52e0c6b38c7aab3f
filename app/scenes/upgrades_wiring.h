#pragma once
// The upgrades and artifacts window in the SKILLS menu panel, the column of stat-gain popups
// over the battle, and the notification bubbles of the main screen's buttons.
//
// Bubbles attached here: the menu buttons (guns: the next gun is affordable; forge: a forge
// is affordable, a better piece waits, or the next forge level is affordable; pet; skills:
// an upgrade is affordable; partners; shop: a free reward waits), the boosts button, and the
// upgrades tab of the window. Buttons of screens that later parts add take theirs with
// AttachNotificationBubble (raids, idle drop, missions, the shop's free and weekly tabs).

namespace game {
class UIMain;
}

namespace app {

// Call once the main screen is built (after BuildMainScreen).
void WireUpgradesAndBubbles(game::UIMain& a_ui);

}  // namespace app
