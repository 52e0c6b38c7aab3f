#pragma once
// IBoardAutomation: what the board of cells begins with its own begin play and ends with its
// end play: the automatic features that buy and merge on it. The component that implements
// it is handed to CellsController::m_autoController.

namespace game {

class CellsController;

class IBoardAutomation {
 public:
  virtual ~IBoardAutomation() = default;
  // Called at the end of the board's begin play, its cells loaded.
  virtual void BeginPlay(CellsController& a_cellsController) = 0;
  // Called first in the board's end play.
  virtual void EndPlay() = 0;
};

}  // namespace game
