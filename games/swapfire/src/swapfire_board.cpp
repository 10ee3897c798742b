/*
 * Builds, looks up, locks and clears the grid of cells that the table plays on. SetUpGameBoard
 * sizes the grid from the game config and then fills it with the server's values, recycling cells
 * through tempAllboardBoxList, so the config's row and column counts must be set before it runs.
 * Turn state comes from Swapfire_GameConfig::selfData, which new pieces and the turn fade both
 * read. ResetGame, joined to the game manager's reset while the component is enabled, destroys the
 * cells and drops queued work, so the next build starts from empty lists.
 */
#include "swapfire_board.h"

#include <string>

#include "swapfire_board_layout.h"
#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr float kRefillStartHeight = 117;
constexpr float kDefaultCanvasWidth = 1080;

std::string cellName(int row, int column) {
  return " Box (" + std::to_string(row) + " , " + std::to_string(column) + ")";
}

void setSide(core::Object* object, float side) {
  if (auto* rect = ui::rectOf(object)) rect->setSize({side, side});
}

}  // namespace

// The joined callback holds a bare this, so onDisable must leave with the same key or a reset
// would still reach a disabled board.
void Swapfire_Board::onEnable() { Swapfire_GameManager::ResetAllGameAction.join(this, [this] { ResetGame(); }); }
void Swapfire_Board::onDisable() { Swapfire_GameManager::ResetAllGameAction.leave(this); }

void Swapfire_Board::SetUpGameBoard(const Board& board) {
  // A reshuffle's rebuild waits for a running removal, like every answer's work.
  if (removing_) {
    // The lambda captures the board by value, because the caller's reference may be gone by the
    // time the removal ends.
    Later([this, board] { SetUpGameBoard(board); });
    return;
  }
  // Both steps take their row count from the config, not from the board passed in.
  SetUpGridLayout();
  GenerateBox(board);
}

void Swapfire_Board::SetUpGridLayout() {
  const std::string id = tableIdText(Swapfire_GameConfig::tableId);
  if (auto* t = tableId.get()) t->setText(id);
  if (auto* t = scoreBordTableId.get()) t->setText(id);
  float width = kDefaultCanvasWidth;
  if (auto* canvas = mainGameCanvas.get()) {
    // A canvas without a measured width (0) keeps the 1080 default, so the layout never works from
    // a zero width.
    if (auto* rect = ui::rectOf(&canvas->object()); rect != nullptr && rect->size().x > 0) width = rect->size().x;
  }
  auto* grid = allBoxHolder ? allBoxHolder->getComponent<ui::GridLayoutGroup>() : nullptr;
  const float spacing = grid != nullptr ? grid->spacing.x : 0;
  const int rows = Swapfire_GameConfig::totalRowCount;
  const BoardLayout layout = boardLayoutFor(width, spacing, rows);
  setSide(allBoxHolderBg.get(), layout.board);
  setSide(allBoxHolder.get(), layout.holder);
  if (auto* header = ui::rectOf(boardHeader.get())) header->setAnchoredY(layout.header);
  if (grid != nullptr) {
    grid->cellSize = {layout.cell, layout.cell};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // The fixed column count is the row count, so this layout holds only for square boards.
    grid->constraintCount = rows;
  }
  setSide(diseblePieceHolder.get(), layout.cell);
}

// Hands the cells over row by row without destroying them; references that are already empty are
// dropped. Cells left from an earlier, larger grid stay at the front of the list and are used
// first.
void Swapfire_Board::ClearAllBoxReGenerateBoard() {
  for (auto& row : allBoardBoxList) {
    for (auto& cell : row) {
      if (cell) tempAllboardBoxList.push_back(cell);
    }
  }
  allBoardBoxList.clear();
}

