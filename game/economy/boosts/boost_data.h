#pragma once
// BoostData and BoostsData: the running boosts as the stored record "BOOSTS" holds them.
// A boost runs from startTime to endTime in UTC wall-clock time, also while the game is
// closed; the two remainders are refreshed by Tick and are only a cache of the dates.
//
// JSON: {"data":[{"item":item,"startTime":"...Z","endTime":"...Z","remainedTime":s,
// "remainedTimePersent":f}]}. A record without "data" reads as an empty list.
//
// Rules callers rely on:
// - remainedTime is never below 0 and never above the boost's length; remainedTimePersent
//   stays in [0, 1] and is 0 for a boost of no length.
// - A clock set back before the start keeps the time that was left at the last tick: the
//   run is moved onto the new clock rather than lengthened or lost.

#include <memory>
#include <vector>

#include "framework/items/item.h"
#include "framework/json/json.h"
#include "platform/engine/clock/date_time.h"

namespace game {

struct BoostData {
  Ferrule::Item item;  // ("BOOST", id, 0, 0)
  engine::DateTime startTime = engine::DateTime::MinValue(engine::DateKind::Utc);
  engine::DateTime endTime = engine::DateTime::MinValue(engine::DateKind::Utc);
  double remainedTime = 0.0;        // seconds to endTime at the last tick
  float remainedTimePersent = 0.0f;  // remainedTime over the boost's length

  // Seconds from start to end (0 when the end does not come after the start).
  double LengthInSeconds() const;
  // Recomputes the remainders from the current UTC time.
  void Tick();
};

struct BoostsData {
  // In activation order, one entry per boost id. Shared so that an entry handed to the
  // listeners of an update stays alive while they run, whatever they change.
  std::vector<std::shared_ptr<BoostData>> data;
};

void to_json(Ferrule::Json& o_json, const BoostData& a_data);
void from_json(const Ferrule::Json& a_json, BoostData& o_data);
void to_json(Ferrule::Json& o_json, const BoostsData& a_data);
void from_json(const Ferrule::Json& a_json, BoostsData& o_data);

}  // namespace game
