/*
 * Buys and upgrades partners and adds up what the owned ones give, reading and writing levels,
 * failure bonuses and rewards in the main game mode's stores. An upgrade pays first, then rolls,
 * and only a successful roll adds the level and pays the rewards. The totals start from a
 * catalogue of the kinds the configured partners can give, at a neutral value, and fold in each
 * stored partner at its level; the UI rows are made from those totals.
 */
#include "game/progression/partners/partners_controller.h"

#include <algorithm>
#include <map>

#include "framework/audio/audio.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/partners/partner_statics.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

constexpr float kMessageSeconds = 1.2f;
constexpr std::int32_t kFailureBonusStep = 5;
constexpr std::int32_t kRarityBought = 3;
constexpr std::int32_t kRarityOffered = 4;

// Multiplies in 64 bits before saturating: an amount of 100,000,000 over 100 levels is
// 10,000,000,000, which does not fit in 32 bits.
std::int32_t ScaledAmount(const Ferrule::Item& a_item, std::int64_t a_times) {
  return Ferrule::SaturateItemAmount(static_cast<std::int64_t>(a_item.amount) * a_times,
                                     [&a_item] { return "the partner reward " + a_item.TypeIDPair(); });
}

Ferrule::AttributeModifier* FindModifier(PartnersController::AttributeMfs& a_mfs, std::int32_t a_attribute) {
  const auto it = std::find_if(a_mfs.begin(), a_mfs.end(),
                               [a_attribute](const Ferrule::AttributeModifier& a_mf) { return a_mf.attribute == a_attribute; });
  return it == a_mfs.end() ? nullptr : &*it;
}

Ferrule::Item* FindItem(PartnersController::NonAttributeMfs& a_items, const std::string& a_key) {
  const auto it = std::find_if(a_items.begin(), a_items.end(),
                               [&a_key](const Ferrule::Item& a_item) { return a_item.TypeIDPair() == a_key; });
  return it == a_items.end() ? nullptr : &*it;
}

// The stored partner levels (id, level): configured partners in table order first, then ids
// the table does not know in id order, so that totals come out the same on every run.
std::vector<std::pair<std::string, std::int32_t>> StoredPartnerLevels() {
  std::vector<std::pair<std::string, std::int32_t>> levels;
  const Ferrule::ItemStore::IdMap* stored = MainGameMode::GetItemOfType(Type::PARTNER);
  if (!stored) return levels;
  std::map<std::string, std::int32_t> rest;
  for (const auto& [id, item] : *stored) {
    if (item) rest[id] = item->amount;
  }
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (configs && configs->partners.data) {
    for (const PartnerData& partner : *configs->partners.data) {
      if (const auto it = rest.find(partner.id); it != rest.end()) {
        levels.emplace_back(it->first, it->second);
        // Taken ids are erased, so an id listed twice in the table counts once and the loop below
        // adds only ids the table lacks.
        rest.erase(it);
      }
    }
  }
  for (const auto& [id, level] : rest) levels.emplace_back(id, level);
  return levels;
}

// The lookup takes the partner as an item whose amount is the level. No configuration, no entry
// and an entry without modifiers give the same empty result, so callers need one check.
std::optional<std::vector<Ferrule::AttributeModifier>> ModifiersOf(std::string_view a_id, std::int32_t a_level) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return std::nullopt;
  const std::optional<ObjectAttributesData> data =
      configs->itemsAttributes.Get(Ferrule::Item(Type::PARTNER, std::string(a_id), a_level));
  if (!data || !data->modifiers) return std::nullopt;
  return data->modifiers;
}

bool HasPartnerTable() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs && configs->partners.data;
}

void AddItems(const std::vector<Ferrule::Item>& a_items) {
  for (const Ferrule::Item& item : a_items) MainGameMode::Add(item, false);
}

}  // namespace

Ferrule::Item PartnersController::GetCost(const PartnerData* a_data) const { return PartnerStatics::GetCost(a_data); }

