#include "game/economy/forge/ui/ui_forge.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_rules.h"
#include "game/economy/forge/ui/ui_forge_button.h"
#include "game/economy/forge/ui/ui_forge_cell.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using Kind = EquipmentData::EType;

// The translated "forge level {0}"; a translation whose braces do not format shows the
// level after it instead of throwing.
std::string ForgeLevelText(std::int32_t a_level) {
  const std::string text = Ferrule::Locale::GetText(Constants::SID::FORGE_LEVEL);
  try {
    return fmt::format(fmt::runtime(text), a_level);
  } catch (const fmt::format_error&) {
    return text + " " + std::to_string(a_level);
  }
}

}  // namespace

void UIForge::OnCreate() {
  for (const engine::Ref<UIForgeCell>& cell : m_cells) {
    if (UIForgeCell* live = cell.Get()) live->BeginPlay([this](const Ferrule::Item& a_item) { OnEquippedCellClick(a_item); });
  }
  if (UIForgeCell* forged = m_currentForged.Get()) {
    forged->BeginPlay([this](const Ferrule::Item& a_item) { OnForgedItemClick(a_item); });
  }
  if (engine::Button* level = m_forgeLevelButton.Get()) level->e_onClick.Add(this, &UIForge::OnForgeLevelClick);
}

void UIForge::OnDestroy() {
  if (engine::Button* level = m_forgeLevelButton.Get()) level->e_onClick.Remove(this, &UIForge::OnForgeLevelClick);
}

void UIForge::OnEnable() {
  ToggleSubsToEvents(true);
  // Whatever waits at the forge is shown, even a piece the automatic forge would have sold:
  // it was kept before the automatic forge came on, and only the player can clear it now.
  // What the forged cell showed when the panel closed may be out of date.
  if (UIForgeCell* forged = m_currentForged.Get()) forged->ClearSlot();
  const ForgeController* forge = ForgeController::Live();
  if (const std::optional<Ferrule::Item> forSale = forge ? forge->ItemForSale() : std::nullopt) ShowForSale(*forSale);
  Refresh();
  for (const Kind kind : EquipmentData::kForgedKinds) {
    if (const Ferrule::Item* worn = ForgeRules::WornPiece(kind)) RefreshUIItemInCell(*worn);
  }
  RefreshLevelText();
}

void UIForge::OnDisable() { ToggleSubsToEvents(false); }

void UIForge::ToggleSubsToEvents(bool a_on) {
  GameWideEvents::e_onItemChange.Remove(this, &UIForge::OnItemChangeEvent);
  GameWideEvents::e_onCellEquipItem.Remove(this, &UIForge::OnCellEquipItemEvent);
  GameWideEvents::e_onCellItemUpdate.Remove(this, &UIForge::OnCellItemUpdateEvent);
  GameWideEvents::e_onForgeItem.Remove(this, &UIForge::OnForgeItemEvent);
  GameWideEvents::e_onSellForgeItem.Remove(this, &UIForge::OnSellForgeItemEvent);
  GameWideEvents::e_onForgeEquipItem.Remove(this, &UIForge::OnForgeEquipItemEvent);
  if (!a_on) return;
  GameWideEvents::e_onItemChange.Add(this, &UIForge::OnItemChangeEvent);
  GameWideEvents::e_onCellEquipItem.Add(this, &UIForge::OnCellEquipItemEvent);
  GameWideEvents::e_onCellItemUpdate.Add(this, &UIForge::OnCellItemUpdateEvent);
  GameWideEvents::e_onForgeItem.Add(this, &UIForge::OnForgeItemEvent);
  GameWideEvents::e_onSellForgeItem.Add(this, &UIForge::OnSellForgeItemEvent);
  GameWideEvents::e_onForgeEquipItem.Add(this, &UIForge::OnForgeEquipItemEvent);
}

void UIForge::Refresh() {
  UIForgeCell* forged = m_currentForged.Get();
  const bool showsPiece = forged && !forged->IsEmpty();
  if (UIForgeButton* button = m_forgeButton.Get()) button->Owner().SetActive(!showsPiece);
  if (forged) forged->Owner().SetActive(showsPiece);
}

