#pragma once
// ForgeController: the forge. It turns one PARTS into an equipment piece of a forged kind
// (a scripted piece from the configuration for the first forges, else a random kind at a
// rarity rolled from the forge level), keeps that piece for sale until the player equips it
// into the board's worn-piece cell of its kind or sells it for SOFT, and holds the rules that
// the automatic forge, the forge screen, the forge offer and the notification bubbles share.
//
// Rules callers rely on:
// - At most one piece waits for a decision; while one does, Forge does nothing. Equipping
//   over a worn piece makes the worn piece the one for sale.
// - The waiting piece is part of the saved game: it is written with the stores
//   (MainGameMode::Save calls Save) and read back at begin play.
// - With automatic forging on, a new piece that is not better than the worn one is sold
//   at once, right after e_onForgeItem.
// - Random draws come from m_random, or the program's source while it is null.
// - The current forge offer lives in the ForgeOfferGenerator on the same object.
// - It is also what the automatic forge drives (IAutoForgeTarget) and what the bubbles
//   read (IForgeSaleState); the rules behind those live in ForgeRules.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/core/random_source.h"
#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/core/interfaces/notification_sources.h"
#include "game/economy/auto/auto_targets.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class ForgeOfferGenerator;

class ForgeController : public engine::Component,
                        public IForgeController,
                        public IAutoForgeTarget,
                        public IForgeSaleState {
 public:
  // Where the waiting piece is stored.
  static constexpr char kSaveKey[] = "FORGE_ITEM_FOR_SALE";
  // Percent of free forges with the bought automatic forge.
  static constexpr std::int32_t kFreeForgeChance = 10;
  // Levels below and above the worn piece that a random piece may take.
  static constexpr std::int32_t kLevelsBelowWorn = 2;
  static constexpr std::int32_t kLevelsAboveWorn = 3;

  // The forge screen's forge button; begin play only reports its absence.
  engine::Ref<engine::Component> m_forgeButton;
  Ferrule::RandomSource* m_random = nullptr;

  // The main game mode's forge, or null.
  static ForgeController* Live();

  // The piece forged last; cleared by a sale, kept by an equip.
  const std::optional<Ferrule::Item>& NewForgedItem() const { return m_newForgedItem; }
  // A copy of the piece that waits for the player's decision, if any.
  std::optional<Ferrule::Item> ItemForSale() const override;
  // True while the forge screen's button is enabled: automatic forging then leaves the
  // forging to the screen.
  bool UIEnabled() const { return m_uiEnabled; }
  void SetUIEnabled(bool a_enabled) { m_uiEnabled = a_enabled; }

  // Reads the stored waiting piece; logs a missing configuration or forge button.
  void BeginPlay() override;
  void EndPlay() override {}
  // Writes the waiting piece and the last forged one under kSaveKey.
  void Save() override;

  // One forge: nothing without the configuration or while a piece waits; free with a
  // chance of kFreeForgeChance percent once the automatic forge is bought, otherwise it
  // costs one PARTS (nothing happens when that cannot be paid). Counts the forge, sets the
  // piece for sale and raises e_onForgeItem.
  void Forge();
  // Forge, unless the forge screen forges itself (UIEnabled).
  void AutoForge() override;
  // Equips the piece for sale into EQUIP cell 0 of its kind. On success o_currentEquipped
  // is that piece, o_prevEquipped what was worn (now for sale), and e_onForgeEquipItem is
  // raised. Saves the game unless nothing was for sale or its id names no kind. False when
  // the board refuses (the piece stays for sale).
  bool EquipItem(std::optional<Ferrule::Item>& o_currentEquipped, std::optional<Ferrule::Item>& o_prevEquipped);
  // Sells the piece for sale for the flat sale profit (added with the income multiplier),
  // clears it and the last forged piece and raises e_onForgeSellItem with the profit before
  // the multiplier, which it returns. None when nothing is for sale.
  std::optional<Ferrule::BigNum> SellItem() override;

  // ForgeRules, for the automatic forge and the bubbles.
  std::int32_t Compare(const Ferrule::Item& a_item) const override;
  bool HasForgeCost() const override;
  bool IsAutoForgeEnabled() const override;
  bool IsAutoDiscardEnabled() const override;

  // UPGRADE/EQUIPMENT_LEVEL + ARTIFACT/EQUIPMENT_LEVEL + FORGE/LEVEL, kept in range.
  static std::int32_t GetForgeLevel();

  // FORGE_1 to FORGE_3, then FORGE_4, 5 and 6 once the best stage + 1 reaches 10, 50, 100.
  static std::vector<EquipmentData::EType> GetAvailableEquipmentTypesForGeneration();
  // A new piece of the kind: its sprite index inside the rarity's band of levels
  // [max(rarity × r, 1), rarity × r + r), r being the kind's levels per rarity step, and its
  // level in [bottom, top) with top = min(band end, a_bounds.second) and
  // bottom = min(top, max(band start, a_bounds.first)) (top itself when they meet).
  static Ferrule::Item Generate_Routine(EquipmentData::EType a_type, std::int32_t a_rarity,
                                        std::pair<std::int32_t, std::int32_t> a_minMaxLevelBounds,
                                        Ferrule::RandomSource& a_random);
  // Up to a_amount pieces of distinct kinds at a_rarity, each one level above the better of
  // the rarity's band start and the worn level (capped by the band's end). Asking for more
  // than the kinds available logs an error and gives the pieces made.
  static std::vector<Ferrule::Item> GenerateOffer(std::int32_t a_amount, std::int32_t a_rarity,
                                                  Ferrule::RandomSource& a_random);

  // IForgeController.
  std::vector<Ferrule::Item> GenerateOffer(std::int32_t a_amount, std::int32_t a_rarity) override;
  std::optional<std::vector<Ferrule::Item>> CurrentOffer() const override;
  bool GenerateNewOffer() override;

 private:
  Ferrule::RandomSource& Random() const;
  ForgeOfferGenerator* OfferGenerator() const;
  // The scripted piece of this forge, or a random one.
  Ferrule::Item NextPiece(Ferrule::RandomSource& a_random) const;
  // Sells a new piece that is not better than the worn one while automatic forging is on.
  void DiscardIfNotBetter(const Ferrule::Item& a_piece);
  void LoadSaved();

  std::optional<Ferrule::Item> m_newForgedItem;
  std::optional<Ferrule::Item> m_itemForSale;
  bool m_uiEnabled = false;
};

}  // namespace game
