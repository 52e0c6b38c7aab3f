/*
 * Runs the forge tests on a game mode whose fake forge has been replaced by the real controller
 * and offer generator, both drawing from the same scripted random source. Build does the wiring
 * for the constructor and again for Relaunch, because the mode and its forge are made anew for the
 * next run. The three event handlers turn what the controller reports into text lines in one
 * shared list, which keeps its earlier lines across a relaunch.
 */
#include "game/economy/forge/testing/forge_fixture.h"

#include <fmt/format.h>

#include "game/core/mode/main_game_mode.h"
#include "platform/engine/core/scene_object.h"

namespace game::testing {

ForgeTest::ForgeTest() { Build(); }

void ForgeTest::Build() {
  MainGameMode* mode = BuildMode();
  // The real forge takes the stand-in's place among the mode's children.
  engine::Destroy(m_fakes.forge.Get(), true);
  engine::SceneObject* object = engine::SceneObject::Create("Forge", &mode->Owner());
  m_forge = object->AddComponent<ForgeController>();
  m_offers = object->AddComponent<ForgeOfferGenerator>();
  m_forge->m_random = &m_random;
  m_offers->m_random = &m_random;
  m_forge->e_onForgeItem.Add(this, &ForgeTest::OnForge);
  m_forge->e_onForgeSellItem.Add(this, &ForgeTest::OnSell);
  m_forge->e_onForgeEquipItem.Add(this, &ForgeTest::OnEquip);
}

void ForgeTest::Start() {
  ASSERT_TRUE(RunUntilPlaying());
  // A new player starts with some parts and soft currency; the tests count from none.
  for (const char* id : {"PARTS", "SOFT"}) MainGameMode::Remove(MainGameMode::Get(id));
  m_log.Clear();
}

void ForgeTest::Relaunch() {
  engine::Destroy(&m_mode->Owner());
  // The plain Destroy gets a frame to take effect before the store restarts and the next scene is
  // built.
  Frame();
  m_stored.Restart();
  Build();
  // Nothing is taken away here, unlike in Start, so the amounts loaded from the committed record
  // stay visible to the test.
  ASSERT_TRUE(RunUntilPlaying());
}

void ForgeTest::UseRarities(std::vector<std::int32_t> a_unlocks) { Configs().forge.rarityUnlockStages = std::move(a_unlocks); }

void ForgeTest::UseQueue(std::vector<Ferrule::Item> a_queue) { Configs().forge.itemsQueue = std::move(a_queue); }

void ForgeTest::GiveParts(long a_amount) { MainGameMode::Add(Ferrule::BigNum("PARTS", a_amount), true); }

mpz_class ForgeTest::Parts() const { return MainGameMode::GetBigNumAmount("PARTS"); }

void ForgeTest::Wear(EquipmentData::EType a_kind, std::optional<std::int32_t> a_level) {
  if (!a_level) {
    m_fakes.cells->m_equipped.erase(a_kind);
    return;
  }
  m_fakes.cells->m_equipped[a_kind] = Ferrule::Item("EQUIPMENT", EquipmentData::NameOf(a_kind), *a_level, 1);
}

void ForgeTest::OnForge(const Ferrule::Item& a_item) {
  m_events.push_back(fmt::format("forge {} {}/{}", a_item.id, a_item.amount, a_item.max));
}

void ForgeTest::OnSell(const Ferrule::BigNum& a_profit) {
  m_events.push_back(fmt::format("sell {} {}", a_profit.id, a_profit.amount.get_str()));
}

void ForgeTest::OnEquip(const Ferrule::Item& a_current, const Ferrule::Item* a_previous) {
  // A null previous piece means that nothing was displaced. Level 5 put on over level 3 gives
  // "equip FORGE_2 5 over 3".
  m_events.push_back(fmt::format("equip {} {} over {}", a_current.id, a_current.amount,
                                 a_previous ? std::to_string(a_previous->amount) : std::string("none")));
}

}  // namespace game::testing
