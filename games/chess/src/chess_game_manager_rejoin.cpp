// The game manager's reset (every piece home, captures and marks gone, the panel blank) and the
// rebuild of a running game from the server's rejoin snapshot.
#include <algorithm>
#include <string>

#include "chess_board_box_controller.h"
#include "chess_box_properties.h"
#include "chess_chat_popup_script.h"
#include "chess_emoji_handler.h"
#include "chess_game_manager.h"
#include "chess_game_panel.h"
#include "chess_game_start_panel.h"
#include "chess_how_to_play_one_panel.h"
#include "chess_how_to_play_two_panel.h"
#include "chess_kill_player_team_color_name.h"
#include "chess_match_making_panel.h"
#include "chess_miss_turn_popup_2.h"
#include "chess_miss_turn_popup_self_user.h"
#include "chess_player_controller.h"
#include "chess_draw_panel_classic_handler.h"
#include "chess_match_finished_panel.h"
#include "chess_preloader_panel.h"
#include "chess_retry_panel.h"
#include "chess_winning_panel_classic.h"
#include "chess_winning_panel_quick.h"
#include "chess_setting_panel_handler.h"
#include "chess_socket_event_receiver.h"
#include "chess_sound_controller.h"
#include "chess_turn_panel.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "ChessGameManager || ";

// Clears the caller's reference as well as destroying the object, so a repeated call does nothing.
// ResetGame relies on that, since it calls this twice.
void destroyScoreObj(Ref<core::Object>& scoreObj) {
  if (scoreObj) core::destroyImmediate(scoreObj.get());
  scoreObj = {};
}

}  // namespace

void ChessGameManager::RematchReset() { ResetGame(); }

// Returns the manager to its state before a game. Panels close first, then allPlayer is refilled
// from allPlayerListNew before the loops over the pieces, so captured pieces are restored along
// with the rest. Marks, timers, texts and per-game records follow. Each panel is tested for null,
// so a scene that lacks some of them can still be reset.
void ChessGameManager::ResetGame() {
  // 1
  if (howToPlayOne) howToPlayOne->CloseButtonClick();
  if (howToPlayTwo) howToPlayTwo->CloseButtonClick();
  if (matchFinishedPanel) matchFinishedPanel->Show(false);
  if (winningPanelQuick) winningPanelQuick->Show(false);
  if (winningPanelClassic) winningPanelClassic->Show(false);
  if (drawPanel) drawPanel->Show(false);
  if (retryPanel) retryPanel->Show(false);
  if (gamePanel) gamePanel->CloseTurnFills();
  SetShown(chatAndEmojiPopUp, false);
  // 2
  if (gameStartPanel) gameStartPanel->Clear();
  AllPlayerHighlightImageAndSize();
  destroyScoreObj(scoreObj);
  if (gameStartPanel) gameStartPanel->Show(false);
  if (turnPanel) turnPanel->Show(false);
  if (matchMakingPanel) matchMakingPanel->ProfileScrollingRoutineStop();
  if (gamePanel) gamePanel->SetExitButtonInteractable(true);
  // 3
  allPlayer = allPlayerListNew;
  // 4
  for (ChessPlayerController* piece : allPlayer) piece->ShowOutline(false);
  for (ChessBoxProperties* box : boardBoxControllers) SetShown(box->greenImage, false);
  // 5, 6
  for (ChessPlayerController* piece : allPlayer) {
    piece->RestoreOriginal();
    piece->RemoveRaisedOrder();
    // XPos and YPos hold the piece's home square. The position is written before placeOnSquare,
    // which is given no coordinates of its own. With false passed here and true in Rejoin, the
    // flag separates a reset from a rebuild.
    piece->playerPositionXY = {piece->XPos, piece->YPos};
    placeOnSquare(piece, false);
    // KillPlayer and the rejoin's off-board step hide captured pieces, so each one has to be shown
    // again.
    SetShown(&piece->object(), true);
  }
  // 7
  RemoveYellowPosition();
  if (boardBoxController) boardBoxController->BoardReset();
  for (KillPlayerTeamColorName* highlight : killPlayerTeamColorNames) SetShown(&highlight->object(), false);
  destroyScoreObj(scoreObj);
  // 8
  CancelAllInvoke();
  // 9
  if (gamePanel) gamePanel->ClearNames();
  // 10
  if (auto* sound = SoundController::instance()) sound->StopForReset();
  // 11
  RemoveSelectionOnClick();
  if (gamePanel) gamePanel->CancelLastAudioClip();
  // 12
  for (const auto& text : whiteKillTexts) SetText(text, "X0");
  for (const auto& text : blackKillTexts) SetText(text, "X0");
  if (settingPanel) settingPanel->HideSettingPanel();
  // 13
  if (missTurnPopUpSelf) missTurnPopUpSelf->Reset();
  if (missTurnPopUpOppo) missTurnPopUpOppo->Reset();
  if (emojiHandler) emojiHandler->senderId.clear();
  // 14
  SetText(selfMovesCountText, "");
  if (gamePanel) gamePanel->ClearClocks();
  SetText(selfUserTotalScoreText, "");
  SetText(opponentUserTotalScoreText, "");
  movesCount = 0;
  // Minus one means no seat has been assigned; zero would look like a real index.
  selfSeatIndex = -1;
  castlingCount = 0;
  // A castle that finished just before the reset may still be waiting out its half second. Without
  // this, commitCastle would call ActionCall with the old game's squares on the fresh board.
  cancel("CommitCastle");
  // 15
  killAllPlayer.clear();
  showPosition.clear();
  lastCastles.clear();
  currentPlayer = nullptr;
  currentPromotion = nullptr;
}

