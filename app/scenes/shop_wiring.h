#pragma once
// The shop and the offer popups in the main scene: the shop panel goes into the main menu's
// SHOP panel, the offer popups over the main screen, and the popups' controller to the
// interface root, which begins and ends it with play.

namespace game {
class UIMain;
}

namespace app {

// Registers the shop's and the popups' templates and builds both into a built main screen.
void WireShopAndOffers(game::UIMain& a_ui);

}  // namespace app
