#pragma once
// MainUiTest: GameCoreTest with the main screen's templates and a small interface root:
// a UIMain with its message toasts (no canvas; nothing is drawn). Toasts arrive a frame
// after they are asked for.

#include <string>
#include <vector>

#include "game/core/testing/game_core_fixture.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/ref.h"

namespace game::testing {

class MainUiTest : public GameCoreTest {
 protected:
  MainUiTest();

  // The interface root with its toasts, made once.
  UIMain* BuildMainUI();
  // The texts of the toasts made so far, oldest first.
  std::vector<std::string> ToastTexts() const;

  engine::Ref<UIMain> m_ui;
};

}  // namespace game::testing
