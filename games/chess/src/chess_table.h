#pragma once
// What the network side of Chess asks of the table: the board, the panels, the turn timers, the
// popups and the sounds. The connection, the heartbeat monitor, the event receiver and the game
// manager each hold one `ChessTable*` (never null: without a table it is `none()`, on which every
// operation does nothing and every question gets the answer written beside it). The scene's
// table implements it once, forwarding each operation to the component of its group, and is
// attached to the holders when the scene is built.
//
// Rules for the implementation:
// - Every operation runs on the main loop, inside a message handler, an acknowledgement, a
//   routine or a delayed call of the caller; the caller has written the game manager's fields
//   the operation reads before it calls.
// - Sides are 0 for the local player and 1 for the opponent; anything else is logged and skipped.
// - Squares, colours, types and ids from the server are unchecked here: the board checks them
//   before they index anything, logs what names nothing and goes on with the rest.
// - An operation may throw; the receiver's guard logs it and the handler stops there.

#include <string>
#include <vector>

#include "chess_message_records.h"
#include "tolvi/gamenet/server_popup.h"

namespace Quick_Classic {

// The effects the network side plays.
enum class ChessClip { Matchmaking, Kill, MatchFinished };

class ChessTable {
 public:
  virtual ~ChessTable() = default;

  // The table that does nothing.
  static ChessTable& none();

  // ---- loading, tutorial and no-internet panels ----
  virtual void SetPreloaderPanel(bool shown) = 0;
  // The tutorial's parent object shown.
  virtual void ShowTutorial() = 0;
  // Whether the tutorial's parent object shows (none: false).
  virtual bool TutorialShowing() = 0;
  virtual void OpenNoInternetPopUp() = 0;
  virtual void CloseNoInternetPopup() = 0;
  virtual void SetNoInternetOkInteractable(bool interactable) = 0;

  // ---- panels shown and hidden ----
  virtual void SetAlertPanel(bool shown) = 0;
  virtual void SetGamePanel(bool shown) = 0;
  virtual void SetRetryPanel(bool shown) = 0;
  virtual void SetMatchMakingPanel(bool shown) = 0;
  virtual void SetWinningPanelQuick(bool shown) = 0;
  virtual void SetWinningPanelClassic(bool shown) = 0;
  virtual void SetDrawPanel(bool shown) = 0;
  virtual void SetMatchFinishedPanel(bool shown) = 0;
  virtual void SetStartPanel(bool shown) = 0;
  virtual void SetChatAndEmojiPopUp(bool shown) = 0;
  // The promotion panel and its popup.
  virtual void HidePromotionPanel() = 0;
  // The exit panel hidden.
  virtual void CloseAllPanel() = 0;
  // The start countdown's and the matchmaking panel's repetitions cancelled.
  virtual void CancelAllInvoke() = 0;
  virtual void QuickModeObjectOnAndOff() = 0;
  virtual void ClassicModeObjectOnAndOff() = 0;
  // Both capture-score holders shown.
  virtual void ShowScoreHolders() = 0;

  // ---- texts of the game manager and the game panel ----
  virtual void SetMatchMakingEntryFeeText(const std::string& text) = 0;
  virtual void SetTableIdText(const std::string& text) = 0;
  virtual void SetSelfMovesCountText(const std::string& text) = 0;
  virtual void SetOppoMovesLeftText(const std::string& text) = 0;
  virtual void SetSelfUserTotalScoreText(const std::string& text) = 0;
  virtual void SetOpponentUserTotalScoreText(const std::string& text) = 0;
  // The game panel's `tableId` and its two name texts.
  virtual void SetGamePanelTableId(const std::string& tableId) = 0;
  virtual void SetGamePanelUserName(int side, const std::string& name) = 0;
  virtual void SetExitButtonInteractable(bool interactable) = 0;

  // ---- matchmaking panel ----
  virtual void SetMatchMakingMessage(const std::string& text) = 0;
  virtual void SetMatchMakingRetryButton(bool shown) = 0;
  virtual void SetMatchMakingCloseButton(bool shown) = 0;
  virtual void SetMatchMakingTimerObject(bool shown) = 0;
  virtual void MatchMakingFillImage() = 0;
  virtual void SetMatchMakingCountdownText(const std::string& text) = 0;
  virtual void SetMatchMakingName(int side, const std::string& name) = 0;
  // Matchmaking seat `side` shows the picture at `address`.
  virtual void SetMatchMakingPicture(int side, const std::string& address) = 0;
  virtual void MatchMakingTimerSeconds(int seconds) = 0;

