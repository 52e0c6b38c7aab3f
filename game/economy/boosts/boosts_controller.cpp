/*
 * Runs timed boosts: activation stamps an entry with a start and an end and adds a flag item, and
 * the tick removes both once the time is up. The list is loaded at BeginPlay, shared by
 * activation, lookup and tick, and written back by Save. Listeners hear of an activation and of
 * each tick through e_onBoostUpdate, which passes a plain pointer to the entry.
 */
#include "game/economy/boosts/boosts_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "framework/extensions/extension_methods.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"

namespace game {

void BoostsController::BeginPlay() {
  m_data = Load();
  ToggleTickCoroutine(true);
}

// Ticking stops but m_data stays in memory, so lookups still work afterwards with remainders that
// no longer move.
void BoostsController::EndPlay() { ToggleTickCoroutine(false); }

void BoostsController::Save() {
  // Before the first load there is nothing to write, and the stored record must not be replaced by
  // an empty one.
  if (m_data) Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::BOOSTS, *m_data);
}

BoostsController* BoostsController::Live() {
  MainGameMode* mode = MainGameMode::Live();
  // Also null when the mode's controller is of another class.
  return mode ? dynamic_cast<BoostsController*>(mode->BController()) : nullptr;
}

BoostsData BoostsController::Load() { return Ferrule::Persistence::GetEncrypted(Constants::SaveKey::BOOSTS, BoostsData{}); }

// The returned pointer belongs to the list and must not be kept past a later tick or reload, which
// may drop the entry.
BoostData* BoostsController::FindEntry(const Ferrule::Item& a_item) const {
  if (!m_data) return nullptr;
  for (const std::shared_ptr<BoostData>& entry : m_data->data) {
    if (entry && Ferrule::ExtensionMethods::TypeUIDEqual(&entry->item, &a_item)) return entry.get();
  }
  return nullptr;
}

const BoostData* BoostsController::GetBoostData(const Ferrule::Item& a_item) const { return FindEntry(a_item); }

void BoostsController::ActivateBoost(const Ferrule::Item& a_item) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::optional<UpgradeRequirementsData> requirements = configs ? configs->upgrades.Get(a_item) : std::nullopt;
  // An item without an upgrade configuration cannot be activated; nothing is changed or raised.
  if (!requirements) return;
  const engine::DateTime now = engine::DateTime::UtcNow();
  // The configured chance field serves here as the duration in seconds.
  const engine::DateTime end = now.AddSeconds(requirements->chance);
  if (!m_data) {
    m_data = Load();
    return;
  }

  std::shared_ptr<BoostData> entry;
  for (const std::shared_ptr<BoostData>& existing : m_data->data) {
    if (existing && Ferrule::ExtensionMethods::TypeUIDEqual(&existing->item, &a_item)) {
      entry = existing;
      break;
    }
  }
  if (!entry) {
    entry = std::make_shared<BoostData>();
    m_data->data.push_back(entry);
  }
  entry->item = Ferrule::Item(a_item.type, a_item.id, 0, 0);
  // A running boost starts over instead of being extended: with 600 s left of 3600, activating
  // again gives 3600 s, not 4200.
  entry->startTime = now;
  entry->endTime = end;
  // Set to the full length before Tick, which would otherwise restore a stale remainder if the
  // clock fell behind the start.
  entry->remainedTime = entry->LengthInSeconds();
  MainGameMode::Add(Ferrule::Item(a_item.type, a_item.id, 1), false);
  // Ticked before the save, so that the stored record holds the new remainders too.
  entry->Tick();
  MainGameMode::Save();
  e_onBoostUpdate.Raise(entry.get());
}

void BoostsController::TickRoutine() {
  if (!m_data) return;
  // A snapshot: listeners may activate boosts while the list is walked.
  const std::vector<std::shared_ptr<BoostData>> entries = m_data->data;
  std::vector<std::shared_ptr<BoostData>> expired;
  for (const std::shared_ptr<BoostData>& entry : entries) {
    if (!entry) continue;
    entry->Tick();
    if (entry->remainedTime <= 0.0) {
      // Takes the amount held now instead of 1, because repeated activations each add 1.
      const std::int32_t flag = MainGameMode::GetItemAmount(entry->item.type, entry->item.id);
      MainGameMode::Remove(Ferrule::Item(entry->item.type, entry->item.id, flag), true);
      expired.push_back(entry);
    }
    // An expired boost is reported too, with remainedTime 0 and its flag item already removed.
    e_onBoostUpdate.Raise(entry.get());
  }
  if (expired.empty() || !m_data) return;
  // Entries leave the list after the walk, so GetBoostData still finds an expired one while
  // listeners run. Matching is by pointer, which keeps an entry for another id that a listener
  // added meanwhile.
  std::erase_if(m_data->data, [&expired](const std::shared_ptr<BoostData>& a_entry) {
    return !a_entry || std::find(expired.begin(), expired.end(), a_entry) != expired.end();
  });
  MainGameMode::Save();
}

std::string BoostsController::HoursText(float a_durationInSeconds) {
  const float hours = a_durationInSeconds / 3600.0f;
  // 1800 s reads "0.5" and 5400 s reads "2". In the default rounding mode halves go to the even
  // number, so 9000 s (2.5 hours) also reads "2".
  if (hours < 1.0f) return fmt::format("{:.1f}", hours);
  return fmt::format("{:.0f}", std::nearbyint(hours));
}

}  // namespace game
