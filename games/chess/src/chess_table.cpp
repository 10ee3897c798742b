/*
 * Supplies the table that stands in when no real one is attached, so holders can call through
 * their pointer without testing it for null. A stateless, file-local class overrides the whole
 * interface with empty bodies, and the accessor at the end hands out one shared object of it.
 * Since nothing is stored, calls made here are lost: a table attached later learns nothing of
 * earlier panel, text or board changes and has to be brought up to date by its user.
 */
#include "chess_table.h"

namespace Quick_Classic {
namespace {

// The operations are pure virtual in the base, so one added there needs an override here too;
// otherwise this class turns abstract and the static object in none() stops compiling. The
// `override` on each line makes a changed signature a compile error instead of a separate function
// that hides the base one.
class NoTable final : public ChessTable {
 public:
  void SetPreloaderPanel(bool) override {}
  void ShowTutorial() override {}
  // The only operation here with a result. False tells the caller that no tutorial is open, so
  // code that waits for the tutorial to close is not held up by a missing table.
  bool TutorialShowing() override { return false; }
  void OpenNoInternetPopUp() override {}
  void CloseNoInternetPopup() override {}
  void SetNoInternetOkInteractable(bool) override {}
  void SetAlertPanel(bool) override {}
  void SetGamePanel(bool) override {}
  void SetRetryPanel(bool) override {}
  void SetMatchMakingPanel(bool) override {}
  void SetWinningPanelQuick(bool) override {}
  void SetWinningPanelClassic(bool) override {}
  void SetDrawPanel(bool) override {}
  void SetMatchFinishedPanel(bool) override {}
  void SetStartPanel(bool) override {}
  void SetChatAndEmojiPopUp(bool) override {}
  void HidePromotionPanel() override {}
  void CloseAllPanel() override {}
  // The timer and countdown operations below start nothing, so the cancelling ones have nothing to
  // undo and may be called in any order.
  void CancelAllInvoke() override {}
  void QuickModeObjectOnAndOff() override {}
  void ClassicModeObjectOnAndOff() override {}
  void ShowScoreHolders() override {}
  void SetMatchMakingEntryFeeText(const std::string&) override {}
  void SetTableIdText(const std::string&) override {}
  void SetSelfMovesCountText(const std::string&) override {}
  void SetOppoMovesLeftText(const std::string&) override {}
  void SetSelfUserTotalScoreText(const std::string&) override {}
  void SetOpponentUserTotalScoreText(const std::string&) override {}
  void SetGamePanelTableId(const std::string&) override {}
  void SetGamePanelUserName(int, const std::string&) override {}
  void SetExitButtonInteractable(bool) override {}
  void SetMatchMakingMessage(const std::string&) override {}
  void SetMatchMakingRetryButton(bool) override {}
  void SetMatchMakingCloseButton(bool) override {}
  void SetMatchMakingTimerObject(bool) override {}
  void MatchMakingFillImage() override {}
  void SetMatchMakingCountdownText(const std::string&) override {}
  void SetMatchMakingName(int, const std::string&) override {}
  void SetMatchMakingPicture(int, const std::string&) override {}
  void MatchMakingTimerSeconds(int) override {}
  void RematchReset() override {}
  void ResetGame() override {}
  void RotateBoard() override {}
  void StopAllPiecesCatchingTaps() override {}
  void ColourPiecesCatchTaps(int) override {}
  void KillListFun() override {}
  void SetUpChessBoard(bool) override {}
  // The entries are not looked at, so a square or id that names nothing passes without the log
  // line the interface asks of a real table.
  void PlaceSelectTableBoard(const std::vector<Boards>&) override {}
  void RemoveSelectionOnClick() override {}
  void ShowPossiblePosition(const MoveResponse&) override {}
  void ShowOldAndNewPosition(const TurnInfoResponse&) override {}
  void KingInCheck(const TurnInfoResponse&) override {}
  void HideOutlinesAndGreenImages() override {}
  void ChangeSpriteOnExchangeEvent(int, int, int, int, int) override {}
  void MovePiece(const CheakMoveResponse&) override {}
  void CastlingMove(const CheakMoveResponse&) override {}
  void KillPlayer(const CheakMoveResponse&) override {}
  void ResetKillParent() override {}
  void UpdateKillCount(const KillCount&, const KillCount&) override {}
  void ShowKillPlayerHighLight(const CheakMoveResponse&) override {}
  void ExchangeMove(const ExchangeResponse&) override {}
  void Rejoin(const RejoinResponse&) override {}
  void CancelLastAudioClip() override {}
  void CancelMyAnimation() override {}
  void CloseAllObjectRelatedToClassicTimer() override {}
  void SetTurnFillFull(int) override {}
  void UserTurnTimerClassic(int, float, int) override {}
  void GreenImageTimerQuickMode(int, float, float) override {}
  void UpdateTimeText(int) override {}
  void GameStartCountDown(int) override {}
  void SetPlayerInfo(int, const PlayerList&, bool) override {}
  void SetMissTurnUserId(int, const std::string&) override {}
  void SetSenderId(const std::string&) override {}
  void MissTurnPopUpHandler(const std::string&, int) override {}
  void ShowServer_CommonPopup(const tolvi::gamenet::ServerPopupData&) override {}
  void AlertUpdate() override {}
  void NoChipsUpdate() override {}
  void MatchFinishedUpdate(const std::string&) override {}
  void ArmPlayAgain(ResultPanel) override {}
  void WinningUpdateQuick(const WinnerResponse&) override {}
  void WinningUpdateClassic(const WinnerResponse&) override {}
  void DrawClassic() override {}
  void EmojiAnimation(int, const std::string&) override {}
  void ChatAnimation(const std::string&, const std::string&) override {}
  void PlayClip(ChessClip) override {}
  void StopResultSounds() override {}
};

}  // namespace

// The function-local static is built at the first call, which avoids any dependence on the order
// in which other files' statics are set up; the language makes that first construction
// thread-safe. Each call returns the same object, which lives until program exit, so holders may
// keep its address but must not delete it.
ChessTable& ChessTable::none() {
  static NoTable table;
  return table;
}

}  // namespace Quick_Classic
