/*
 * Compares two pieces and carries out the player's choice through the forge controller. Toggle
 * copies both pieces, shows the popup and redraws each part from the copies, except the newest
 * mark, which needs the caller's objects. Equipping may feed the displaced piece back into Toggle,
 * so the popup stays up with the sides updated; selling closes it. The scene lists may be shorter
 * than expected: an entry that is absent is skipped.
 */
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"

#include <cstddef>
#include <optional>
#include <string>

#include "framework/audio/audio.h"
#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/ui/ui_forge_item_info.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

constexpr float kVfxScale = 0.75f;

// Gives null for an index past the end as well as for an empty reference, so callers need one test
// for both.
template <class T>
T* At(const std::vector<engine::Ref<T>>& a_list, std::size_t a_index) {
  return a_index < a_list.size() ? a_list[a_index].Get() : nullptr;
}

void SetShown(engine::Component* a_component, bool a_on) {
  if (a_component) a_component->Owner().SetActive(a_on);
}

// The kind named by the piece's id; FORGE_1 with an error for any other id.
EquipmentData::EType KindOf(const Ferrule::Item& a_item) {
  if (const std::optional<EquipmentData::EType> kind = EquipmentData::Parse(a_item.id)) return *kind;
  engine::Log::Error(a_item.id + " is not a valid equipment type");
  return EquipmentData::EType::FORGE_1;
}

}  // namespace

void UIForgeEquipmentItemInfo::StartHook() {
  PopupPanel::StartHook();
  if (engine::Button* b = m_equipButton.Get()) b->e_onClick.Add(this, &UIForgeEquipmentItemInfo::OnEquipClick);
  if (engine::Button* b = m_sellButton.Get()) b->e_onClick.Add(this, &UIForgeEquipmentItemInfo::OnSellClick);
  if (engine::Button* b = m_closeButton.Get()) b->e_onClick.Add(this, &UIForgeEquipmentItemInfo::OnCloseClick);
}

// Removes what StartHook added, before the base class tears down, so no button is left calling a
// destroyed popup.
void UIForgeEquipmentItemInfo::DestructionHook() {
  if (engine::Button* b = m_equipButton.Get()) b->e_onClick.Remove(this, &UIForgeEquipmentItemInfo::OnEquipClick);
  if (engine::Button* b = m_sellButton.Get()) b->e_onClick.Remove(this, &UIForgeEquipmentItemInfo::OnSellClick);
  if (engine::Button* b = m_closeButton.Get()) b->e_onClick.Remove(this, &UIForgeEquipmentItemInfo::OnCloseClick);
  PopupPanel::DestructionHook();
}

void UIForgeEquipmentItemInfo::Toggle(bool a_on, const Ferrule::Item* a_equipped, const Ferrule::Item* a_newOne) {
  if (!a_on) {
    // IsShowing covers a popup that is still opening; one that is already closed is not closed
    // again.
    if (IsShown() || IsShowing()) Close();
    return;
  }
  // Copies first: the arguments may be the forge's own pieces, which the refreshes below
  // must not see change.
  const std::optional<Ferrule::Item> equipped = a_equipped ? std::optional<Ferrule::Item>(*a_equipped) : std::nullopt;
  const std::optional<Ferrule::Item> newOne = a_newOne ? std::optional<Ferrule::Item>(*a_newOne) : std::nullopt;
  const Ferrule::Item* worn = equipped ? &*equipped : nullptr;
  const Ferrule::Item* fresh = newOne ? &*newOne : nullptr;
  Show();
  if (UIForgeItemInfo* side = m_equippedItem.Get()) side->Refresh(worn);
  if (UIForgeItemInfo* side = m_newOneItem.Get()) side->Refresh(fresh);
  RefreshSellReward(fresh);
  // With nothing worn in this kind the sell button is hidden, so the buttons left are equip and
  // close.
  SetShown(m_sellButton.Get(), worn != nullptr);
  RefreshArrows(worn, fresh);
  // Identity with the forge's last piece is judged on the caller's objects.
  RefreshNewIndications(a_equipped, a_newOne);
  RefreshTitles(worn, fresh);
}

// The reward does not depend on the piece; the piece only decides whether the text is rewritten.
void UIForgeEquipmentItemInfo::RefreshSellReward(const Ferrule::Item* a_newOne) {
  if (!a_newOne) return;
  if (engine::Label* reward = m_sellReward.Get()) {
    reward->SetText(Ferrule::BigNumStatics::ToUIStringWithIcon(OrvaneStatics::GetEquipmentSellProfit()));
  }
}

