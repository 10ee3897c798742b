// The board's moves: the local swap of a drag, the MOVE request after it, the answer's swaps.

#include <string>

#include "swapfire_board.h"
#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "swapfire_socket_connection.h"
#include "swapfire_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr double kLocalSwapTime = 0.1;
constexpr double kReplaySwapTime = 0.5;
// Counted from the start of the local swap. The swap takes 0.1 s and the pop 0.2 s out and 0.2 s
// back, 0.5 s in all, so the request leaves about when the pieces have settled.
constexpr double kMoveRequestDelay = 0.5;
constexpr double kPopTime = 0.2;
constexpr ui::Vec2 kHandEnd{35, -50};
constexpr const char* kSendMove = "SendMovePieceRequest";

std::string cellText(const MoveData& m) { return "(" + std::to_string(m.row) + ", " + std::to_string(m.column) + ")"; }

std::string pieceText(const Swapfire_PieceDataHolder& p) {
  return p.mydata.myName + " = " + std::to_string(p.mydata.myValue);
}

// The cell a piece sits in: its parent's cell component.
Swapfire_BoxManager* cellOf(const Swapfire_PieceDataHolder& piece) {
  core::Object* parent = piece.object().parent();
  return parent != nullptr ? parent->getComponent<Swapfire_BoxManager>() : nullptr;
}

}  // namespace

// Ties the names given to callLater to their work. "Wait" is the refill that Removal schedules
// under kRefill, so the two strings must stay equal. The refill reads newBoardArray when it runs,
// not when it is registered here.
void Swapfire_Board::onWake() {
  registerOperation(kSendMove, [this] { SendMovePieceRequest(); });
  registerOperation("Wait", [this] { ReGenerateBoardAfterMove(newBoardArray); });
  registerOperation("DestroyHintPartical", [this] { DestroyHintPartical(); });
}

void Swapfire_Board::GetDraggedObject(DraggedDirection dragDir, int dragRow, int dragColumn) {
  const auto next = neighbourOf(dragDir, {dragRow, dragColumn}, Swapfire_GameConfig::totalRowCount,
                                Swapfire_GameConfig::totalColumnCount);
  Swapfire_BoxManager* from = CellAt(dragRow, dragColumn);
  // A drag off the edge has no neighbour, so `to` is null and the drag ends as "no move" below.
  Swapfire_BoxManager* to = next ? CellAt(next->row, next->column) : nullptr;
  Swapfire_PieceDataHolder* s = from != nullptr ? from->GetMyPiece() : nullptr;
  Swapfire_PieceDataHolder* m = to != nullptr ? to->GetMyPiece() : nullptr;
  if (s == nullptr || m == nullptr) {
    core::logInfo(std::string("Swapfire_GameManager || NO MOVE FOUND || ") + directionName(dragDir));
    // Nothing was swapped: the next drag acts.
    if (auto* manager = Swapfire_GameManager::Inst()) manager->isEventSend = true;
    return;
  }
  // These are the cells, not the pieces, and they must be set before MovePiece: with send true it
  // reaches WaitMovePeiceEvent, which reads the request's rows and columns from them.
  selectedObject = from;
  movebleObject = to;
  core::logInfo("Swapfire_GameManager || MOVE FOUND || " + pieceText(*s) + " <-> " + pieceText(*m));
  MovePiece(*s, *m, true, false, true);
  HideHintLine();
  // The player has moved: the hint has done its work.
  DestroyHintPartical();
}

