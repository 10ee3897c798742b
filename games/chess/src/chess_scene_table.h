/*
 * Declares a stateless set of overrides: what is on screen is remembered by the game manager and
 * its panels, not by the table. TutorialShowing is the one operation with a result, so a caller of
 * the others is not told when a call found no target. Showing a panel and filling it are separate
 * operations, and a caller that wants both has to make both calls.
 */
#pragma once
// The table of the Chess scene: the network side's `ChessTable`, each operation forwarded to the
// game manager or the panel of its group. The scene builder attaches it to the network side.

#include "chess_table.h"

namespace Quick_Classic {

// A forward declaration is enough because this header only names a pointer to the manager; the
// source file includes the full type.
class ChessGameManager;

// Declares no fields, so there is nothing to reset between matches or scenes. A new operation in
// ChessTable needs an override here and, as a rule, a null test for the manager and the panel it
// reaches.
class ChessSceneTable final : public ChessTable {
 public:
  void SetPreloaderPanel(bool shown) override;
  void ShowTutorial() override;
  // False can mean either that the tutorial is hidden or that there is no game manager to ask.
  bool TutorialShowing() override;
  void OpenNoInternetPopUp() override;
  void CloseNoInternetPopup() override;
  void SetNoInternetOkInteractable(bool interactable) override;
  void SetAlertPanel(bool shown) override;
  void SetGamePanel(bool shown) override;
  void SetRetryPanel(bool shown) override;
  void SetMatchMakingPanel(bool shown) override;
  void SetWinningPanelQuick(bool shown) override;
  void SetWinningPanelClassic(bool shown) override;
  void SetDrawPanel(bool shown) override;
  void SetMatchFinishedPanel(bool shown) override;
  void SetStartPanel(bool shown) override;
  void SetChatAndEmojiPopUp(bool shown) override;
  void HidePromotionPanel() override;
  void CloseAllPanel() override;
  void CancelAllInvoke() override;
  void QuickModeObjectOnAndOff() override;
  void ClassicModeObjectOnAndOff() override;
  void ShowScoreHolders() override;
  void SetMatchMakingEntryFeeText(const std::string& text) override;
  void SetTableIdText(const std::string& text) override;
  void SetSelfMovesCountText(const std::string& text) override;
  void SetOppoMovesLeftText(const std::string& text) override;
  void SetSelfUserTotalScoreText(const std::string& text) override;
  void SetOpponentUserTotalScoreText(const std::string& text) override;
  void SetGamePanelTableId(const std::string& tableId) override;
  // Sides are numbered from the local player's view: 0 is the player, 1 the opponent. They are not
  // piece colours, which ColourPiecesCatchTaps takes as a separate number.
  void SetGamePanelUserName(int side, const std::string& name) override;
  void SetExitButtonInteractable(bool interactable) override;
  void SetMatchMakingMessage(const std::string& text) override;
  void SetMatchMakingRetryButton(bool shown) override;
  void SetMatchMakingCloseButton(bool shown) override;
  void SetMatchMakingTimerObject(bool shown) override;
  void MatchMakingFillImage() override;
  void SetMatchMakingCountdownText(const std::string& text) override;
  void SetMatchMakingName(int side, const std::string& name) override;
  void SetMatchMakingPicture(int side, const std::string& address) override;
  void MatchMakingTimerSeconds(int seconds) override;
  void RematchReset() override;
  void ResetGame() override;
  void RotateBoard() override;
  void StopAllPiecesCatchingTaps() override;
  void ColourPiecesCatchTaps(int colour) override;
  void KillListFun() override;
  void SetUpChessBoard(bool isFirstSetUp) override;
  void PlaceSelectTableBoard(const std::vector<Boards>& board) override;
  void RemoveSelectionOnClick() override;
  // The replies here and below come in by const reference and are passed straight on; the table
  // keeps no copy of them.
  void ShowPossiblePosition(const MoveResponse& reply) override;
  void ShowOldAndNewPosition(const TurnInfoResponse& turn) override;
  void KingInCheck(const TurnInfoResponse& turn) override;
  void HideOutlinesAndGreenImages() override;
  void ChangeSpriteOnExchangeEvent(int x, int y, int pieceColor, int pieceType, int pieceId) override;
  void MovePiece(const CheakMoveResponse& reply) override;
  void CastlingMove(const CheakMoveResponse& reply) override;
  void KillPlayer(const CheakMoveResponse& reply) override;
  void ResetKillParent() override;
  void UpdateKillCount(const KillCount& white, const KillCount& black) override;
  void ShowKillPlayerHighLight(const CheakMoveResponse& reply) override;
  void ExchangeMove(const ExchangeResponse& reply) override;
  void Rejoin(const RejoinResponse& reply) override;
  void CancelLastAudioClip() override;
  void CancelMyAnimation() override;
  void CloseAllObjectRelatedToClassicTimer() override;
  void SetTurnFillFull(int side) override;
  void UserTurnTimerClassic(int side, float userGreenTurnTimer, int textTimer) override;
  void GreenImageTimerQuickMode(int side, float remaining, float total) override;
  void UpdateTimeText(int globalTimer) override;
  void GameStartCountDown(int roundTime) override;
  // Fills a seat with the player's record, id and picture; showName decides whether the visible
  // name changes as well.
  void SetPlayerInfo(int side, const PlayerList& player, bool showName) override;
  void SetMissTurnUserId(int side, const std::string& userId) override;
  void SetSenderId(const std::string& userId) override;
  void MissTurnPopUpHandler(const std::string& userId, int missTurnNum) override;
  void ShowServer_CommonPopup(const tolvi::gamenet::ServerPopupData& popup) override;
  void AlertUpdate() override;
  void NoChipsUpdate() override;
  void MatchFinishedUpdate(const std::string& reason) override;
  // Arms the play-again part of the one panel named, and does not show that panel.
  void ArmPlayAgain(ResultPanel panel) override;
  void WinningUpdateQuick(const WinnerResponse& result) override;
  void WinningUpdateClassic(const WinnerResponse& result) override;
  void DrawClassic() override;
  void EmojiAnimation(int number, const std::string& senderId) override;
  void ChatAnimation(const std::string& senderId, const std::string& text) override;
  // This and StopResultSounds go to the sound controller and work without a game manager.
  void PlayClip(ChessClip clip) override;
  void StopResultSounds() override;

 private:
  // Can return null, so a caller has to test the result before using it.
  static ChessGameManager* gm();
};

}  // namespace Quick_Classic
