#pragma once
// The game's two scenes: 0 loading, 1 main, with the templates the main screen instantiates.

#include <memory>

#include "publisher/consent/terms_panel_presenter.h"

namespace app {

constexpr int kLoadingScene = 0;
constexpr int kMainScene = 1;

// a_termsPanel shows the consent flow's terms panel (null: the automatic one).
void RegisterScenes(std::shared_ptr<publisher::TermsPanelPresenter> a_termsPanel = nullptr);

}  // namespace app