// The amount of a piece is its level here. Worn 12 against new 15 turns the worn arrow down and
// the new one up; equal levels, or a missing side, hide both arrows.
void UIForgeEquipmentItemInfo::RefreshArrows(const Ferrule::Item* a_equipped, const Ferrule::Item* a_newOne) {
  const bool differ = a_equipped && a_newOne && a_equipped->amount != a_newOne->amount;
  SetShown(m_equippedArrow.Get(), differ);
  SetShown(m_newArrow.Get(), differ);
  if (!differ) return;
  SetArrowState(m_equippedArrow.Get(), a_equipped->amount > a_newOne->amount);
  SetArrowState(m_newArrow.Get(), a_newOne->amount > a_equipped->amount);
}

void UIForgeEquipmentItemInfo::SetArrowState(engine::Image* a_arrow, bool a_up) {
  if (!a_arrow) return;
  // Index 0 is up and 1 is down in both lists; a list too short leaves that property of the arrow
  // as it was.
  const std::size_t index = a_up ? 0 : 1;
  if (index < m_arrowZRoations.size()) a_arrow->Owner().GetTransform().SetLocalRotation(m_arrowZRoations[index]);
  if (index < m_arrowColors.size()) a_arrow->SetColor(m_arrowColors[index]);
}

void UIForgeEquipmentItemInfo::RefreshNewIndications(const Ferrule::Item* a_equipped, const Ferrule::Item* a_newOne) {
  // Both marks go off first, because the early returns below would otherwise leave a mark from the
  // previous pair showing.
  for (const engine::Ref<engine::SceneObject>& mark : m_newIndications) {
    if (engine::SceneObject* live = mark.Get()) live->SetActive(false);
  }
  if (!a_equipped || !a_newOne) return;
  const ForgeController* forge = ForgeController::Live();
  const Ferrule::Item* last = forge && forge->NewForgedItem() ? &*forge->NewForgedItem() : nullptr;
  if (!last) return;
  // The forge keeps its own copies, so "the same piece" is the same object or an equal one.
  auto same = [last](const Ferrule::Item* a_item) { return a_item == last || *a_item == *last; };
  // The worn side is tested first, so when both pieces equal the last forged one, only the worn
  // side is marked.
  if (same(a_equipped)) {
    if (engine::SceneObject* mark = At(m_newIndications, 0)) mark->SetActive(true);
  } else if (same(a_newOne)) {
    if (engine::SceneObject* mark = At(m_newIndications, 1)) mark->SetActive(true);
  }
}

void UIForgeEquipmentItemInfo::RefreshTitles(const Ferrule::Item* a_equipped, const Ferrule::Item* a_newOne) {
  const Ferrule::Item* sides[2] = {a_equipped, a_newOne};
  for (std::size_t i = 0; i < 2; ++i) {
    if (!sides[i]) continue;
    if (engine::Label* title = At(m_titles, i)) {
      // The text key is built from the piece's id: an id X looks up SID_EQUIPMENT_X_TITLE.
      title->SetText(Ferrule::Locale::GetText("SID_EQUIPMENT_" + sides[i]->id + "_TITLE"));
    }
    // The kind's numeric value is the index into the icon list. An id that names no kind still
    // gets its own title key, but the icon of FORGE_1.
    const std::size_t kind = static_cast<std::size_t>(KindOf(*sides[i]));
    if (engine::Image* icon = At(m_titleIcons, i); icon && kind < m_forgeTypesIcons.size()) {
      icon->SetSprite(m_forgeTypesIcons[kind]);
    }
  }
}

void UIForgeEquipmentItemInfo::OnEquipClick() {
  ForgeController* forge = ForgeController::Live();
  if (!forge) return;
  std::optional<Ferrule::Item> current;
  std::optional<Ferrule::Item> previous;
  // When the forge refuses, the popup stays as it is and there is no haptic.
  if (!forge->EquipItem(current, previous)) return;
  // Example: equipping B over A gives current B and previous A, so the popup now shows B as worn
  // and A as new. With no previous piece there is nothing left to compare, and it closes.
  if (previous) {
    // The displaced piece is now for sale: it can be sold or equipped back.
    Toggle(true, current ? &*current : nullptr, &*previous);
  } else {
    Toggle(false, nullptr, nullptr);
  }
  OrvaneStatics::HapticPlay(services::HapticPreset::LightImpact);
}

void UIForgeEquipmentItemInfo::OnSellClick() {
  ForgeController* forge = ForgeController::Live();
  const std::optional<Ferrule::BigNum> profit = forge ? forge->SellItem() : std::nullopt;
  // Effects and sound play only for a completed sale, but the popup closes either way.
  if (profit) {
    // The icons start from the popup's own position when the scene names no start object.
    const engine::Vec3 from = m_vfxStartPosition ? m_vfxStartPosition->GetTransform().Position()
                                                 : Owner().GetTransform().Position();
    UIMain::ShowResVFXUI(*profit, from, kVfxScale);
    Ferrule::Audio::PlaySound("CurrencyAdd", -1, Ferrule::Audio::ESFXType::UI);
  }
  Toggle(false, nullptr, nullptr);
}

void UIForgeEquipmentItemInfo::OnCloseClick() { Toggle(false, nullptr, nullptr); }

}  // namespace game
