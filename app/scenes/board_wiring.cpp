/*
 * Builds the merge board: the model under the game mode, and the screen with squad row, board grid
 * and buy button in the menu panel. Small helpers place each piece at fixed coordinates, and
 * MakeBoardScreen joins them through member pointers. Other wiring code finds the results by
 * object name, so the names are part of the contract. WireBoard has to run before the automatic
 * features are added.
 */
#include "app/scenes/board_wiring.h"

#include <string>

#include "app/scenes/main_screen.h"
#include "app/scenes/ui_building.h"
#include "app/scenes/visual_style.h"
#include "framework/pool/object_pool.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/board/ui_vfx_merge.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/cells_save_trigger.h"
#include "game/economy/cost/ui_add_cell_item_button.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace app {
namespace {

using game::ECellType;

// The panel's content area is 1032 x 780 reference units: the squad row on top, the board
// of 5 x 3 cells below it, the buy button at the bottom.
constexpr float kContentWidth = 1032.0f;
// Six squad cells with five gaps take 6 * 150 + 5 * 16 = 980 of the 1032 units, so the row fits
// with 26 to spare on each side.
constexpr float kSquadCellWidth = 150.0f;
constexpr float kSquadCellHeight = 176.0f;
constexpr float kSquadSpacing = 16.0f;
// Five columns with four gaps take 5 * 138 + 4 * 12 = 738 units, well inside the content width.
constexpr float kBoardCell = 138.0f;
constexpr float kBoardSpacing = 12.0f;
constexpr int kBoardColumns = 5;
constexpr int kMergeEffectsInPool = 4;

// Takes a path relative to the kit folder without its extension, so subfolders such as cost/cost_0
// work.
engine::SpritePtr UiKit(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(game::ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

// The key in square brackets picks one picture out of the atlas, in place of a file name of its
// own.
engine::SpritePtr TextIcon(const std::string& a_key) {
  return engine::SpriteCache::Shared().Load(std::string(game::Constants::Path::TEXT_ICONS_ATLAS_PATH) + "[" + a_key + "]");
}

// Makes bold, centred text that ignores raycasts, so a tap on the words reaches the button behind
// them.
engine::Label* MakeButtonText(engine::SceneObject* a_parent, const std::string& a_name, float a_size, engine::Color a_color,
                              float a_x, float a_y, float a_width, float a_height) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  PlaceIn(*object, a_x, a_y, a_width, a_height);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  return label;
}

// Makes one grid of cells and tells it which kind of cell it shows. The list receives only
// template names here, so this function creates no cells; a_slot is what differs between squad
// slots and board slots.
game::UICellsList* MakeRow(engine::SceneObject* a_parent, const std::string& a_name, ECellType a_type, float a_y,
                           float a_height, engine::Vec2 a_cell, float a_spacing, int a_columns, const char* a_slot) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  PlaceIn(*object, 0.0f, a_y, kContentWidth, a_height);
  engine::GridLayout* grid = object->AddComponent<engine::GridLayout>();
  grid->SetCellSize(a_cell);
  grid->SetSpacing({a_spacing, a_spacing});
  // The column count is fixed, so further cells wrap into new rows; the squad's 6 columns keep its
  // six cells in one row.
  grid->SetConstraint(engine::GridLayout::Constraint::FixedColumns, a_columns);
  grid->SetAlignment(engine::ChildAlignment::UpperCenter);
  game::UICellsList* row = object->AddComponent<game::UICellsList>();
  row->m_cellType = a_type;
  row->m_slotPrefab = a_slot;
  row->m_cellItemPrefab = game::BoardTemplates::CELL_ITEM;
  return row;
}

// Builds the button from the outside in: the body that takes the taps, then the icon, level text
// and cost display, and last the component that connects them.
game::UIAddCellItemButton* MakeBuyButton(engine::SceneObject* a_parent) {
  constexpr float kWidth = 470.0f;
  constexpr float kHeight = 126.0f;
  engine::SceneObject* object = engine::SceneObject::Create("BuyButton", a_parent);
  // Centred at x = (1032 - 470) / 2 = 281. The switches of the automatic features are placed from
  // the same numbers, so a change of size or position here has to be repeated there.
  PlaceIn(*object, (kContentWidth - kWidth) * 0.5f, 2.0f, kWidth, kHeight);
  engine::Image* body = object->AddComponent<engine::Image>();
  body->SetSprite(UiKit("buttons/button_green"));
  object->AddComponent<engine::Button>();
  object->AddComponent<game::UIClickSound>();

  engine::SceneObject* iconObject = engine::SceneObject::Create("Icon", object);
  PlaceIn(*iconObject, 26.0f, 16.0f, 96.0f, 96.0f);
  engine::Image* icon = iconObject->AddComponent<engine::Image>();
  // Icon, texts and cost background all give up raycasts, which leaves the body picture to receive
  // the press.
  icon->SetRaycastTarget(false);
  engine::Label* level = MakeButtonText(object, "Level", 36.0f, engine::Color::White(), 136.0f, 74.0f, 310.0f, 44.0f);

  engine::SceneObject* costObject = engine::SceneObject::Create("Cost", object);
  PlaceIn(*costObject, 150.0f, 12.0f, 280.0f, 64.0f);
  engine::Image* costBack = costObject->AddComponent<engine::Image>();
  costBack->SetRaycastTarget(false);
  engine::Label* costText = MakeButtonText(costObject, "Text", 36.0f, engine::Color::White(), 0.0f, 4.0f, 280.0f, 56.0f);
  game::UICheckItemCost* cost = costObject->AddComponent<game::UICheckItemCost>();
  cost->m_background = costBack;
  // The order matters, since the sprites are held by position in the list.
  cost->m_backgroundSprites = {UiKit("cost/cost_0"), UiKit("cost/cost_1")};
  cost->m_costText = costText;

  game::UIAddCellItemButton* button = object->AddComponent<game::UIAddCellItemButton>();
  button->m_checkCost = cost;
  button->m_icon = icon;
  button->m_addLevel = level;
  const auto guns = static_cast<std::size_t>(game::EquipmentData::EType::MERGE_OBJECT);
  // The list is indexed by equipment type, so it must reach the gun's own index: a value of 3
  // would need 4 entries. The slots before it stay empty.
  button->m_equipmentIcons.resize(guns + 1);
  button->m_equipmentIcons[guns] = TextIcon("EQUIPMENT_MERGE_OBJECT");
  return button;
}

// Lays the screen out from the top down and returns the component that the main interface keeps.
game::UIMergeObjectsCells* MakeBoardScreen(engine::SceneObject* a_content) {
  engine::SceneObject* screen = engine::SceneObject::Create("MergeObjectsCells", a_content);
  FillParent(*screen);
  // The squad row's bottom edge: 780 - 176 - 6 = 598, which leaves a margin of 6 above the row.
  const float squadY = 780.0f - kSquadCellHeight - 6.0f;
  game::UICellsList* squad = MakeRow(screen, "SquadCells", ECellType::EQUIP, squadY, kSquadCellHeight,
                                     {kSquadCellWidth, kSquadCellHeight}, kSquadSpacing, 6, game::BoardTemplates::EQUIP_CELL);
  // Three rows and two gaps: 3 * 138 + 2 * 12 = 438.
  const float boardHeight = 3.0f * kBoardCell + 2.0f * kBoardSpacing;
  // Starts at 598 - 22 - 438 = 138. The buy button ends at 2 + 126 = 128, so 10 units remain
  // between them; a taller cell or another row would run into the button.
  game::UICellsList* board = MakeRow(screen, "BoardCells", ECellType::INVENTORY, squadY - 22.0f - boardHeight, boardHeight,
                                     {kBoardCell, kBoardCell}, kBoardSpacing, kBoardColumns, game::BoardTemplates::DROP_TARGET);
  game::UIAddCellItemButton* buy = MakeBuyButton(screen);

  // Created after the rows and the button, so that effects are drawn over the cells.
  engine::SceneObject* effects = engine::SceneObject::Create("MergeEffects", screen);
  FillParent(*effects);
  effects->AddComponent<game::UIVFX_MergeController>();
  // The last child of the screen: an item being dragged moves under it and so appears above both
  // grids and the effects.
  engine::SceneObject* dragged = engine::SceneObject::Create("DraggedItem", screen);
  FillParent(*dragged);

  game::UICells* cells = screen->AddComponent<game::UICells>();
  cells->m_equipmentType = game::EquipmentData::EType::MERGE_OBJECT;
  // Both lists go to one component, which lets it handle moves between the squad and the board.
  cells->m_equipCells = squad;
  cells->m_inventoryCells = board;
  cells->m_draggableItemParent = dragged;
  game::UIMergeObjectsCells* root = screen->AddComponent<game::UIMergeObjectsCells>();
  root->m_cells = cells;
  root->m_addCellItem = buy;
  return root;
}

}  // namespace

