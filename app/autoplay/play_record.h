#pragma once
// PlayRecord: what a scripted session did to the game, read from the stores, the board, the
// squad and the hub while it runs: currencies earned and spent, purchases, merges, the best
// gun level, forges, the shots each squad cell fired and the stages passed. It drives nothing.
//
// Rules callers rely on:
// - Observe is called once after every frame; it follows a new main scene (a restart) by
//   taking the stores as they were loaded, so reloading counts as neither earning nor spending.
// - Merges count the board screen's merges as the hub relays them; forges count forged pieces.

#include <gmpxx.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/object.h"

namespace app {

struct CurrencyFlow {
  mpz_class earned;
  mpz_class spent;
  mpz_class last;
};

class PlayRecord {
 public:
  PlayRecord();
  ~PlayRecord();
  PlayRecord(const PlayRecord&) = delete;
  PlayRecord& operator=(const PlayRecord&) = delete;

  void Observe();

  const CurrencyFlow& Soft() const { return m_soft; }
  const CurrencyFlow& Parts() const { return m_parts; }
  std::int32_t FirstStage() const { return m_firstStage; }
  std::int32_t Stage() const { return m_stage; }
  std::int32_t BestGunLevel() const { return m_bestGunLevel; }
  std::int32_t Merges() const { return m_merges; }
  // Merges whose result was above level 2, so merged guns were merged again.
  std::int32_t HigherMerges() const { return m_higherMerges; }
  std::int32_t Forges() const { return m_forges; }
  std::int32_t ForgeEquips() const { return m_forgeEquips; }
  std::int32_t ForgeSales() const { return m_forgeSales; }
  std::int32_t StagesCompleted() const { return m_stagesCompleted; }
  // Shots fired by squad cell and the level of the gun that fired them.
  const std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t>& Shots() const { return m_shots; }
  std::int64_t ShotsBy(std::int32_t a_cell, std::int32_t a_level) const;
  std::int64_t TotalShots() const;

 private:
  void ToggleSubsToHub(bool a_on);
  void FollowGuns();
  static void Track(CurrencyFlow& a_flow, const mpz_class& a_now);

  engine::ObjectId m_mode;
  CurrencyFlow m_soft;
  CurrencyFlow m_parts;
  std::int32_t m_firstStage = -1;
  std::int32_t m_stage = 0;
  std::int32_t m_bestGunLevel = 0;
  std::int32_t m_merges = 0;
  std::int32_t m_higherMerges = 0;
  std::int32_t m_forges = 0;
  std::int32_t m_forgeEquips = 0;
  std::int32_t m_forgeSales = 0;
  std::int32_t m_stagesCompleted = 0;
  std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> m_shots;
  std::vector<engine::ObjectId> m_followedGuns;
};

}  // namespace app
