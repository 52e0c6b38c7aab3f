#include "game/economy/testing/board_fixture.h"

#include <gmpxx.h>

#include "framework/attributes/big_attribute.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/fake_controllers.h"
#include "framework/audio/audio.h"
#include "framework/audio/scene_audio.h"
#include "framework/persistence/persistence.h"
#include "framework/pool/object_pool.h"
#include "game/core/launch/game_instance.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/board/ui_vfx_merge.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/cost/ui_add_cell_item_button.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/input/pointer_event.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game::testing {

// Replaces the whole unit in the slot, so anything set on the earlier one is lost. A slot out of
// range throws from at().
void BoardTestSquad::SetUnitDamage(std::int32_t a_slot, long a_damage) {
  auto unit = std::make_unique<TestUnit>();
  Ferrule::BigAttribute damage;
  damage.id = static_cast<std::int32_t>(Constants::EAttributes::DAMAGE);
  damage.value = a_damage;
  unit->set->AddBigAttribute(damage);
  m_units.at(static_cast<std::size_t>(a_slot)) = std::move(unit);
}

// Null means either an index out of range or a slot that has not been given a unit.
IUnit* BoardTestSquad::GetUnit(std::int32_t a_index) const {
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= m_units.size()) return nullptr;
  return m_units[static_cast<std::size_t>(a_index)].get();
}

// Reads a list of its own, so a slot can have an id without a unit and the other way round.
std::string BoardTestSquad::GetActiveUnitId(std::int32_t a_index) const {
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= m_unitIds.size()) return {};
  return m_unitIds[static_cast<std::size_t>(a_index)];
}

// The events are static and can outlive this component, so what is added here has to be removed in
// OnDestroy. A new handler needs a line in both.
void CellEventsRecorder::OnCreate() {
  GameWideEvents::e_onCellEquipItem.Add(this, &CellEventsRecorder::OnEquip);
  GameWideEvents::e_onNewItemToCell.Add(this, &CellEventsRecorder::OnNew);
  GameWideEvents::e_onAddItemToCell.Add(this, &CellEventsRecorder::OnAdd);
  GameWideEvents::e_onRemoveItemFromCell.Add(this, &CellEventsRecorder::OnRemove);
  GameWideEvents::e_onCellItemUpdate.Add(this, &CellEventsRecorder::OnUpdate);
}

void CellEventsRecorder::OnDestroy() {
  GameWideEvents::e_onCellItemUpdate.Remove(this, &CellEventsRecorder::OnUpdate);
  GameWideEvents::e_onRemoveItemFromCell.Remove(this, &CellEventsRecorder::OnRemove);
  GameWideEvents::e_onAddItemToCell.Remove(this, &CellEventsRecorder::OnAdd);
  GameWideEvents::e_onNewItemToCell.Remove(this, &CellEventsRecorder::OnNew);
  GameWideEvents::e_onCellEquipItem.Remove(this, &CellEventsRecorder::OnEquip);
}

// Gives one line per event: what happened, cell type, index and item. The item is written as
// type/id and amount, or as a dash when its type is empty.
void CellEventsRecorder::Record(const char* a_what, const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) {
  const std::string item = a_item.type.empty() ? "-" : a_item.type + "/" + a_item.id + " " + std::to_string(a_item.amount);
  m_events.push_back(std::string(a_what) + " " + CellTypeName(a_type) + " " + std::to_string(a_index) + " " + item);
}

void TestMainUI::BeginPlay() {
  // The screen is not set when the board was started without one, and the main UI then does
  // nothing here.
  if (UIMergeObjectsCells* screen = m_screen.Get()) screen->BeginPlay();
}

void TestMainUI::EndPlay() {
  if (UIMergeObjectsCells* screen = m_screen.Get()) screen->EndPlay();
}

std::vector<InterfaceRef<IBoardScreen>> TestMainUI::GetAllCells() const {
  const UIMergeObjectsCells* screen = m_screen.Get();
  if (!screen) return {};
  return {screen->Cells()};
}

void TestMainUI::ShowToast(std::string_view a_sid, float a_seconds) {
  // to_string writes six decimals and the first three characters are kept, so 2 seconds becomes
  // 2.0. Messages relies on the prefix.
  Note("ui.message " + std::string(a_sid) + " " + std::to_string(a_seconds).substr(0, 3));
}

