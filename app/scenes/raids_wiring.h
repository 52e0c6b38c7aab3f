#pragma once
// The raids panel and its stage-locked button, and the wasp bonus event, in the main scene:
// the panel and the wasp's popup go over the main screen and to the interface root, the
// button and the wasp into the battle area.

namespace game {
class UIMain;
}

namespace app {

// Registers the raids' templates and builds the raids screen and the wasp event into a
// built main screen.
void WireRaidsAndWasp(game::UIMain& a_ui);

}  // namespace app
