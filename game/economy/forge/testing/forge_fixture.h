#pragma once
// ForgeTest: the main game mode playing with the real forge (controller and offer generator
// on one object, drawing from a scripted random source) and the stand-ins of the core for
// every other controller, the board among them. Helpers give parts, wear pieces on the
// stand-in board and record the forge's events.

#include <optional>
#include <string>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "framework/testing/scripted_random.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_offer_generator.h"

namespace game::testing {

class ForgeTest : public GameCoreTest {
 protected:
  // Builds the scene; play begins with Start, so a test can store a record first. Start
  // then takes away the parts and soft currency a new player gets.
  ForgeTest();
  void Start();
  // Ends the run as closing the game does (nothing saved on the way) and plays the next
  // one over what was committed.
  void Relaunch();

  ForgeController& Forge() { return *m_forge; }
  ForgeOfferGenerator& Offers() { return *m_offers; }
  // The rarity unlock levels (0, 10, 30) and a queue of scripted pieces.
  void UseRarities(std::vector<std::int32_t> a_unlocks);
  void UseQueue(std::vector<Ferrule::Item> a_queue);
  void GiveParts(long a_amount);
  mpz_class Parts() const;
  // Wears a piece of that level in EQUIP cell 0 of the kind (null: wears nothing there).
  void Wear(EquipmentData::EType a_kind, std::optional<std::int32_t> a_level);
  // "forge FORGE_2 3/7", "sell SOFT 25", "equip FORGE_2 3 over none".
  const std::vector<std::string>& Events() const { return m_events; }

  static Ferrule::Item Piece(const char* a_kind, std::int32_t a_level, std::int32_t a_sprite = 1) {
    return Ferrule::Item("EQUIPMENT", a_kind, a_level, a_sprite);
  }

  Ferrule::testing::ScriptedRandom m_random;
  engine::Ref<ForgeController> m_forge;
  engine::Ref<ForgeOfferGenerator> m_offers;

 private:
  void Build();
  void OnForge(const Ferrule::Item& a_item);
  void OnSell(const Ferrule::BigNum& a_profit);
  void OnEquip(const Ferrule::Item& a_current, const Ferrule::Item* a_previous);

  std::vector<std::string> m_events;
};

}  // namespace game::testing
