/*
 * Finds the piece a cell holds and turns pointer events on the cell into calls on the board. A tap
 * is reported as a possible hammer strike and then pops the piece. A drag spends the game
 * manager's shared permission, which StartUserTurn grants, and passes its direction on with the
 * cell's row and column. The reset hub is joined and left as the cell is enabled and disabled.
 */
#include "swapfire_box_manager.h"

#include "swapfire_board.h"
#include "swapfire_game_manager.h"
#include "tolvi/core/log.h"

namespace Swapfire {

Swapfire_PieceDataHolder* Swapfire_BoxManager::GetMyPiece() const {
  // A piece being destroyed (a cleared one on its way out) is no longer the cell's.
  for (auto* piece : object().getComponentsInChildren<Swapfire_PieceDataHolder>(true)) {
    // The first holder still alive wins, so a refill is found even while the cleared piece is on
    // its way out.
    if (!piece->destroyed() && !piece->object().destroying()) return piece;
  }
  return nullptr;
}

void Swapfire_BoxManager::ResetGame() {
  isMyPieceRemoved = false;
  isNewGenerated = false;
}

namespace {

std::string where(const Swapfire_BoxManager& cell) {
  return cell.object().name() + " || " + std::to_string(cell.boardBoxData.row) + " || " +
         std::to_string(cell.boardBoxData.column);
}

}  // namespace

void Swapfire_BoxManager::OnPointerClick(const tolvi::ui::PointerEvent&) {
  tolvi::core::logInfo("  Swapfire  ||  PlayerHandler  || OnPointerClick || " + where(*this));
  auto* board = Swapfire_Board::Inst();
  if (board == nullptr) return;
  board->GetSelectedObject(boardBoxData.row, boardBoxData.column);
  if (auto* piece = GetMyPiece()) board->MovePieceAnimation(*piece);
}

void Swapfire_BoxManager::OnDrag(const tolvi::ui::PointerEvent& eventData) {
  // Measured from where the press began: pressed at (100, 100) and now at (130, 104) gives (30,
  // 4).
  const tolvi::ui::Vec2 d = eventData.position - eventData.pressPosition;
  CheckDirectionAfterDrag({d.x, d.y});
}

void Swapfire_BoxManager::CheckDirectionAfterDrag(tolvi::core::Vec2 dragVector) {
  tolvi::core::logInfo("  Swapfire  ||  PlayerHandler  || " + where(*this));
  auto* manager = Swapfire_GameManager::Inst();
  auto* board = Swapfire_Board::Inst();
  if (manager == nullptr || board == nullptr || !manager->isEventSend) return;
  // Spent only once manager and board are both known to exist, and before the board is asked, so
  // later events of the same drag stop above.
  manager->isEventSend = false;
  board->GetDraggedObject(GetDragDirection(dragVector), boardBoxData.row, boardBoxData.column);
}

void Swapfire_BoxManager::onEnable() { Swapfire_GameManager::ResetAllGameAction.join(this, [this] { ResetGame(); }); }
void Swapfire_BoxManager::onDisable() { Swapfire_GameManager::ResetAllGameAction.leave(this); }

}  // namespace Swapfire
