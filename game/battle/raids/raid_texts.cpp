/*
 * Builds the texts of raids: which refill entry belongs to a key, and a description made of a
 * localized opening, one line per kill reward and a localized ending. Fill puts the stage's
 * numbers into the opening.
 */
#include "game/battle/raids/raid_texts.h"

#include <array>
#include <utility>

#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"

namespace game::RaidTexts {

std::string RefillEntryId(std::string_view a_keyId) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kRefills{{
      {"KEY_XP", "currency_raid_1"},
      {"KEY_SOFT", "currency_raid_2"},
      {"KEY_HARD", "currency_raid_3"},
      {"KEY_PARTS", "currency_raid_4"},
      {"KEY_UPGRADE", "currency_raid_5"},
      {"KEY_PARTNER", "currency_raid_6"},
  }};
  for (const auto& [key, entry] : kRefills) {
    if (key == a_keyId) return std::string(entry);
  }
  // An unknown key gives an empty id instead of an error.
  return {};
}

std::string Fill(std::string a_text, const std::vector<std::string>& a_arguments) {
  for (std::size_t i = 0; i < a_arguments.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted text, so an argument that itself contains the mark
    // cannot keep the loop running forever.
    for (std::size_t at = a_text.find(mark); at != std::string::npos; at = a_text.find(mark, at + a_arguments[i].size())) {
      a_text.replace(at, mark.size(), a_arguments[i]);
    }
  }
  return a_text;
}

std::string Description(const StageData* a_stage) {
  if (!a_stage || a_stage->enemyUnitKillBigReward.empty()) return {};
  std::string text = Fill(Ferrule::Locale::GetText(Constants::SID::RAID_DESC_PREFIX),
                          {std::to_string(a_stage->unitsAmount), Ferrule::BigNumStatics::ToUIString(a_stage->hpPerUnit)});
  for (const Ferrule::BigNum& reward : a_stage->enemyUnitKillBigReward) {
    // Each reward starts its own line, as a plus sign, the amount and an inline sprite picked by
    // the reward's id.
    text += "\n+" + Ferrule::BigNumStatics::ToUIString(&reward) + "<sprite name=BIGNUM_" + reward.id + "> ";
  }
  return text + Ferrule::Locale::GetText(Constants::SID::RAID_DESC_POSTFIX);
}

}  // namespace game::RaidTexts
