/*
 * Draws an item tile and carries it through placing, dragging and ending. Each redraw runs through
 * Refresh with a shared item, which stores the item first because the steps after it read
 * m_currentItem without testing it. OnAddToSlot takes the same path again, since the attribute
 * value and the border colours depend on m_currentSlot. The drag handlers change the view's
 * transform and group, then raise an event; they leave m_currentSlot alone.
 */
#include "game/economy/cells/ui_cell_item.h"

#include <fmt/format.h>

#include "framework/attributes/attribute_modifiers_statics.h"
#include "framework/attributes/attribute_set.h"
#include "framework/bignum/big_num_statics.h"
#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_equip_cell.h"
#include "platform/engine/log/log.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

constexpr float kPunchScale = 0.25f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kDraggedAlpha = 0.5f;

// The icon is inline text for a label, not an image: the sprite is looked up by the name NameOf
// gives the id, so renaming an attribute changes which sprite is asked for.
std::string AttributeIconTag(std::int32_t a_attributeId) {
  return "<sprite name=ATTRIBUTE_" + Constants::NameOf(static_cast<Constants::EAttributes>(a_attributeId)) + ">";
}

}  // namespace

UIDropTarget* UICellItem::CurrentSlot() const { return m_currentSlot.Get(); }

void UICellItem::Refresh(std::shared_ptr<Ferrule::Item> a_item) {
  // A view that never got an item also stops here when OnAddToSlot redraws it: it is placed, but
  // nothing is drawn.
  if (!a_item) return;
  m_currentItem = std::move(a_item);
  LoadSpriteTask();
  if (engine::Label* level = m_level.Get()) level->SetText(std::to_string(m_currentItem->amount));
  RefreshAttributeText();
  RefreshAttributeTitle();
  RefreshRarityColors();
  Punch();
}

void UICellItem::LoadSpriteTask() {
  const Ferrule::Item& item = *m_currentItem;
  // With amount 7 and max 2, a MERGE_OBJECT item asks for picture 7 and any other item for picture
  // 2.
  const std::int32_t index = item.id == Constants::Item::Id::MERGE_OBJECT ? item.amount : item.max;
  m_spriteAddress = OrvaneStatics::UIEquipmentAddressableSpritePath(&item, index);
  if (engine::Image* icon = m_icon.Get()) icon->SetEnabled(true);
  Ferrule::ExtensionMethods::LoadSpriteAsync(m_icon, m_spriteAddress);
}

// True means the case is handled, not that text was written. A gun in an EQUIP cell without a unit
// still gives true, which keeps RefreshAttributeText from putting the configured attribute over
// the text.
bool UICellItem::ShowSquadDamage() {
  const UIDropTarget* slot = m_currentSlot.Get();
  if (m_currentItem->id != Constants::Item::Id::MERGE_OBJECT || !slot || slot->CellType() != ECellType::EQUIP) return false;
  // A gun in a squad cell shows what its unit deals; without a unit the text stays.
  MainGameMode* mode = MainGameMode::Live();
  IPlayerController* player = MainGameMode::Initialized() && mode ? mode->PController() : nullptr;
  // Each link of this chain is null when the one before it is, so the single test of attributes
  // below covers a mode not yet initialised, no player, no squad and an empty squad place.
  const IPlayerSquad* squad = player ? player->Squad() : nullptr;
  const IUnit* unit = squad ? squad->GetUnit(slot->Index()) : nullptr;
  const Ferrule::AttributeSet* attributes = unit ? unit->Attributes() : nullptr;
  if (!attributes) return true;
  constexpr auto kDamage = static_cast<std::int32_t>(Constants::EAttributes::DAMAGE);
  if (engine::Label* icon = m_attributeIcon.Get()) icon->SetText(AttributeIconTag(kDamage));
  if (engine::Label* value = m_attributeValue.Get()) {
    value->SetText(Ferrule::BigNumStatics::ToUIString(attributes->GetBigAttributeValue(kDamage)));
  }
  return true;
}

// The first source that applies wins: squad damage, then attribute 0, then modifier 0. When none
// does, both labels keep their earlier text.
void UICellItem::RefreshAttributeText() {
  if (ShowSquadDamage()) return;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::optional<ObjectAttributesData> data = configs ? configs->itemsAttributes.Get(*m_currentItem) : std::nullopt;
  if (!data) return;
  engine::Label* icon = m_attributeIcon.Get();
  engine::Label* value = m_attributeValue.Get();
  if (const Ferrule::Attribute attribute = data->GetAttribute(0); attribute.IsValid()) {
    if (icon) icon->SetText(AttributeIconTag(attribute.id));
    if (value) value->SetText(Ferrule::BigNumStatics::ToUIString(attribute.currentValue));
    return;
  }
  if (const Ferrule::AttributeModifier modifier = data->GetAttributeModifier(0);
      Ferrule::AttributeModifiersStatics::IsValid(modifier)) {
    if (icon) icon->SetText(AttributeIconTag(modifier.attribute));
    // The modifier is a factor shown as its gain: 1.25 becomes 125 - 100 and reads "+25.0%".
    if (value) value->SetText(fmt::format("+{:.1f}%", modifier.value * 100.0f - 100.0f));
  }
}

void UICellItem::RefreshAttributeTitle() {
  engine::Label* title = m_attributeTitle.Get();
  if (!title) return;
  // Hidden first, so every early return below leaves no title from an earlier item. Only a valid
  // modifier 0 brings it back; a plain attribute has no title.
  title->Owner().SetActive(false);
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::optional<ObjectAttributesData> data = configs ? configs->itemsAttributes.Get(*m_currentItem) : std::nullopt;
  if (!data) return;
  const Ferrule::AttributeModifier modifier = data->GetAttributeModifier(0);
  if (!Ferrule::AttributeModifiersStatics::IsValid(modifier)) return;
  title->Owner().SetActive(true);
  title->SetText(Ferrule::Locale::GetText(
      "SID_ATTRIBUTE_" + Constants::NameOf(static_cast<Constants::EAttributes>(modifier.attribute))));
}

