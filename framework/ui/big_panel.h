#pragma once
// BigPanel: a full-screen panel that fades its whole canvas group in and out over 0.4 s of
// game time. It neither deactivates nor destroys itself when the close ends: at alpha 0 it
// stays active and lets input through; whoever registered the close-finish callback decides,
// with DeleteOnClose passed along. A panel without a canvas group shows and closes at once.

#include "framework/ui/panel.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/selectable.h"

namespace Ferrule {

class BigPanel : public Panel {
 public:
  engine::Ref<engine::UiGroup> CGroup;
  engine::Ref<engine::Image> Background;
  engine::Ref<engine::Button> CloseButton;
  bool DeleteOnClose = false;

  bool IsDeleteOnClose() const override { return DeleteOnClose; }

 protected:
  void OnShowStart() override;
  void OnShowFinish() override;
  void OnCloseStart() override;
  void OnStart() final;
  void OnDestroy() override;

 private:
  engine::Tween Fade(float a_to);
  void CloseFromButton() { Close(); }
};

}  // namespace Ferrule
