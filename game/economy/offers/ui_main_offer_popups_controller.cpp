/*
 * Turns hub events into popups. Once subscribed, each handler tests its own situation and then
 * either opens an offer through Open or calls a routine that shows an item or boost popup through
 * UIMain. The routines only report whether they opened something; the handlers set the shown flags
 * from that answer. Flags and counters live in this component and last as long as it does.
 */
#include "game/economy/offers/ui_main_offer_popups_controller.h"

#include <gmpxx.h>

#include "framework/core/random_source.h"
#include "game/core/configs/config_stages.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/offers/tutorial_gate.h"
#include "game/economy/offers/ui_offer_popup.h"
#include "platform/engine/log/log.h"
#include "publisher/ads/ad_info.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

bool Owns(const char* a_id) { return MainGameMode::GetItemAmount(Type::INAPP, a_id) > 0; }

// Whether a_value holds at least a_ratio times a positive price, and more than the price. A
// price of zero (nothing bought yet) never reaches the ratio.
bool ReachesRatio(const mpz_class& a_value, const mpz_class& a_price, std::int64_t a_ratio) {
  if (a_price <= 0 || a_value <= a_price) return false;
  // Rounding down does not shift the limit: with a price of 10 and a ratio of 30, 299 gives 29 and
  // fails, 300 gives 30 and passes. The check above also keeps out a zero divisor, on which GMP
  // faults.
  const mpz_class times = a_value / a_price;
  return times >= mpz_class(static_cast<long>(a_ratio));
}

}  // namespace

// A reference that yields no popup is skipped silently, so the handlers need not check whether an
// offer is set.
void UIMainOfferPopupsController::Open(const engine::Ref<UIOfferPopup>& a_popup, bool a_on) {
  if (UIOfferPopup* popup = a_popup.Get()) popup->Toggle(a_on);
}

void UIMainOfferPopupsController::BeginPlay() {
  ToggleSubsToEvents(true);
  BeginPlayPopupsRoutine();
}

// OnDestroy asks for the same; after an EndPlay that second request stops at the m_subscribed
// check.
void UIMainOfferPopupsController::EndPlay() { ToggleSubsToEvents(false); }

void UIMainOfferPopupsController::ToggleSubsToEvents(bool a_on) {
  // Subscribed once at most, so that a second begin does not open every offer twice.
  if (a_on == m_subscribed) return;
  m_subscribed = a_on;
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &UIMainOfferPopupsController::OnItemChangeEvent);
    GameWideEvents::e_onAdDisplay.Add(this, &UIMainOfferPopupsController::OnAdDisplayEvent);
    GameWideEvents::e_onStageEndPlay.Add(this, &UIMainOfferPopupsController::OnStageEndPlayEvent);
    GameWideEvents::e_onStageComplete.Add(this, &UIMainOfferPopupsController::OnStageCompleteEvent);
    GameWideEvents::e_onNoFreeSlots.Add(this, &UIMainOfferPopupsController::OnNoFreeSlotsEvent);
    GameWideEvents::e_onBigNumChange.Add(this, &UIMainOfferPopupsController::OnBigNumChangeEvent);
  } else {
    // Must mirror the list above: a handler missing here would still be called after the end of
    // play.
    GameWideEvents::e_onItemChange.Remove(this, &UIMainOfferPopupsController::OnItemChangeEvent);
    GameWideEvents::e_onAdDisplay.Remove(this, &UIMainOfferPopupsController::OnAdDisplayEvent);
    GameWideEvents::e_onStageEndPlay.Remove(this, &UIMainOfferPopupsController::OnStageEndPlayEvent);
    GameWideEvents::e_onStageComplete.Remove(this, &UIMainOfferPopupsController::OnStageCompleteEvent);
    GameWideEvents::e_onNoFreeSlots.Remove(this, &UIMainOfferPopupsController::OnNoFreeSlotsEvent);
    GameWideEvents::e_onBigNumChange.Remove(this, &UIMainOfferPopupsController::OnBigNumChangeEvent);
  }
}

