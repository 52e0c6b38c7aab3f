/*
 * Takes the run from the loading scene to the main one and keeps a few stored values. OnStart
 * reads the haptics preference, then hands a loading mode, if one is found, a callback that leads
 * through OnLoadingComplete to LoadScene. The purchase flag is cached on the live instance over
 * its stored record, so change it through SetHasAnyPurchases; a direct write to storage would
 * leave the cached answer stale.
 */
#include "game/core/launch/game_instance.h"

#include <cstdint>

#include "framework/persistence/persistence.h"
#include "framework/ui/ui_loader_between.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "game/core/launch/loading_game_mode.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/prefs/prefs.h"
#include "publisher/ads/ads_manager.h"

namespace game {
namespace {

constexpr float kNoAdsMessageSeconds = 1.2f;

}  // namespace

void GameInstance::SetHapticEnabled(bool a_on) {
  m_hapticEnabled = a_on;
  engine::Prefs::SetInt(Constants::SaveKey::HAPTIC, a_on ? 1 : 0);
  engine::Prefs::Save();
}

bool GameInstance::HasAnyPurchases() {
  if (!Exist()) return Ferrule::Persistence::GetEncryptedFlag(Constants::SaveKey::PURCHASE_FLAG);
  GameInstance* instance = I();
  // Tests whether the record was read, not its value: a kept false also stops further reads.
  if (!instance->m_hasAnyPurchases) {
    instance->m_hasAnyPurchases = Ferrule::Persistence::GetEncryptedFlag(Constants::SaveKey::PURCHASE_FLAG);
  }
  return *instance->m_hasAnyPurchases;
}

void GameInstance::SetHasAnyPurchases(bool a_on) {
  Ferrule::Persistence::SaveEncryptedFlag(Constants::SaveKey::PURCHASE_FLAG, a_on);
  // Overwrites the cached answer even when nothing was read yet, so the next question needs no
  // storage.
  if (Exist()) I()->m_hasAnyPurchases = a_on;
}

std::string GameInstance::CurrentInAppPartnerPurchaseProgress() {
  return Ferrule::Persistence::GetEncrypted<std::string>(Constants::SaveKey::CURRENT_PARTNER_PURCHASE_PROGRESS, {});
}

void GameInstance::SetCurrentInAppPartnerPurchaseProgress(std::string_view a_partnerId) {
  Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::CURRENT_PARTNER_PURCHASE_PROGRESS, std::string(a_partnerId));
}

void GameInstance::LoadScene(int a_sceneIndex) {
  Ferrule::UILoaderBetween::Show([a_sceneIndex] {
    // Runs only after the transition is shown, so the runtime is checked at that moment.
    if (engine::Runtime::Exists()) engine::Runtime::Current().Scenes().LoadAsync(a_sceneIndex);
  });
}

bool GameInstance::ShowAdRewardPlease(const engine::Ref<engine::SceneObject>& a_requester, AdCallback a_callback,
                                      const std::string& a_placement) {
  const bool shown = publisher::AdsManager::ShowRewardedWithSubstitution(a_requester, std::move(a_callback), a_placement);
  if (!shown) ShowMessagePopup(Constants::SID::NO_ADS_AVAILABLE, kNoAdsMessageSeconds);
  return shown;
}

void GameInstance::OnLoadingComplete() { LoadScene(static_cast<int>(Constants::EScene::MAIN)); }

void GameInstance::OnStart() {
  m_hapticEnabled = !engine::Prefs::HasKey(Constants::SaveKey::HAPTIC) || engine::Prefs::GetInt(Constants::SaveKey::HAPTIC) == 1;
  if (LoadingGameMode* loading = engine::FindObjectOfType<LoadingGameMode>()) {
    // Loading may outlast this instance; the reference then reads null and no scene is loaded.
    const engine::Ref<GameInstance> self(this);
    loading->Load([self] {
      if (GameInstance* instance = self.Get()) instance->OnLoadingComplete();
    });
  }
}

}  // namespace game