void PartnersController::BeginPlay() { ValidateInitialPartnersExistence(); }

void PartnersController::ValidateInitialPartnersExistence() {
  const MainGameMode* mode = MainGameMode::Live();
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!mode || !mode->Store() || !configs) return;
  for (const Ferrule::Item& item : configs->general.initialItems) {
    // Other initial items are left alone, since this runs at each begin play and would grant them
    // again.
    if (item.type != Type::PARTNER) continue;
    const std::int32_t stored = MainGameMode::GetItemAmount(Type::PARTNER, item.id);
    // Only what is missing, so that a partner stored below its initial level ends exactly there.
    if (stored < item.amount) {
      // With 2 configured and 1 stored this adds 1; subtracting in 64 bits avoids overflow when
      // the stored amount is far below zero.
      const std::int32_t missing = Ferrule::SaturateItemAmount(static_cast<std::int64_t>(item.amount) - stored,
                                                               [&item] { return "the initial partner " + item.id; });
      MainGameMode::Add(Ferrule::Item(item.type, item.id, missing, item.max), false);
    }
  }
}

bool PartnersController::UpdatePartner(const PartnerData* a_data) { return UpdatePartner(a_data, Ferrule::RandomSource::Default()); }

bool PartnersController::UpdatePartner(const PartnerData* a_data, Ferrule::RandomSource& a_random) {
  if (!a_data) return false;
  if (PartnerStatics::Level(a_data) >= PartnerStatics::kMaxLevel) return false;
  // The price depends on the level, so it is worked out and taken before the level changes;
  // nothing gives it back after a failed roll.
  if (!MainGameMode::Remove(PartnerStatics::GetCost(a_data), false)) {
    UIMain::ShowMessagePopup(Constants::SID::NOT_ENOUGH_RESOURCES, kMessageSeconds);
    return false;
  }
  // Read before a new bonus is stored, so a failure raises the chance of the next try, not of this
  // one: for partner "1" at level 3 it is 10, then 15, then 20.
  const std::int32_t chance = PartnerStatics::GetUpgradeChance(a_data);
  const std::int32_t roll = a_random.RangeInt(0, 100);
  if (roll > chance) {
    MainGameMode::Add(Ferrule::Item(Type::PARTNER_UP_MF, a_data->id, kFailureBonusStep), false);
    UIMain::ShowMessagePopup(Constants::SID::UPGRADE_FAILED, kMessageSeconds);
    return false;
  }

  MainGameMode::Add(Ferrule::Item(Type::PARTNER, a_data->id, 1), false);
  // Read again after the grant, because the star and last-level checks are about the level just
  // reached: 24 becomes 25, and 25 % 25 == 0 pays the star reward.
  const std::int32_t level = PartnerStatics::Level(a_data);
  AddItems(a_data->upgradeReward);
  if (level % PartnerStatics::kStarLevels == 0) AddItems(a_data->starReward);
  // Happens once per partner by this route, since a partner at this level is refused above. The
  // search runs after the new level is stored and gives null when the common partners are all
  // owned.
  if (level >= PartnerStatics::kMaxLevel) {
    if (const PartnerData* next = PartnerStatics::GetFirstUnowned(0)) {
      MainGameMode::Add(Ferrule::Item(Type::PARTNER, next->id, 1), false);
    }
  }
  // Removes the whole stored bonus, so the next level starts again from its base chance; the check
  // avoids a removal of nothing.
  if (const std::int32_t bonus = MainGameMode::GetItemAmount(Type::PARTNER_UP_MF, a_data->id); bonus > 0) {
    MainGameMode::Remove(Ferrule::Item(Type::PARTNER_UP_MF, a_data->id, bonus), true);
  }
  Ferrule::Audio::PlaySound(Constants::Sounds::UPGRADE, -1, Ferrule::Audio::ESFXType::UI);
  return true;
}