void UIMainOfferPopupsController::BeginPlayPopupsRoutine() {
  // Neither ownership nor a shown flag is asked about here, only the tutorial and the scene's
  // switch.
  if (TutorialGate::FirstTutorialInProgress() || !m_enableBeginPlayPopups) return;
  Open(m_afkOffer);
  Open(m_weeklyOffer);
  Open(m_boxesOffer);
}

// Opens or closes directly, with no test of the tutorial, as the forge screen's button comes in
// here on a player's click.
void UIMainOfferPopupsController::ToggleForgeOffer(bool a_on) { Open(m_forgeOffer, a_on); }

void UIMainOfferPopupsController::ToggleAdsFreeOffer(bool a_on) { Open(m_adsFreeOffer, a_on); }

// The shared test of the three automatic features. Ownership is looked up as an in-app item whose
// id is a_type; a_id only names the item shown. The flag is not set here, so an attempt refused
// during the tutorial can succeed at a later event.
bool UIMainOfferPopupsController::AutoFeaturePopup(bool a_shownFlag, const char* a_type, const char* a_id) {
  if (TutorialGate::FirstTutorialInProgress() || a_shownFlag || Owns(a_type)) return false;
  const Ferrule::Item item(a_type, a_id, 1);
  // The item is a local, so this pointer is good only for the length of the call.
  UIMain::ToggleAutoItemInfoPopup(true, &item);
  return true;
}

bool UIMainOfferPopupsController::AutoBuyPopupRoutine() {
  return AutoFeaturePopup(m_autoBuyPopupWasShownFlag, Type::AUTO_BUY, Id::MERGE_OBJECT);
}

bool UIMainOfferPopupsController::AutoMergePopupRoutine() {
  return AutoFeaturePopup(m_autoMergePopupWasShownFlag, Type::AUTO_MERGE, Id::MERGE_OBJECT);
}

bool UIMainOfferPopupsController::AutoForgePopupRoutine() {
  return AutoFeaturePopup(m_autoForgePopupWasShownFlag, Type::AUTO_FORGE, Id::FORGE);
}

bool UIMainOfferPopupsController::SpecialBoostPopupRoutine() {
  if (TutorialGate::FirstTutorialInProgress()) return false;
  const Ferrule::ItemStore::IdMap* boosts = MainGameMode::GetItemOfType(Type::BOOST);
  // Having no boost entries also stops the offer. It comes only when entries exist and none of
  // them has an amount of 1 or more.
  if (!boosts || boosts->empty()) return false;
  for (const auto& [id, boost] : *boosts) {
    if (boost && boost->amount >= 1) return false;  // a boost is running
  }
  const int roll = Ferrule::RandomSource::Default().RangeInt(0, 10);
  // Rolls 0 to 5 pick the attack speed boost and higher ones the speed boost, so the first is the
  // likelier.
  const char* id = roll < 6 ? Id::SPECIAL_ATTACK_SPEED : Id::SPECIAL_SPEED;
  UIMain::ToggleBoostSpecial(true, id);
  engine::Log::Warning("TOGGLE BOOSTS POPUP", this);
  return true;
}

void UIMainOfferPopupsController::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum&) {
  if (m_autoBuyPopupWasShownFlag) return;
  if (a_current.id == Id::SOFT) {
    const Ferrule::BigNum price = OrvaneStatics::GetEquipmentCost(EquipmentData::EType::MERGE_OBJECT);
    // The ratio is tested first because the routine opens the popup as it answers. At a price of
    // 1000 the offer needs 30000; the flag is set only when the popup really opened.
    if (ReachesRatio(a_current.amount, price.amount, kAutoBuyPriceRatio) && AutoBuyPopupRoutine()) {
      m_autoBuyPopupWasShownFlag = true;
    }
  } else if (a_current.id == Id::PARTS) {
    const OrvaneConfigs* configs = OrvaneConfigs::Exist() ? OrvaneConfigs::I() : nullptr;
    if (!configs) return;
    const Ferrule::BigNum price = configs->forge.GetForgeCost();
    // The same order of tests with the ratio for parts: a forge price of 20 puts the limit at
    // 1000.
    if (ReachesRatio(a_current.amount, price.amount, kAutoForgePriceRatio) && AutoForgePopupRoutine()) {
      m_autoForgePopupWasShownFlag = true;
    }
  }
}