// Writes both clocks as still text, own time on side 0 and the opponent's on side 1. Rejoin calls
// it before starting the running timer.
void ChessGameManager::UpdateBothUserTime_Classic(const RejoinResponse& reply) {
  if (!gamePanel) return;
  gamePanel->SetClockText(0, core::minutesSeconds(reply.data.RemainingTime.selfGlobalTime));
  gamePanel->SetClockText(1, core::minutesSeconds(reply.data.RemainingTime.opponentGlobalTime));
}

// A piece the snapshot names by a kind it was promoted to: found by its unique id among the live
// pieces no entry has placed yet, it takes the entry's kind and picture.
ChessPlayerController* ChessGameManager::promotedPiece(const Board& entry) {
  // Validated first because the entry's colour and kind are about to be written into a piece and
  // used to pick its sprite.
  if (!validColour(entry.teamcolor) || !validPieceType(entry.piecetype)) return nullptr;
  for (ChessPlayerController* piece : allPlayer) {
    if (piece->uniqueId != entry.uniqueId) continue;
    // A piece already in rejoinPlayerList belongs to an earlier entry. Refusing it keeps two
    // entries with the same unique id from moving one piece twice.
    if (std::find(rejoinPlayerList.begin(), rejoinPlayerList.end(), piece) != rejoinPlayerList.end()) return nullptr;
    // The piece takes on the entry's whole identity, so later lookups succeed under the new kind.
    // For example, a piece held as type 0 with unique id 12, matched by an entry of type 4 and id
    // 1, is afterwards found as type 4, id 1.
    piece->teamColor = entry.teamcolor;
    piece->pieceType = entry.piecetype;
    piece->pieceId = entry.PieceID;
    if (auto* picture = piece->image()) picture->setSprite(pieceSprite(entry.teamcolor, entry.piecetype));
    return piece;
  }
  return nullptr;
}

