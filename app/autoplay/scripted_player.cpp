/*
 * Plays by repeated small decisions. BeforeFrame first delivers one queued pointer input, then,
 * once the pointer is idle and the think interval has passed, lets Think pick the next action:
 * forge, open the board, merge, equip or buy, in that order. Actions go through ClickOn or
 * DragBetween, which look for a reachable point and turn to Dismiss when something covers the
 * target. Results are not awaited; a later Think reads the game's state afresh and goes on from
 * there.
 */
#include "app/autoplay/scripted_player.h"

#include <algorithm>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cost/ui_add_cell_item_button.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/ui/ui_forge.h"
#include "game/economy/forge/ui/ui_forge_button.h"
#include "game/economy/forge/ui/ui_forge_cell.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/ui/canvas_walk.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"

namespace app {
namespace {

using game::ECellType;
using EType = game::EquipmentData::EType;

// A snapshot of one occupied cell. The index is the position within its row, so it holds only
// until the board changes.
struct Gun {
  ECellType row;
  std::int32_t index;
  std::int32_t level;
};

// Empty cells are skipped but still counted in the index: a row of level 4, nothing, level 2
// yields indices 0 and 2.
std::vector<Gun> BoardGuns(const game::CellsController& a_cells) {
  std::vector<Gun> guns;
  for (const ECellType row : {ECellType::EQUIP, ECellType::INVENTORY}) {
    const game::CellList* list = a_cells.GetCells(EType::MERGE_OBJECT, row);
    if (!list) continue;
    for (std::size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i]) guns.push_back({row, static_cast<std::int32_t>(i), (*list)[i]->amount});
    }
  }
  return guns;
}

const engine::SceneObject* CellObject(game::UIMergeObjectsCells& a_screen, ECellType a_row, std::int32_t a_index) {
  game::UICells* cells = a_screen.m_cells.Get();
  game::UICellsList* row = cells ? cells->Row(a_row) : nullptr;
  game::UIDropTarget* slot = row ? row->GetSlot(a_index) : nullptr;
  return slot ? &slot->Owner() : nullptr;
}

game::UIMain* MainUi() { return game::UIMain::Exist() ? game::UIMain::I() : nullptr; }

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& a_text, std::string_view a_prefix) { return a_text.rfind(a_prefix, 0) == 0; }

}  // namespace

engine::Vec2 ScreenCentre(const engine::SceneObject& a_object) {
  const engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  return rect ? engine::Bounds(rect->WorldCorners()).Center() : engine::Vec2{};
}

ScriptedPlayer::ScriptedPlayer(engine::UiDispatcher& a_events) : m_events(a_events) {}

void ScriptedPlayer::BeforeFrame(double a_gameTime) {
  m_pointer.Step(m_events.Queue());
  // Inputs queued by Think start going out with the next call, since Step has already run in this
  // one.
  if (m_pointer.Busy() || a_gameTime < m_nextThink) return;
  // Set before the readiness check, so waiting for play to begin is also polled at the think
  // interval and not on every frame.
  m_nextThink = a_gameTime + kThinkInterval;
  m_now = a_gameTime;
  if (!game::MainGameMode::Initialized() || !MainUi()) return;
  Think();
}

void ScriptedPlayer::Think() {
  if (m_mergeLevel) {
    // The last merge drag is judged here by the merge count. If it stood at 12 before the drag and
    // still does, that level is left out for kRefusalSeconds, or the same useless pair would be
    // chosen again on each turn.
    if (m_record.Merges() == m_mergesBefore) m_refusedLevels[*m_mergeLevel] = m_now + kRefusalSeconds;
    m_mergeLevel.reset();
  }
  std::erase_if(m_refusedLevels, [this](const auto& a_entry) { return a_entry.second <= m_now; });
  // Each step either starts a gesture (or a window's closing) or leaves the pointer free
  // for the next one. The forge goes first: it opens a panel of its own.
  if (Forge() || m_pointer.Busy()) return;
  if (!OpenBoard() || m_pointer.Busy()) return;
  auto* screen = MainUi()->m_mergeObjectsCells.As<game::UIMergeObjectsCells>();
  if (!screen) return;
  if (Merge(*screen) || m_pointer.Busy()) return;
  if (Equip(*screen) || m_pointer.Busy()) return;
  Buy(*screen);
}

