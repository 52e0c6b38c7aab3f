#pragma once
// PartnersController: buying and upgrading partners, the top-up of the initial partners when
// play begins, and the totals of what the owned partners give, which the partner screens
// show. It keeps no state: levels, failure bonuses and rewards are items in the stores.
//
// Rules callers rely on:
// - The operations are static and safe without a main game mode or a configuration root:
//   they then return false, null or empty totals. Only the main game mode calls
//   ValidateInitialPartnersExistence (from its begin play).
// - Totals keep the order in which each kind was first met, walking the partner table in
//   configured order; a kind is keyed by its attribute id or by its item's TypeIDPair.
// - Pointers in GetPartnersByMfs point into the live partner table.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/attribute_modifier.h"
#include "framework/items/item.h"
#include "game/core/configs/config_partners.h"
#include "game/core/interfaces/notification_sources.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/core/component.h"
#include "framework/core/random_source.h"

namespace game {

class PartnersController : public engine::Component, public IPartnersController, public IPartnerCosts {
 public:
  // Attribute totals, one modifier per attribute id (the modifier's own attribute field).
  using AttributeMfs = std::vector<Ferrule::AttributeModifier>;
  // Reward totals, one item per TypeIDPair.
  using NonAttributeMfs = std::vector<Ferrule::Item>;
  // The owned partners under each modifier key ("ATTRIBUTE_DAMAGE", "PARTNER_MF_INCOME_MF_XP").
  using PartnersByMfs = std::vector<std::pair<std::string, std::vector<const PartnerData*>>>;

  void BeginPlay();
  void EndPlay() {}

  // The price of the partner's next step, for the partners' notification bubble.
  Ferrule::Item GetCost(const PartnerData* a_data) const override;

  // Adds to each initial partner of the general configuration whose stored level is below
  // its configured one what it lacks.
  void ValidateInitialPartnersExistence() override;

  // One upgrade try: pays the next step's price, then rolls 0 to 99 against the chance
  // (success when the roll is at most the chance). A failure keeps the price and raises the
  // failure bonus by 5; a success adds a level and pays its rewards. False when refused
  // (no record, level 100 reached, price not held: "SID_NOT_ENOUGH_RESOURCES") or failed.
  static bool UpdatePartner(const PartnerData* a_data, Ferrule::RandomSource& a_random);
  static bool UpdatePartner(const PartnerData* a_data);
  // Acquires a partner the player does not own: rarity 3 for its cost, rarity 4 through the
  // partner offer. False for no record, an owned partner, rarities 0 to 2 and an unpaid cost.
  static bool BuyPartner(const PartnerData* a_data);

  // The rewards paid on the way to level a_level: the upgrade reward a_level times and the
  // star reward once per 25 levels. None without a record or for a level of 0 or less.
  static std::optional<std::vector<Ferrule::Item>> GetCumulativeRewardForLevel(const PartnerData* a_data,
                                                                               std::int32_t a_level);

  // Every attribute any partner changes, at value 1; then multiplied by what the owned ones give.
  static AttributeMfs GetAllPossibleAttributesMfs();
  static AttributeMfs GetUserPartnerTotalAttributeMfs();
  // Every reward kind any partner pays, at 0; then summed over the owned partners' levels.
  static NonAttributeMfs GetAllPossibleNonAttributesMfs();
  static NonAttributeMfs GetUserPartnersTotalNonAttributeMfs();
  // The rows of the collection view: attribute totals first, then reward totals.
  static std::vector<OrvaneStatics::BonusTexts> GetUserPartnersTotalMfsForUI();
  static PartnersByMfs GetPartnersByMfs();

  // The modifiers configured for the partner at a level (its "PARTNER"/id item), or none.
  static std::optional<std::vector<Ferrule::AttributeModifier>> GetModifiersAtLevel(const PartnerData& a_data,
                                                                                    std::int32_t a_level);
};

}  // namespace game