namespace {

// Takes the lower left corner and the size, measured from the parent's lower left corner. The
// anchored position is the middle of the rect, hence the added halves: x 300 with width 480 gives
// 540, the center of a 1080 wide screen.
engine::UiRect* Place(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height) {
  engine::UiRect* rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetSizeOffset({a_width, a_height});
  rect->SetAnchoredPosition({a_x + a_width * 0.5f, a_y + a_height * 0.5f});
  return rect;
}

UICellsList* MakeRow(engine::SceneObject* a_parent, const char* a_name, ECellType a_type, float a_y, float a_cell,
                     const char* a_slot) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  // Room for three lines of cells and the two gaps of 12 between them: cells of 150 need 450 + 24
  // = 474.
  Place(*object, 0.0f, a_y, 1080.0f, 3.0f * a_cell + 24.0f);
  engine::GridLayout* grid = object->AddComponent<engine::GridLayout>();
  grid->SetCellSize({a_cell, a_cell});
  grid->SetSpacing({12.0f, 12.0f});
  // Six columns of 160 with five gaps of 12 take 1020, which still fits the width of 1080.
  grid->SetConstraint(engine::GridLayout::Constraint::FixedColumns, a_type == ECellType::EQUIP ? 6 : 5);
  UICellsList* row = object->AddComponent<UICellsList>();
  row->m_cellType = a_type;
  // Slots and items are given by template name, so the templates are registered before the screen
  // is built.
  row->m_slotPrefab = a_slot;
  row->m_cellItemPrefab = BoardTemplates::CELL_ITEM;
  return row;
}

// The guns' board screen, laid out roughly as in the main scene.
UIMergeObjectsCells* MakeScreen() {
  engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas");
  canvasObject->AddComponent<engine::UiRect>();
  canvasObject->AddComponent<engine::Canvas>()->Fit();
  engine::SceneObject* screen = engine::SceneObject::Create("Board", canvasObject);
  Place(*screen, 0.0f, 0.0f, 1080.0f, 1920.0f);
  UICellsList* squad = MakeRow(screen, "Squad", ECellType::EQUIP, 1300.0f, 160.0f, BoardTemplates::EQUIP_CELL);
  UICellsList* board = MakeRow(screen, "Inventory", ECellType::INVENTORY, 700.0f, 150.0f, BoardTemplates::DROP_TARGET);

  engine::SceneObject* buy = engine::SceneObject::Create("Buy", screen);
  Place(*buy, 300.0f, 200.0f, 480.0f, 140.0f);
  buy->AddComponent<engine::Image>();
  buy->AddComponent<engine::Button>();
  UIAddCellItemButton* button = buy->AddComponent<UIAddCellItemButton>();
  engine::SceneObject* cost = engine::SceneObject::Create("Cost", buy);
  Place(*cost, 0.0f, 0.0f, 300.0f, 60.0f);
  UICheckItemCost* label = cost->AddComponent<UICheckItemCost>();
  label->m_costText = cost->AddComponent<engine::Label>();
  button->m_checkCost = label;

  engine::SceneObject* effects = engine::SceneObject::Create("Effects", screen);
  Place(*effects, 0.0f, 0.0f, 1080.0f, 1920.0f);
  effects->AddComponent<UIVFX_MergeController>();
  // Has the same rect as the board, so it covers all the places an item can be dragged to.
  engine::SceneObject* dragged = engine::SceneObject::Create("Dragged", screen);
  Place(*dragged, 0.0f, 0.0f, 1080.0f, 1920.0f);

  UICells* cells = screen->AddComponent<UICells>();
  cells->m_equipCells = squad;
  cells->m_inventoryCells = board;
  cells->m_draggableItemParent = dragged;
  // Added last, once the cells and the buy button it refers to exist.
  UIMergeObjectsCells* root = screen->AddComponent<UIMergeObjectsCells>();
  root->m_cells = cells;
  root->m_addCellItem = button;
  return root;
}

}  // namespace

BoardTest::~BoardTest() {
  GameInstance::SetHapticEnabled(false);
  // The saved width stays unset unless StartBoard changed the screen, and then there is nothing to
  // restore.
  if (m_savedScreenWidth > 0) engine::Screen::SetSize(m_savedScreenWidth, m_savedScreenHeight);
}

