/*
 * Moves a panel between its states and holds back requests made during an animation. Show and
 * Close set a flag and call the start hook; the two End methods run the finish hook, which clears
 * the flag, and only then the remembered request.
 */
#include "framework/ui/panel.h"

#include "platform/engine/core/ref.h"

namespace Ferrule {

void Panel::Show() {
  if (IsShowingAnim || IsClosingAnim) {
    m_remembered = Request::Show;
    return;
  }
  IsShowingAnim = true;
  IsPanelShown = true;
  OnShowStart();
}

void Panel::Close() {
  if (IsShowingAnim || IsClosingAnim) {
    m_remembered = Request::Close;
    return;
  }
  IsClosingAnim = true;
  OnCloseStart();
}

void Panel::InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) {
  PanelCloseStartCallback = std::move(a_closeStart);
  PanelCloseFinishCallback = std::move(a_closeFinish);
}

void Panel::OnCloseStart() {
  if (PanelCloseStartCallback) PanelCloseStartCallback(*this);
}

void Panel::OnCloseFinish() {
  IsClosingAnim = false;
  IsPanelShown = false;
  if (PanelCloseFinishCallback) PanelCloseFinishCallback(*this, IsDeleteOnClose());
}

void Panel::EndShowAnimation() {
  const engine::Ref<Panel> self(this);
  OnShowFinish();
  if (self) RunRememberedRequest(Request::Show);
}

void Panel::EndCloseAnimation() {
  // The close-finish callback may destroy the panel, so its members are touched afterwards only if
  // it still lives.
  const engine::Ref<Panel> self(this);
  OnCloseFinish();
  if (self) RunRememberedRequest(Request::Close);
}

void Panel::RunRememberedRequest(Request a_endedIn) {
  // Taken out at once so that it is used a single time; left in place, an old Show would reopen
  // the panel after a later close.
  const std::optional<Request> request = std::exchange(m_remembered, std::nullopt);
  // A panel on its way out (deleted on close) takes no further requests.
  if (!request || *request == a_endedIn || IsDestroyPending() || Owner().IsDestroyPending() || IsShowingAnim || IsClosingAnim) return;
  if (*request == Request::Show) {
    Show();
  } else {
    Close();
  }
}

}  // namespace Ferrule