UICellItem* UIForge::MakeTile(const Ferrule::Item& a_item, UIForgeCell& a_cell) const {
  engine::SceneObject* object = engine::Templates::Instantiate(m_cellItemPrefab, &a_cell.Owner());
  UICellItem* view = object ? object->GetComponent<UICellItem>() : nullptr;
  if (!view) {
    if (object) engine::Destroy(object);
    return nullptr;
  }
  // A value such as "+15.0%" stays on one line in a cell this size.
  if (engine::Label* value = view->m_attributeValue.Get()) value->SetWrap(false);
  a_cell.SetItem(view);
  view->BeginPlay(a_item);
  return view;
}

void UIForge::OnForgeItemEvent(const Ferrule::Item& a_item) {
  UIForgeCell* forged = m_currentForged.Get();
  if (!forged || !forged->IsEmpty()) return;
  // The automatic forge sells such a piece in this same event: it never shows.
  if (ForgeRules::WillAutoDiscard(a_item)) return;
  ShowForSale(a_item);
}

void UIForge::ShowForSale(const Ferrule::Item& a_piece) {
  UIForgeCell* forged = m_currentForged.Get();
  if (!forged || !forged->IsEmpty()) return;
  // Shown first: a hidden tile would not start loading its picture.
  forged->Owner().SetActive(true);
  UICellItem* view = MakeTile(a_piece, *forged);
  Refresh();
  if (!view) return;
  OnForgedItemClick(a_piece);
}

void UIForge::OnForgedItemClick(const Ferrule::Item& a_item) {
  const std::optional<Kind> kind = EquipmentData::Parse(a_item.id);
  if (!kind) return;
  if (UIForgeEquipmentItemInfo* info = m_itemInfo.Get()) info->Toggle(true, ForgeRules::WornPiece(*kind), &a_item);
}

void UIForge::OnEquippedCellClick(const Ferrule::Item& a_item) {
  if (UIForgeEquipmentItemInfo* info = m_itemInfo.Get()) info->Toggle(true, &a_item, nullptr);
}

void UIForge::OnForgeLevelClick() { UIMain::ToggleForgeLevels(true); }

void UIForge::OnSellForgeItemEvent(const Ferrule::BigNum& /*a_reward*/) {
  if (UIForgeCell* forged = m_currentForged.Get()) forged->ClearSlot();
  Refresh();
}

void UIForge::OnForgeEquipItemEvent(const Ferrule::Item& /*a_current*/, const Ferrule::Item* a_prev) {
  UIForgeCell* forged = m_currentForged.Get();
  if (!a_prev) {
    if (forged) forged->ClearSlot();
    Refresh();
    return;
  }
  // The displaced piece is the one for sale now: the forged cell shows it, not the piece
  // that has just gone into its kind's cell.
  if (UICellItem* view = forged ? forged->ItemInSlot() : nullptr) view->Refresh(*a_prev);
}

void UIForge::RefreshUIItemInCell(const Ferrule::Item& a_item) {
  const std::optional<Kind> kind = EquipmentData::Parse(a_item.id);
  if (!kind) return;
  if (UIForgeCell* cell = GetCellByType(*kind)) {
    if (UICellItem* view = cell->ItemInSlot()) {
      view->Refresh(a_item);
    } else {
      MakeTile(a_item, *cell);
    }
  }
  Refresh();
}

UIForgeCell* UIForge::GetCellByType(Kind a_type) const {
  for (const engine::Ref<UIForgeCell>& cell : m_cells) {
    if (UIForgeCell* live = cell.Get(); live && live->itemType == a_type) return live;
  }
  return nullptr;
}

void UIForge::OnCellEquipItemEvent(const Ferrule::Item& a_item, ECellType /*a_cellType*/, std::int32_t /*a_slotIndex*/) {
  RefreshUIItemInCell(a_item);
}

void UIForge::OnCellItemUpdateEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t /*a_index*/) {
  if (a_cellType == ECellType::EQUIP && a_item.id != Id::MERGE_OBJECT) RefreshUIItemInCell(a_item);
}

void UIForge::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type == Type::UPGRADE || a_current.type == Type::ARTIFACT || a_current.type == Type::FORGE) {
    RefreshLevelText();
  }
}

void UIForge::RefreshLevelText() {
  engine::Label* label = m_forgeLevelText.Get();
  if (!label) return;
  label->SetText(Ferrule::Locale::GetText(Constants::SID::UPGRADE) + "\n" + ForgeLevelText(ForgeController::GetForgeLevel()));
}

}  // namespace game