bool ScriptedPlayer::OpenMenu(game::EMenuPanelTypes a_type, const char* a_action) {
  game::UIMenu* menu = MainUi()->m_menu.Get();
  if (!menu) return false;
  if (menu->CurrentType() == a_type) return true;
  if (const game::UIMenuButton* button = menu->GetMenuButtonByType(a_type)) ClickOn(button->Owner(), a_action);
  // False even after a successful click, because the click is only queued and the panel has not
  // changed yet. A later Think finds it open and carries on.
  return false;
}

bool ScriptedPlayer::OpenBoard() { return OpenMenu(game::EMenuPanelTypes::MERGE_OBJECTS, "open the board"); }

bool ScriptedPlayer::Merge(game::UIMergeObjectsCells& a_screen) {
  const game::CellsController* cells = game::CellsController::Live();
  if (!cells) return false;
  std::vector<Gun> guns = BoardGuns(*cells);
  // Six guns fire; merging fewer would leave a squad cell empty. So the board is merged only
  // once it holds more than the squad, or when it is full and nothing more can be bought.
  const game::CellList* squad = cells->GetCells(EType::MERGE_OBJECT, ECellType::EQUIP);
  // With six squad cells and a free slot, six guns are left alone, while a seventh allows a merge.
  if (!squad || (guns.size() <= squad->size() && cells->HasFreeSlot(EType::MERGE_OBJECT))) return false;
  // The lowest pair first: it costs the least damage. A gun from the board goes onto one in
  // the squad when there is one, so the squad's gun rises at once.
  std::sort(guns.begin(), guns.end(), [](const Gun& a_a, const Gun& a_b) {
    if (a_a.level != a_b.level) return a_a.level < a_b.level;
    return a_a.row == ECellType::INVENTORY && a_b.row != ECellType::INVENTORY;
  });
  // Written as i + 1 < size because size - 1 would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < guns.size(); ++i) {
    if (guns[i].level != guns[i + 1].level || m_refusedLevels.contains(guns[i].level)) continue;
    // Finds the end of the run of equal levels. For board 1, board 2, board 2, squad 2, the pair
    // starts at position 1 and last ends at 3, so a board gun is dragged onto the squad's.
    std::size_t last = i + 1;
    while (last + 1 < guns.size() && guns[last + 1].level == guns[i].level) ++last;
    const Gun& from = guns[i];
    const Gun& onto = guns[last];
    const engine::SceneObject* fromCell = CellObject(a_screen, from.row, from.index);
    const engine::SceneObject* ontoCell = CellObject(a_screen, onto.row, onto.index);
    if (!fromCell || !ontoCell) return false;
    if (!DragBetween(*fromCell, *ontoCell, "merge")) return false;
    // Remembered only once the drag has started; a drag blocked by a window says nothing about
    // whether the level merges.
    m_mergeLevel = from.level;
    m_mergesBefore = m_record.Merges();
    return true;
  }
  return false;
}

bool ScriptedPlayer::Equip(game::UIMergeObjectsCells& a_screen) {
  const game::CellsController* cells = game::CellsController::Live();
  if (!cells) return false;
  const game::CellList* squad = cells->GetCells(EType::MERGE_OBJECT, ECellType::EQUIP);
  if (!squad) return false;
  std::optional<Gun> best;
  for (const Gun& gun : BoardGuns(*cells)) {
    if (gun.row == ECellType::INVENTORY && (!best || gun.level > best->level)) best = gun;
  }
  if (!best) return false;
  // An empty squad cell first, else the squad's weakest gun when the board holds a better one.
  std::optional<Gun> weakest;
  for (std::size_t i = 0; i < squad->size(); ++i) {
    // An empty cell counts as level 0, so it is weaker than a gun of level 1 or more and gets
    // filled first. Among equals the first cell is kept.
    const std::int32_t level = (*squad)[i] ? (*squad)[i]->amount : 0;
    if (!weakest || level < weakest->level) weakest = Gun{ECellType::EQUIP, static_cast<std::int32_t>(i), level};
  }
  // Equal levels are left alone, since swapping them gains nothing and could repeat without end. A
  // best board gun of level 3 replaces a 2 in the squad, but not a 3.
  if (!weakest || weakest->level >= best->level) return false;
  const engine::SceneObject* fromCell = CellObject(a_screen, best->row, best->index);
  const engine::SceneObject* ontoCell = CellObject(a_screen, weakest->row, weakest->index);
  if (!fromCell || !ontoCell) return false;
  if (!DragBetween(*fromCell, *ontoCell, "equip")) return false;
  ++m_moves;
  return true;
}

