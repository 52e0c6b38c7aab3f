#pragma once
// PartnerStatics: the rules of one partner read from the stores: whether the player owns it,
// the price of its next step (buying it, or its next upgrade) and the chance of its next
// upgrade. The partner table lives on the configuration root (Config_Partners).
//
// Rules callers rely on: every operation is safe without a main game mode or a
// configuration root; a missing record gives "not owned", the unpayable price and chance 0.

#include <cstdint>
#include <string_view>

#include "framework/items/item.h"
#include "game/core/configs/config_partners.h"

namespace game {

struct PartnerStatics {
  // Upgrades stop at this level; reaching it also grants the first unowned common partner.
  static constexpr std::int32_t kMaxLevel = 100;
  // Every this many levels a partner gains a star; the upgrade that reaches one costs more.
  static constexpr std::int32_t kStarLevels = 25;

  // The record is present and its stored level ("PARTNER"/id) is above 0.
  static bool UserHasPartner(const PartnerData* a_data);
  // The stored level of the partner; 0 for none.
  static std::int32_t Level(const PartnerData* a_data);
  // The price of the next step: its buying cost below level 1, else its upgrade cost (four
  // times for the upgrades that reach a star). "BIGNUM"/"PARTNER_3" 999 for no record.
  static Ferrule::Item GetCost(const PartnerData* a_data);
  // The chance of the next upgrade in whole percent, failure bonus included (it may pass
  // 100, which is then certain). 0 for no record.
  static std::int32_t GetUpgradeChance(const PartnerData* a_data);

  // The record of an id in the live partner table; null without one.
  static const PartnerData* GetData(std::string_view a_id);
  // The first partner of the rarity, in configured order, that the player does not own;
  // null when all are owned, the rarity has none or there is no table.
  static const PartnerData* GetFirstUnowned(std::int32_t a_rarity);
};

}  // namespace game
