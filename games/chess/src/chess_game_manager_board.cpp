// The game manager's board: squares and pieces by position and identity, tap catching, the
// SELECT_TABLE placement, the targets of a MOVE reply and the outline images.
#include <string>

#include "chess_board_box_controller.h"
#include "chess_box_properties.h"
#include "chess_game_manager.h"
#include "chess_player_controller.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "ChessGameManager || ";

ui::Vec2 outlineSize(int type) {
  if (type == Queen) return {132, 148};
  if (type == King) return {125, 152};
  return {108, 156};
}

}  // namespace

// Finds a square by its stored position, so the order of boardBoxControllers doesn't matter here.
// Callers must handle null, the answer for coordinates off the board.
ChessBoxProperties* ChessGameManager::squareAt(int x, int y) const {
  if (!onBoard(x, y)) return nullptr;
  for (ChessBoxProperties* box : boardBoxControllers) {
    if (box->positionXY.x == x && box->positionXY.y == y) return box;
  }
  return nullptr;
}

// Compares the fields as they are now, and PlaceSelectTableBoard rewrites all three, so an
// identity from before a new board may name another piece or none.
ChessPlayerController* ChessGameManager::livePiece(int colour, int type, int id) const {
  for (ChessPlayerController* piece : allPlayer) {
    if (piece->teamColor == colour && piece->pieceType == type && piece->pieceId == id) return piece;
  }
  return nullptr;
}

// The checks come before the casts because colour and type can come straight from a server
// message. A valid pair can still give null when its table entry is unset.
std::shared_ptr<ui::Sprite> ChessGameManager::pieceSprite(int colour, int type) const {
  if (!validColour(colour) || !validPieceType(type)) return nullptr;
  return pieceSprites[static_cast<std::size_t>(colour)][static_cast<std::size_t>(type)];
}

std::shared_ptr<ui::Sprite> ChessGameManager::outlineSprite(int colour, int type) const {
  if (!validColour(colour) || !validPieceType(type)) return nullptr;
  return outlineSprites[static_cast<std::size_t>(colour)][static_cast<std::size_t>(type)];
}

void ChessGameManager::StopAllPiecesCatchingTaps() {
  for (ChessPlayerController* piece : allPlayer) piece->CatchTaps(false);
}

// Turns catching on for one colour and leaves the other as it was; call StopAllPiecesCatchingTaps
// first when just this colour should react. A colour other than black selects the white list.
void ChessGameManager::ColourPiecesCatchTaps(int colour) {
  for (ChessPlayerController* piece : colour == kBlack ? blackPlayer : whitePlayer) piece->CatchTaps(true);
}

// Reads the target from playerPositionXY, so that must be set before the call; a position without
// a square leaves the piece where it is.
void ChessGameManager::placeOnSquare(ChessPlayerController* piece, bool keepPlace) {
  ChessBoxProperties* box = squareAt(piece->playerPositionXY.x, piece->playerPositionXY.y);
  if (box == nullptr) return;
  piece->object().setParent(&box->object(), keepPlace);
  // A fixed index among the square's children keeps the piece at the same depth relative to the
  // square's other images.
  piece->object().setSiblingIndex(ChessBoxProperties::kPieceIndex);
  // Both positions are zeroed after the new parent is set, so the piece ends centred on the square
  // whatever keepPlace preserved.
  ui::rectOf(&piece->object())->setAnchoredPosition({0, 0});
  piece->transform().setLocalPosition({0, 0, 0});
}

