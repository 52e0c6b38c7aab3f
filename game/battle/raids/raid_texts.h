#pragma once
// The texts of the raids screen: the key refill entries and the raid description. Translated
// texts are filled by replacing their numbered "{N}" marks, so a text with stray braces is
// shown as it is instead of failing.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/configs/config_stages.h"

namespace game::RaidTexts {

// The shop entry (and ad-cap id) that refills the raid key a_keyId; "" for a key without one.
std::string RefillEntryId(std::string_view a_keyId);
// a_text with every "{0}", "{1}", ... replaced by the argument of that position.
std::string Fill(std::string a_text, const std::vector<std::string>& a_arguments);
// The description of a raid stage: its enemies, their health and what each kill pays; ""
// without a stage or without big kill rewards.
std::string Description(const StageData* a_stage);

}  // namespace game::RaidTexts
