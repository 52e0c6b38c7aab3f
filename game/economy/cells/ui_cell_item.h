#pragma once
// UICellItem: the tile view of one equipment item wherever an item is shown as a tile: on
// the board and in the squad cells, in popups, on the forge screen and in leaderboard rows.
// It shows the item's picture, its level, the value of its first attribute or modifier with
// the attribute's icon (a gun in a squad cell shows its unit's damage instead), the
// attribute's title and the rarity colours, and punches its scale on every redraw. On the
// board it is what the player drags: half transparent and letting the pointer through to
// the cell under it while dragged.
//
// Rules callers rely on:
// - The view shows a shared item: on the board, the model's own object (a level raised in
//   place shows at the next redraw). Refresh with a plain item shows a copy of it.
// - Only drop targets place a view (OnAddToSlot, OnRemoveFromSlot).
// - EndPlay raises e_onEndPlay and then destroys the view (or returns it to its pool) at the
//   end of the frame, so a view ended in the middle of a drop still gets its end of drag.

#include <memory>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/input/pointer_receivers.h"

namespace engine {
class Image;
class Label;
class UiGroup;
}  // namespace engine

namespace game {

class UIDropTarget;

class UICellItem : public engine::Component,
                   public engine::BeginDragReceiver,
                   public engine::DragReceiver,
                   public engine::EndDragReceiver {
 public:
  engine::Event<UICellItem*> e_onBeginDrag;
  engine::Event<UICellItem*> e_onDrag;
  engine::Event<UICellItem*> e_onEndDrag;
  engine::Event<UICellItem*> e_onEndPlay;

  // Scene data.
  engine::Ref<engine::Image> m_background;                  // the rarity's primary colour
  std::vector<engine::Ref<engine::Image>> m_coloredBorders;  // secondary colour, white in a squad cell
  engine::Ref<engine::Label> m_attributeIcon;
  engine::Ref<engine::SceneObject> m_blackBorder;  // hidden in a squad cell
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Label> m_level;
  engine::Ref<engine::Label> m_attributeValue;
  engine::Ref<engine::Label> m_attributeTitle;
  engine::Ref<engine::UiGroup> m_canvasGroup;
  engine::Ref<engine::SceneObject> m_punchVFXAim;

  // The target holding the view, or null.
  UIDropTarget* CurrentSlot() const;
  const std::shared_ptr<Ferrule::Item>& CurrentItem() const { return m_currentItem; }

  void BeginPlay(std::shared_ptr<Ferrule::Item> a_item) { Refresh(std::move(a_item)); }
  void BeginPlay(const Ferrule::Item& a_item) { Refresh(a_item); }
  // Redraws with the item; nothing for no item.
  virtual void Refresh(std::shared_ptr<Ferrule::Item> a_item);
  void Refresh(const Ferrule::Item& a_item) { Refresh(std::make_shared<Ferrule::Item>(a_item)); }

  // Parents the view under the target's anchor (local position zero, scale one), remembers
  // the target and redraws; false with an error for no target.
  bool OnAddToSlot(UIDropTarget* a_target);
  // Forgets the target (scale one); false with an error for no target.
  bool OnRemoveFromSlot(UIDropTarget* a_target);
  // Raises e_onEndPlay, then destroys the view or returns it to its pool.
  void EndPlay();
  // From EndPlay on: the view shows nothing the board holds and is never placed again.
  bool HasEnded() const { return m_ended; }

  // The address of the picture last asked for ("" before the first redraw).
  const std::string& SpriteAddress() const { return m_spriteAddress; }
  bool PunchInProgress() const { return m_punchVfxIsInProgress; }

  void OnBeginDrag(engine::PointerEvent& a_event) override;
  void OnDrag(engine::PointerEvent& a_event) override;
  void OnEndDrag(engine::PointerEvent& a_event) override;

  // Redraws the attribute icon and value alone (a squad gun's damage changed).
  virtual void RefreshAttributeText();

 protected:
  void OnDisable() override;

  virtual void LoadSpriteTask();

 private:
  void RefreshAttributeTitle();
  void RefreshRarityColors();
  void Punch();
  // The squad unit's damage for a gun in a squad cell; false when that does not apply.
  bool ShowSquadDamage();

  engine::Ref<UIDropTarget> m_currentSlot;
  std::shared_ptr<Ferrule::Item> m_currentItem;
  std::string m_spriteAddress;
  bool m_punchVfxIsInProgress = false;
  bool m_ended = false;
};

}  // namespace game