void UICellItem::RefreshRarityColors() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const auto [primary, secondary] =
      configs ? configs->GetRarityColors(*m_currentItem) : std::pair{engine::Color::White(), engine::Color::White()};
  if (engine::Image* background = m_background.Get()) background->SetColor(primary);
  // The squad cell is told by the slot's class here but by CellType() in ShowSquadDamage, so a new
  // kind of squad cell has to satisfy both. A view without a slot counts as outside.
  const bool inSquadCell = dynamic_cast<const UIEquipCell*>(m_currentSlot.Get()) != nullptr;
  for (const engine::Ref<engine::Image>& border : m_coloredBorders) {
    if (engine::Image* image = border.Get()) image->SetColor(inSquadCell ? engine::Color::White() : secondary);
  }
  if (engine::SceneObject* black = m_blackBorder.Get()) black->SetActive(!inSquadCell);
}

void UICellItem::Punch() {
  engine::SceneObject* aim = m_punchVFXAim.Get();
  // Redraws that come while a punch runs start no second one, so scales do not pile up.
  if (!IsActiveAndEnabled() || m_punchVfxIsInProgress || !aim) return;
  engine::Tweens::Kill(aim->GetTransform());
  m_punchVfxIsInProgress = true;
  engine::Tween punch = Ferrule::ExtensionMethods::DODefaultPunchScale(aim, kPunchScale, kPunchSeconds);
  // The tween may finish after the view is gone, so the callback holds a Ref and tests it instead
  // of capturing this.
  const engine::Ref<UICellItem> self(this);
  punch.OnComplete([self] {
    if (UICellItem* view = self.Get()) view->m_punchVfxIsInProgress = false;
  });
}

void UICellItem::OnDisable() {
  // A punch stopped half-way never completes, so its flag is cleared here: the view punches
  // again once it is shown again.
  if (engine::SceneObject* aim = m_punchVFXAim.Get()) {
    engine::Tweens::Kill(aim->GetTransform());
    aim->GetTransform().SetLocalScale(engine::Vec3::One());
  }
  m_punchVfxIsInProgress = false;
}

bool UICellItem::OnAddToSlot(UIDropTarget* a_target) {
  if (!a_target) {
    engine::Log::Error("Trying to add item to the NULL slot...", this);
    return false;
  }
  Owner().SetParent(&a_target->CellItemSlot(), false);
  // Undoes the centred anchors and fixed size that OnBeginDrag gave the view.
  if (engine::UiRect* rect = GetComponent<engine::UiRect>()) {
    // In a cell the view fills the cell's anchor.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeOffset({0.0f, 0.0f});
  }
  GetTransform().SetLocalPosition(engine::Vec3{});
  GetTransform().SetLocalScale(engine::Vec3::One());
  m_currentSlot = a_target;
  // Has to follow the slot assignment, because the redraw reads m_currentSlot. The item goes in as
  // a copy of the pointer, so moving it back into m_currentItem is harmless.
  Refresh(m_currentItem);
  return true;
}

// The target is tested for null but not compared with m_currentSlot. Parent and colours stay as
// they are until the view is placed or redrawn.
bool UICellItem::OnRemoveFromSlot(UIDropTarget* a_target) {
  if (!a_target) {
    engine::Log::Error("Trying to remove item from the NULL slot...", this);
    return false;
  }
  m_currentSlot = nullptr;
  GetTransform().SetLocalScale(engine::Vec3::One());
  return true;
}

void UICellItem::EndPlay() {
  if (m_ended) return;
  // Set before the event, so a listener that calls EndPlay again returns at once. The destruction
  // comes last, so listeners still get a usable view.
  m_ended = true;
  e_onEndPlay.Raise(this);
  Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&Owner()));
}

void UICellItem::OnBeginDrag(engine::PointerEvent& a_event) {
  if (engine::UiGroup* group = m_canvasGroup.Get()) {
    group->SetAlpha(kDraggedAlpha);
    group->SetBlocksRaycasts(false);
  }
  GetTransform().SetLocalScale(engine::Vec3::One());
  if (engine::UiRect* rect = GetComponent<engine::UiRect>()) {
    // Keeps its size wherever it is moved while dragged.
    const engine::Vec2 size = rect->Size();
    // The size had to be read before this line: with anchors 0 to 1 it comes from the parent,
    // while with both at 0.5 the offset is the whole size. A 120 by 90 view therefore gets the
    // offset 120 by 90 and looks unchanged.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeOffset(size);
  }
  GetTransform().SetPosition({a_event.position.x, a_event.position.y, 0.0f});
  e_onBeginDrag.Raise(this);
}

void UICellItem::OnDrag(engine::PointerEvent& a_event) {
  GetTransform().SetPosition({a_event.position.x, a_event.position.y, 0.0f});
  e_onDrag.Raise(this);
}

// Restores the look and the raycasts before listeners run. Anchors and position stay as the drag
// left them until OnAddToSlot sets them.
void UICellItem::OnEndDrag(engine::PointerEvent& /*a_event*/) {
  if (engine::UiGroup* group = m_canvasGroup.Get()) {
    group->SetAlpha(1.0f);
    group->SetBlocksRaycasts(true);
  }
  e_onEndDrag.Raise(this);
}

}  // namespace game
