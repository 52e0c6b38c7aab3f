/*
 * Turns game changes into analytics events. When the controller starts it subscribes to the event
 * hub at once if play has begun, and otherwise waits for the begin-play event. From then on the
 * item and stage handlers pick the event name and parameters by item type and pass them to Send,
 * the single way out to the publisher. The static methods use the same way out and need no
 * subscription, so they work without an instance.
 */
#include "game/core/analytics/analytics_controller.h"

#include <fmt/format.h>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "publisher/analytics/analytics_manager.h"
#include "publisher/analytics/analytics_params.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Events = Constants::Analytics::Events;
namespace Parameters = Constants::Analytics::Parameters;

void Send(std::string_view a_event, const publisher::AnalyticsParams& a_parameters) {
  publisher::AnalyticsManager::CustomEvent(a_event, &a_parameters, false);
}

// An upgrade "DAMAGE" stored at 3 becomes {"value":"DAMAGE","level":3}.
publisher::AnalyticsParams ValueAndLevel(const Ferrule::Item& a_item) {
  publisher::AnalyticsParams parameters;
  parameters.Set(Parameters::VALUE, a_item.id);
  parameters.Set(Parameters::LEVEL, a_item.amount);
  return parameters;
}

}  // namespace

void AnalyticsController::StageReset(std::int32_t a_currentStage) {
  publisher::AnalyticsParams parameters;
  parameters.Set(Parameters::STAGE, a_currentStage);
  Send(Events::STAGE_RESET, parameters);
}

void AnalyticsController::PartnerEvent(const PartnerData& a_data, std::int32_t a_level) {
  publisher::AnalyticsParams parameters;
  // Rarity and id go into the key and the level is the value: a partner "7" of rarity 2 at level 3
  // gives {"partner.2.7":3}.
  parameters.Set(fmt::format("{}.{}.{}", Events::PARTNER, a_data.rarity, a_data.id), a_level);
  Send(Events::PARTNER, parameters);
}

void AnalyticsController::SkillsReset() { Send(Events::SKILLS_RESET, publisher::AnalyticsParams()); }

void AnalyticsController::OnStart() {
  // Once the mode is initialized its begin-play event may already be over, so waiting for it could
  // leave the controller deaf.
  if (MainGameMode::Initialized()) {
    ToggleSubsToEvents(true);
  } else {
    MainGameMode::e_onBeginPlay.Add(this, &AnalyticsController::OnBeginPlayEvent);
  }
}

void AnalyticsController::OnDestroy() {
  ToggleSubsToEvents(false);
  // Needed when the controller is destroyed before play begins, while this handler is still
  // waiting.
  MainGameMode::e_onBeginPlay.Remove(this, &AnalyticsController::OnBeginPlayEvent);
}

void AnalyticsController::ToggleSubsToEvents(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onStageComplete.Add(this, &AnalyticsController::OnStageCompleteEvent);
    GameWideEvents::e_onItemChange.Add(this, &AnalyticsController::OnItemChangeEvent);
  } else {
    GameWideEvents::e_onItemChange.Remove(this, &AnalyticsController::OnItemChangeEvent);
    GameWideEvents::e_onStageComplete.Remove(this, &AnalyticsController::OnStageCompleteEvent);
  }
}

void AnalyticsController::OnBeginPlayEvent() {
  ToggleSubsToEvents(true);
  // The handler serves once; a second begin-play event would otherwise subscribe the hub handlers
  // again.
  MainGameMode::e_onBeginPlay.Remove(this, &AnalyticsController::OnBeginPlayEvent);
}

// Only the stored item is looked at: a rise and a fall both send the amount stored now.
void AnalyticsController::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type == Type::UPGRADE) {
    // An upgrade put back to 0, as a reset does, sends nothing.
    if (a_current.amount != 0) Send(Events::SKILL, ValueAndLevel(a_current));
  } else if (a_current.type == Type::ARTIFACT) {
    // The id is part of the event name as well as a parameter: "A4" is sent as "artifactA4".
    if (a_current.amount != 0) Send(std::string(Events::ARTIFACT) + a_current.id, ValueAndLevel(a_current));
  } else if (a_current.type == Type::EQUIPMENT_MAX_LEVEL) {
    publisher::AnalyticsParams parameters;
    parameters.Set(a_current.id, a_current.amount);
    Send(Events::EQUIP_MAX_LEVEL, parameters);
  } else if (a_current.type == Type::PARTNER) {
    const OrvaneConfigs* configs = OrvaneConfigs::I();
    if (!configs) return;
    // An id missing from the partner table has no rarity to build the key from, so it sends
    // nothing.
    if (const PartnerData* partner = configs->partners.GetData(a_current.id)) PartnerEvent(*partner, a_current.amount);
  }
}

void AnalyticsController::OnStageCompleteEvent(IStage& a_stage, double /*a_stageTime*/) {
  const StageData* data = a_stage.Data();
  if (!data) return;
  publisher::AnalyticsParams parameters;
  parameters.Set(Parameters::STAGE, data->num);
  Send(Events::STAGE_COMPLETE, parameters);
}

}  // namespace game
