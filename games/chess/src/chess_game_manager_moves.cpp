// The game manager's moves: the slides of an accepted move and of a castle, the castle's commit,
// captures and their counters, the last-move and check marks, and promotion on both sides.
#include <string>

#include "chess_box_properties.h"
#include "chess_game_manager.h"
#include "chess_game_panel.h"
#include "chess_kill_player_team_color_name.h"
#include "chess_player_controller.h"
#include "chess_promotion_panel.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"
#include "chess_socket_event_receiver.h"
#include "chess_sound_controller.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "ChessGameManager || ";
// ResetGame cancels this operation by spelling out the same text, so the two strings have to
// change together or a reset will leave the commit pending.
constexpr const char* kCastleCommit = "CommitCastle";
constexpr double kCastleCommitSeconds = 0.5;

std::string where(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Turns on a square's mark object. A null sprite keeps whatever picture the mark has now, and
// resize sets it to 105 by 105. A null box or a square without a mark object is skipped without a
// log entry, and a mark object with no image component is still shown.
void showMark(ChessBoxProperties* box, const std::shared_ptr<ui::Sprite>& sprite, bool resize) {
  if (box == nullptr || !box->yellowObj) return;
  if (auto* image = box->yellowObj->getComponent<ui::Image>()) {
    if (sprite) image->setSprite(sprite);
    if (resize) ui::rectOf(&image->object())->setSizeDelta({105, 105});
  }
  SetShown(box->yellowObj, true);
}

}  // namespace

// Resolves both the piece and the target square before anything moves, so a reply that names an
// unknown piece or square is logged and leaves the board as it was. The whole reply travels on to
// MovePlayer together with the castle flag.
void ChessGameManager::MovePiece(const CheakMoveResponse& reply) {
  const CurrentMove& m = reply.data.currentMove;
  ChessPlayerController* piece = livePiece(m.teamcolor, m.piecetype, m.PieceID);
  ChessBoxProperties* box = squareAt(m.target_position.x, m.target_position.y);
  if (piece == nullptr || box == nullptr) {
    core::logError(std::string(kPrefix) + "CHECK_MOVE || the move names no piece or square: " + std::to_string(m.teamcolor) +
                   "/" + std::to_string(m.piecetype) + "/" + std::to_string(m.PieceID) + " to " +
                   where(m.target_position.x, m.target_position.y));
    return;
  }
  piece->MovePlayer(m.target_position, box, piece->teamColor, reply.data.isCastle, reply);
}

// Handles each castle entry on its own: the piece is found by kind, id and colour, its old square
// is remembered, then it slides. An entry that fails is logged without stopping the others.
void ChessGameManager::CastlingMove(const CheakMoveResponse& reply) {
  for (const NewCastle& entry : reply.data.castlePostion) {
    ChessBoxProperties* box = squareAt(entry.x, entry.y);
    bool moved = false;
    for (ChessPlayerController* piece : allPlayer) {
      if (piece->pieceType != entry.piecetype || piece->pieceId != entry.PieceID || piece->teamColor != entry.teamcolor) continue;
      // Leaving the loop here keeps moved false, so a missing square reaches the same log line as
      // a missing piece.
      if (box == nullptr) break;
      // The old square has to be saved before MovePlayer is handed the new one, because
      // lastCastles records where the piece came from.
      piece->lastCastlePlayer.x = piece->playerPositionXY.x;
      piece->lastCastlePlayer.y = piece->playerPositionXY.y;
      lastCastles.push_back(piece->lastCastlePlayer);
      piece->MovePlayer({entry.x, entry.y}, box, piece->teamColor, reply.data.isCastle, reply);
      moved = true;
    }
    if (!moved) {
      core::logError(std::string(kPrefix) + "CHECK_MOVE || a castle entry names no piece or square at " + where(entry.x, entry.y));
    }
  }
}

// Gathers the ends of a castle's slides into one commit. Each call overwrites castleCommit_ and
// restarts the half-second wait, so the last slide to finish supplies the data. For example,
// slides ending at 0 s and 0.1 s give one commit at about 0.6 s, carrying the second slide's
// values.
void ChessGameManager::CastleAnimationComplete(PositionXY playerPositionXY, PositionXY targetPositionXY, int teamColor,
                                               int pieceId, int pieceType) {
  ++castlingCount;
  castleCommit_ = {playerPositionXY, targetPositionXY, teamColor, pieceId, pieceType};
  // The operation is registered once and reused. Cancelling before callLater drops the wait
  // started by an earlier slide, which would otherwise commit as well.
  if (!hasOperation(kCastleCommit)) registerOperation(kCastleCommit, [this] { commitCastle(); });
  cancel(kCastleCommit);
  callLater(kCastleCommit, kCastleCommitSeconds);
}

// Works from a local copy and clears the count first, so anything ActionCall sets off can write
// castleCommit_ or castlingCount again without disturbing the arguments passed here.
void ChessGameManager::commitCastle() {
  const CastleCommit c = castleCommit_;
  castlingCount = 0;
  ActionCall(c.from, c.to, c.colour, c.id, c.type);
}

