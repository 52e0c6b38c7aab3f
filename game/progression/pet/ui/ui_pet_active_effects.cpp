/*
 * Keeps one badge per pet skill flag, matched by type and id. Two paths end in ShowEntry: the scan
 * of the store when the component is enabled, and the item change event while it stays enabled.
 * ShowEntry finds or makes the badge through GetEntry, then activates and refreshes it, so a skill
 * used again gets its old badge back.
 */
#include "game/progression/pet/ui/ui_pet_active_effects.h"

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/pet/ui/ui_pet_active_effect.h"
#include "platform/engine/assets/templates.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

}  // namespace

void UIPetActiveEffects::OnEnable() {
  // Subscribed before the scan, so a flag set while the scan refreshes its badges still reaches
  // the handler.
  GameWideEvents::e_onItemChange.Add(this, &UIPetActiveEffects::OnItemChangeEvent);
  RefreshEntries();
}

void UIPetActiveEffects::OnDisable() { GameWideEvents::e_onItemChange.Remove(this, &UIPetActiveEffects::OnItemChangeEvent); }

void UIPetActiveEffects::RefreshEntries() {
  const Ferrule::ItemStore::IdMap* flags = MainGameMode::GetItemOfType(Type::PET_SKILL);
  if (!flags) return;
  // Copied first: a badge made here may change the store while it refreshes.
  std::vector<Ferrule::Item> running;
  for (const auto& [id, item] : *flags) {
    if (item && item->amount > 0) running.push_back(*item);
  }
  for (const Ferrule::Item& flag : running) ShowEntry(flag);
}

void UIPetActiveEffects::ShowEntry(const Ferrule::Item& a_flag) {
  UIPetActiveEffect* badge = GetEntry(a_flag, true);
  if (!badge) return;
  badge->Owner().SetActive(true);
  badge->Refresh();
}

UIPetActiveEffect* UIPetActiveEffects::GetEntry(const Ferrule::Item& a_item, bool a_createFlag) {
  for (const engine::Ref<UIPetActiveEffect>& entry : m_entires) {
    UIPetActiveEffect* badge = entry.Get();
    // A badge that has no skill item yet matches nothing and is passed over, like an empty
    // reference.
    if (badge && badge->MySkillItem() && badge->MySkillItem()->type == a_item.type && badge->MySkillItem()->id == a_item.id) {
      return badge;
    }
  }
  if (!a_createFlag) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_entryParent.Get());
  UIPetActiveEffect* badge = object ? object->GetComponent<UIPetActiveEffect>() : nullptr;
  if (!badge) return nullptr;
  badge->BeginPlay(a_item);
  m_entires.emplace_back(badge);
  return badge;
}

void UIPetActiveEffects::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  // The test reads the current amount and not the delta, so any change that leaves a flag above 0,
  // even a decrease, refreshes its badge.
  if (a_current.type == Type::PET_SKILL && a_current.amount > 0) ShowEntry(a_current);
}

}  // namespace game
