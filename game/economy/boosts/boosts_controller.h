#pragma once
// BoostsController: runs the boosts. Activating a boost X (after a rewarded ad) starts, or
// restarts from now, its full length read from the upgrade table's "BOOST_X" row (its
// chance is the length in seconds) and adds 1 to the flag item ("BOOST", X); once a second
// every running boost is refreshed and announced, and those whose end has come lose their
// flag and their entry. It owns the stored record "BOOSTS", which the main game mode writes
// together with the stores.
//
// Rules callers rely on:
// - Lengths are UTC wall-clock time: a boost runs on while the game is closed, and the first
//   tick after begin play ends those that ran out meanwhile.
// - An activation before begin play only loads the record.
// - e_onBoostUpdate hands out the live entry; it stays valid during the raise only.

#include <optional>
#include <string>

#include "framework/items/item.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/economy/boosts/boost_data.h"

namespace game {

class BoostsController : public Ferrule::WithTickingCoroutine, public IBoostsController {
 public:
  // Loads the record and starts the one-second tick (the first tick right after).
  void BeginPlay() override;
  void EndPlay() override;
  // Writes the record under "BOOSTS" once it is loaded.
  void Save() override;

  // The main game mode's boosts controller, or null (no mode, or none found at begin play).
  static BoostsController* Live();
  // The stored record, or an empty one (a record that cannot be read is logged).
  static BoostsData Load();
  // Starts the boost of a_item (type "BOOST"); a_item's amount is the level at which the
  // length is read. Nothing without a row for it in the upgrade table.
  void ActivateBoost(const Ferrule::Item& a_item);
  // The entry of the boost with a_item's type and id, or null.
  const BoostData* GetBoostData(const Ferrule::Item& a_item) const;
  // The boosts in activation order; none before begin play.
  const std::optional<BoostsData>& Data() const { return m_data; }

  // The length of a boost in hours as the boost rows show it: one decimal below an hour
  // ("0.5"), else whole hours, halves to even ("2" for 2.5).
  static std::string HoursText(float a_durationInSeconds);

 protected:
  void TickRoutine() override;

 private:
  BoostData* FindEntry(const Ferrule::Item& a_item) const;

  std::optional<BoostsData> m_data;
};

}  // namespace game
