#pragma once
// GameInstance: the singleton that lives for the whole run, from the loading scene on. It
// owns the haptics setting and two stored offer values, changes scenes behind the
// transition screen, and makes the rewarded-ad call that the features use. When it starts
// (in the loading scene) it reads the haptics setting and hands control to the scene's
// LoadingGameMode, which calls back once loading is complete.
//
// Rules callers rely on: every static operation works whether or not an instance exists.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/manager.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace game {

class GameInstance : public Ferrule::AManager<GameInstance> {
 public:
  using AdCallback = std::function<void(bool)>;

  // Whether haptic feedback plays. Read from the plain preference "HAPTIC" when the instance
  // starts (absent: on; only 1 counts as on); setting it writes "HAPTIC" (1 or 0) at once.
  static bool HapticEnabled() { return m_hapticEnabled; }
  static void SetHapticEnabled(bool a_on);

  // Whether any paid offer was ever taken (stored, enciphered, under "PURCHASE_FLAG"). A live
  // instance reads the record once and keeps the answer, so a damaged record is reported
  // once in a run, not by every shop entry that asks.
  static bool HasAnyPurchases();
  static void SetHasAnyPurchases(bool a_on);
  // The id of the partner whose offer the player took last (stored under
  // "CURRENT_PARTNER_PURCHASE_PROGRESS"); "" when none.
  static std::string CurrentInAppPartnerPurchaseProgress();
  static void SetCurrentInAppPartnerPurchaseProgress(std::string_view a_partnerId);

  // Shows the transition screen and, once it is fully shown, loads the scene of that index.
  static void LoadScene(int a_sceneIndex);
  // Asks the ads facade for a rewarded ad (with its interstitial substitute). When none can
  // be shown it shows "SID_NO_ADS_AVAILABLE" for 1.2 s; the callback then never comes.
  // Returns what the facade returned.
  static bool ShowAdRewardPlease(const engine::Ref<engine::SceneObject>& a_requester, AdCallback a_callback,
                                 const std::string& a_placement);

  void OnLoadingComplete();

 protected:
  bool SurvivesSceneLoads() const override { return true; }
  void OnStart() override;

 private:
  inline static bool m_hapticEnabled = true;
  std::optional<bool> m_hasAnyPurchases;
};

}  // namespace game