// Takes a captured piece out of play without destroying it: it is hidden, moved under
// killPlayerParent when there is one, and passed from allPlayer to killAllPlayer.
// ReturnExchangeEvent can still borrow its picture there, and ResetGame shows it again.
void ChessGameManager::KillPlayer(const CheakMoveResponse& reply) {
  const PeiceKilled& k = reply.data.peiceKilled;
  for (auto it = allPlayer.begin(); it != allPlayer.end(); ++it) {
    ChessPlayerController* piece = *it;
    if (piece->pieceType != k.piecetype || piece->teamColor != k.teamcolor || piece->pieceId != k.PieceID) continue;
    // The recorded square must match as well as the identity, so the capture has to be applied
    // while the piece's playerPositionXY still holds the square the server names.
    if (piece->playerPositionXY.x != k.x || piece->playerPositionXY.y != k.y) continue;
    if (killPlayerParent) piece->object().setParent(killPlayerParent.get(), false);
    SetShown(&piece->object(), false);
    killAllPlayer.push_back(piece);
    // Erasing invalidates the iterator, so the method returns at once instead of continuing the
    // loop.
    allPlayer.erase(it);
    return;
  }
  core::logError(std::string(kPrefix) + "CHECK_MOVE || the capture names no live piece at " + where(k.x, k.y));
}

void ChessGameManager::ResetKillParent() {
  for (KillPlayerTeamColorName* highlight : killPlayerTeamColorNames) SetShown(&highlight->object(), false);
}

void ChessGameManager::ShowKillPlayerHighLight(const CheakMoveResponse& reply) {
  for (KillPlayerTeamColorName* highlight : killPlayerTeamColorNames) highlight->ShowKillPlayerHighLight(reply);
}

// Chooses which count goes to which row from the local player's colour, so selfUserColor must be
// set first. When it is kBlack the counts go straight across; otherwise they are swapped. With
// selfUserColor at kWhite, a white count of 2 pawns puts "X2" in blackKillTexts[0].
void ChessGameManager::UpdateKillCount(const KillCount& white, const KillCount& black) {
  const KillCount& whiteRow = selfUserColor == kBlack ? white : black;
  const KillCount& blackRow = selfUserColor == kBlack ? black : white;
  auto fill = [](const std::array<Ref<ui::Text>, 5>& texts, const KillCount& count) {
    // The order here is the slot order of the text arrays, with the queen ahead of the rook.
    // Changing it would put counts beside the wrong labels.
    const int values[5] = {count.Pawn, count.Knight, count.Bishop, count.Queen, count.Rook};
    for (std::size_t i = 0; i < texts.size(); ++i) SetText(texts[i], "X" + std::to_string(values[i]));
  };
  fill(whiteKillTexts, whiteRow);
  fill(blackKillTexts, blackRow);
}

// Matches the capture lists and their highlight backgrounds to the local player's colour. It does
// nothing until selfUserColor is valid, which is why Rejoin calls it after reading the player
// list.
void ChessGameManager::KillListFun() {
  if (!validColour(selfUserColor)) return;
  const bool white = selfUserColor == kWhite;
  const auto& selfSprites = white ? yellowPlayer : blackPlayerSprites;
  const auto& opponentSprites = white ? blackPlayerSprites : yellowPlayer;
  // Both sizes bound the loop, so a list longer than its sprites keeps its remaining pictures
  // unchanged.
  for (std::size_t i = 0; i < selfKillList.size() && i < selfSprites.size(); ++i) {
    if (selfKillList[i]) selfKillList[i]->setSprite(selfSprites[i]);
  }
  for (std::size_t i = 0; i < opponentKillList.size() && i < opponentSprites.size(); ++i) {
    if (opponentKillList[i]) opponentKillList[i]->setSprite(opponentSprites[i]);
  }
  for (KillPlayerTeamColorName* highlight : selfBgList) highlight->teamColor = white ? kWhite : kBlack;
  for (KillPlayerTeamColorName* highlight : opponentBgList) highlight->teamColor = white ? kBlack : kWhite;
}

// Passes no sprite, so each mark appears with the picture it already holds. The yellow look
// therefore depends on RemoveYellowPosition having undone an earlier red mark.
void ChessGameManager::ShowOldAndNewPosition(const TurnInfoResponse& turn) {
  for (const PeiceMoved& p : turn.data.PeiceMoved) showMark(squareAt(p.x, p.y), nullptr, false);
  for (const LastPeice& p : turn.data.lastPeice) showMark(squareAt(p.x, p.y), nullptr, false);
}