// Swaps two pieces by exchanging their parent cells at once; the tweens then slide each picture to
// its new cell's centre. Code that runs right after this call already finds the pieces in their
// new cells.
void Swapfire_Board::MovePiece(Swapfire_PieceDataHolder& selected, Swapfire_PieceDataHolder& moveble, bool send, bool IsAnimation,
                               bool isValid) {
  Swapfire_BoxManager* p = cellOf(selected);
  Swapfire_BoxManager* mCell = cellOf(moveble);
  if (p == nullptr || mCell == nullptr) {
    core::logError("Swapfire_GameManager || MovePiece || a piece is not in a cell; nothing moved");
    return;
  }
  double swapTime = kLocalSwapTime;
  // Only a valid, animated move takes 0.5 s and shows the hand; the other combinations take 0.1 s.
  if (isValid && IsAnimation) {
    swapTime = kReplaySwapTime;
    if (hand) {
      core::Object* h = core::instantiate(hand, &mCell->object());
      if (h != nullptr) {
        // The hand is made in moveble's cell and then put under selected's cell with its place
        // kept, so the tween carries it from the first cell to the second.
        h->setParent(&p->object(), true);
        core::Ref<core::Object> ref(h);
        if (auto* rect = ui::rectOf(h)) {
          ui::tweenAnchoredPosition(*rect, kHandEnd, kReplaySwapTime).onComplete([ref] {
            if (auto* o = ref.get()) core::destroy(o);
          });
        }
      }
    }
  }
  core::logInfo("Swapfire_GameManager || MovePiece || before || " + p->object().name() + " = " + pieceText(selected) + " || " +
                mCell->object().name() + " = " + pieceText(moveble));
  // Both cells were looked up before this line because cellOf reads the parent: asked again now,
  // it would give mCell for both pieces. Keeping the place lets the slide start from the old cell.
  selected.object().setParent(&mCell->object(), true);
  moveble.object().setParent(&p->object(), true);
  core::logInfo("Swapfire_GameManager || MovePiece || after || " + mCell->object().name() + " = " + pieceText(selected) + " || " +
                p->object().name() + " = " + pieceText(moveble));
  // The tween ends later, when a piece or cell may already be destroyed; the Refs then give null
  // and that part is skipped.
  core::Ref<Swapfire_PieceDataHolder> sRef(&selected), mRef(&moveble);
  core::Ref<Swapfire_BoxManager> sCell(mCell), mHome(p);
  if (auto* rect = selected.mydata.myRect.get()) ui::tweenAnchoredPosition(*rect, {0, 0}, swapTime).setEase(tween::Ease::Linear);
  if (auto* rect = moveble.mydata.myRect.get()) {
    // One completion serves both pieces, since both slides start together and last equally long.
    // An invalid move also gets its effect in both cells.
    ui::tweenAnchoredPosition(*rect, {0, 0}, swapTime).setEase(tween::Ease::Linear).onComplete([this, sRef, mRef, sCell, mHome, isValid] {
      if (auto* m = mRef.get()) MovePieceAnimation(*m);
      if (auto* s = sRef.get()) MovePieceAnimation(*s);
      if (isValid || !inValidMoveParticalPrefab) return;
      for (const auto& cell : {sCell, mHome}) {
        if (cell) core::instantiate(inValidMoveParticalPrefab, &cell->object());
      }
    });
  }
  if (send) WaitMovePeiceEvent();
}

// The pop after a swap: 0.2 s towards size delta 10 and 5 up, then 0.2 s to size delta -10 and
// back to the centre. The second half is started from the first one's completion, by which time
// the rectangle may be gone.
void Swapfire_Board::MovePieceAnimation(Swapfire_PieceDataHolder& piece) {
  ui::RectTransform* rect = piece.mydata.myRect.get();
  if (rect == nullptr) return;
  core::Ref<ui::RectTransform> ref(rect);
  ui::tweenSizeDelta(*rect, {10, 10}, kPopTime);
  ui::tweenAnchoredPosition(*rect, {0, 5}, kPopTime).onComplete([ref] {
    if (auto* r = ref.get()) {
      ui::tweenSizeDelta(*r, {-10, -10}, kPopTime);
      ui::tweenAnchoredPosition(*r, {0, 0}, kPopTime);
    }
  });
}

void Swapfire_Board::WaitMovePeiceEvent() {
  if (!selectedObject || !movebleObject) return;
  // The positions are copied now, so a later change of selectedObject or movebleObject does not
  // alter the request already waiting.
  pendingFrom_ = {selectedObject->boardBoxData.row, selectedObject->boardBoxData.column};
  pendingTo_ = {movebleObject->boardBoxData.row, movebleObject->boardBoxData.column};
  // Cancelling first leaves one request waiting at most, with the delay counted afresh. The board
  // is closed to clicks at once, not when the request is sent.
  cancel(kSendMove);
  callLater(kSendMove, kMoveRequestDelay);
  MakeBoardClickeble(false);
}