void ChessGameManager::PlaceSelectTableBoard(const std::vector<Boards>& board) {
  rematchPlayerList.clear();
  for (const Boards& entry : board) {
    ChessPlayerController* piece = nullptr;
    // The search goes by uniqueId because colour, type and id are about to be overwritten from the
    // entry. It runs to the end, so the last match would win.
    for (ChessPlayerController* candidate : allPlayer) {
      if (candidate->uniqueId == entry.uniqueId) piece = candidate;
    }
    if (piece == nullptr || !onBoard(entry.x, entry.y) || !validColour(entry.teamcolor) || !validPieceType(entry.piecetype)) {
      core::logError(std::string(kPrefix) + "SELECT_TABLE || a board entry names no piece or square: uniqueId " +
                     std::to_string(entry.uniqueId) + " at " + std::to_string(entry.x) + "," + std::to_string(entry.y));
      continue;
    }
    piece->playerPositionXY = {entry.x, entry.y};
    piece->pieceId = entry.PieceID;
    piece->teamColor = entry.teamcolor;
    piece->pieceType = entry.piecetype;
    rematchPlayerList.push_back(piece);
    // Kings keep the pictures they have; other pieces may have changed type and need the picture
    // and outline of the new one.
    if (entry.piecetype != King) {
      if (auto* picture = piece->image()) picture->setSprite(pieceSprite(entry.teamcolor, entry.piecetype));
      if (auto* line = piece->outline()) {
        line->setSprite(outlineSprite(entry.teamcolor, entry.piecetype));
        if (entry.piecetype == Pawn) ui::rectOf(&line->object())->setAnchoredPosition({0, 0});
      }
    }
  }
  // Placing waits until the whole board is read, so a piece named by two entries goes straight to
  // the square of the later one.
  for (ChessPlayerController* piece : rematchPlayerList) placeOnSquare(piece, false);
}

void ChessGameManager::ShowPossiblePosition(const MoveResponse& moveResponse) {
  showPosition.clear();
  for (const PositionXY& p : moveResponse.data.possible_positions) {
    ChessBoxProperties* box = squareAt(p.x, p.y);
    if (box == nullptr) {
      core::logWarning(std::string(kPrefix) + "MOVE || no square at " + std::to_string(p.x) + "," + std::to_string(p.y));
      continue;
    }
    showPosition.push_back(box);
    box->SelecterOn();
  }
  // Runs after the marking loop because it goes by isGreen: squares that are not targets stop
  // catching taps until RemoveSelectionOnClick turns them on again.
  for (ChessBoxProperties* box : boardBoxControllers) {
    if (!box->isGreen) {
      if (auto* image = box->image()) image->setTouchTarget(false);
    }
  }
}

void ChessGameManager::RemoveSelectionOnClick() {
  const std::vector<ChessPlayerController*>& own = selfUserColor == kBlack ? blackPlayer : whitePlayer;
  // Goes over the whole board and not just showPosition, since ShowPossiblePosition also switched
  // off taps on the squares it did not mark.
  for (ChessBoxProperties* box : boardBoxControllers) {
    SetShown(box->selectedObj, false);
    box->isGreen = false;
    if (auto* image = box->image()) image->setTouchTarget(true);
    if (box->chessBoxImage) box->chessBoxImage->setTouchTarget(false);
    if (box->selectedObj) {
      // Puts the plain dot back, so a mark that was given another picture doesn't carry it into
      // the next selection.
      if (auto* dot = box->selectedObj->getComponent<ui::Image>()) dot->setSprite(greenDot);
    }
  }
  for (ChessPlayerController* piece : own) {
    // A piece that stands on no square must not become tappable again.
    if (piece->square() != nullptr) piece->CatchTaps(true);
  }
  for (ChessPlayerController* piece : allPlayer) piece->RemoveRaisedOrder();
}

// Sets picture and size together, because the outline size depends on the type: a pawn that became
// a queen goes from 108 by 156 to 132 by 148.
void ChessGameManager::AllPlayerHighlightImageAndSize() {
  for (ChessPlayerController* piece : allPlayer) {
    if (!validPieceType(piece->pieceType)) continue;
    ui::Image* line = piece->outline();
    if (line == nullptr) continue;
    line->setSprite(outlineSprite(piece->teamColor, piece->pieceType));
    ui::rectOf(&line->object())->setSizeDelta(outlineSize(piece->pieceType));
  }
}

// Clears just the outlines and green images; the target dots and isGreen stay until
// RemoveSelectionOnClick.
void ChessGameManager::HideOutlinesAndGreenImages() {
  for (ChessPlayerController* piece : allPlayer) piece->ShowOutline(false);
  for (ChessBoxProperties* box : boardBoxControllers) SetShown(box->greenImage, false);
}

}  // namespace Quick_Classic
