#include "game/progression/skins/unit_container_for_ui.h"

#include "framework/extensions/extension_methods.h"
#include "framework/items/item.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/battle/interfaces/unit_visual_interfaces.h"
#include "game/progression/skins/skins_access.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/routines/cancellation.h"

namespace game {
namespace {

// The gun of a squad cell: the item equipped there, which the squad hands to that cell's
// unit; none without a unit in the cell.
const Ferrule::Item* GunItemOfCell(std::int32_t a_cellIndex) {
  const IPlayerSquad* squad = LiveSquad();
  if (!squad || !squad->GetUnit(a_cellIndex)) return nullptr;
  const MainGameMode* mode = MainGameMode::Live();
  const ICellsController* cells = mode ? mode->CController() : nullptr;
  return cells ? cells->GetEquippedItem(EquipmentData::EType::MERGE_OBJECT, a_cellIndex) : nullptr;
}

}  // namespace

void UnitContainerForUI::Refresh(std::int32_t a_cellIndex) {
  const IPlayerSquad* squad = LiveSquad();
  if (engine::SceneObject* body = m_skins.Get(); body && squad) {
    const InterfaceRef<ISkinnedUnitVisual> skinned = InterfaceRef<ISkinnedUnitVisual>::InChildren(*body);
    if (ISkinnedUnitVisual* visual = skinned.Get()) visual->SetSkin(squad->GetActiveUnitId(a_cellIndex));
  }
  if (!m_punchVfxInProgress && m_skins) {
    m_punchVfxInProgress = true;
    Ferrule::ExtensionMethods::DODefaultPunchScale(m_skins, kPunchScale, kPunchSeconds)
        .OnComplete([self = engine::Ref<UnitContainerForUI>(this)] {
          if (UnitContainerForUI* container = self.Get()) container->m_punchVfxInProgress = false;
        });
  }
  RefreshGunVisual(GunItemOfCell(a_cellIndex));
}

void UnitContainerForUI::DropGunVisual() {
  if (engine::SceneObject* current = m_currentGunVisual.Get()) engine::Destroy(current);
  m_currentGunVisual = {};
}

void UnitContainerForUI::RefreshGunVisual(const Ferrule::Item* a_gunItem) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const GunData* gun = a_gunItem && configs ? configs->guns.Get(a_gunItem->amount) : nullptr;
  if (!gun) {
    DropGunVisual();
    return;
  }
  const std::string address = std::string(Constants::Path::GUNS_VISUAL_PREFABS_FOLDER) + "GUN_" +
                              Constants::Guns::NameOf(gun->id) + ".prefab";
  engine::Templates::InstantiateAsync(address, m_gunRotateTowardEnemy.Get(), std::nullopt,
                                      engine::CancellationToken::ForLifetimeOf(this))
      .OnCompleted([self = engine::Ref<UnitContainerForUI>(this)](const engine::Task<engine::Ref<engine::SceneObject>>& a_load) {
        UnitContainerForUI* container = self.Get();
        if (!container || !a_load.IsSucceeded() || !a_load.Result()) return;
        container->DropGunVisual();
        container->m_currentGunVisual = a_load.Result();
      });
}

}  // namespace game