void Swapfire_Board::GenerateBox(const Board& boardArray) {
  ClearAllBoxReGenerateBoard();
  const int rows = Swapfire_GameConfig::totalRowCount;
  const int columns = Swapfire_GameConfig::totalColumnCount;
  for (int r = 0; r < rows; ++r) {
    std::vector<core::Ref<Swapfire_BoxManager>> rowList;
    for (int c = 0; c < columns; ++c) {
      Swapfire_BoxManager* cell = nullptr;
      // References to cells that no longer exist are skipped. Going from 6 by 6 to 7 by 7, the
      // first 36 cells are reused and the remaining 13 are instantiated below; going back, 13 stay
      // in the list for a later build.
      while (cell == nullptr && !tempAllboardBoxList.empty()) {
        cell = tempAllboardBoxList.front().get();
        tempAllboardBoxList.erase(tempAllboardBoxList.begin());
      }
      if (cell == nullptr && boxPrefab && allBoxHolder) {
        core::Object* made = core::instantiate(boxPrefab, allBoxHolder.get());
        cell = made != nullptr ? made->getComponent<Swapfire_BoxManager>() : nullptr;
      }
      if (cell == nullptr) {
        core::logError("Swapfire_GameManager || GenerateBox || no cell could be made; the board is incomplete");
        continue;
      }
      rowList.emplace_back(cell);
      cell->object().setName(cellName(r, c));
      cell->boardBoxData.row = r;
      cell->boardBoxData.column = c;
      Swapfire_PieceDataHolder* piece = cell->GetMyPiece();
      if (piece == nullptr) {
        // Only a cell without a piece gets a new one, placed at the cell's centre position (0, 0)
        // rather than at the refill height.
        piece = GetNewPiece(*cell, false);
        if (piece != nullptr) {
          if (auto* rect = piece->mydata.myRect.get()) rect->setAnchoredPosition({0, 0});
        }
      }
      if (piece == nullptr) continue;
      // Rows and columns come from the checked square board; a short row is a server fault.
      const int v = static_cast<std::size_t>(r) < boardArray.size() && static_cast<std::size_t>(c) < boardArray[r].size()
                        ? boardArray[r][c]
                        : -1;
      // A value missing from the server's rows arrives here as -1: with 6 columns and a row of 5
      // values, column 5 gets -1. A failure is only logged, and the build goes on with the next
      // cell.
      if (!piece->SetValue(v, allPieceSpriteList)) {
        core::logError("Swapfire_GameManager || GenerateBox || cell (" + std::to_string(r) + ", " + std::to_string(c) +
                       ") has value " + std::to_string(v) + ", which has no picture");
      }
      piece->mydata.myName = cell->object().name();
    }
    allBoardBoxList.push_back(std::move(rowList));
    MakeBoardClickeble(false);
  }
}

// Returns null when the template is missing or carries no piece component; callers must check. The
// alpha follows whose turn it is at the moment of creation.
Swapfire_PieceDataHolder* Swapfire_Board::GetNewPiece(Swapfire_BoxManager& boxDataHolder, bool changePosition) {
  if (!piecePrefab) return nullptr;
  core::Object* made = core::instantiate(piecePrefab, &boxDataHolder.object());
  auto* piece = made != nullptr ? made->getComponent<Swapfire_PieceDataHolder>() : nullptr;
  if (piece == nullptr) return nullptr;
  if (auto* image = piece->mydata.myBoxImage.get()) ui::fade(*image, pieceAlpha(Swapfire_GameConfig::selfData.isMyTurn), 0.2);
  if (changePosition) {
    if (auto* rect = piece->mydata.myRect.get()) rect->setAnchoredPosition({0, kRefillStartHeight});
  }
  return piece;
}

void Swapfire_Board::MakeBoardClickeble(bool isClickeble) {
  core::Object* lock = nonClickbleBoard.get();
  if (lock == nullptr) return;
  // Moved last on every call, since cells instantiated later could otherwise be drawn over the
  // lock and take the taps.
  lock->setAsLastSibling();
  lock->setActive(!isClickeble);
}

bool Swapfire_Board::IsLocked() const { return nonClickbleBoard && nonClickbleBoard->activeSelf(); }

// Bounds come from the lists as built, not from the config, so any position gives null before the
// first build and after a reset. A cell destroyed since also gives null.
Swapfire_BoxManager* Swapfire_Board::CellAt(int row, int column) const {
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= allBoardBoxList.size()) return nullptr;
  const auto& cells = allBoardBoxList[static_cast<std::size_t>(row)];
  if (static_cast<std::size_t>(column) >= cells.size()) return nullptr;
  return cells[static_cast<std::size_t>(column)].get();
}

