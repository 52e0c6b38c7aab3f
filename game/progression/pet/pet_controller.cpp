/*
 * Skill state lives in the item store, and the controller itself holds little more than its
 * subscription. UseSkill fills a skill's cooldown and starts its effect, and the tick counts both
 * down. The tick does not end effects itself: a duration that reaches 0 raises the item change
 * event, and the handler then removes the effect flag. The same handler reacts to pet level
 * changes by unlocking skills and redrawing the pet, so neither happens while the controller is
 * unsubscribed.
 */
#include "game/progression/pet/pet_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/extensions/extension_methods.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/progression/pet/pet.h"
#include "game/progression/pet/pet_explosion.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace Skill = Constants::Pet::Skill;

constexpr char kTimedSkill0[] = "0";
constexpr char kTimedSkill1[] = "1";
constexpr char kExplosionSkill[] = "2";

// The ids of one type's stored items whose amount is above 0, copied so that the store may
// change while the caller works through them.
std::vector<std::string> RunningIds(std::string_view a_type) {
  std::vector<std::string> ids;
  if (const Ferrule::ItemStore::IdMap* items = MainGameMode::GetItemOfType(a_type)) {
    for (const auto& [id, item] : *items) {
      if (item && item->amount > 0) ids.push_back(id);
    }
  }
  return ids;
}

// Takes min(a_step, amount) away from a running item, so it always ends at exactly 0.
void CountDown(std::string_view a_type, const std::string& a_id, double a_step) {
  const Ferrule::Item* item = MainGameMode::Get(a_type, a_id);
  if (!item || item->amount <= 0) return;
  const std::int32_t left = item->amount;
  // Compared before converting, so a huge speed factor cannot leave the 32-bit range.
  const std::int32_t step = a_step >= static_cast<double>(left) ? left : std::max<std::int32_t>(1, static_cast<std::int32_t>(a_step));
  MainGameMode::Remove(Ferrule::Item(std::string(a_type), a_id, step), false);
}

}  // namespace

// The steps run from the highest level down and the first one reached wins, so the order of the
// table matters. Level 120 fails 2500, 1500, 750 and 250, then meets 100 and gives "5". Levels
// below 5, negative ones included, fall through to "1".
std::string PetController::GetSkinName(std::int32_t a_level) {
  struct Step {
    std::int32_t from;
    const char* skin;
  };
  static constexpr Step kSteps[] = {{2500, "9"}, {1500, "8"}, {750, "7"}, {250, "6"}, {100, "5"},
                                    {50, "4"},   {25, "3"},   {5, "2"}};
  for (const Step& step : kSteps) {
    if (a_level >= step.from) return step.skin;
  }
  return "1";
}

bool PetController::IsAutoPetEnabled() const {
  const bool owned = MainGameMode::GetItemAmount(Type::AUTO_PET, Id::MAIN) > 0 ||
                     MainGameMode::GetItemAmount(Type::INAPP, Type::AUTO_PET) > 0;
  return owned && MainGameMode::GetItemAmount(Type::AUTO_PET_PAUSE, Id::MAIN) <= 0;
}

std::vector<std::string> PetController::GetReadyToUseSkills() const {
  std::vector<std::string> ready;
  if (const Ferrule::ItemStore::IdMap* items = MainGameMode::GetItemOfType(Type::PET_SKILL_COOLDOWN)) {
    for (const auto& [id, item] : *items) {
      // A locked skill has no cooldown item, so it is left out here without a level test.
      if (item && item->amount <= 0) ready.push_back(id);
    }
  }
  return ready;
}

std::vector<Ferrule::Item> PetController::GetPetSkillsFromPayload() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return {};
  // The row is asked for with amount 1 whatever the pet's level, so the list also holds skills not
  // yet unlocked. Callers compare the levels themselves.
  const std::optional<UpgradeRequirementsData> row = configs->upgrades.Get(Ferrule::Item(Type::PET, Id::MAIN, 1));
  if (!row || row->payload.empty()) return {};
  std::vector<Ferrule::Item> skills;
  // Line breaks and spaces are stripped before parsing. A payload that fails to parse gives an
  // empty list, not the part read so far.
  if (!OrvaneStatics::TryParseItemsList(Ferrule::ExtensionMethods::RemoveNewLinesAndSpaces(row->payload), skills)) return {};
  return skills;
}

void PetController::BeginPlay() {
  EnsurePetExplosionPool(m_explosionPrefab.c_str());
  ToggleSubsToEvents(true);
  // This only draws the pet at its stored level. Cooldown items are made later, on a level change
  // or by a first use.
  if (Pet* pet = m_pet.Get()) pet->Refresh();
}