// Rebuilds the running game in a fixed order. The player's colour is settled before the capture
// lists and counts that depend on it, and captured pieces leave allPlayer before the board entries
// are matched. Positions are all recorded before any piece is placed. A bad entry is logged and
// skipped, so one fault does not stop the rebuild.
void ChessGameManager::Rejoin(const RejoinResponse& reply) {
  const PlayerGamePlay& player = reply.data.playerGamePlay;
  const TablegamePlay& t = reply.data.tablegamePlay;
  const RemainingTime& r = reply.data.RemainingTime;
  // 1
  const bool classic = player.mode == "classic";
  // Only the exact text "classic" selects that mode; any other value, including an empty one, is
  // treated as quick.
  if (classic) {
    ClassicModeObjectOnAndOff();
  } else {
    QuickModeObjectOnAndOff();
  }
  // 2
  for (const PlayerList& entry : t.playerList) {
    if (entry.userId == selfUserId) {
      SetText(selfUserTotalScoreText, std::to_string(r.yourScore));
      SetText(selfMovesCountText, std::to_string(r.RemainingMoves));
    } else {
      SetText(opponentUserTotalScoreText, std::to_string(r.opponentScore));
      SetText(oppoMovesLeftText, std::to_string(r.OpponentRemainingMoves));
    }
  }
  // 3
  allPlayer = allPlayerListNew;
  rejoinCurrentTurn = t.currentTurn.str();
  // 4
  if (boardBoxController) {
    boardBoxController->BoardReset();
    boardBoxController->SetUpChessBoard(true);
  }
  CancelAllInvoke();
  RemoveYellowPosition();
  // 5
  const int side = r.currentTurn == selfUserId ? 0 : 1;
  // Timers start only when the snapshot names a current turn, so a game that has not begun its
  // first turn shows no running fill.
  if (gamePanel && t.currentTurn.present() && !t.currentTurn.empty()) {
    if (classic) {
      // Both clocks get their text here because UserTurnTimerClassic animates just the clock of
      // the side to move; the waiting player's clock would otherwise show nothing current.
      UpdateBothUserTime_Classic(reply);
      gamePanel->ShowTurnFill(side);
      gamePanel->UserTurnTimerClassic(side, r.currentUserTime, side == 0 ? r.selfGlobalTime : r.opponentGlobalTime);
    } else {
      gamePanel->ShowTurnFill(side);
      gamePanel->GreenImageTimerQuickMode(side, r.currentUserTime, t.total_Time);
    }
  }
  // 6
  for (ChessPlayerController* piece : killAllPlayer) allPlayer.push_back(piece);
  // 7
  tableId = t._id.str();
  // Shows the last eight characters of the table id; the full id stays in tableId.
  SetText(tableIdText, "#" + std::string(core::lastChars(tableId, 8)));
  // 8
  selfUserId = player.userId.str();
  // 9
  StopAllPiecesCatchingTaps();
  for (const PlayerList& entry : t.playerList) {
    if (entry.userId != selfUserId) continue;
    auto* receiver = SocketEventReceiver::instance();
    // Black turns the board round and lets the black pieces take taps; any other colour text is
    // handled as white. All pieces stopped catching taps just before, so the opponent's stay
    // untouchable.
    if (entry.color == "BLACK") {
      if (boardBoxController) boardBoxController->RotateBoard();
      selfUserColor = kBlack;
      ColourPiecesCatchTaps(kBlack);
      if (receiver != nullptr) receiver->selfUserColorString = "BLACK";
    } else {
      ColourPiecesCatchTaps(kWhite);
      selfUserColor = kWhite;
      if (receiver != nullptr) receiver->selfUserColorString = "WHITE";
    }
  }
  // 10
  currentTeamColor = r.currentUserColor == "WHITE" ? kWhite : kBlack;
  // 11
  KillListFun();
  // 12
  auto mark = [this](int x, int y) {
    // A snapshot may name no valid square for an action; the mark is then left out without a log
    // entry, unlike the piece entries below.
    ChessBoxProperties* box = squareAt(x, y);
    if (box != nullptr) SetShown(box->yellowObj, true);
  };
  mark(t.lastAction.x, t.lastAction.y);
  mark(t.newAction.x, t.newAction.y);
  // Runs after the yellow marks and on the same objects, so a king standing on a last-move square
  // ends up red.
  if (t.kingCheck) {
    ChessBoxProperties* box = squareAt(t.cheakposition.x, t.cheakposition.y);
    if (box != nullptr && box->yellowObj) {
      if (auto* image = box->yellowObj->getComponent<ui::Image>()) {
        image->setSprite(redImage);
        ui::rectOf(&image->object())->setSizeDelta({105, 105});
      }
      SetShown(box->yellowObj, true);
    }
  }
  // 13
  AllPlayerHighlightImageAndSize();
  // Uses selfUserColor, set from the player list above, to decide which row receives which count.
  UpdateKillCount(t.WhiteKillCount, t.BlackKillCount);
  // 14
  auto offBoard = [this](int colour, int type, int id) {
    // Works like KillPlayer but matches on colour, kind and id alone, without comparing squares.
    // The piece moves to killAllPlayer, so the board step that follows cannot pick it through
    // promotedPiece.
    for (auto it = allPlayer.begin(); it != allPlayer.end(); ++it) {
      ChessPlayerController* piece = *it;
      if (piece->teamColor != colour || piece->pieceType != type || piece->pieceId != id) continue;
      if (killPlayerParent) piece->object().setParent(killPlayerParent.get(), false);
      SetShown(&piece->object(), false);
      killAllPlayer.push_back(piece);
      allPlayer.erase(it);
      return;
    }
    core::logError(std::string(kPrefix) + "RE_JOIN || an off-board entry names no live piece: " + std::to_string(colour) +
                   "/" + std::to_string(type) + "/" + std::to_string(id));
  };
  for (const Black& entry : t.black) offBoard(entry.teamcolor, entry.piecetype, entry.PieceID);
  for (const White& entry : t.white) offBoard(entry.teamcolor, entry.piecetype, entry.PieceID);
  // 15
  if (r.GameStartTimer != 0) {
    if (gameStartPanel) {
      gameStartPanel->Show(true);
      // A nonzero GameStartTimer means the start countdown was still running, so it resumes from
      // the time the server gives.
      gameStartPanel->GameStartCountDown(r.GameStartTimer);
    }
  } else {
    if (gameStartPanel) gameStartPanel->Show(false);
    if (turnPanel) turnPanel->Show(false);
  }
  // 16
  rejoinPlayerList.clear();
  for (const Board& entry : t.board) {
    ChessPlayerController* piece = livePiece(entry.teamcolor, entry.piecetype, entry.PieceID);
    // The normal identity is tried first; the unique id is the fallback for pieces promoted before
    // the rejoin, which still carry their old kind locally.
    if (piece == nullptr) piece = promotedPiece(entry);
    if (piece == nullptr) {
      core::logError(std::string(kPrefix) + "RE_JOIN || a board entry names no live piece: " + std::to_string(entry.teamcolor) +
                     "/" + std::to_string(entry.piecetype) + "/" + std::to_string(entry.PieceID));
      continue;
    }
    if (!onBoard(entry.x, entry.y)) {
      core::logError(std::string(kPrefix) + "RE_JOIN || a board entry names no square: " + std::to_string(entry.x) + "," +
                     std::to_string(entry.y));
      continue;
    }
    // Only the position is recorded here. Joining rejoinPlayerList queues the piece for placing
    // and also marks it as taken for promotedPiece.
    piece->playerPositionXY = {entry.x, entry.y};
    rejoinPlayerList.push_back(piece);
  }
  // 17
  for (ChessPlayerController* piece : rejoinPlayerList) placeOnSquare(piece, true);
  // 18
  if (auto* sound = SoundController::instance()) sound->BgAudioPlay();
  // Hidden last, so the loading panel stays up until the pieces are in place.
  if (preloaderPanel) preloaderPanel->Show(false);
}

}  // namespace Quick_Classic
