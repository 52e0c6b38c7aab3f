/*
 * Draws a row in two steps. The Refresh with two arguments stores the rarity and its unlock level
 * and paints what depends on those alone, then hands over to the Refresh with one argument, which
 * redraws the lock and the chances from the stored values for a given forge level.
 */
#include "game/economy/forge/ui/ui_forge_rarity_info.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_statics.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

// Gives a fraction, not a percentage. No chances for the level, a negative rarity and a rarity
// past the end of the list all come out as 0.
double ChanceAt(std::int32_t a_level, std::int32_t a_rarity) {
  const std::optional<std::vector<double>> chances =
      ForgeStatics::GetRarityChances(a_level, ForgeStatics::kRarityBase, ForgeStatics::kRaritySoftness);
  if (!chances || a_rarity < 0 || static_cast<std::size_t>(a_rarity) >= chances->size()) return 0.0;
  return (*chances)[static_cast<std::size_t>(a_rarity)];
}

std::string LevelText(std::int32_t a_level) {
  return Ferrule::Locale::GetText(Constants::SID::LEVEL) + " " + std::to_string(a_level);
}

}  // namespace

std::string UIForgeRarityInfo::FormatChance(double a_chance) {
  char buffer[32];
  // A fraction of 0.1234 becomes 12.34 and prints as "12.3%"; one of 0.0004 becomes 0.04 and
  // prints as "0.0%", though it is not zero.
  std::snprintf(buffer, sizeof(buffer), "%.1f%%", a_chance * 100.0);
  return buffer;
}

void UIForgeRarityInfo::Refresh(std::int32_t a_rarity, std::int32_t a_unlocksAt) {
  Rarity = a_rarity;
  m_unlocksAt = a_unlocksAt;
  // Without the configuration only the colours are left as they were; the title is still written.
  if (const OrvaneConfigs* configs = OrvaneConfigs::I()) {
    const auto [primary, secondary] = configs->GetRarityColors(a_rarity);
    if (engine::Image* background = m_background.Get()) background->SetColor(primary);
    if (engine::Image* border = m_border.Get()) border->SetColor(secondary);
  }
  if (engine::Label* title = m_rarityTitle.Get()) {
    title->SetText(Ferrule::Locale::GetText("SID_RARITY_" + std::to_string(a_rarity)));
  }
  Refresh(ForgeController::GetForgeLevel());
}

void UIForgeRarityInfo::Refresh(std::int32_t a_currentForgeLevel) {
  // The level that opens the rarity counts as open: with m_unlocksAt at 5 the lock shows at level
  // 4 and goes at level 5.
  if (engine::SceneObject* lock = m_lockObject.Get()) lock->SetActive(a_currentForgeLevel < m_unlocksAt);
  if (engine::Label* unlock = m_unlockText.Get()) unlock->SetText(LevelText(m_unlocksAt));
  if (engine::Label* now = m_currentChance.Get()) now->SetText(FormatChance(ChanceAt(a_currentForgeLevel, Rarity)));
  // The level after the greatest one has no chances of its own; it shows the last level's.
  const std::int32_t next = a_currentForgeLevel < INT32_MAX ? a_currentForgeLevel + 1 : a_currentForgeLevel;
  if (engine::Label* after = m_nextChance.Get()) after->SetText(FormatChance(ChanceAt(next, Rarity)));
}

}  // namespace game
