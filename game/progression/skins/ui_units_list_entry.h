#pragma once
// UIUnitsListEntry: one skin of the unit skins list. It shows the skin's picture tinted by
// its rarity and one of: the in-squad mark with the slot number, a button to put the owned
// skin into the current cell, a buy button with the price, or a rewarded-ad button.
//
// Rules: BeginPlay once with the skin, then Refresh whenever ownership or the squad changes.
// Clicks go to the click callback with the entry's item ("UNIT"/skin id/1); nothing happens
// without a callback.

#include <string>

#include "framework/items/item.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Label;
class Transform;
}  // namespace engine

namespace game {

class UIAdButton;
struct SkinData;

class UIUnitsListEntry : public engine::Component {
 public:
  using EButtonActionType = EUnitsEntryAction;
  using ClickCallback = IUnitsScreen::EntryClickCallback;

  // The cut of the skin sheet that shows the unit's picture.
  static constexpr int kIconX = 0;
  static constexpr int kIconY = 1;
  static constexpr int kIconWidth = 287;
  static constexpr int kIconHeight = 213;

  // Template data.
  engine::Ref<engine::Image> m_coloredBackground;
  engine::Ref<engine::Image> m_coloredBorder;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Button> m_setButton;
  engine::Ref<engine::Button> m_buyButton;
  engine::Ref<engine::Label> m_cost;
  engine::Ref<UIAdButton> m_adButton;
  engine::Ref<engine::Label> m_cellText;
  engine::Ref<engine::SceneObject> m_inSquadIndication;

  Ferrule::Item MyItem;

  void BeginPlay(const SkinData& a_skin, ClickCallback a_callback);
  void Refresh(ClickCallback a_callback);

  const std::string& Id() const { return MyItem.id; }
  engine::Transform* GetButtonTransform() const;

 protected:
  // The button listeners live while the entry is enabled; BeginPlay binds them too, as the
  // template sets the buttons after the component is added.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void Raise(EButtonActionType a_type);
  void OnSetClick() { Raise(EButtonActionType::SET); }
  void OnBuyClick() { Raise(EButtonActionType::BUY); }
  void OnAdResult(bool a_success);
  void LoadIcon();
  void Tint(std::int32_t a_rarity);

  ClickCallback m_clickCallback;
};

}  // namespace game
