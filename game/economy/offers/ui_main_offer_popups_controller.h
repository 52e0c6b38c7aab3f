#pragma once
// UIMainOfferPopupsController: decides when the offer popups open on their own: the AFK,
// weekly and boxes offers at the start of play, and others when the player's situation fits
// one (much soft currency or many parts without the automatic feature, a full board, a raid
// without keys, the first boost of the run, rewarded ads, long stages). Nothing opens on its
// own while the first tutorial runs; most offers hold back when the player already owns what
// they sell, and some open at most once per run. Counters and flags are not stored: each run
// of the main scene starts from zero.
//
// Rules callers rely on: the main interface calls ToggleSubsToEvents(true) and then
// BeginPlayPopupsRoutine at its begin play, and ToggleSubsToEvents(false) at its end play.

#include <cstdint>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace publisher {
struct AdInfo;
}

namespace game {

class IStage;
class UIOfferPopup;

class UIMainOfferPopupsController : public engine::Component, public IOfferPopupsController {
 public:
  // Soft currency of at least this many next-gun prices offers the automatic buy.
  static constexpr std::int64_t kAutoBuyPriceRatio = 30;
  // Parts of at least this many forge prices offer the automatic forge.
  static constexpr std::int64_t kAutoForgePriceRatio = 50;
  static constexpr double kLongStageSeconds = 60.0;
  static constexpr double kTotalStageSeconds = 600.0;
  static constexpr std::int32_t kAdsFreeEveryRewardedAds = 5;

  engine::Ref<UIOfferPopup> m_adsFreeOffer;
  engine::Ref<UIOfferPopup> m_vipOffer;
  engine::Ref<UIOfferPopup> m_raidOffer;
  engine::Ref<UIOfferPopup> m_afkOffer;
  engine::Ref<UIOfferPopup> m_boxesOffer;
  engine::Ref<UIOfferPopup> m_weeklyOffer;
  engine::Ref<UIOfferPopup> m_forgeOffer;
  bool m_enableBeginPlayPopups = true;
  std::int32_t m_rewardWatchCount = 0;
  std::int32_t m_boostActivations = 0;
  double m_totalStageTime = 0.0;
  bool m_oneMinuteStateBoostPopupWasShownFlag = false;
  bool m_autoMergePopupWasShownFlag = false;
  bool m_autoBuyPopupWasShownFlag = false;
  bool m_autoForgePopupWasShownFlag = false;

  void BeginPlay();
  void EndPlay();
  // IOfferPopupsController.
  void ToggleSubsToEvents(bool a_on) override;
  void BeginPlayPopupsRoutine() override;

  void ToggleForgeOffer(bool a_on);
  void ToggleAdsFreeOffer(bool a_on);

  // Each opens its popup and gives true, or opens nothing and gives false.
  bool AutoBuyPopupRoutine();
  bool AutoMergePopupRoutine();
  bool AutoForgePopupRoutine();
  bool SpecialBoostPopupRoutine();

  // The hub handlers.
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_new);
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
  void OnAdDisplayEvent(const publisher::AdInfo& a_info);
  void OnStageEndPlayEvent(IStage& a_stage);
  void OnStageCompleteEvent(IStage& a_stage, double a_stageTime);
  void OnNoFreeSlotsEvent(EquipmentData::EType a_type);

 protected:
  void OnDestroy() override { ToggleSubsToEvents(false); }

 private:
  void RaidBundlePopupCheck(const IStage& a_stage);
  bool AutoFeaturePopup(bool a_shownFlag, const char* a_type, const char* a_id);
  static void Open(const engine::Ref<UIOfferPopup>& a_popup, bool a_on = true);

  bool m_subscribed = false;
};

}  // namespace game