// The sound plays before the square is looked up, so a check on an unknown square is still heard
// although it is only logged. The red picture goes onto the same mark object that the last-move
// squares use.
void ChessGameManager::KingInCheck(const TurnInfoResponse& turn) {
  if (!turn.data.kingInCheck) return;
  SoundController::PlayEffect(SoundController::Effect::KingInCheck);
  const Cheakposition& c = turn.data.cheakposition;
  ChessBoxProperties* box = squareAt(c.x, c.y);
  if (box == nullptr) {
    core::logError(std::string(kPrefix) + "TURN_INFO || the check names no square: " + where(c.x, c.y));
    return;
  }
  showMark(box, redImage, true);
}

void ChessGameManager::RemoveYellowPosition() {
  for (ChessBoxProperties* box : boardBoxControllers) {
    if (!box->yellowObj) continue;
    // KingInCheck and Rejoin put the red picture on this same object, so the yellow one is
    // restored before hiding; otherwise the next last-move mark here would come up red.
    if (auto* image = box->yellowObj->getComponent<ui::Image>()) image->setSprite(yellowSprite);
    SetShown(box->yellowObj, false);
  }
}

// Finds a picture in three stages: a matching live piece, then a captured one, then the stock
// sprite for that colour and kind. Neither loop stops at a match, so the last matching piece with
// an image decides. A null sprite counts as not found and falls through to the next stage.
std::shared_ptr<ui::Sprite> ChessGameManager::ReturnExchangeEvent(int pieceColor, int pieceType, int pieceId) const {
  std::shared_ptr<ui::Sprite> found;
  for (ChessPlayerController* piece : allPlayer) {
    if (piece->teamColor == pieceColor && piece->pieceType == pieceType && piece->pieceId == pieceId && piece->image()) {
      found = piece->image()->sprite();
    }
  }
  if (found) return found;
  for (ChessPlayerController* piece : killAllPlayer) {
    if (piece->teamColor == pieceColor && piece->pieceType == pieceType && piece->pieceId == pieceId && piece->image()) {
      found = piece->image()->sprite();
    }
  }
  return found ? found : pieceSprite(pieceColor, pieceType);
}

// Applies a promotion to whatever live piece is recorded on the square. Square, colour and kind
// are checked first, so a bad message changes nothing.
void ChessGameManager::ChangeSpriteOnExchangeEvent(int x, int y, int pieceColor, int pieceType, int pieceId) {
  if (!onBoard(x, y) || !validColour(pieceColor) || !validPieceType(pieceType)) {
    core::logError(std::string(kPrefix) + "TURN_INFO || the promotion names no square or piece: " + where(x, y));
    return;
  }
  // The picture is looked up with id 0 rather than pieceId, and before the loop rewrites any
  // identities, so the promoted piece's own new identity plays no part in the search.
  const std::shared_ptr<ui::Sprite> sprite = ReturnExchangeEvent(pieceColor, pieceType, 0);
  for (ChessPlayerController* piece : allPlayer) {
    if (piece->playerPositionXY.x != x || piece->playerPositionXY.y != y) continue;
    if (auto* image = piece->image()) image->setSprite(sprite);
    piece->pieceType = pieceType;
    piece->pieceId = pieceId;
    piece->teamColor = pieceColor;
  }
}

// Changes the local board first, then tells the server. The picture, outline, kind, id and colour
// change together, so later lookups by identity find the new piece.
void ChessGameManager::PlayerPromotionExchange(int x, int y, int teamColor, int pieceType, int pieceId,
                                               const std::shared_ptr<ui::Sprite>& picture,
                                               const std::shared_ptr<ui::Sprite>& outline) {
  if (promotionPanel) promotionPanel->Hide();
  for (ChessPlayerController* piece : allPlayer) {
    if (piece->playerPositionXY.x != x || piece->playerPositionXY.y != y) continue;
    if (auto* image = piece->image()) image->setSprite(picture);
    if (auto* line = piece->outline()) line->setSprite(outline);
    piece->pieceType = pieceType;
    piece->pieceId = pieceId;
    piece->teamColor = teamColor;
  }
  auto* receiver = SocketEventReceiver::instance();
  // The request goes out only while the last exchange response has isExchange set, and it takes
  // last_position from that response.
  if (receiver == nullptr || !receiver->exchangeResponse.data.isExchange) return;
  auto* connection = SocketConnection::instance();
  if (connection == nullptr) return;
  connection->SendToSocket("EXCHANGE", SocketEventManager::ExchangeRequest(receiver->exchangeResponse.data.last_position,
                                                                          {x, y, teamColor, pieceType, pieceId}));
}

void ChessGameManager::ShowScorePopup(const CheakMoveResponse& reply) {
  const PeiceKilled& k = reply.data.peiceKilled;
  ChessBoxProperties* box = squareAt(k.x, k.y);
  if (box == nullptr || !scoreAnimationObj) return;
  // The previous popup is removed first, so scoreObj refers to one popup at a time. The new one is
  // created as a child of the captured piece's square.
  if (scoreObj) core::destroyImmediate(scoreObj.get());
  scoreObj = core::instantiate(scoreAnimationObj, &box->object());
  if (gamePanel) gamePanel->ScoreAnimation(scoreObj.get(), reply);
}

}  // namespace Quick_Classic