// Writes a save record and leaves a running controller alone. The position in each vector is the
// cell index and the value is the gun's level: {2, 0, 1} makes three cells with an empty one in
// the middle.
void BoardTest::StoreBoard(const std::vector<std::int32_t>& a_squad, const std::vector<std::int32_t>& a_board) {
  CellsSaveData record;
  record.data.emplace();
  CellTypeLists& guns = record.data->FindOrAdd(EquipmentData::EType::MERGE_OBJECT);
  for (const auto& [type, levels] : {std::pair{ECellType::EQUIP, &a_squad}, std::pair{ECellType::INVENTORY, &a_board}}) {
    CellList& list = guns.Add(type, levels->size());
    for (std::size_t i = 0; i < levels->size(); ++i) {
      // A level of zero or less adds no item, but the cell still counts towards the size of the
      // list.
      if ((*levels)[i] > 0) {
        list[i] = std::make_shared<Ferrule::Item>(Constants::Item::Type::EQUIPMENT, Constants::Item::Id::MERGE_OBJECT,
                                                  (*levels)[i]);
      }
    }
  }
  Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::CELLS, record);
}

// Null without a screen, without a row of that type, or when the row has no such slot.
UIDropTarget* BoardTest::Target(ECellType a_type, std::int32_t a_index) const {
  const UICells* board = m_board.Get();
  const UICellsList* row = board ? board->Row(a_type) : nullptr;
  return row ? row->GetSlot(a_index) : nullptr;
}

UICellItem* BoardTest::View(ECellType a_type, std::int32_t a_index) const {
  const UIDropTarget* target = Target(a_type, a_index);
  return target ? target->CurrentItemInCell() : nullptr;
}

// Plays a whole drag by calling the handlers in order, with no input system involved. The drop
// comes before the end of the drag, so the target still meets the item while it is being dragged.
// A failed ASSERT leaves only this helper, and the calling test goes on.
void BoardTest::DragOnto(UICellItem* a_view, UIDropTarget* a_target) {
  ASSERT_NE(a_view, nullptr);
  ASSERT_NE(a_target, nullptr);
  engine::PointerEvent event;
  // The same event goes to all four calls, and this field is how the target can tell what was
  // dropped on it.
  event.dragTarget = &a_view->Owner();
  event.position = {a_view->GetTransform().Position().x, a_view->GetTransform().Position().y};
  a_view->OnBeginDrag(event);
  event.position = {a_target->GetTransform().Position().x, a_target->GetTransform().Position().y};
  a_view->OnDrag(event);
  a_target->OnDrop(event);
  a_view->OnEndDrag(event);
}

// Empty when the board was started without a screen, as the silent device is installed only with
// one.
std::vector<std::string> BoardTest::Sounds() const {
  std::vector<std::string> names;
  if (m_silent) {
    for (const engine::PlayRecord& play : m_silent->Plays()) names.push_back(play.clip);
  }
  return names;
}

