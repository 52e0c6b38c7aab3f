#pragma once
// BoardTest: the game core's fixture with the real board of cells (CellsController and its
// save trigger) under the main game mode, a squad stand-in whose units tests can set, a main
// interface stand-in (its toasts go to the journal as "ui.message <sid> 1.2") and a recorder
// of the hub's cell events. StartBoard begins play; with a_withScreen the guns' board screen
// is built on a canvas of 1080x1920 units (one a pixel) and begun by the interface, as in the
// main scene, with the pool of the merge effect and a silent audio device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/cells_save_trigger.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "platform/engine/audio/silent_audio_backend.h"
#include "platform/engine/core/component.h"

namespace game {
class UICellItem;
class UICells;
class UIDropTarget;
class UIMergeObjectsCells;
}  // namespace game

namespace game::testing {

// A squad whose units and skins the test sets by slot.
class BoardTestSquad : public engine::Component, public IPlayerSquad {
 public:
  struct TestUnit final : IUnit {
    std::unique_ptr<Ferrule::AttributeSet> set = std::make_unique<Ferrule::AttributeSet>();
    Ferrule::AttributeSet* Attributes() const override { return set.get(); }
  };
  std::vector<std::unique_ptr<TestUnit>> m_units = std::vector<std::unique_ptr<TestUnit>>(6);
  std::vector<std::string> m_unitIds = std::vector<std::string>(6);

  void BeginPlay(const engine::Vec3& /*a_startPosition*/) override {}
  void EndPlay() override {}
  // A unit in the slot dealing a_damage.
  void SetUnitDamage(std::int32_t a_slot, long a_damage);
  IUnit* GetUnit(std::int32_t a_index) const override;
  std::string GetActiveUnitId(std::int32_t a_index) const override;
};

class BoardTestPlayerController : public engine::Component, public IPlayerController {
 public:
  engine::Ref<BoardTestSquad> m_squad;
  void BeginPlay() override {}
  void EndPlay() override {}
  IPlayerSquad* Squad() const override { return m_squad.Get(); }
};

// Records the hub's cell events as "new EQUIP 2 EQUIPMENT/MERGE_OBJECT 1" (kind of event,
// cell type, index, item id and level; "-" for an empty item).
class CellEventsRecorder : public engine::Component {
 public:
  std::vector<std::string> m_events;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Record(const char* a_what, const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index);
  void OnNew(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) { Record("new", a_item, a_type, a_index); }
  void OnAdd(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) { Record("add", a_item, a_type, a_index); }
  void OnRemove(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) {
    Record("remove", a_item, a_type, a_index);
  }
  void OnUpdate(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) {
    Record("update", a_item, a_type, a_index);
  }
  void OnEquip(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) {
    Record("equip", a_item, a_type, a_index);
  }
};

// The main interface of the tests: it begins and ends the board screen and lists its cells.
class TestMainUI : public engine::Component, public IMainUI {
 public:
  engine::Ref<UIMergeObjectsCells> m_screen;
  void BeginPlay() override;
  void EndPlay() override;
  std::vector<InterfaceRef<IBoardScreen>> GetAllCells() const override;
  void ShowToast(std::string_view a_sid, float a_seconds) override;
};

class BoardTest : public GameCoreTest {
 protected:
  ~BoardTest() override;

  // Builds the mode with the board (and the screen when asked) and begins play.
  CellsController* StartBoard(bool a_withScreen = false);
  // Called by StartBoard once the board's object exists under the mode, before play begins:
  // the place to add what the board begins with, or more controllers beside it.
  virtual void OnBoardBuilt(engine::SceneObject& /*a_board*/) {}
  CellsController& Cells() { return *m_cells; }
  // The item of a gun cell, or null.
  Ferrule::Item* Gun(ECellType a_type, std::int32_t a_index) const;
  // The levels of the gun cells of one type, "-" for an empty cell: "1 - 3 - - -".
  std::string Levels(ECellType a_type) const;
  // Places a gun of a_level in a cell directly (no event), for arranging a board.
  void PutGun(ECellType a_type, std::int32_t a_index, std::int32_t a_level);
  // Fills every empty gun cell with level-1 guns except the listed ones.
  void FillGunCells(const std::vector<std::pair<ECellType, std::int32_t>>& a_keepFree = {});
  // The toasts shown so far, in order.
  static std::vector<std::string> Messages();
  // The hub's cell events recorded so far; cleared by ClearEvents.
  const std::vector<std::string>& Events() const { return m_recorder->m_events; }
  void ClearEvents() { m_recorder->m_events.clear(); }
  std::int32_t Amount(std::string_view a_type, std::string_view a_id) const;

  // Writes a stored board before StartBoard: squad and board levels, 0 for an empty cell.
  static void StoreBoard(const std::vector<std::int32_t>& a_squad, const std::vector<std::int32_t>& a_board);
  // With the screen: the target and the view of a gun cell (null when none).
  UIDropTarget* Target(ECellType a_type, std::int32_t a_index) const;
  UICellItem* View(ECellType a_type, std::int32_t a_index) const;
  // The engine's order for one drag of a view onto a target: begin drag, a move, the drop on
  // the target, end drag (the pointer positions are the target's centre).
  void DragOnto(UICellItem* a_view, UIDropTarget* a_target);
  // The sound clips played so far.
  std::vector<std::string> Sounds() const;

  engine::Ref<CellsController> m_cells;
  engine::Ref<CellsSaveTrigger> m_saveTrigger;
  engine::Ref<BoardTestSquad> m_squad;
  engine::Ref<CellEventsRecorder> m_recorder;
  engine::Ref<UIMergeObjectsCells> m_screen;
  engine::Ref<UICells> m_board;
  engine::SilentAudioBackend* m_silent = nullptr;
  int m_savedScreenWidth = 0;
  int m_savedScreenHeight = 0;
};

}  // namespace game::testing
