#pragma once
// The forge screen in the main scene: the forge level popup, closed, over the main screen,
// handed to the interface root that opens it.

namespace game {
class UIMain;
}

namespace app {

// Registers the forge screen's templates and builds them into a built main screen.
void WireForgeScreen(game::UIMain& a_ui);

}  // namespace app
