#pragma once
// PetController: the pet's skills. It keeps their state in items of the item store: a
// cooldown per unlocked skill ("PET_SKILL_COOLDOWN"/id: seconds left, max = the cooldown),
// and for the timed skills "0" and "1" the seconds the effect still runs
// ("PET_SKILL_DURATION"/id) and the effect flag ("PET_SKILL"/id, 1 while it runs). It uses
// skills on request, counts cooldowns and durations down once a tick, ends effects when
// their duration runs out, and unlocks skills when the pet's level ("PET"/"MAIN") changes.
//
// Rules callers rely on:
// - The explosion of skill "2" comes from the object pool of EXPLOSION_POOL_TAG; without an
//   object there it does nothing.
// - The main game mode calls BeginPlay after the leaderboard and ToggleSubsToEvents(false)
//   at end play. The tick runs while the component is enabled; without stores it finds no
//   items and does nothing.
// - UseSkill does not test locks or cooldowns (the skill buttons and the automatic pet do);
//   a use always starts the skill's cooldown, also the first use of a skill whose cooldown
//   item did not exist yet.
// - Cooldowns, durations and flags only fall to 0 and are never deleted, so callers may
//   iterate a type's items while the tick removes from them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/items/item.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "game/economy/auto/auto_targets.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "platform/engine/core/ref.h"

namespace game {

class Pet;

// The automatic pet reaches the skills through IAutoPetTarget.
class PetController : public Ferrule::WithTickingCoroutine, public IPetController, public IAutoPetTarget {
 public:
  // The pool of the explosion of skill "2".
  static constexpr char EXPLOSION_POOL_TAG[] = "PET_SKILL_2_EXPLOSION";

  engine::Ref<Pet> m_pet;
  // The template of the explosion, pooled at begin play when the scene has no pool of it.
  std::string m_explosionPrefab;

  void BeginPlay() override;
  void EndPlay() { ToggleSubsToEvents(false); }
  void ToggleSubsToEvents(bool a_on) override;

  void UseSkill(std::string_view a_id) override;
  void RefreshSkillsCooldownItems();
  void RefreshPet();
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);

  // The pet's skin by level: "1" below 5 up to "9" from 2500 on.
  static std::string GetSkinName(std::int32_t a_level);
  // Owned ("AUTO_PET"/"MAIN" or "INAPP"/"AUTO_PET" positive) and not paused.
  bool IsAutoPetEnabled() const override;
  // The ids of the cooldown items at 0 or below, in the store's order.
  std::vector<std::string> GetReadyToUseSkills() const override;
  // The skill list of the upgrade table's pet row: id, unlock level in amount, cooldown in
  // seconds in max; empty without a configuration, a row or a readable payload.
  static std::vector<Ferrule::Item> GetPetSkillsFromPayload();

 protected:
  void OnEnable() override { ToggleTickCoroutine(true); }
  void TickRoutine() override;

 private:
  void Explode();
  bool m_subscribed = false;
};

}  // namespace game
