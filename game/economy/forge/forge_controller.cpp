/*
 * Makes forged pieces and holds the current one until it is equipped or sold. m_itemForSale is the
 * gate: Forge does nothing while it is set, SellItem empties it, and EquipItem puts the piece worn
 * before in its place, so a swap leaves the old piece to be dealt with. Each event is raised after
 * these fields have changed, so a listener sees the new state and may act on it at once.
 */
#include "game/economy/forge/forge_controller.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/forge/forge_offer_generator.h"
#include "game/economy/forge/forge_rules.h"
#include "game/economy/forge/forge_save_data.h"
#include "game/economy/forge/forge_statics.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

std::int32_t WithSaturation(std::int32_t a_value, std::int32_t a_shift) {
  // The sum is made in 64 bits because it could overflow in 32: 2147483647 shifted by 3 stays
  // 2147483647 instead of wrapping.
  const std::int64_t shifted = static_cast<std::int64_t>(a_value) + a_shift;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(shifted, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// A stored piece that could not have been forged is dropped rather than offered; what was
// wrong with it is added to o_problems.
std::optional<Ferrule::Item> CheckedPiece(const std::optional<Ferrule::Item>& a_piece, std::string_view a_what,
                                          std::string& o_problems) {
  // An empty place in the record is normal and adds no problem.
  if (!a_piece) return std::nullopt;
  const bool forged = a_piece->type == Type::EQUIPMENT && EquipmentData::IsForged(EquipmentData::TypeOf(*a_piece));
  if (forged && a_piece->amount >= 1 && a_piece->max >= 0) return a_piece;
  // Problems are joined with "; " so that both pieces of one record fit into a single message.
  o_problems += fmt::format("{}the {} is not a forged piece: {}", o_problems.empty() ? "" : "; ", a_what,
                            a_piece->ToString());
  return std::nullopt;
}

}  // namespace

// Null without a live mode, and also when the mode's forge controller is of another class.
ForgeController* ForgeController::Live() {
  MainGameMode* mode = MainGameMode::Live();
  return mode ? dynamic_cast<ForgeController*>(mode->FController()) : nullptr;
}

void ForgeController::BeginPlay() {
  if (!OrvaneConfigs::I()) engine::Log::Error("Forge config not found", this);
  if (!m_forgeButton) engine::Log::Error("ERROR! UIForgeButton reference is missing! Please fix it!", this);
  LoadSaved();
}

void ForgeController::LoadSaved() {
  ForgeSaveData saved;
  // Any result other than Loaded leaves both pieces as they were.
  if (Ferrule::Persistence::ReadEncrypted(kSaveKey, saved) != Ferrule::StoredRead::Loaded) return;
  std::string problems;
  // Each piece is judged by itself, so a bad last forged piece does not cost the player a good
  // piece for sale.
  m_itemForSale = CheckedPiece(saved.itemForSale, "piece for sale", problems);
  m_newForgedItem = CheckedPiece(saved.newForgedItem, "last forged piece", problems);
  if (!problems.empty()) {
    Ferrule::Persistence::KeepRefusedRecord(kSaveKey, problems + "; dropped");
  }
}

void ForgeController::Save() {
  Ferrule::Persistence::SaveEncrypted(kSaveKey, ForgeSaveData{m_itemForSale, m_newForgedItem});
}

void ForgeController::Forge() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs || m_itemForSale) return;
  Ferrule::RandomSource& random = Random();
  const std::int32_t freeChance = MainGameMode::GetItemAmount(Type::INAPP, Type::AUTO_FORGE) > 0 ? kFreeForgeChance : 0;
  // The upper bound is exclusive, so the roll is 1 to 100. A chance of 20 would win on 1 to 20,
  // and a chance of 0 never wins. The number is drawn even at 0, so a seeded source advances
  // equally with and without the purchase.
  const bool free = freeChance >= random.RangeInt(1, 101);
  // A price that cannot be paid stops the forge before a piece is made or counted.
  if (!free && !MainGameMode::Remove(configs->forge.GetForgeCost())) return;

  // Has to come before the count goes up, because NextPiece uses the count as its place in the
  // queue.
  const Ferrule::Item piece = NextPiece(random);
  MainGameMode::Add(Ferrule::Item(Type::FORGE, Id::COUNT, 1));
  m_newForgedItem = piece;
  m_itemForSale = piece;
  e_onForgeItem.Raise(piece);
  DiscardIfNotBetter(piece);
}

Ferrule::Item ForgeController::NextPiece(Ferrule::RandomSource& a_random) const {
  const std::vector<Ferrule::Item>& queue = OrvaneConfigs::I()->forge.itemsQueue;
  const std::int32_t forged = MainGameMode::GetItemAmount(Type::FORGE, Id::COUNT);
  // The configured queue is served first: with 3 entries, counts 0, 1 and 2 take them in order and
  // count 3 is the first to roll. The configs are not tested here; Forge has done so before
  // calling.
  if (forged >= 0 && static_cast<std::size_t>(forged) < queue.size()) return queue[static_cast<std::size_t>(forged)];

  const std::vector<EquipmentData::EType> kinds = GetAvailableEquipmentTypesForGeneration();
  // The exclusive upper bound makes every index valid as long as the list holds at least one kind.
  const EquipmentData::EType kind = kinds[static_cast<std::size_t>(a_random.RangeInt(0, static_cast<int>(kinds.size())))];
  const std::int32_t rarity =
      ForgeStatics::RollRarity(GetForgeLevel(), ForgeStatics::kRarityBase, ForgeStatics::kRaritySoftness, a_random);
  // Levels 1 to 3 apply when nothing of this kind is worn; otherwise the range is set around the
  // worn piece's level.
  std::pair<std::int32_t, std::int32_t> bounds = {1, 3};
  if (const Ferrule::Item* worn = ForgeRules::WornPiece(kind)) {
    bounds = {WithSaturation(worn->amount, -kLevelsBelowWorn), WithSaturation(worn->amount, kLevelsAboveWorn)};
  }
  return Generate_Routine(kind, rarity, bounds, a_random);
}