bool PartnersController::BuyPartner(const PartnerData* a_data) {
  if (!a_data || PartnerStatics::UserHasPartner(a_data)) return false;
  // Not owned means a level below 1, so GetCost gives the buying cost here, not the upgrade cost.
  // A failed payment grants nothing and shows no message.
  if (a_data->rarity == kRarityBought) {
    if (!MainGameMode::Remove(PartnerStatics::GetCost(a_data), false)) return false;
    Ferrule::Audio::PlaySound(Constants::Sounds::UPGRADE, -1, Ferrule::Audio::ESFXType::UI);
    MainGameMode::Add(Ferrule::Item(Type::PARTNER, a_data->id, 1), false);
    return true;
  }
  if (a_data->rarity == kRarityOffered) {
    // The partner offer grants the recorded partner (the main game mode's offer grant).
    GameInstance::SetCurrentInAppPartnerPurchaseProgress(a_data->id);
    // Must come after the id is recorded, since the grant reads it.
    OfferCompletion::Complete(Constants::InApps::PARTNER, true);
    return true;
  }
  return false;
}

std::optional<std::vector<Ferrule::Item>> PartnersController::GetCumulativeRewardForLevel(const PartnerData* a_data,
                                                                                          std::int32_t a_level) {
  if (!a_data || a_level <= 0) return std::nullopt;
  std::vector<Ferrule::Item> rewards;
  for (const Ferrule::Item& item : a_data->upgradeReward) {
    Ferrule::Item copy = item;
    copy.amount = ScaledAmount(item, a_level);
    rewards.push_back(std::move(copy));
  }
  for (const Ferrule::Item& item : a_data->starReward) {
    Ferrule::Item copy = item;
    // Whole stars only: level 30 gives 30 / 25 = 1, level 24 gives 0. An item of amount 0 is kept,
    // so the kind stays listed for the callers.
    copy.amount = ScaledAmount(item, a_level / PartnerStatics::kStarLevels);
    rewards.push_back(std::move(copy));
  }
  return rewards;
}

std::optional<std::vector<Ferrule::AttributeModifier>> PartnersController::GetModifiersAtLevel(const PartnerData& a_data,
                                                                                               std::int32_t a_level) {
  return ModifiersOf(a_data.id, a_level);
}

// Builds the catalogue from the level 1 modifiers: only attribute and type matter here, and the
// first partner with an attribute decides its type.
PartnersController::AttributeMfs PartnersController::GetAllPossibleAttributesMfs() {
  AttributeMfs all;
  if (!HasPartnerTable()) return all;
  for (const PartnerData& partner : *OrvaneConfigs::I()->partners.data) {
    const auto modifiers = ModifiersOf(partner.id, 1);
    if (!modifiers) continue;
    for (const Ferrule::AttributeModifier& modifier : *modifiers) {
      if (FindModifier(all, modifier.attribute)) continue;
      Ferrule::AttributeModifier neutral = modifier;
      // 1 is neutral for the multiplication in GetUserPartnerTotalAttributeMfs.
      neutral.value = 1.0f;
      all.push_back(neutral);
    }
  }
  return all;
}

PartnersController::AttributeMfs PartnersController::GetUserPartnerTotalAttributeMfs() {
  AttributeMfs totals = GetAllPossibleAttributesMfs();
  if (!HasPartnerTable()) return totals;
  for (const auto& [id, level] : StoredPartnerLevels()) {
    const auto modifiers = ModifiersOf(id, level);
    if (!modifiers) continue;
    for (const Ferrule::AttributeModifier& modifier : *modifiers) {
      Ferrule::AttributeModifier* present = FindModifier(totals, modifier.attribute);
      // Reached for an attribute that the catalogue lacks, for example from a stored id outside
      // the table; it enters with its own value.
      if (!present) {
        totals.push_back(modifier);
      } else if (present->type == Ferrule::EModifierType::MULTIPLY) {
        present->value *= modifier.value;
      }
    }
  }
  return totals;
}

