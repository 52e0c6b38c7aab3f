#pragma once
// UILeaderboardEntry: one row of the leaderboard window: place, name, best stage, best gun
// level and the six equipped forge pieces (behind the equipment button), styled by place:
// style 0, 1, 2 for the first three places, 3 for the rest and 4 for the player's own row.
//
// Rules: names are other players' text and are drawn with rich text off; they never reach
// the log. Init with a board entry each time the row shows a (possibly other) player.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/routines/delayed_calls.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Ferrule {
class UIShowHideElement;
}

namespace services {
struct LeaderboardEntry;
}

namespace game {

class UICellItem;

class UILeaderboardEntry : public engine::Component {
 public:
  static constexpr std::int32_t kOwnStyle = 4;
  static constexpr std::int32_t kPlainStyle = 3;
  static constexpr float kEquipmentSeconds = 3.0f;

  // Template data.
  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::SceneObject> m_patternObject;
  engine::Ref<engine::Image> m_gradient;
  std::vector<engine::Color> m_gradientColors;  // by style
  std::vector<engine::Ref<engine::Image>> m_borders;
  std::vector<engine::Color> m_borderColors;  // by style
  engine::Ref<engine::Image> m_medalIcon;
  std::vector<engine::SpritePtr> m_medals;  // by style
  engine::Ref<engine::Label> m_playerName;
  engine::Ref<engine::Label> m_placeText;
  engine::Ref<engine::Label> m_stageText;
  engine::Ref<UICellItem> m_mergeObjCellItem;
  engine::Ref<engine::SceneObject> m_cellItemsParent;
  engine::Ref<engine::Button> m_equipmentButton;
  engine::Ref<Ferrule::UIShowHideElement> m_equipmentShowHide;

  void Init(const services::LeaderboardEntry& a_entry, bool a_isUser);
  void SetName(const std::string& a_name);
  void UpdatePlaceVisual(std::int32_t a_place, bool a_isYou);
  void SetMaxMergeObject(std::int32_t a_level);
  // One item or none for each forge view, in child order.
  void SetForgeEquipment(const std::array<std::optional<Ferrule::Item>, 6>& a_items);

  std::int32_t Style() const { return m_style; }
  void OnEquipmentClick();
  void DisableEquipment();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Ref<UICellItem>>& ForgeItems();
  void Bind();

  std::optional<std::vector<engine::Ref<UICellItem>>> m_forgeItems;
  std::int32_t m_style = kPlainStyle;
  engine::DelayedCall m_hideEquipment;
};

}  // namespace game