  // ---- board (the game manager and the board controller) ----
  virtual void RematchReset() = 0;
  virtual void ResetGame() = 0;
  virtual void RotateBoard() = 0;
  // Every live piece stops catching taps.
  virtual void StopAllPiecesCatchingTaps() = 0;
  // Every piece of the colour catches taps again.
  virtual void ColourPiecesCatchTaps(int colour) = 0;
  virtual void KillListFun() = 0;
  virtual void SetUpChessBoard(bool isFirstSetUp) = 0;
  // The SELECT_TABLE board: each entry's piece by `uniqueId` takes its square, identity and
  // pictures, and is placed on its square.
  virtual void PlaceSelectTableBoard(const std::vector<Boards>& board) = 0;
  virtual void RemoveSelectionOnClick() = 0;
  virtual void ShowPossiblePosition(const MoveResponse& reply) = 0;
  virtual void ShowOldAndNewPosition(const TurnInfoResponse& turn) = 0;
  virtual void KingInCheck(const TurnInfoResponse& turn) = 0;
  // Every live piece's outline image and every square's green image hidden.
  virtual void HideOutlinesAndGreenImages() = 0;
  virtual void ChangeSpriteOnExchangeEvent(int x, int y, int pieceColor, int pieceType, int pieceId) = 0;
  virtual void MovePiece(const CheakMoveResponse& reply) = 0;
  virtual void CastlingMove(const CheakMoveResponse& reply) = 0;
  virtual void KillPlayer(const CheakMoveResponse& reply) = 0;
  virtual void ResetKillParent() = 0;
  virtual void UpdateKillCount(const KillCount& white, const KillCount& black) = 0;
  // `ShowKillPlayerHighLight` on every capture highlight.
  virtual void ShowKillPlayerHighLight(const CheakMoveResponse& reply) = 0;
  virtual void ExchangeMove(const ExchangeResponse& reply) = 0;
  virtual void Rejoin(const RejoinResponse& reply) = 0;

  // ---- game panel, turn timers and the start countdown ----
  virtual void CancelLastAudioClip() = 0;
  virtual void CancelMyAnimation() = 0;
  // Both turn-timer fills hidden and emptied, both middle texts cleared.
  virtual void CloseAllObjectRelatedToClassicTimer() = 0;
  // The side's turn-timer fill set full (and shown).
  virtual void SetTurnFillFull(int side) = 0;
  virtual void UserTurnTimerClassic(int side, float userGreenTurnTimer, int textTimer) = 0;
  virtual void GreenImageTimerQuickMode(int side, float remaining, float total) = 0;
  virtual void UpdateTimeText(int globalTimer) = 0;
  virtual void GameStartCountDown(int roundTime) = 0;

  // ---- players ----
  // Player seat `side` keeps the entry and its id, loads its picture and shows its name.
  virtual void SetPlayerInfo(int side, const PlayerList& player, bool showName) = 0;
  // The ids the missed-turn popups, the emoji handler and the chat popup send with.
  virtual void SetMissTurnUserId(int side, const std::string& userId) = 0;
  virtual void SetSenderId(const std::string& userId) = 0;
  virtual void MissTurnPopUpHandler(const std::string& userId, int missTurnNum) = 0;

  // ---- result and other panels ----
  virtual void ShowServer_CommonPopup(const tolvi::gamenet::ServerPopupData& popup) = 0;
  virtual void AlertUpdate() = 0;
  virtual void NoChipsUpdate() = 0;
  virtual void MatchFinishedUpdate(const std::string& reason) = 0;
  enum class ResultPanel { Quick, Classic, Draw };
  // The panel's play-again image catches taps again.
  virtual void ArmPlayAgain(ResultPanel panel) = 0;
  virtual void WinningUpdateQuick(const WinnerResponse& result) = 0;
  virtual void WinningUpdateClassic(const WinnerResponse& result) = 0;
  virtual void DrawClassic() = 0;
  virtual void EmojiAnimation(int number, const std::string& senderId) = 0;
  virtual void ChatAnimation(const std::string& senderId, const std::string& text) = 0;

  // ---- sounds ----
  virtual void PlayClip(ChessClip clip) = 0;
  // The last-seconds, music and effects sources stopped.
  virtual void StopResultSounds() = 0;
};

}  // namespace Quick_Classic