void WireBoard(engine::SceneObject& a_mode, game::UIMain& a_ui) {
  // Comes first because the rows refer to these templates by name.
  game::BoardTemplates::Register();

  // WireAutomatic looks for this name under the same game mode object and adds its controller
  // beside the cells.
  engine::SceneObject* model = engine::SceneObject::Create("CellsController", &a_mode);
  model->AddComponent<game::CellsController>();
  model->AddComponent<game::CellsSaveTrigger>();

  engine::SceneObject* panel = MenuPanel(a_ui, game::EMenuPanelTypes::MERGE_OBJECTS);
  engine::SceneObject* content = panel ? panel->FindChild("Content") : nullptr;
  // When the panel or its content is missing, the main interface gets no board screen, but the
  // model and its save trigger exist all the same.
  if (content) a_ui.m_mergeObjectsCells = game::InterfaceRef<game::IMergeObjectsCellsScreen>(MakeBoardScreen(content));

  // The merge effect is pooled by the scene's object pool (made here when nothing made it yet).
  if (Ferrule::TheObjectPool* pool = Ferrule::TheObjectPool::I()) {
    pool->RuntimeAdd(game::BoardTemplates::MERGE_EFFECT, kMergeEffectsInPool, Ferrule::EResizePolicy::REUSE);
  }
}

}  // namespace app