void UIMainOfferPopupsController::OnNoFreeSlotsEvent(EquipmentData::EType) {
  // A full board during the tutorial opens nothing and leaves the flag clear, so the one showing
  // is not used up.
  if (AutoMergePopupRoutine()) m_autoMergePopupWasShownFlag = true;
}

void UIMainOfferPopupsController::OnStageCompleteEvent(IStage& a_stage, double a_stageTime) {
  const double before = m_totalStageTime;
  m_totalStageTime += a_stageTime;
  if (a_stageTime >= kLongStageSeconds && !m_oneMinuteStateBoostPopupWasShownFlag) {
    // Takes the routine's answer, so a long stage that finished while a boost was running leaves
    // the chance to a later long stage.
    m_oneMinuteStateBoostPopupWasShownFlag = SpecialBoostPopupRoutine();
  } else if (before < kTotalStageSeconds && m_totalStageTime > kTotalStageSeconds) {
    SpecialBoostPopupRoutine();
  }
  RaidBundlePopupCheck(a_stage);
}

void UIMainOfferPopupsController::OnStageEndPlayEvent(IStage& a_stage) { RaidBundlePopupCheck(a_stage); }

// Reached from both stage events. Stages without an id, with the COMMON id or without an entry
// cost are passed over.
void UIMainOfferPopupsController::RaidBundlePopupCheck(const IStage& a_stage) {
  const StageData* data = a_stage.Data();
  if (!data || data->id.empty() || data->id == Id::COMMON) return;
  if (TutorialGate::FirstTutorialInProgress() || Owns(Id::RAID)) return;
  if (!data->enterCost) return;
  // Any positive amount holds the offer back, even one smaller than the entry cost.
  if (MainGameMode::GetBigNumAmount(data->enterCost->id) > 0) return;
  engine::Log::Warning("TOGGLE RAID BUNDLE POPUP", this);
  Open(m_raidOffer);
}

void UIMainOfferPopupsController::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool) {
  if (a_item.type != Type::BOOST) return;
  // A drop in one boost while another still runs opens nothing, because the routine looks at all
  // boosts.
  if (a_delta <= 0) {
    SpecialBoostPopupRoutine();
    engine::Log::Warning("BOOST ENDS: " + a_item.ToString(), this);
    return;
  }
  // Counted before the tests, so a first boost during the tutorial uses up the only chance for the
  // VIP offer.
  ++m_boostActivations;
  if (m_boostActivations == 1 && !TutorialGate::FirstTutorialInProgress() && !Owns(Id::VIP)) {
    engine::Log::Warning("TOGGLE VIP BUNDLE POPUP", this);
    Open(m_vipOffer);
  }
}

void UIMainOfferPopupsController::OnAdDisplayEvent(const publisher::AdInfo& a_info) {
  if (a_info.Type() != publisher::EAdType::REWARDED) return;
  if (TutorialGate::FirstTutorialInProgress() || Owns(Id::ADS_FREE)) return;
  // The count before this ad, starting at 0. The offer opens at the 1st, 5th and 10th counted ad
  // and every fifth after that. Ads shown during the tutorial or to an owner have returned above
  // and are not counted.
  const std::int32_t counted = m_rewardWatchCount;
  ++m_rewardWatchCount;
  if (counted == 0 || (counted + 1) % kAdsFreeEveryRewardedAds == 0) {
    engine::Log::Warning("TOGGLE ADS FREE POPUP", this);
    Open(m_adsFreeOffer);
  }
}

}  // namespace game
