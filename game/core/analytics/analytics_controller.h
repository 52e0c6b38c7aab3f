#pragma once
// AnalyticsController: sends the game's own analytics events through the publisher's one
// entry point (AnalyticsManager::CustomEvent, never flushing its buffer): a completed stage,
// and the changes of upgrades, artifacts, equipment maximum levels and partners, which it
// hears through the event hub once play has begun. The static operations send the events
// that other parts raise at the moment of their own actions (the stage reset, the upgrades
// reset, a partner's level); they work with or without a controller in the scene.
//
// Events and parameters:
//   "stage_complete" {"stage": n}     a stage completion
//   "stage_reset"    {"stage": s}     StageReset, with the stage before the reset
//   "skill"          {"value": id, "level": n}  an "UPGRADE" item now at n (not 0)
//   "artifact"+id    {"value": id, "level": n}  an "ARTIFACT" item now at n (not 0)
//   "max_equip_level" {id: n}          an "EQUIPMENT_MAX_LEVEL" item now at n (0 too)
//   "partner"        {"partner.<rarity>.<id>": level}  a configured partner now at level
//   "skills_reset"   {}                SkillsReset

#include <cstdint>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"

namespace game {

class IStage;
struct PartnerData;

class AnalyticsController : public engine::Component {
 public:
  static void StageReset(std::int32_t a_currentStage);
  static void PartnerEvent(const PartnerData& a_data, std::int32_t a_level);
  static void SkillsReset();

  void ToggleSubsToEvents(bool a_on);
  void OnBeginPlayEvent();
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  void OnStageCompleteEvent(IStage& a_stage, double a_stageTime);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace game
