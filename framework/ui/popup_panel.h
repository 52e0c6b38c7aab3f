#pragma once
// PopupPanel: a panel shown over a dimmed background with a punch of its window, closed by
// fading the background and shrinking the window; it then deactivates itself or, with
// DeleteOnClose, destroys itself. Its animations run on real time, except the stand-in wait
// of a popup without a window to punch.
//
// Timing: the show ends with the 0.5 s punch of ScalableRect (or 0.5 s of game time without
// one); the close ends with the 0.6 s fade of Background, or without a background with the
// 0.4 s shrink of the window, or at once with neither.

#include "framework/ui/panel.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace Ferrule {

class PopupPanel : public Panel {
 public:
  engine::Ref<engine::UiGroup> InnerCGroup;  // blocks input only while fully shown
  engine::Ref<engine::UiRect> ScalableRect;  // the window that is punched and shrunk
  engine::Ref<engine::Image> Background;     // the dimming layer
  engine::Ref<engine::Button> CloseButton;
  bool DeleteOnClose = true;
  float BackgroundAlpha = 0.82f;

  bool IsDeleteOnClose() const override { return DeleteOnClose; }

 protected:
  void OnShowStart() override;
  void OnShowFinish() override;
  void OnCloseStart() override;
  void OnCloseFinish() override;
  virtual void StartHook();
  virtual void DestructionHook();

  void OnStart() final { StartHook(); }
  void OnDestroy() final { DestructionHook(); }

 private:
  void CloseFromButton() { Close(); }
};

}  // namespace Ferrule
