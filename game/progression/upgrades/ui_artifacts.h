#pragma once
// UIArtifacts: the artifacts tab: one row per "ARTIFACT" row of the upgrade table, bought
// with spheres (the big number "SPHERE", paid by the stage reset), with a line naming the
// stage at which the stage reset unlocks. While enabled it redraws every row when the
// spheres change; a row redraws itself after its own purchase.

#include "framework/bignum/big_num.h"
#include "game/progression/upgrades/ui_upgrade_entries_tab.h"
#include "platform/engine/ui/label.h"

namespace game {

class UIArtifacts : public UIUpgradeEntriesTab {
 public:
  // Scene data.
  engine::Ref<engine::Label> m_unlockAtText;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ToggleSubsToEvents(bool a_on);
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
};

}  // namespace game