// Reads the turn flag once for the whole board, so selfData.isMyTurn must be updated before the
// call.
void Swapfire_Board::TurnChangeDoFadeAnimation() {
  const bool fade = !Swapfire_GameConfig::selfData.isMyTurn;
  for (auto& row : allBoardBoxList) {
    for (auto& cell : row) {
      if (auto* piece = cell ? cell->GetMyPiece() : nullptr) piece->TurnChangeDoFadeAnimation(fade);
    }
  }
}

// Unlike ClearAllBoxReGenerateBoard this destroys the cells, including unused ones waiting in the
// temporary list, so the next build instantiates everything afresh.
void Swapfire_Board::ClearAllBox() {
  for (auto& row : allBoardBoxList) {
    for (auto& cell : row) {
      if (cell) core::destroyImmediate(&cell->object());
    }
  }
  for (auto& cell : tempAllboardBoxList) {
    if (cell) core::destroyImmediate(&cell->object());
  }
  allBoardBoxList.clear();
  tempAllboardBoxList.clear();
}

void Swapfire_Board::SetCanvasAtRejoin() {
  if (auto* canvas = mainGameCanvas.get()) canvas->setSortingOrder(5);
  for (auto* screen : {matchMakingCanvas.get(), splashCanvas.get(), winnerCanvas.get(), SignUpCanvas.get()}) {
    if (screen != nullptr) screen->setActive(false);
  }
}

// Undoes the sorting order of 5 set by SetCanvasAtRejoin. The sign-up canvas itself is not
// activated here.
void Swapfire_Board::ExitToSignUp() {
  if (auto* canvas = mainGameCanvas.get()) canvas->setSortingOrder(0);
  for (auto* screen : {matchMakingCanvas.get(), splashCanvas.get(), winnerCanvas.get()}) {
    if (screen != nullptr) screen->setActive(false);
  }
  MakeBoardClickeble(true);
}

void Swapfire_Board::ResetGame() {
  // An exception ends the reset at the step that threw: it is logged, not passed on, and the steps
  // after it do not run.
  try {
    core::logInfo("Swapfire_GameManager || resetGame || Start");
    ClearAllBox();
    HideHintLine();
    for (auto* panel : {selfPlayer.get(), opponentPlayer.get()}) {
      if (panel == nullptr) continue;
      panel->SetPlayerDetails("", "");
      panel->SetPlayerScore(0, 0);
      panel->SetPlayerMoveCount(2);
      panel->SetPlayBoosterDetails(0, 0);
      panel->StartHammerAnimation(false);
    }
    SetCurrentRound(1);
    if (hintCount) hintCount->setText("5");
    StopAllUserTimer();
    if (commanTurnSlider) commanTurnSlider->setValue(1);
    // The board's timed work: shakes and flights scheduled on it.
    stopAllRoutines();
    cancelAll();
    // Queued answers belong to the table being left; run later, they would rebuild its board. With
    // removing_ false again, the next SetUpGameBoard builds at once instead of queueing.
    waiting_.clear();
    removing_ = false;
    removalWaits_ = false;
    if (aniObj) core::destroy(aniObj.get());
    aniObj = nullptr;
    ResetTools();
    for (ui::ParticleSystem* system : ui::Registered<ui::ParticleSystem>::all()) {
      // The registry can list particle systems of other engines; only those of this board's engine
      // are stopped.
      if (&system->engine() != &engine()) continue;
      core::logInfo("partical system name " + system->object().name());
      system->stop();
    }
    StopMoveAnimation();
    MakeBoardClickeble(true);
    if (auto* manager = Swapfire_GameManager::Inst()) manager->isEventSend = true;
    if (userTurnText) userTurnText->object().setActive(false);
    HideReShuffleBG();
    core::logInfo("Swapfire_GameManager || resetGame || End");
  } catch (const std::exception& e) {
    core::logError(std::string("Game manager || reset game = > ") + e.what());
  }
}

}  // namespace Swapfire
