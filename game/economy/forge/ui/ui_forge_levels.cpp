/*
 * Shows the forge level, the price of the next one and a row per rarity, and buys levels. Refresh
 * redraws all three parts, both when the popup opens and after a purchase. Two counts are in play:
 * the price follows the bought levels, while the labels show the level the forge controller
 * reports.
 */
#include "game/economy/forge/ui/ui_forge_levels.h"

#include <cstddef>

#include "framework/audio/audio.h"
#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/ui/ui_forge_rarity_info.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

std::string LevelText(std::int32_t a_level) {
  return Ferrule::Locale::GetText(Constants::SID::LEVEL) + " " + std::to_string(a_level);
}

// Only the bought forge levels set the price, not those from upgrades and artifacts.
std::int32_t BoughtLevels() { return MainGameMode::GetItemAmount(Type::FORGE, Id::LEVEL); }

}  // namespace

void UIForgeLevels::StartHook() {
  PopupPanel::StartHook();
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIForgeLevels::OnCloseClick);
  if (engine::Button* upgrade = m_upgradeButton.Get()) upgrade->e_onClick.Add(this, &UIForgeLevels::OnUpgradeClick);
}

void UIForgeLevels::DestructionHook() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIForgeLevels::OnCloseClick);
  if (engine::Button* upgrade = m_upgradeButton.Get()) upgrade->e_onClick.Remove(this, &UIForgeLevels::OnUpgradeClick);
  PopupPanel::DestructionHook();
}

void UIForgeLevels::Toggle(bool a_on) {
  if (a_on) {
    Show();
    Refresh();
  } else if (IsShown() || IsShowing()) {
    Close();
  }
}

void UIForgeLevels::OnCloseClick() { Toggle(false); }

void UIForgeLevels::Refresh() {
  RefreshEntries();
  RefreshCostButton();
  RefreshLevelsLabels();
}

UIForgeRarityInfo* UIForgeLevels::GetEntry(std::int32_t a_rarity, bool a_createFlag) {
  // Rows are kept and found again by rarity, so repeated refreshes reuse them; references whose
  // row is gone are skipped.
  for (const engine::Ref<UIForgeRarityInfo>& entry : m_entries) {
    if (UIForgeRarityInfo* live = entry.Get(); live && live->Rarity == a_rarity) return live;
  }
  if (!a_createFlag) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(m_rarityInfoPrefab, m_entriesParent.Get());
  UIForgeRarityInfo* entry = object ? object->GetComponent<UIForgeRarityInfo>() : nullptr;
  if (!entry) return nullptr;
  // Set before the row is stored, since the search above recognises it by this value on the next
  // call.
  entry->Rarity = a_rarity;
  m_entries.emplace_back(entry);
  return entry;
}

void UIForgeLevels::RefreshEntries() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  const std::vector<std::int32_t>& unlocks = configs->forge.rarityUnlockStages;
  // The position in the list is the rarity: with unlock stages {0, 5, 20}, row 1 is given stage 5.
  for (std::size_t rarity = 0; rarity < unlocks.size(); ++rarity) {
    const std::int32_t r = static_cast<std::int32_t>(rarity);
    if (UIForgeRarityInfo* entry = GetEntry(r, true)) entry->Refresh(r, unlocks[rarity]);
  }
}

void UIForgeLevels::RefreshCostButton() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  UICheckItemCost* cost = m_checkCost.Get();
  if (!configs || !cost) return;
  const Ferrule::BigNum price = configs->forge.GetUpgradeCost(BoughtLevels());
  // The item only names the currency, hence its amount of 0; the price goes in separately.
  cost->Refresh(Ferrule::Item("BIGNUM", price.id, 0), price.amount, "");
}

void UIForgeLevels::RefreshLevelsLabels() {
  const std::int32_t level = ForgeController::GetForgeLevel();
  if (engine::Label* current = m_currentLevel.Get()) current->SetText(LevelText(level));
  // At the largest level the next label repeats the current one, as adding 1 would overflow.
  if (engine::Label* next = m_nextLevel.Get()) next->SetText(LevelText(level < INT32_MAX ? level + 1 : level));
}

void UIForgeLevels::OnUpgradeClick() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  // Payment comes first, and a failed one ends here with no level added. With 3 levels bought this
  // charges the price for 3; the Refresh after the Add then reads the new count for the next
  // price.
  if (!MainGameMode::Remove(configs->forge.GetUpgradeCost(BoughtLevels()))) return;
  MainGameMode::Add(Ferrule::Item(Type::FORGE, Id::LEVEL, 1), true);
  Refresh();
  Ferrule::Audio::PlaySound("Upgrade", -1, Ferrule::Audio::ESFXType::IN_GAME);
}

}  // namespace game