bool ScriptedPlayer::Buy(game::UIMergeObjectsCells& a_screen) {
  const game::CellsController* cells = game::CellsController::Live();
  game::UIAddCellItemButton* button = a_screen.m_addCellItem.Get();
  // Without a free slot there is no click; Merge, which runs earlier in Think, is what makes room
  // on a full board.
  if (!cells || !button || !cells->HasFreeSlot(EType::MERGE_OBJECT)) return false;
  const std::optional<Ferrule::Item>& currency = button->ItemCost();
  if (!currency) return false;
  // The price is compared with the held amount first, so no turn goes into pressing a button that
  // cannot be paid for.
  if (game::MainGameMode::GetBigNumAmount(currency->id) < button->BigCost()) return false;
  if (!ClickOn(button->Owner(), "buy")) return false;
  // Counts clicks that started, not guns seen to arrive.
  ++m_purchases;
  return true;
}

// True means the forge claims this turn, even if nothing was clicked, and Think stops there. False
// lets the board work go on.
bool ScriptedPlayer::Forge() {
  game::ForgeController* forge = game::ForgeController::Live();
  game::UIForge* panel = engine::FindObjectOfType<game::UIForge>(true);
  if (!forge || !panel) return false;
  const std::optional<Ferrule::Item>& piece = forge->ItemForSale();
  // The hammer is on its way down: the piece comes when it lands.
  if (!piece && m_now < m_forgeClickedAt + kHammerSeconds) return true;
  // Spacing and cost matter only for forging anew; a piece already waiting is dealt with at once.
  if (!piece && (m_now < m_nextForge || !forge->HasForgeCost())) return false;
  if (!OpenMenu(game::EMenuPanelTypes::EQUIPMENT, "open the forge")) return true;
  if (piece) {
    // Worn when better than the piece of its kind, sold otherwise.
    game::UIForgeEquipmentItemInfo* compare = panel->m_itemInfo.Get();
    // A piece takes at least two turns: one clicks the forged cell to bring up the comparison, a
    // later one finds it shown and presses a button.
    if (compare && compare->IsShown()) {
      // Strictly better is required, so a piece that compares as equal is sold.
      engine::Button* button = forge->Compare(*piece) > 0 ? compare->m_equipButton.Get() : compare->m_sellButton.Get();
      if (button) ClickOn(button->Owner(), button == compare->m_equipButton.Get() ? "equip the piece" : "sell the piece");
    } else if (const game::UIForgeCell* cell = panel->m_currentForged.Get()) {
      ClickOn(cell->Owner(), "look at the piece");
    }
    return true;
  }
  const game::UIForgeButton* button = panel->m_forgeButton.Get();
  if (button && ClickOn(button->Owner(), "forge")) {
    // The timers start only if the click did, so a blocked click is tried again on the next turn.
    // A click at 100 s holds other work until 102 s and puts the next forging at 120 s or later.
    m_forgeClickedAt = m_now;
    m_nextForge = m_now + kForgeSpacing;
  }
  return true;
}

