/*
 * Turns each request to the game's screen into one line of text, so that tests can compare whole
 * sequences with plain string lists. An override formats its arguments, with the private helpers
 * where a type needs it, and passes the line to add, which appends it to the record and then runs
 * the hook if one is set. The record grows until a test clears it or moves it out. Tests compare
 * these lines literally, so the wording, spacing and argument order here are part of their
 * expectations.
 */
#pragma once
// A table that records every operation the network side asks of it, in order, as
// "Name(arguments)" lines, and answers the questions from fields a test sets.

#include <functional>
#include <string>
#include <vector>

#include "chess_table.h"
#include "tolvi/core/format.h"

namespace Quick_Classic::testing {

// Nothing is drawn and no panel state is kept, so showing a panel twice leaves two lines. Each
// operation is marked override, so a changed signature in ChessTable stops the build here instead
// of leaving a call unrecorded.
class RecordingTable : public ChessTable {
 public:
  // Open to tests, which clear it before the step they want to judge or take it over whole.
  std::vector<std::string> calls;
  // Runs at every recorded operation (a test reads the game manager's fields there).
  std::function<void(const std::string& call)> onCall;
  // The answer TutorialShowing gives; it stays false unless a test sets it.
  bool tutorialShowingAnswer = false;

  // Compares whole lines, arguments included: "SetGamePanel(true)" is counted apart from
  // "SetGamePanel(false)", and the bare name "SetGamePanel" matches nothing.
  std::size_t count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  // Says only that the line occurs since the last clearing, not when or how often.
  bool has(const std::string& call) const { return count(call) > 0; }
  // The calls whose text starts with `prefix`.
  std::vector<std::string> named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      // With a start position of 0, rfind can match at the beginning only, which makes this a
      // starts-with test. A short prefix gathers several operations: "SetMatchMaking" also finds
      // SetMatchMakingPanel and SetMatchMakingName. Order is kept, and an empty prefix returns
      // every line.
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }

  // Flags go through yes so that lines read true or false; std::to_string would write 1 or 0.
  void SetPreloaderPanel(bool shown) override { add("SetPreloaderPanel(" + yes(shown) + ")"); }
  void ShowTutorial() override { add("ShowTutorial()"); }
  // A question, not an operation: it leaves no line and does not run the hook, so a test can't see
  // from the record that it was asked.
  bool TutorialShowing() override { return tutorialShowingAnswer; }
  void OpenNoInternetPopUp() override { add("OpenNoInternetPopUp()"); }
  void CloseNoInternetPopup() override { add("CloseNoInternetPopup()"); }
  void SetNoInternetOkInteractable(bool interactable) override { add("SetNoInternetOkInteractable(" + yes(interactable) + ")"); }
  void SetAlertPanel(bool shown) override { add("SetAlertPanel(" + yes(shown) + ")"); }
  void SetGamePanel(bool shown) override { add("SetGamePanel(" + yes(shown) + ")"); }
  void SetRetryPanel(bool shown) override { add("SetRetryPanel(" + yes(shown) + ")"); }
  void SetMatchMakingPanel(bool shown) override { add("SetMatchMakingPanel(" + yes(shown) + ")"); }
  void SetWinningPanelQuick(bool shown) override { add("SetWinningPanelQuick(" + yes(shown) + ")"); }
  void SetWinningPanelClassic(bool shown) override { add("SetWinningPanelClassic(" + yes(shown) + ")"); }
  void SetDrawPanel(bool shown) override { add("SetDrawPanel(" + yes(shown) + ")"); }
  void SetMatchFinishedPanel(bool shown) override { add("SetMatchFinishedPanel(" + yes(shown) + ")"); }
  void SetStartPanel(bool shown) override { add("SetStartPanel(" + yes(shown) + ")"); }
  void SetChatAndEmojiPopUp(bool shown) override { add("SetChatAndEmojiPopUp(" + yes(shown) + ")"); }
  void HidePromotionPanel() override { add("HidePromotionPanel()"); }
  void CloseAllPanel() override { add("CloseAllPanel()"); }
  void CancelAllInvoke() override { add("CancelAllInvoke()"); }
  void QuickModeObjectOnAndOff() override { add("QuickModeObjectOnAndOff()"); }
  void ClassicModeObjectOnAndOff() override { add("ClassicModeObjectOnAndOff()"); }
  void ShowScoreHolders() override { add("ShowScoreHolders()"); }
  // Texts are written as they come, without quotes or escapes. A comma or bracket inside a text
  // looks like part of the call, so lines are for comparing, not for taking apart.
  void SetMatchMakingEntryFeeText(const std::string& text) override { add("SetMatchMakingEntryFeeText(" + text + ")"); }
  void SetTableIdText(const std::string& text) override { add("SetTableIdText(" + text + ")"); }
  void SetSelfMovesCountText(const std::string& text) override { add("SetSelfMovesCountText(" + text + ")"); }
  void SetOppoMovesLeftText(const std::string& text) override { add("SetOppoMovesLeftText(" + text + ")"); }
  void SetSelfUserTotalScoreText(const std::string& text) override { add("SetSelfUserTotalScoreText(" + text + ")"); }
  void SetOpponentUserTotalScoreText(const std::string& text) override { add("SetOpponentUserTotalScoreText(" + text + ")"); }
  void SetGamePanelTableId(const std::string& tableId) override { add("SetGamePanelTableId(" + tableId + ")"); }
  // Sides are written as bare numbers; in the receiver's tests 0 is the own player and 1 the
  // opponent, whatever their seats.
  void SetGamePanelUserName(int side, const std::string& name) override { add("SetGamePanelUserName(" + std::to_string(side) + ", " + name + ")"); }
  void SetExitButtonInteractable(bool interactable) override { add("SetExitButtonInteractable(" + yes(interactable) + ")"); }
  void SetMatchMakingMessage(const std::string& text) override { add("SetMatchMakingMessage(" + text + ")"); }
  void SetMatchMakingRetryButton(bool shown) override { add("SetMatchMakingRetryButton(" + yes(shown) + ")"); }
  void SetMatchMakingCloseButton(bool shown) override { add("SetMatchMakingCloseButton(" + yes(shown) + ")"); }
  void SetMatchMakingTimerObject(bool shown) override { add("SetMatchMakingTimerObject(" + yes(shown) + ")"); }
  void MatchMakingFillImage() override { add("MatchMakingFillImage()"); }
  void SetMatchMakingCountdownText(const std::string& text) override { add("SetMatchMakingCountdownText(" + text + ")"); }
  void SetMatchMakingName(int side, const std::string& name) override { add("SetMatchMakingName(" + std::to_string(side) + ", " + name + ")"); }
  void SetMatchMakingPicture(int side, const std::string& address) override { add("SetMatchMakingPicture(" + std::to_string(side) + ", " + address + ")"); }
  void MatchMakingTimerSeconds(int seconds) override { add("MatchMakingTimerSeconds(" + std::to_string(seconds) + ")"); }
  void RematchReset() override { add("RematchReset()"); }
  void ResetGame() override { add("ResetGame()"); }
  void RotateBoard() override { add("RotateBoard()"); }
  void StopAllPiecesCatchingTaps() override { add("StopAllPiecesCatchingTaps()"); }
  void ColourPiecesCatchTaps(int colour) override { add("ColourPiecesCatchTaps(" + std::to_string(colour) + ")"); }
  void KillListFun() override { add("KillListFun()"); }
  void SetUpChessBoard(bool isFirstSetUp) override { add("SetUpChessBoard(" + yes(isFirstSetUp) + ")"); }
  // Only the number of entries is kept, so a full set gives "board of 32" and a wrongly placed
  // piece would not show in the record.
  void PlaceSelectTableBoard(const std::vector<Boards>& board) override { add("PlaceSelectTableBoard(board of " + std::to_string(board.size()) + ")"); }
  void RemoveSelectionOnClick() override { add("RemoveSelectionOnClick()"); }
  // Squares are listed in the order of the reply; a reply without any leaves
  // "ShowPossiblePosition()".
  void ShowPossiblePosition(const MoveResponse& reply) override { add("ShowPossiblePosition(" + squares(reply.data.possible_positions) + ")"); }
  // Of the whole turn message only the user id is written, here and in KingInCheck, so a test of
  // its other fields has to look elsewhere.
  void ShowOldAndNewPosition(const TurnInfoResponse& turn) override { add("ShowOldAndNewPosition(" + turn.data.userId.str() + ")"); }
  void KingInCheck(const TurnInfoResponse& turn) override { add("KingInCheck(" + turn.data.userId.str() + ")"); }
  void HideOutlinesAndGreenImages() override { add("HideOutlinesAndGreenImages()"); }
  // The order is the parameter order, square first, then colour, type and id. This differs from
  // the colour/type/id form that piece gives for moves.
  void ChangeSpriteOnExchangeEvent(int x, int y, int pieceColor, int pieceType, int pieceId) override { add("ChangeSpriteOnExchangeEvent(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(pieceColor) + ", " + std::to_string(pieceType) + ", " + std::to_string(pieceId) + ")"); }
  // Move, castle, capture and highlight all write the same current move, so only the name in front
  // tells the steps of one reply apart.
  void MovePiece(const CheakMoveResponse& reply) override { add("MovePiece(" + piece(reply.data.currentMove) + ")"); }
  void CastlingMove(const CheakMoveResponse& reply) override { add("CastlingMove(" + piece(reply.data.currentMove) + ")"); }
  void KillPlayer(const CheakMoveResponse& reply) override { add("KillPlayer(" + piece(reply.data.currentMove) + ")"); }
  void ResetKillParent() override { add("ResetKillParent()"); }
  // White's counts come first; swapping the arguments would still compile, as both have the same
  // type, and only the text shows it.
  void UpdateKillCount(const KillCount& white, const KillCount& black) override { add("UpdateKillCount(" + kills(white) + ", " + kills(black) + ")"); }
  void ShowKillPlayerHighLight(const CheakMoveResponse& reply) override { add("ShowKillPlayerHighLight(" + piece(reply.data.currentMove) + ")"); }
  // Records how many squares were offered, not which: one entry gives "1 choices", with no special
  // singular.
  void ExchangeMove(const ExchangeResponse& reply) override { add("ExchangeMove(" + std::to_string(reply.data.new_position.size()) + " choices" + ")"); }
  void Rejoin(const RejoinResponse& reply) override { add("Rejoin(" + reply.data.tablegamePlay._id.str() + ")"); }
  void CancelLastAudioClip() override { add("CancelLastAudioClip()"); }
  void CancelMyAnimation() override { add("CancelMyAnimation()"); }
  void CloseAllObjectRelatedToClassicTimer() override { add("CloseAllObjectRelatedToClassicTimer()"); }
  void SetTurnFillFull(int side) override { add("SetTurnFillFull(" + std::to_string(side) + ")"); }
  // Float seconds go through formatGeneral, which writes 15 where std::to_string would give
  // 15.000000; the expected lines depend on the short form.
  void UserTurnTimerClassic(int side, float userGreenTurnTimer, int textTimer) override { add("UserTurnTimerClassic(" + std::to_string(side) + ", " + tolvi::core::formatGeneral(userGreenTurnTimer) + ", " + std::to_string(textTimer) + ")"); }
  // Remaining comes before total. The receiver's tests use 15 for both, so a swap of the two would
  // not show there.
  void GreenImageTimerQuickMode(int side, float remaining, float total) override { add("GreenImageTimerQuickMode(" + std::to_string(side) + ", " + tolvi::core::formatGeneral(remaining) + ", " + tolvi::core::formatGeneral(total) + ")"); }
  void UpdateTimeText(int globalTimer) override { add("UpdateTimeText(" + std::to_string(globalTimer) + ")"); }
  void GameStartCountDown(int roundTime) override { add("GameStartCountDown(" + std::to_string(roundTime) + ")"); }
  // The last argument tells two uses apart in the receiver's tests: true at the start of a game,
  // false after a profile update.
  void SetPlayerInfo(int side, const PlayerList& player, bool showName) override { add("SetPlayerInfo(" + std::to_string(side) + ", " + player.userId.str() + ", " + yes(showName) + ")"); }
  void SetMissTurnUserId(int side, const std::string& userId) override { add("SetMissTurnUserId(" + std::to_string(side) + ", " + userId + ")"); }
  void SetSenderId(const std::string& userId) override { add("SetSenderId(" + userId + ")"); }
  void MissTurnPopUpHandler(const std::string& userId, int missTurnNum) override { add("MissTurnPopUpHandler(" + userId + ", " + std::to_string(missTurnNum) + ")"); }
  void ShowServer_CommonPopup(const tolvi::gamenet::ServerPopupData& popup) override { add("ShowServer_CommonPopup(" + popup.title.str() + ")"); }
  void AlertUpdate() override { add("AlertUpdate()"); }
  void NoChipsUpdate() override { add("NoChipsUpdate()"); }
  void MatchFinishedUpdate(const std::string& reason) override { add("MatchFinishedUpdate(" + reason + ")"); }
  void ArmPlayAgain(ResultPanel panel) override { add("ArmPlayAgain(" + panelName(panel) + ")"); }
  // Only PLAYER1's id is written, in the classic variant too; the other player's data and the
  // scores leave no trace.
  void WinningUpdateQuick(const WinnerResponse& result) override { add("WinningUpdateQuick(" + result.data.PLAYER1.playerId.str() + ")"); }
  void WinningUpdateClassic(const WinnerResponse& result) override { add("WinningUpdateClassic(" + result.data.PLAYER1.playerId.str() + ")"); }
  void DrawClassic() override { add("DrawClassic()"); }
  void EmojiAnimation(int number, const std::string& senderId) override { add("EmojiAnimation(" + std::to_string(number) + ", " + senderId + ")"); }
  // The sender comes first here but last in EmojiAnimation, following each operation's own
  // parameter order.
  void ChatAnimation(const std::string& senderId, const std::string& text) override { add("ChatAnimation(" + senderId + ", " + text + ")"); }
  void PlayClip(ChessClip clip) override { add("PlayClip(" + clipName(clip) + ")"); }
  void StopResultSounds() override { add("StopResultSounds()"); }

 private:
  static std::string yes(bool b) { return b ? "true" : "false"; }
  static std::string squares(const std::vector<PositionXY>& list) {
    std::string out;
    // The separator is put in front of every entry but the first, so 3,4 and 3,5 give "3,4 3,5"
    // with no stray space. The brackets round the choice are needed because + binds tighter than
    // ?:.
    for (const PositionXY& p : list) out += (out.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y);
    return out;
  }
  // Colour, type and id, then the target square: colour 1, type 0, id 4 going to 4,4 gives "1/0/4
  // to 4,4". The square the piece came from is not written.
  static std::string piece(const CurrentMove& m) {
    return std::to_string(m.teamcolor) + "/" + std::to_string(m.piecetype) + "/" + std::to_string(m.PieceID) + " to " +
           std::to_string(m.target_position.x) + "," + std::to_string(m.target_position.y);
  }
  // All five kinds are written even at zero, so a count that was left out of a message is visible
  // as 0, as in "P2 R0 N0 B0 Q1".
  static std::string kills(const KillCount& k) {
    return "P" + std::to_string(k.Pawn) + " R" + std::to_string(k.Rook) + " N" + std::to_string(k.Knight) + " B" +
           std::to_string(k.Bishop) + " Q" + std::to_string(k.Queen);
  }
  // Whatever is neither Quick nor Classic is written as Draw, so a panel added to the enum needs
  // its own branch here or it is recorded under the wrong name.
  static std::string panelName(ResultPanel p) {
    return p == ResultPanel::Quick ? "Quick" : p == ResultPanel::Classic ? "Classic" : "Draw";
  }
  // The last name again takes all remaining values: a new clip would be recorded as MatchFinished
  // until it gets a branch.
  static std::string clipName(ChessClip c) {
    return c == ChessClip::Matchmaking ? "Matchmaking" : c == ChessClip::Kill ? "Kill" : "MatchFinished";
  }
  // The single way into the record. The line is stored before the hook runs, so the hook finds the
  // current call already at the end of calls.
  void add(std::string call) {
    calls.push_back(call);
    // The check is needed because calling an empty std::function throws. The hook runs inside the
    // table call, so it sees the game's fields exactly as they are before the caller's next step.
    // Its argument refers to the stored line; a hook that wants to keep the text must copy it,
    // because later calls can move the vector's contents.
    if (onCall) onCall(calls.back());
  }
};

}  // namespace Quick_Classic::testing
