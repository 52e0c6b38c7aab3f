// The rewards of taken offers: what a product id names and where its rewards are kept.

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/items/item_json.h"
#include "framework/items/items_list.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

// Only the end of the product id is matched, so "velmora.forge_offer" and any other prefix name
// the same stored offer.
constexpr std::string_view kForgeOfferSuffix = "forge_offer";
constexpr std::int32_t kFallbackOfferItems = 3;
constexpr std::int32_t kFallbackOfferRarity = 1;

// An empty text counts as blank, because all_of holds over nothing. The unsigned char parameter
// matters: isspace is undefined for the negative values a plain char may hold.
bool IsBlank(std::string_view a_text) {
  return std::all_of(a_text.begin(), a_text.end(), [](unsigned char a_c) { return std::isspace(a_c) != 0; });
}

// The first partner of the rarity that the player does not own yet, or "".
std::string FirstUnownedPartner(std::int32_t a_rarity) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return {};
  // The predicate answers "owned", and an amount of 0 counts as unowned. An empty result means
  // either no configuration or no partner left, and callers can't tell the two apart.
  const PartnerData* partner = configs->partners.GetFirstUnowned(a_rarity, [](const PartnerData& a_partner) {
    return MainGameMode::GetItemAmount(Type::PARTNER, a_partner.id) > 0;
  });
  return partner ? partner->id : std::string();
}

}  // namespace

// The handlers are tried in turn and the first that claims the id ends the search, so an id listed
// in several places is granted once. The flag and the save stand outside the branches and happen
// even when no handler knows the id.
void MainGameMode::OnPurchaseResultEvent(const std::string& a_sku, bool a_result) {
  if (!a_result || a_sku.empty()) return;
  GameInstance::SetHasAnyPurchases(true);
  if (a_sku == Constants::InApps::PARTNER) {
    OnPartnerPurchaseResultRoutine();
  } else if (!OnInAppPurchaseResult_NotShopReward(a_sku) && !OnForgeOfferPurchaseResult(a_sku)) {
    OnShopEntryPurchaseResultRoutine(a_sku);
  }
  Save();
}

// The stored id wins, even for a partner already owned. Otherwise rarity 2 is searched, then
// rarity 1. One logged error means rarity 2 was exhausted, two mean that nothing is granted.
void MainGameMode::OnPartnerPurchaseResultRoutine() {
  std::string id = GameInstance::CurrentInAppPartnerPurchaseProgress();
  if (id.empty()) {
    id = FirstUnownedPartner(2);
    if (id.empty()) {
      engine::Log::Error("Something went wrong here! Please fix it!!!", this);
      id = FirstUnownedPartner(1);
      if (id.empty()) engine::Log::Error("Something went wrong here! Please fix it!!!", this);
    }
  }
  // Partners get no income multiplier: this is one more level.
  if (!id.empty()) Add(Ferrule::Item(Type::PARTNER, id, 1), false);
}

// Returning false passes the id on to the next handler. A configured list claims the id even if it
// is empty, so no shop entry is looked up after it.
bool MainGameMode::OnInAppPurchaseResult_NotShopReward(std::string_view a_sku) {
  if (a_sku.empty() || IsBlank(a_sku)) return false;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return false;
  const std::optional<std::vector<Ferrule::Item>> rewards = configs->general.GetInAppPurchasesRewards(a_sku);
  if (!rewards) return false;
  for (const Ferrule::Item& item : *rewards) Add(item, true);
  return true;
}

// The suffix alone claims the id: the result is true even when no piece could be placed.
bool MainGameMode::OnForgeOfferPurchaseResult(std::string_view a_sku) {
  if (a_sku.empty() || !a_sku.ends_with(kForgeOfferSuffix)) return false;
  Ferrule::ItemsList offer;
  bool loaded = Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::CURRENT_FORGE_OFFER, offer) == Ferrule::StoredRead::Loaded;
  // Pieces are granted one by one: a negative amount is damage, not a piece to equip.
  if (loaded && std::any_of(offer.items.begin(), offer.items.end(), [](const Ferrule::Item& a_item) { return a_item.amount < 0; })) {
    Ferrule::Persistence::KeepRefusedRecord(Constants::SaveKey::CURRENT_FORGE_OFFER, "a negative amount");
    // One negative amount rejects the whole record. With amounts 4, -1 and 6, the valid pieces are
    // dropped too and the fallback below supplies the offer.
    offer.items.clear();
    loaded = false;
  }
  if (!loaded) {
    engine::Log::Error("FORGE OFFER -> Unable to load reward! Generate the new one!", this);
    IForgeController* forge = FController();
    std::optional<std::vector<Ferrule::Item>> current = forge ? forge->CurrentOffer() : std::nullopt;
    // An engaged but empty offer is treated like none, so the forge generates pieces instead.
    // Without a forge this fallback adds nothing.
    if (current && !current->empty()) {
      offer.items = std::move(*current);
    } else if (forge) {
      offer.items = forge->GenerateOffer(kFallbackOfferItems, kFallbackOfferRarity);
    }
  }
  for (const Ferrule::Item& item : offer.items) {
    ICellsController* cells = CController();
    // The id is parsed first, so an unknown kind never reaches the board. A piece that can't be
    // placed is skipped without its profit, and the rest still go on.
    const bool equipped = EquipmentData::Parse(item.id).has_value() && cells && cells->SetItemInSlot(ECellType::EQUIP, item, 0);
    if (!equipped) {
      engine::Log::Error("Something went wrong! Please fix it!!!", this);
      continue;
    }
    Add(OrvaneStatics::GetEquipmentSellProfit(), false);
  }
  // This comes after the loop, so the next offer is made only once the pieces of this one have
  // been handed out.
  if (IForgeController* forge = FController()) forge->GenerateNewOffer();
  return true;
}

void MainGameMode::OnShopEntryPurchaseResultRoutine(std::string_view a_sku) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  const std::shared_ptr<ShopEntryData> entry = configs->shop.Get(a_sku, true);
  if (!entry) return;
  for (const Ferrule::Item& item : entry->reward) {
    if (item.type == Type::INAPP) {
      // The timer is updated once per matching reward, not once per entry, so a bundle listed
      // twice is extended twice. The item is added even without a daily reward controller.
      if (IDailyRewardController* daily = DailyReward()) daily->UpdateInAppTimer(item.id);
    }
    Add(item, true);
  }
}

}  // namespace game