void PetController::ToggleSubsToEvents(bool a_on) {
  // Repeated calls with the same value do nothing, so the handler is not added twice and a level
  // change is not handled twice.
  if (a_on == m_subscribed) return;
  m_subscribed = a_on;
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &PetController::OnItemChangeEvent);
  } else {
    GameWideEvents::e_onItemChange.Remove(this, &PetController::OnItemChangeEvent);
  }
}

void PetController::RefreshSkillsCooldownItems() {
  const std::int32_t level = MainGameMode::GetItemAmount(Type::PET, Id::MAIN);
  for (const Ferrule::Item& skill : GetPetSkillsFromPayload()) {
    // The amount of a listed skill is its unlock level. With unlock levels 1, 5 and 10, level 9
    // lets the first two through.
    if (skill.amount > level) continue;
    if (Ferrule::Item* cooldown = MainGameMode::Get(Type::PET_SKILL_COOLDOWN, skill.id)) {
      // Only max follows the configuration. The seconds left stay, so a level change does not
      // reset a running cooldown.
      cooldown->max = skill.max;
    } else {
      // Starts at amount 0, so a newly unlocked skill is ready at once.
      MainGameMode::Add(Ferrule::Item(Type::PET_SKILL_COOLDOWN, skill.id, 0, skill.max), false);
    }
  }
}

void PetController::RefreshPet() {
  if (!MainGameMode::Get(Type::PET, Id::MAIN)) return;
  RefreshSkillsCooldownItems();
  if (Pet* pet = m_pet.Get()) pet->Refresh();
}

void PetController::UseSkill(std::string_view a_id) {
  if (a_id.empty()) return;
  const std::string id(a_id);
  const Ferrule::Item* cooldown = MainGameMode::Get(Type::PET_SKILL_COOLDOWN, id);
  if (!cooldown) {
    RefreshSkillsCooldownItems();
    // Looked up again because the refresh may just have made the item. An id outside the skill
    // list still has none and gets no cooldown.
    cooldown = MainGameMode::Get(Type::PET_SKILL_COOLDOWN, id);
  }
  // Adds just what is missing up to max, so a repeated use restarts the cooldown and does not
  // stack it. With 55 of 60 seconds left it adds 5, with 0 left it adds 60.
  if (cooldown) MainGameMode::Add(Ferrule::Item(Type::PET_SKILL_COOLDOWN, id, cooldown->max - cooldown->amount), false);

  if (id == kTimedSkill0 || id == kTimedSkill1) {
    const std::int32_t duration =
        id == kTimedSkill0 ? Skill::PET_SKILL_DURATION_IN_SECONDS_0 : Skill::PET_SKILL_DURATION_IN_SECONDS_1;
    // Unlike the cooldown, the duration adds up: a use with 10 seconds left and a duration of 15
    // gives 25.
    MainGameMode::Add(Ferrule::Item(Type::PET_SKILL_DURATION, id, duration), false);
    // The flag is added only when it is not set, so it stays at 1 over repeated uses.
    if (MainGameMode::GetItemAmount(Type::PET_SKILL, id) <= 0) MainGameMode::Add(Ferrule::Item(Type::PET_SKILL, id, 1), false);
  } else if (id == kExplosionSkill) {
    Explode();
  }
}

void PetController::TickRoutine() {
  const double interval = static_cast<double>(TickDeltaTimeInSec);
  const std::int32_t speed = MainGameMode::GetItemAmount(Type::AUTO_PET, Id::SPEED);
  const double factor = speed < 2 ? 1.0 : static_cast<double>(speed);
  // Rounded up because items hold whole numbers. An interval of 1.5 with speed 3 gives 4.5 and so
  // a step of 5. A speed of 0 or 1 counts as factor 1.
  const double cooldownStep = std::ceil(interval * factor);
  for (const std::string& id : RunningIds(Type::PET_SKILL_COOLDOWN)) CountDown(Type::PET_SKILL_COOLDOWN, id, cooldownStep);
  // The speed factor is left out here, so faster cooldowns do not shorten a running effect.
  const double durationStep = std::ceil(interval);
  for (const std::string& id : RunningIds(Type::PET_SKILL_DURATION)) CountDown(Type::PET_SKILL_DURATION, id, durationStep);
}

void PetController::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type == Type::PET_SKILL_DURATION) {
    // A positive amount means the effect was started, extended or is still counting down, so the
    // flag stays.
    if (a_current.amount > 0) return;
    const std::int32_t flag = MainGameMode::GetItemAmount(Type::PET_SKILL, a_current.id);
    if (flag <= 0) return;
    const Ferrule::Item removed(Type::PET_SKILL, a_current.id, flag);
    // This removal changes an item of type PET_SKILL, which neither branch handles, so the handler
    // does not set itself off again.
    if (MainGameMode::Remove(removed, false)) engine::Log::Message("REMOVE SKILL: " + removed.ToString());
  } else if (a_current.type == Type::PET && a_current.id == Id::MAIN) {
    RefreshPet();
  }
}

}  // namespace game
