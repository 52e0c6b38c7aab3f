#pragma once
// UIPartnerInfo: the detail panel of one partner: illustration, name, stars, level (and the
// next one), what it gives now with the next level's gain, what it will give at its next
// star (or at level 100 when not owned), and the button that buys or upgrades it.
//
// Rules: Refresh(record) shows a partner (a copy is kept); Refresh() redraws it, which the
// panel also does by itself on every change of a partner level or failure bonus while it is
// enabled. An illustration that arrives after another partner was shown is dropped.

#include <optional>
#include <string>

#include "framework/items/item.h"
#include "game/core/configs/config_partners.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/tween/tween.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class UiRect;
}  // namespace engine

namespace game {

class UIPartnerInfoButtons;
class UIPartnerModifiers;

class UIPartnerInfo : public engine::Component {
 public:
  static constexpr float kPunchScale = 0.1f;
  static constexpr float kPunchSeconds = 0.25f;

  engine::Ref<engine::Image> m_illustration;
  engine::Ref<engine::Label> m_name;
  engine::Ref<engine::Label> m_stars;
  engine::Ref<engine::SceneObject> m_levelParent;
  engine::Ref<engine::Label> m_currentLevel;
  engine::Ref<engine::SceneObject> m_levelArrow;
  engine::Ref<engine::Label> m_nextLevel;
  engine::Ref<engine::UiRect> m_stats;
  engine::Vec2 m_statsHeightValues{300.0f, 300.0f};  // x below level 100, y from level 100
  engine::Ref<engine::Label> m_nextStarText;
  engine::Ref<UIPartnerModifiers> m_modifiers;
  engine::Ref<UIPartnerModifiers> m_goldModifiers;
  engine::Ref<UIPartnerInfoButtons> m_buttons;
  bool m_punchScaleAnimationInProgress = false;

  const std::optional<PartnerData>& PData() const { return m_data; }
  void SetPData(const PartnerData& a_data) { m_data = a_data; }

  void Refresh(const PartnerData& a_data);
  void Refresh();
  // What a button of the panel asks for the partner: buy it, or try an upgrade.
  void OnButtonClickCallback(const PartnerData& a_data);

  // The five stars: full ones first (all five for a partner not owned).
  static std::string StarsText(std::int32_t a_level);
  // The level item whose values the gold rows show: the next star's level, or 100.
  static Ferrule::Item StarItem(const PartnerData& a_data, std::int32_t a_level);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_isNew);
  void LoadIllustration(const std::string& a_id);
  void Punch();

  std::optional<PartnerData> m_data;
  engine::Tween m_punch;
};

}  // namespace game
