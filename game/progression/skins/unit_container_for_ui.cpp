/*
 * Updates the unit preview for one squad cell: the body's skin, a short punch animation and the
 * gun picture. Refresh reads the squad for the body and the cells controller for the gun, so both
 * must already hold the new state when it is called. The gun sprite loads asynchronously, and
 * m_gunLoad ties each answer to its request.
 */
#include "game/progression/skins/unit_container_for_ui.h"

#include "framework/extensions/asset_loader.h"
#include "framework/extensions/extension_methods.h"
#include "framework/items/item.h"
#include "game/battle/interfaces/unit_visual_interfaces.h"
#include "game/battle/visuals/gun_visual.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/skins/skins_access.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"

namespace game {
namespace {

// The gun of a squad cell: the item equipped there, which the squad hands to that cell's
// unit; none without a unit in the cell.
const Ferrule::Item* GunItemOfCell(std::int32_t a_cellIndex) {
  const IPlayerSquad* squad = LiveSquad();
  // A gun can be equipped in a cell that has no unit; it is not shown then.
  if (!squad || !squad->GetUnit(a_cellIndex)) return nullptr;
  const MainGameMode* mode = MainGameMode::Live();
  const ICellsController* cells = mode ? mode->CController() : nullptr;
  return cells ? cells->GetEquippedItem(EquipmentData::EType::MERGE_OBJECT, a_cellIndex) : nullptr;
}

}  // namespace

void UnitContainerForUI::Refresh(std::int32_t a_cellIndex) {
  const IPlayerSquad* squad = LiveSquad();
  if (engine::SceneObject* body = m_skins.Get(); body && squad) {
    // The body is found through its interface among the children, so any visual that implements
    // SetSkin can stand there.
    const InterfaceRef<ISkinnedUnitVisual> skinned = InterfaceRef<ISkinnedUnitVisual>::InChildren(*body);
    if (ISkinnedUnitVisual* visual = skinned.Get()) visual->SetSkin(squad->GetActiveUnitId(a_cellIndex));
  }
  // A refresh during a running punch still updates skin and gun but starts no second animation,
  // which would scale an already scaled body.
  if (!m_punchVfxInProgress && m_skins) {
    m_punchVfxInProgress = true;
    Ferrule::ExtensionMethods::DODefaultPunchScale(m_skins, kPunchScale, kPunchSeconds)
        .OnComplete([self = engine::Ref<UnitContainerForUI>(this)] {
          if (UnitContainerForUI* container = self.Get()) container->m_punchVfxInProgress = false;
        });
  }
  RefreshGunVisual(GunItemOfCell(a_cellIndex));
}

void UnitContainerForUI::RefreshGunVisual(const Ferrule::Item* a_gunItem) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // For a gun item the amount is its level, not a count: amount 3 looks up gun 3 and later loads
  // the sprite for level 3.
  const GunData* gun = a_gunItem && configs ? configs->guns.Get(a_gunItem->amount) : nullptr;
  // Raised before the early return, so a load started for the previous cell can't bring the
  // picture back after it was hidden.
  const std::uint64_t load = ++m_gunLoad;  // an older load arriving later is dropped
  engine::Image* picture = m_gunPicture.Get();
  if (!gun || !picture) {
    // Level 0 means that no gun is shown.
    m_gunLevel = 0;
    if (picture) picture->Owner().SetActive(false);
    return;
  }
  m_gunLevel = a_gunItem->amount;
  Ferrule::AssetLoader::LoadSprite(GunVisual_TypeByLevel::SpriteAddress(m_gunLevel))
      .OnCompleted([self = engine::Ref<UnitContainerForUI>(this), load](const engine::Task<engine::SpritePtr>& a_task) {
        UnitContainerForUI* container = self.Get();
        if (!container || load != container->m_gunLoad || !a_task.IsSucceeded() || !a_task.Result()) return;
        if (engine::Image* image = container->m_gunPicture.Get()) {
          image->SetSprite(a_task.Result());
          // The picture is switched on after its sprite is set, so a hidden picture never appears
          // with the previous gun.
          image->Owner().SetActive(true);
        }
      });
}

}  // namespace game
