#pragma once
// UIPartnersTabButton: one rarity tab of the partners window. It shows its selection images
// and its first title colour only while it is the active tab; a click reports its kind.
//
// Rules: BeginPlay before the first click; without a callback a click does nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIPartnersTabButton : public Ferrule::UIButtonClick {
 public:
  // The tab kinds; a list's kind is also the rarity of the partners it lists.
  enum class EType : std::int32_t { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4, UNIQUE = 5, ALL = 6, TBA = 7 };

  EType m_type = EType::COMMON;
  std::vector<engine::Ref<engine::Image>> m_selectedImages;  // shown only while selected
  engine::Ref<engine::Label> m_title;
  std::vector<engine::Color> m_textColors;  // 0 selected, 1 the others
  std::function<void(EType)> m_clickCallback;

  void BeginPlay(std::function<void(EType)> a_callback) { m_clickCallback = std::move(a_callback); }
  void Refresh(EType a_activeType);

 protected:
  void OnButtonClick() override;
};

}  // namespace game
