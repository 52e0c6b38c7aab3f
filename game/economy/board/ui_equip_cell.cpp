/*
 * Draws a squad cell's number, upgrade level and unit on top of the plain drop target, and opens
 * the upgrade panel from its button. BeginPlay fills everything from the stored state; after that,
 * hub events redraw only the part that changed. Handlers are attached in OnCreate, before the
 * index is known, so the item and unit handlers compare against m_index, which starts at -1. The
 * unit picture arrives later, through an asynchronous load.
 */
#include "game/economy/board/ui_equip_cell.h"

#include <charconv>

#include "framework/locale/locale.h"
#include "game/core/art/art_paths.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/routines/cancellation.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

// The unit's icon inside its skin picture.
constexpr std::int32_t kIconX = 0;
constexpr std::int32_t kIconY = 1;
constexpr std::int32_t kIconWidth = 287;
constexpr std::int32_t kIconHeight = 213;

bool ParsesAs(const std::string& a_text, std::int32_t a_value) {
  std::int32_t parsed = 0;
  const char* end = a_text.data() + a_text.size();
  const auto [at, error] = std::from_chars(a_text.data(), end, parsed);
  // The whole text must be a number: for 3, "3" and "03" match, while "3a" and an empty text do
  // not.
  return error == std::errc{} && at == end && parsed == a_value;
}

// Null when the game mode, its player controller or the squad is missing, so callers need a single
// test.
const IPlayerSquad* Squad() {
  MainGameMode* mode = MainGameMode::Live();
  IPlayerController* player = mode ? mode->PController() : nullptr;
  return player ? player->Squad() : nullptr;
}

}  // namespace

void UIEquipCellButton::OnButtonClick() {
  const std::string id = std::to_string(m_index);
  const Ferrule::Item* stored = MainGameMode::Get(Type::CELL_UPGRADE_MERGE_OBJECT, id);
  // A cell without a stored upgrade is shown as level 0. The item is a local copy, so the pointer
  // handed over is good only during the call.
  const Ferrule::Item upgrade = stored ? *stored : Ferrule::Item(Type::CELL_UPGRADE_MERGE_OBJECT, id, 0);
  UIMain::ToggleUnitCellInfo(true, &upgrade);
}

void UIEquipCell::OnCreate() {
  GameWideEvents::e_onItemChange.Add(this, &UIEquipCell::OnItemChangeEvent);
  GameWideEvents::e_onNewUnitInSquad.Add(this, &UIEquipCell::OnNewUnitInSquadEvent);
  GameWideEvents::e_onGunDamageUpdate.Add(this, &UIEquipCell::OnGunDamageUpdateEvent);
}

void UIEquipCell::OnDestroy() {
  GameWideEvents::e_onGunDamageUpdate.Remove(this, &UIEquipCell::OnGunDamageUpdateEvent);
  GameWideEvents::e_onNewUnitInSquad.Remove(this, &UIEquipCell::OnNewUnitInSquadEvent);
  GameWideEvents::e_onItemChange.Remove(this, &UIEquipCell::OnItemChangeEvent);
}

void UIEquipCell::BeginPlay(std::int32_t a_index, ECellType a_cellType) {
  // The base call comes first because it sets m_index, which the event handlers compare with.
  UIDropTarget::BeginPlay(a_index, a_cellType);
  if (engine::Label* title = m_title.Get()) {
    // Indices start at 0 but titles at 1, so index 2 is titled with 3.
    title->SetText(Ferrule::Locale::GetText(Constants::SID::CELL) + " " + std::to_string(a_index + 1));
  }
  RefreshLevel(MainGameMode::Get(Type::CELL_UPGRADE_MERGE_OBJECT, std::to_string(a_index)));
  if (UIEquipCellButton* button = m_upgradeButton.Get()) button->BeginPlay(a_index);
  const IPlayerSquad* squad = Squad();
  RefreshUnit(squad ? squad->GetActiveUnitId(a_index) : std::string());
}

void UIEquipCell::RefreshLevel(const Ferrule::Item* a_upgrade) {
  engine::Label* level = m_level.Get();
  if (!level) return;
  // The stored amount counts upgrades beyond the first level: none or 0 shows 1, and 2 shows 3. It
  // is widened before adding one, so a 32-bit amount at its maximum does not overflow.
  const std::int64_t shown = a_upgrade ? static_cast<std::int64_t>(a_upgrade->amount) + 1 : 1;
  level->SetText(std::to_string(shown));
}

void UIEquipCell::RefreshUnit(const std::string& a_unitId) {
  // An empty id leaves the last picture and colour in place; it does not clear the cell.
  if (a_unitId.empty()) return;
  if (engine::Image* icon = m_unitIcon.Get()) {
    engine::SpriteCache::Shared()
        .LoadAsync(ArtPaths::UnitSkinSheet(a_unitId), engine::CancellationToken::ForLifetimeOf(this))
        .OnCompleted([target = engine::Ref<engine::Image>(icon)](const engine::Task<engine::SpritePtr>& a_load) {
          // The image may be gone when the load completes, so the callback holds a reference and
          // resolves it here. A failed load or a missing texture leaves the icon as it was.
          engine::Image* image = target.Get();
          if (!image || !a_load.IsSucceeded() || !a_load.Result() || !a_load.Result()->texture) return;
          image->SetSprite(
              OrvaneStatics::CreateSubSprite(a_load.Result()->texture, kIconX, kIconY, kIconWidth, kIconHeight));
          // Activated only after the sprite is set, so an icon hidden until now does not appear
          // without its picture.
          image->Owner().SetActive(true);
        });
  }
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  engine::Image* background = m_unitRarityBackground.Get();
  if (!configs || !background) return;
  // The background does not wait for the picture. An id without skin data leaves its colour and
  // visibility unchanged.
  if (const std::shared_ptr<SkinData> skin = configs->units.Get(a_unitId, true)) {
    background->SetColor(configs->GetRarityColors(skin->rarity).first);
    background->Owner().SetActive(true);
  }
}

void UIEquipCell::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  // Upgrade items carry the cell index as text in their id, so the id is parsed and compared with
  // this cell's. Before BeginPlay the index is negative and the change is ignored; BeginPlay reads
  // the stored level itself.
  if (a_current.type != Type::CELL_UPGRADE_MERGE_OBJECT || m_index < 0 || !ParsesAs(a_current.id, m_index)) return;
  RefreshLevel(&a_current);
}

void UIEquipCell::OnNewUnitInSquadEvent(Unit_Player* /*a_unit*/, std::int32_t a_index, const std::string& a_unitId) {
  if (a_index == m_index) RefreshUnit(a_unitId);
}

void UIEquipCell::OnGunDamageUpdateEvent(Gun* /*a_gun*/, const mpz_class& /*a_damage*/) {
  // The gun's slot is not told, so every squad cell redraws its gun's damage.
  UICellItem* view = CurrentItemInCell();
  // The cell may be empty, or its view may have no item to take the damage from.
  if (view && view->CurrentItem()) view->RefreshAttributeText();
}

}  // namespace game
