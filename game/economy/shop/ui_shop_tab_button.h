#pragma once
// UIShopTabButton: one tab button of the shop (premium, free, weekly). A click hands its own
// tab type to the callback the shop gave it; Refresh draws it active or inactive.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIShopTabButton : public Ferrule::UIButtonClick {
 public:
  enum class EType : std::int32_t { PREMIUM = 0, FREE = 1, WEEKLY = 2 };
  using ClickCallback = std::function<void(EType)>;

  EType m_type = EType::PREMIUM;
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Image> m_backgorund;
  std::vector<engine::SpritePtr> m_sprites;    // 0 active, 1 inactive
  std::vector<engine::Color> m_textColors;     // 0 active, 1 inactive
  ClickCallback m_clickCallback;

  void BeginPlay(ClickCallback a_callback) { m_clickCallback = std::move(a_callback); }
  void Refresh(EType a_activeTab);

 protected:
  void OnButtonClick() override;
};

}  // namespace game
