#pragma once
// PlayerController: the root of the player's side of the battle. It begins and ends the
// squad at its start point and turns experience into levels: when the big number "XP"
// rises above the bound of the current level, the experience goes back to 0 (what was above
// the bound is lost), the level ("PLAYER"/"LEVEL") rises by one and one upgrade point, the
// big number "UPGRADE" with its income multiplier, flies from here to its counter.
//
// Rules callers rely on:
// - At most one level per experience change; reaching the bound exactly is not enough.
// - Changes are seen through the event hub, so nothing counts before play has begun: XP
//   gained earlier is looked at with the next change after it.
// - The level item must come from the initial items; without it no level is gained.

#include <cstdint>

#include "framework/bignum/big_num.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace game {

class PlayerController : public engine::Component, public IPlayerController {
 public:
  // Scene data: where the squad is placed (this object's own position when unset), and the
  // squad this controller owns.
  engine::Ref<engine::SceneObject> m_playerStartPosition;
  InterfaceRef<IPlayerSquad> m_squad;

  engine::SceneObject* PlayerStartPosition() const { return m_playerStartPosition.Get(); }
  IPlayerSquad* Squad() const override { return m_squad.Get(); }

  // Begins the squad, follows the big numbers and makes sure "PLAYER"/"XP" exists.
  void BeginPlay() override;
  // Stops following them, then ends the squad.
  void EndPlay() override;
  void ToggleSubsToItemChangeEvent(bool a_on);
  // The level-up check.
  void RefreshPlayerLevelProgress();

 private:
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
};

}  // namespace game
