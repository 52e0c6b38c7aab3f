/*
 * Turns amounts, ids, chances and colours into the strings shown on upgrade rows. Numbers are
 * brought into range before they are cast, so extreme input still gives a defined text. ChanceLine
 * is put together from ColorHex and ChancePercent; it, SlotTitle and LevelText also read localized
 * words.
 */
#include "game/progression/upgrades/upgrade_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"

namespace game {
namespace {

namespace SID = Constants::SID;

int Channel(float a_value) {
  const float scaled = a_value * 255.0f;
  // Both range checks come before the cast, because converting an out-of-range float to int is
  // undefined.
  if (!(scaled > 0.0f)) return 0;  // also not-a-number
  if (scaled >= 255.0f) return 255;
  return static_cast<int>(scaled);
}

}  // namespace

std::string UpgradeTexts::ColorHex(const engine::Color& a_color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(a_color.r), Channel(a_color.g), Channel(a_color.b),
                     Channel(a_color.a));
}

std::int64_t UpgradeTexts::ChancePercent(float a_chance) {
  const double percent = std::nearbyint(static_cast<double>(a_chance) * 100.0);
  // This must precede the clamp, which would pass not-a-number through to the cast.
  if (std::isnan(percent)) return 0;
  return static_cast<std::int64_t>(std::clamp(percent, -2147483648.0, 2147483647.0));
}

std::string UpgradeTexts::ChanceLine(float a_chance, const engine::Color& a_percentColor) {
  return fmt::format("{} <color=#{}> {}% </color>", Ferrule::Locale::GetText(SID::UPGRADE_CHANCE), ColorHex(a_percentColor),
                     ChancePercent(a_chance));
}

std::string UpgradeTexts::SlotTitle(const Ferrule::Item& a_cellUpgrade) {
  std::int32_t cell = -1;
  const std::string& id = a_cellUpgrade.id;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), cell);
  // The end check rejects trailing characters: "3a" parses as 3 but stops early, so the cell goes
  // back to -1 and the slot shows 0.
  if (error != std::errc() || end != id.data() + id.size()) cell = -1;
  const std::int64_t slot = static_cast<std::int64_t>(cell) + 1;
  const std::int64_t level = static_cast<std::int64_t>(a_cellUpgrade.amount) + 1;
  return fmt::format("{} {} ({} {})", Ferrule::Locale::GetText(SID::SLOT), slot, Ferrule::Locale::GetText(SID::LEVEL), level);
}

std::string UpgradeTexts::ArtifactIcon(const Ferrule::Item& a_keyItem, std::string_view a_payload) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = a_payload.find('|', start);
    parts.push_back(a_payload.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // Empty pieces count as parts: "A|" gives two and yields "<sprite name=A_>", while an empty
  // payload gives one and falls back to the key item.
  if (parts.size() == 2) return fmt::format("<sprite name={}_{}>", parts[0], parts[1]);
  return fmt::format("<sprite name={}>", a_keyItem.TypeIDPair());
}

std::string UpgradeTexts::LevelText(std::int32_t a_amount, bool a_addLevelPrefix) {
  return fmt::format("{}{}", a_addLevelPrefix ? Ferrule::Locale::GetText(SID::LEVEL) : std::string(), a_amount);
}

}  // namespace game