std::optional<engine::Vec2> ScriptedPlayer::HitPoint(const engine::SceneObject& a_target, engine::SceneObject** o_hit) const {
  // Leaves o_hit untouched, since an inactive element is not covered by anything.
  if (!a_target.ActiveInHierarchy()) return std::nullopt;
  const engine::UiRect* rect = a_target.GetComponent<engine::UiRect>();
  if (!rect) return std::nullopt;
  const engine::Rect bounds = engine::Bounds(rect->WorldCorners());
  // The centre first; when something lies over it, a part of the element that still shows,
  // as a person presses the visible edge of a half-covered button.
  static constexpr float kShares[][2] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}};
  engine::SceneObject* firstHit = nullptr;
  for (const auto& share : kShares) {
    // The shares are fractions of the bounds: for a rectangle at (100, 200) sized 200 by 50, the
    // first point is (200, 225) and the second (200, 240).
    const engine::Vec2 at{bounds.x + bounds.width * share[0], bounds.y + bounds.height * share[1]};
    engine::SceneObject* hit = engine::RaycastUi(at);
    // Keeps the first element found at any tried point, so if the centre meets nothing, a cover
    // met at a later point is still reported.
    if (!firstHit) firstHit = hit;
    // A hit on a child counts as well, because a label or icon lying on a button is what the
    // raycast meets first.
    if (hit && (hit == &a_target || hit->IsChildOf(&a_target))) return at;
  }
  if (o_hit) *o_hit = firstHit;
  return std::nullopt;
}

bool ScriptedPlayer::ClickOn(const engine::SceneObject& a_target, const char* a_action) {
  engine::SceneObject* hit = nullptr;
  const std::optional<engine::Vec2> at = HitPoint(a_target, &hit);
  if (!at) {
    // An inactive target has nothing to clear away, so it is neither dismissed nor counted as
    // blocked.
    if (a_target.ActiveInHierarchy()) Dismiss(hit);
    return false;
  }
  m_lastAction = a_action;
  m_blockedSince.reset();
  return m_pointer.Click(*at);
}

bool ScriptedPlayer::DragBetween(const engine::SceneObject& a_from, const engine::SceneObject& a_to, const char* a_action) {
  engine::SceneObject* hit = nullptr;
  const std::optional<engine::Vec2> from = HitPoint(a_from, &hit);
  // The second cell is probed only when the first is reachable, so hit describes whichever cell
  // failed.
  const std::optional<engine::Vec2> to = from ? HitPoint(a_to, &hit) : std::nullopt;
  if (!from || !to) {
    Dismiss(hit);
    return false;
  }
  m_lastAction = a_action;
  // A gesture that gets through ends the current blocked stretch; the next block starts timing
  // from its own moment.
  m_blockedSince.reset();
  return m_pointer.Drag(*from, *to);
}

bool ScriptedPlayer::Dismiss(engine::SceneObject* a_hit) {
  // The nearest window up from the hit element that shows a close button.
  for (engine::SceneObject* at = a_hit; at; at = at->Parent()) {
    // The search covers the whole subtree of each ancestor in turn, so the closest ancestor with a
    // usable close button wins and outer windows stay open.
    for (engine::Button* button : at->GetComponentsInChildren<engine::Button>()) {
      engine::SceneObject& object = button->Owner();
      if (!StartsWith(object.Name(), "Close") || !button->IsInteractable()) continue;
      // HitPoint is asked directly and not through ClickOn, which would call Dismiss again for a
      // covered close button. Such a button is passed over instead.
      const std::optional<engine::Vec2> point = HitPoint(object, nullptr);
      if (!point) continue;
      m_lastAction = "close " + at->Name();
      m_blockedSince.reset();
      // The key names the ancestor at which the button was found, not the button, so the summary
      // tells which window was closed.
      ++m_obstacles[m_lastAction];
      ++m_dismissed;
      return m_pointer.Click(*point);
    }
  }
  ++m_blocked;
  // The start is kept across consecutive blocks: blocked at 50.0 s and again at 50.3 s gives a
  // stretch of 0.3 s, while a single block measures zero.
  if (!m_blockedSince) m_blockedSince = m_now;
  m_longestBlock = std::max(m_longestBlock, m_now - *m_blockedSince);
  m_lastAction = "blocked by " + (a_hit ? a_hit->Name() : std::string("nothing"));
  ++m_obstacles[m_lastAction];
  return false;
}

}  // namespace app