// After a sale the slot is empty and differs from any piece. After an equip it holds the piece
// worn before, which must not be sold on the verdict for the new one.
void ForgeController::DiscardIfNotBetter(const Ferrule::Item& a_piece) {
  // A listener of e_onForgeItem may already have decided (sold or equipped it).
  if (m_itemForSale != a_piece) return;
  if (ForgeRules::WillAutoDiscard(a_piece)) SellItem();
}

void ForgeController::AutoForge() {
  // An enabled UI stops only this automatic path; a direct call to Forge still goes through.
  if (!m_uiEnabled) Forge();
}

// Both outputs are cleared first, so they are empty whenever the result is false. If the board
// refuses the piece, it stays for sale and the mode is still saved; the two early returns save
// nothing.
bool ForgeController::EquipItem(std::optional<Ferrule::Item>& o_currentEquipped,
                                std::optional<Ferrule::Item>& o_prevEquipped) {
  o_currentEquipped.reset();
  o_prevEquipped.reset();
  if (!m_itemForSale) return false;
  const std::optional<EquipmentData::EType> kind = EquipmentData::Parse(m_itemForSale->id);
  if (!kind) return false;

  MainGameMode* mode = MainGameMode::Live();
  ICellsController* cells = mode ? mode->CController() : nullptr;
  // A copy: the board replaces the worn piece's object when the new one goes in.
  const Ferrule::Item* worn = cells ? cells->GetEquippedItem(*kind, 0) : nullptr;
  const std::optional<Ferrule::Item> previous = worn ? std::optional<Ferrule::Item>(*worn) : std::nullopt;
  const Ferrule::Item piece = *m_itemForSale;
  const bool equipped = cells && cells->SetItemInSlot(ECellType::EQUIP, piece, 0);
  if (equipped) {
    // With nothing worn before, this empties the slot and the forge can run again.
    m_itemForSale = previous;
    o_currentEquipped = piece;
    o_prevEquipped = previous;
    // The pointer leads to a local copy, so a listener that needs the previous piece later has to
    // copy it.
    e_onForgeEquipItem.Raise(piece, previous ? &*previous : nullptr);
  }
  MainGameMode::Save();
  return equipped;
}

// The profit does not depend on the piece. DiscardIfNotBetter sells through here too, so an
// automatic discard pays and raises the event like a sale by hand.
std::optional<Ferrule::BigNum> ForgeController::SellItem() {
  if (!m_itemForSale) return std::nullopt;
  const Ferrule::BigNum profit = OrvaneStatics::GetEquipmentSellProfit();
  MainGameMode::Add(profit);
  m_itemForSale.reset();
  m_newForgedItem.reset();
  e_onForgeSellItem.Raise(profit);
  return profit;
}

std::optional<Ferrule::Item> ForgeController::ItemForSale() const { return m_itemForSale; }

std::int32_t ForgeController::Compare(const Ferrule::Item& a_item) const { return ForgeRules::Compare(a_item); }

bool ForgeController::HasForgeCost() const { return ForgeRules::HasForgeCost(); }

bool ForgeController::IsAutoForgeEnabled() const { return ForgeRules::IsAutoForgeEnabled(); }

bool ForgeController::IsAutoDiscardEnabled() const { return ForgeRules::IsAutoDiscardEnabled(); }

std::int32_t ForgeController::GetForgeLevel() {
  // Three 32-bit amounts cannot overflow the 64-bit sum. With 4 upgrades, 2 artifacts and a forge
  // level of 1, the result is 7.
  const std::int64_t level = static_cast<std::int64_t>(MainGameMode::GetItemAmount(Type::UPGRADE, Id::EQUIPMENT_LEVEL)) +
                             MainGameMode::GetItemAmount(Type::ARTIFACT, Id::EQUIPMENT_LEVEL) +
                             MainGameMode::GetItemAmount(Type::FORGE, Id::LEVEL);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(level, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::vector<Ferrule::Item> ForgeController::GenerateOffer(std::int32_t a_amount, std::int32_t a_rarity) {
  return GenerateOffer(a_amount, a_rarity, Random());
}

// A missing generator gives the same empty answer as having no offer, and unlike GenerateNewOffer
// it logs nothing.
std::optional<std::vector<Ferrule::Item>> ForgeController::CurrentOffer() const {
  const ForgeOfferGenerator* generator = OfferGenerator();
  return generator ? generator->CurrentOffer() : std::nullopt;
}

bool ForgeController::GenerateNewOffer() {
  ForgeOfferGenerator* generator = OfferGenerator();
  if (!generator) {
    engine::Log::Error("Unable to find ForgeOfferGenerator", this);
    return false;
  }
  return generator->GenerateNewOffer();
}

Ferrule::RandomSource& ForgeController::Random() const {
  // A source set in m_random replaces the shared default for rolls and offers alike.
  return m_random ? *m_random : Ferrule::RandomSource::Default();
}

ForgeOfferGenerator* ForgeController::OfferGenerator() const { return GetComponent<ForgeOfferGenerator>(); }

}  // namespace game