CellsController* BoardTest::StartBoard(bool a_withScreen) {
  MainGameMode* mode = BuildMode(false);
  engine::SceneObject& root = mode->Owner();
  engine::SceneObject* board = engine::SceneObject::Create("Cells", &root);
  m_cells = board->AddComponent<CellsController>();
  m_saveTrigger = board->AddComponent<CellsSaveTrigger>();
  // A hook for derived fixtures to add to the cells object before play begins.
  OnBoardBuilt(*board);
  engine::SceneObject* player = engine::SceneObject::Create("Player", &root);
  BoardTestPlayerController* controller = player->AddComponent<BoardTestPlayerController>();
  m_squad = engine::SceneObject::Create("Squad", player)->AddComponent<BoardTestSquad>();
  controller->m_squad = m_squad;
  TestMainUI* ui = engine::SceneObject::Create("MainUI")->AddComponent<TestMainUI>();
  mode->m_ui = InterfaceRef<IMainUI>(ui);
  if (a_withScreen) {
    // The old size has to be read before SetSize replaces it, or the destructor could not restore
    // it.
    m_savedScreenWidth = engine::Screen::Width();
    m_savedScreenHeight = engine::Screen::Height();
    engine::Screen::SetSize(1080, 1920);
    // Must come before MakeScreen and the pool below, which both refer to templates by name.
    BoardTemplates::Register();
    engine::AudioDevice::Install(nullptr);
    m_silent = engine::AudioDevice::Silent();
    Ferrule::Audio::Build();
    auto* sounds = engine::SceneObject::Create("SceneAudio")->AddComponent<Ferrule::SceneAudio>();
    sounds->allClips.push_back(std::make_shared<engine::AudioClip>("S_Merge", "", 0.2));
    // A pool of two that reuses its objects, so more than two merges at once share the same
    // effects.
    Ferrule::TheObjectPool::I()->RuntimeAdd(BoardTemplates::MERGE_EFFECT, 2, Ferrule::EResizePolicy::REUSE);
    GameInstance::SetHapticEnabled(true);
    m_screen = MakeScreen();
    ui->m_screen = m_screen;
    m_board = m_screen->m_cells;
  }
  // Created before play begins, so that events raised during the start can be recorded too.
  m_recorder = engine::SceneObject::Create("Recorder")->AddComponent<CellEventsRecorder>();
  EXPECT_TRUE(RunUntilPlaying());
  // Drops what the start wrote to the journal, so Messages returns only later toasts. The
  // recorder's own list is not cleared here.
  Journal().clear();
  return m_cells.Get();
}

Ferrule::Item* BoardTest::Gun(ECellType a_type, std::int32_t a_index) const {
  return m_cells->GetItemInSlot(EquipmentData::EType::MERGE_OBJECT, a_type, a_index);
}

// Levels in cell order with a dash for an empty cell, such as "3 - 1". A missing list gives
// "none", while a list without cells gives an empty text.
std::string BoardTest::Levels(ECellType a_type) const {
  const CellList* cells = m_cells->GetCells(EquipmentData::EType::MERGE_OBJECT, a_type);
  if (!cells) return "none";
  std::string text;
  for (const CellItem& cell : *cells) {
    if (!text.empty()) text += " ";
    text += cell ? std::to_string(cell->amount) : "-";
  }
  return text;
}

// Writes straight into the controller's list, past its methods, so this helper raises no cell
// event itself. An index out of range throws from at().
void BoardTest::PutGun(ECellType a_type, std::int32_t a_index, std::int32_t a_level) {
  const CellList* cells = m_cells->GetCells(EquipmentData::EType::MERGE_OBJECT, a_type);
  ASSERT_NE(cells, nullptr);
  auto& cell = const_cast<CellItem&>(cells->at(static_cast<std::size_t>(a_index)));
  cell = std::make_shared<Ferrule::Item>(Constants::Item::Type::EQUIPMENT, Constants::Item::Id::MERGE_OBJECT, a_level);
}

// Puts a level 1 gun into the empty cells of both lists, except those named. Guns already there
// keep their level, and a named cell that holds a gun is not emptied.
void BoardTest::FillGunCells(const std::vector<std::pair<ECellType, std::int32_t>>& a_keepFree) {
  for (const ECellType type : {ECellType::EQUIP, ECellType::INVENTORY}) {
    const CellList* cells = m_cells->GetCells(EquipmentData::EType::MERGE_OBJECT, type);
    // A missing list is skipped through the loop condition.
    for (std::size_t i = 0; cells && i < cells->size(); ++i) {
      const auto index = static_cast<std::int32_t>(i);
      bool keep = false;
      for (const auto& [freeType, freeIndex] : a_keepFree) keep = keep || (freeType == type && freeIndex == index);
      if (!keep && !(*cells)[i]) PutGun(type, index, 1);
    }
  }
}

std::vector<std::string> BoardTest::Messages() {
  std::vector<std::string> messages;
  for (const std::string& entry : Journal()) {
    // 11 is the length of the prefix with its space, so what remains is the text id and the
    // seconds, as ShowToast wrote them.
    if (entry.starts_with("ui.message ")) messages.push_back(entry.substr(11));
  }
  return messages;
}

std::int32_t BoardTest::Amount(std::string_view a_type, std::string_view a_id) const {
  return MainGameMode::GetItemAmount(a_type, a_id);
}

}  // namespace game::testing
