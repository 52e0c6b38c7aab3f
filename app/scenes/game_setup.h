#pragma once
// What the program makes ready before its first scene: the scenes and the templates they
// instantiate, the first analytics service, the configuration root with every table read and
// checked, the game-wide events hub, the rate-us prompt and the battle's templates. The
// program and the end-to-end suites both call it, so that the suites run the game the player
// gets.
//
// Rules callers must follow: call it once for each runtime, with that runtime current and the
// services configured, before the first scene loads. When it answers false no scene may be
// loaded: the tables were refused, and o_reason says which file and field to mend.

#include <memory>
#include <string>

#include "publisher/consent/terms_panel_presenter.h"

namespace app {

// a_termsPanel shows the consent flow's terms panel (null: the automatic one).
bool PrepareGame(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel, std::string& o_reason);

}  // namespace app