bool Swapfire_Board::MoveRequestPending() const { return isPending(kSendMove); }

// Drops the request alone: the pieces stay swapped on screen and the board's clickable state is
// not touched.
void Swapfire_Board::CancelMoveRequest() {
  if (!MoveRequestPending()) return;
  core::logInfo("Swapfire_GameManager || the move waiting to be sent is dropped");
  cancel(kSendMove);
}

void Swapfire_Board::SendMovePieceRequest() {
  const std::string payload = Swapfire_SocketEventManager::SendMovePieceData(10, pendingFrom_, pendingTo_);
  if (auto* connection = Swapfire_SocketConnection::intance()) {
    connection->SendDataWithAck(payload, &Swapfire_SocketEventManager::PieceMoveAcknowledgement, Swapfire_CustomEvents::MOVE);
  }
  MakeBoardClickeble(false);
}

// Plays a move from an answer. isOpponent serves as both the animation and the valid flag: true
// gives the 0.5 s swap with the hand, false the 0.1 s swap with the invalid-move effect in both
// cells.
void Swapfire_Board::MovePiece(const MoveData& fromMoveData, const MoveData& toMoveData, bool isOpponent) {
  if (removing_) {
    // A running removal would change the cells under the swap, so the whole call is repeated after
    // the refill. The moves are captured by value because the caller's references may be gone by
    // then.
    Later([this, fromMoveData, toMoveData, isOpponent] { MovePiece(fromMoveData, toMoveData, isOpponent); });
    return;
  }
  if (auto* manager = Swapfire_GameManager::Inst()) {
    manager->isEventSend = true;
    core::logError("is event send => true");
  }
  HideHintLine();
  core::logInfo("  Swapfire_GameManager  ||  MovePiece AFTER REQUEST || from => " + cellText(fromMoveData) + " || to => " +
                cellText(toMoveData));
  // The piece at the move's target is passed as selected and the one at its start as moveble,
  // which makes the hand glide from start to target.
  Swapfire_BoxManager* sCell = CellAt(toMoveData.row, toMoveData.column);
  Swapfire_BoxManager* mCell = CellAt(fromMoveData.row, fromMoveData.column);
  Swapfire_PieceDataHolder* s = sCell != nullptr ? sCell->GetMyPiece() : nullptr;
  Swapfire_PieceDataHolder* m = mCell != nullptr ? mCell->GetMyPiece() : nullptr;
  if (s == nullptr || m == nullptr || s == m) {
    core::logError("Swapfire_GameManager || MovePiece || the move " + cellText(fromMoveData) + " to " + cellText(toMoveData) +
                   " is not two cells of the board; nothing moved");
    return;
  }
  MovePiece(*s, *m, false, isOpponent, isOpponent);
}

}  // namespace Swapfire

namespace Swapfire {

// Swaps two pieces without tweens, effects or a request. Like the answer's MovePiece, it waits for
// a running removal, and it refuses a missing piece or twice the same cell.
void Swapfire_Board::SwapAutoMove(const MoveData& from, const MoveData& to) {
  if (removing_) {
    Later([this, from, to] { SwapAutoMove(from, to); });
    return;
  }
  Swapfire_BoxManager* a = CellAt(from.row, from.column);
  Swapfire_BoxManager* b = CellAt(to.row, to.column);
  Swapfire_PieceDataHolder* pa = a != nullptr ? a->GetMyPiece() : nullptr;
  Swapfire_PieceDataHolder* pb = b != nullptr ? b->GetMyPiece() : nullptr;
  if (pa == nullptr || pb == nullptr || pa == pb) {
    core::logError("Swapfire_GameManager || SwapAutoMove || the move " + cellText(from) + " to " + cellText(to) +
                   " is not two cells of the board; nothing moved");
    return;
  }
  // The place on screen is not kept here, so each piece takes up its new cell at once instead of
  // sliding there.
  pa->object().setParent(&b->object(), false);
  pb->object().setParent(&a->object(), false);
}

}  // namespace Swapfire
