#pragma once
// ForgeOfferGenerator: renews the paid forge offer, three pieces of distinct kinds one
// rarity above the best worn piece, on the first tick after play begins and then every
// m_newOfferEverySeconds of play (time with the game closed does not count). It sits on the
// forge controller's object; the offer popup and the grant of a bought offer read the
// offer through the controller.
//
// Rules callers rely on: ticking runs while the component is enabled, once a second of
// game time; the offer lives in memory only (the popup stores what it sells).

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/random_source.h"
#include "framework/items/item.h"
#include "framework/ticking/with_ticking_coroutine.h"

namespace game {

class ForgeOfferGenerator : public Ferrule::WithTickingCoroutine {
 public:
  static constexpr std::int32_t kOfferItems = 3;

  std::int32_t m_newOfferEverySeconds = 3600;
  Ferrule::RandomSource* m_random = nullptr;  // null: the program's source

  // None until the first offer is built.
  const std::optional<std::vector<Ferrule::Item>>& CurrentOffer() const { return m_currentOffer; }
  // Seconds of play until the next renewal (0 or less: at the next tick).
  std::int32_t RemainedSeconds() const { return m_remainedSeconds; }
  // Builds a new offer at the best worn rarity + 1 (capped at the highest rarity); false,
  // keeping the old one, before play has begun or without the board.
  bool GenerateNewOffer();

 protected:
  void OnEnable() override { ToggleTickCoroutine(true); }
  void OnDisable() override { ToggleTickCoroutine(false); }
  void TickRoutine() override;

 private:
  std::int32_t m_remainedSeconds = 0;
  std::optional<std::vector<Ferrule::Item>> m_currentOffer;
};

}  // namespace game
