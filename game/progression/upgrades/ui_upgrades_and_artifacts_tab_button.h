#pragma once
// UIUpgradesAndArtifactsTabButton: one tab button of the upgrades and artifacts window. A
// click hands its own tab type to the window's callback; Refresh draws it active or not
// (background sprite and text colour 1 when active, 0 when not).

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

class UIUpgradesAndArtifactsTabButton : public Ferrule::UIButtonClick {
 public:
  enum class EType : std::int32_t { UPGRADES = 0, ARTIFACTS = 1 };
  using ClickCallback = std::function<void(EType)>;

  // Scene data.
  EType m_type = EType::UPGRADES;
  engine::Ref<engine::Image> m_background;
  std::vector<engine::SpritePtr> m_backgroundSprites;  // 0 inactive, 1 active
  std::vector<engine::Ref<engine::Label>> m_texts;
  std::vector<engine::Color> m_textColors;  // 0 inactive, 1 active

  // Draws the button active when a_activeType is its own type. A missing sprite or colour
  // entry draws none (no sprite, the empty colour).
  void Refresh(EType a_activeType);
  void SetClickCallback(ClickCallback a_callback) { m_clickCallback = std::move(a_callback); }

 protected:
  void OnButtonClick() override;

 private:
  ClickCallback m_clickCallback;
};

}  // namespace game