PartnersController::NonAttributeMfs PartnersController::GetAllPossibleNonAttributesMfs() {
  NonAttributeMfs all;
  if (!HasPartnerTable()) return all;
  for (const PartnerData& partner : *OrvaneConfigs::I()->partners.data) {
    // Level 1 is enough to list star rewards too, since their scaled amount of 0 still leaves the
    // item in the list.
    const auto rewards = GetCumulativeRewardForLevel(&partner, 1);
    if (!rewards) continue;
    for (const Ferrule::Item& item : *rewards) {
      if (FindItem(all, item.TypeIDPair())) continue;
      Ferrule::Item zero = item;
      zero.amount = 0;
      all.push_back(std::move(zero));
    }
  }
  return all;
}

PartnersController::NonAttributeMfs PartnersController::GetUserPartnersTotalNonAttributeMfs() {
  NonAttributeMfs totals = GetAllPossibleNonAttributesMfs();
  if (!HasPartnerTable()) return totals;
  for (const auto& [id, level] : StoredPartnerLevels()) {
    // An id without a table record gives a null pointer and a stored level of 0 gives no rewards;
    // both are passed over.
    const auto rewards = GetCumulativeRewardForLevel(PartnerStatics::GetData(id), level);
    if (!rewards) continue;
    for (const Ferrule::Item& item : *rewards) {
      if (Ferrule::Item* present = FindItem(totals, item.TypeIDPair())) {
        present->amount = Ferrule::SaturateItemAmount(static_cast<std::int64_t>(present->amount) + item.amount,
                                                      [&item] { return "the partner total " + item.TypeIDPair(); });
      } else {
        totals.push_back(item);
      }
    }
  }
  return totals;
}

std::vector<OrvaneStatics::BonusTexts> PartnersController::GetUserPartnersTotalMfsForUI() {
  std::vector<OrvaneStatics::BonusTexts> rows;
  for (const Ferrule::AttributeModifier& modifier : GetUserPartnerTotalAttributeMfs()) {
    rows.push_back(OrvaneStatics::GetAttributeMfData(modifier, ""));
  }
  for (const Ferrule::Item& item : GetUserPartnersTotalNonAttributeMfs()) {
    rows.push_back(OrvaneStatics::GetNonAttributeMfData(item, ""));
  }
  return rows;
}

PartnersController::PartnersByMfs PartnersController::GetPartnersByMfs() {
  PartnersByMfs byMfs;
  if (!HasPartnerTable()) return byMfs;
  // Returns a reference into byMfs that the next new key may invalidate, as the vector can move
  // its elements; each use below pushes one pointer at once and keeps nothing.
  const auto listFor = [&byMfs](const std::string& a_key) -> std::vector<const PartnerData*>& {
    const auto it = std::find_if(byMfs.begin(), byMfs.end(), [&a_key](const auto& a_entry) { return a_entry.first == a_key; });
    if (it != byMfs.end()) return it->second;
    return byMfs.emplace_back(a_key, std::vector<const PartnerData*>{}).second;
  };
  for (const PartnerData& partner : *OrvaneConfigs::I()->partners.data) {
    const std::int32_t level = PartnerStatics::Level(&partner);
    if (level <= 0) continue;
    if (const auto modifiers = ModifiersOf(partner.id, level)) {
      for (const Ferrule::AttributeModifier& modifier : *modifiers) {
        listFor("ATTRIBUTE_" + Constants::NameOf(static_cast<Constants::EAttributes>(modifier.attribute))).push_back(&partner);
      }
    }
    if (const auto rewards = GetCumulativeRewardForLevel(&partner, level)) {
      // Keys come from the reward kinds, whatever their amount: a partner at level 2 is listed
      // under its star reward kind with amount 0.
      for (const Ferrule::Item& item : *rewards) listFor(item.TypeIDPair()).push_back(&partner);
    }
  }
  return byMfs;
}

}  // namespace game
