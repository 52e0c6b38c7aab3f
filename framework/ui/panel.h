#pragma once
// IPanel and Panel: the show and close state of the framework's panels (popups, big
// panels, message toasts). A panel is hidden, showing (its show animation runs), shown,
// or closing (its close animation runs).
//
// Rules:
// - Show and Close asked for while an animation runs are remembered, the last one winning,
//   and carried out when the animation ends; one that asks for the state the animation ends
//   in is dropped. So a close during the opening punch closes the panel right after it.
// - Subclasses start their animations in OnShowStart and OnCloseStart and, when they end,
//   call EndShowAnimation and EndCloseAnimation (never OnShowFinish or OnCloseFinish
//   directly). Overrides of the four hooks call the base hook.
// - Showing a panel that is already shown and at rest plays the show again.

#include <functional>
#include <optional>

#include "platform/engine/core/component.h"

namespace Ferrule {

class IPanel {
 public:
  using CloseStartCallback = std::function<void(IPanel&)>;
  using CloseFinishCallback = std::function<void(IPanel&, bool a_deleteOnClose)>;

  virtual ~IPanel() = default;
  virtual void Show() = 0;
  virtual void Close() = 0;
  virtual engine::SceneObject& GetGameObject() = 0;
  virtual bool IsShowing() const = 0;
  virtual bool IsClosing() const = 0;
  virtual bool IsCanCloseByBack() const = 0;
  virtual void InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) = 0;
};

class Panel : public engine::Component, public IPanel {
 public:
  void Show() override;
  void Close() override;
  engine::SceneObject& GetGameObject() final { return Owner(); }
  bool IsShowing() const final { return IsShowingAnim; }
  bool IsClosing() const final { return IsClosingAnim; }
  bool IsCanCloseByBack() const final { return m_isCanCloseByBack; }
  void InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) final;

  bool IsShown() const { return IsPanelShown; }
  virtual bool IsDeleteOnClose() const { return false; }

  CloseStartCallback PanelCloseStartCallback;
  CloseFinishCallback PanelCloseFinishCallback;

 protected:
  virtual void OnShowStart() {}
  virtual void OnShowFinish() { IsShowingAnim = false; }
  // Raises the close-start callback.
  virtual void OnCloseStart();
  // Clears the flags, then raises the close-finish callback.
  virtual void OnCloseFinish();

  // The ends of the animations: the finish hook, then a remembered request.
  void EndShowAnimation();
  void EndCloseAnimation();

  bool IsShowingAnim = false;
  bool IsClosingAnim = false;
  bool IsPanelShown = false;
  bool m_isCanCloseByBack = false;

 private:
  enum class Request { Show, Close };
  void RunRememberedRequest(Request a_endedIn);
  std::optional<Request> m_remembered;
};

}  // namespace Ferrule
