/*
 * Carries calls from the network side to whatever scene objects are alive at that moment. Apart
 * from the two sound operations, an operation first looks up the game manager and gives up quietly
 * when there is none. It then calls the manager itself, or a panel, controller or text that the
 * manager refers to; panels and controllers are tested before they are used. A call that finds its
 * target absent is dropped, not kept for later, so the caller has to repeat it once the scene is
 * ready.
 */
#include "chess_scene_table.h"

#include "chess_alert_panel.h"
#include "chess_board_box_controller.h"
#include "chess_chat_popup_script.h"
#include "chess_common_popup_controller.h"
#include "chess_draw_panel_classic_handler.h"
#include "chess_emoji_animate.h"
#include "chess_emoji_handler.h"
#include "chess_game_manager.h"
#include "chess_game_panel.h"
#include "chess_game_start_panel.h"
#include "chess_match_finished_panel.h"
#include "chess_match_making_panel.h"
#include "chess_miss_turn_popup_2.h"
#include "chess_miss_turn_popup_self_user.h"
#include "chess_no_chips_panel.h"
#include "chess_no_internet_panel.h"
#include "chess_player_info_controller.h"
#include "chess_preloader_panel.h"
#include "chess_promotion_panel.h"
#include "chess_retry_panel.h"
#include "chess_sound_controller.h"
#include "chess_winning_panel_classic.h"
#include "chess_winning_panel_quick.h"
#include "tolvi/core/log.h"

namespace Quick_Classic {

namespace core = tolvi::core;

namespace {

// The side's entry of a pair, or none (logged) for a side that is neither 0 nor 1.
template <class T>
T* sideOf(const std::array<T*, 2>& pair, int side) {
  if (side != 0 && side != 1) {
    core::logError("ChessSceneTable || no side " + std::to_string(side));
    return nullptr;
  }
  // Only 0 and 1 get this far, so the cast cannot turn a negative side into a huge index. For a
  // side of 2 the caller has already received null and must test for it.
  return pair[static_cast<std::size_t>(side)];
}

}  // namespace

// Looked up again on each call instead of being stored, so the table holds no pointer that could
// outlast the manager.
ChessGameManager* ChessSceneTable::gm() { return ChessGameManager::instance(); }

// Declares m in the calling function's own scope, which is why it is not wrapped in a block: the
// lines after it use m. It therefore goes once at the top of a function. The arguments become the
// return value: none for a void operation, false in TutorialShowing.
#define CHESS_GM_OR_RETURN(...) \
  ChessGameManager* m = gm();   \
  if (m == nullptr) return __VA_ARGS__

void ChessSceneTable::SetPreloaderPanel(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->preloaderPanel) m->preloaderPanel->Show(shown);
}
void ChessSceneTable::ShowTutorial() {
  CHESS_GM_OR_RETURN();
  SetShown(m->ftuePanelParent, true);
}
// Without a game manager the answer is false, the same as for a tutorial that is hidden.
bool ChessSceneTable::TutorialShowing() {
  CHESS_GM_OR_RETURN(false);
  return IsShown(m->ftuePanelParent.get());
}
// Opening and closing this popup go through the manager, while SetNoInternetOkInteractable below
// reaches into the panel for its button.
void ChessSceneTable::OpenNoInternetPopUp() {
  CHESS_GM_OR_RETURN();
  m->OpenNoInternetPopUp();
}
void ChessSceneTable::CloseNoInternetPopup() {
  CHESS_GM_OR_RETURN();
  m->CloseNoInternetPopup();
}
void ChessSceneTable::SetNoInternetOkInteractable(bool interactable) {
  CHESS_GM_OR_RETURN();
  // The tests run left to right, so the button is looked at only once the panel is known to exist.
  if (m->noInterNetPanel && m->noInterNetPanel->noInternetOkButton) m->noInterNetPanel->noInternetOkButton->setInteractable(interactable);
}
void ChessSceneTable::SetAlertPanel(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->alertPanel) m->alertPanel->Show(shown);
}
// Switches the panel's object on or off directly, where the alert, retry and result panels go
// through their own Show.
void ChessSceneTable::SetGamePanel(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) SetShown(&m->gamePanel->object(), shown);
}
void ChessSceneTable::SetRetryPanel(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->retryPanel) m->retryPanel->Show(shown);
}
void ChessSceneTable::SetMatchMakingPanel(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->matchMakingPanel) m->matchMakingPanel->Show(shown);
}
void ChessSceneTable::SetWinningPanelQuick(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->winningPanelQuick) m->winningPanelQuick->Show(shown);
}
void ChessSceneTable::SetWinningPanelClassic(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->winningPanelClassic) m->winningPanelClassic->Show(shown);
}
void ChessSceneTable::SetDrawPanel(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->drawPanel) m->drawPanel->Show(shown);
}
void ChessSceneTable::SetMatchFinishedPanel(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->matchFinishedPanel) m->matchFinishedPanel->Show(shown);
}
void ChessSceneTable::SetStartPanel(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->gameStartPanel) m->gameStartPanel->Show(shown);
}
void ChessSceneTable::SetChatAndEmojiPopUp(bool shown) {
  CHESS_GM_OR_RETURN();
  SetShown(m->chatAndEmojiPopUp, shown);
}
// There is no matching operation in this class to show the promotion panel; ExchangeMove only
// passes it a reply.
void ChessSceneTable::HidePromotionPanel() {
  CHESS_GM_OR_RETURN();
  if (m->promotionPanel) m->promotionPanel->Hide();
}
void ChessSceneTable::CloseAllPanel() {
  CHESS_GM_OR_RETURN();
  m->CloseAllPanel();
}
void ChessSceneTable::CancelAllInvoke() {
  CHESS_GM_OR_RETURN();
  m->CancelAllInvoke();
}
// No flag is passed for this or the classic counterpart: which objects go on and which go off is
// settled in the manager.
void ChessSceneTable::QuickModeObjectOnAndOff() {
  CHESS_GM_OR_RETURN();
  m->QuickModeObjectOnAndOff();
}
void ChessSceneTable::ClassicModeObjectOnAndOff() {
  CHESS_GM_OR_RETURN();
  m->ClassicModeObjectOnAndOff();
}
// Turns on both holders together; this class has no operation that hides them.
void ChessSceneTable::ShowScoreHolders() {
  CHESS_GM_OR_RETURN();
  SetShown(m->selfScoreParent, true);
  SetShown(m->opponentScoreParent, true);
}
// The text object hangs on the manager, not on the match-making panel, so it is written even when
// that panel is absent.
void ChessSceneTable::SetMatchMakingEntryFeeText(const std::string& text) {
  CHESS_GM_OR_RETURN();
  SetText(m->matchMakingEntryFeeText, text);
}
void ChessSceneTable::SetTableIdText(const std::string& text) {
  CHESS_GM_OR_RETURN();
  // Passes a third argument of true, as the player names in SetMatchMakingName do; the other texts
  // leave it at its default.
  SetText(m->tableIdText, text, true);
}
void ChessSceneTable::SetSelfMovesCountText(const std::string& text) {
  CHESS_GM_OR_RETURN();
  SetText(m->selfMovesCountText, text);
}
void ChessSceneTable::SetOppoMovesLeftText(const std::string& text) {
  CHESS_GM_OR_RETURN();
  SetText(m->oppoMovesLeftText, text);
}
void ChessSceneTable::SetSelfUserTotalScoreText(const std::string& text) {
  CHESS_GM_OR_RETURN();
  SetText(m->selfUserTotalScoreText, text);
}
void ChessSceneTable::SetOpponentUserTotalScoreText(const std::string& text) {
  CHESS_GM_OR_RETURN();
  SetText(m->opponentUserTotalScoreText, text);
}
// Fills the panel's tableId field only. The text object on the manager is written by
// SetTableIdText, and neither call does the work of the other.
void ChessSceneTable::SetGamePanelTableId(const std::string& tableId) {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->tableId = tableId;
}
// The side is handed on as it came, without the range check that sideOf makes for the player
// seats.
void ChessSceneTable::SetGamePanelUserName(int side, const std::string& name) {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->SetUserName(side, name);
}
void ChessSceneTable::SetExitButtonInteractable(bool interactable) {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->SetExitButtonInteractable(interactable);
}
void ChessSceneTable::SetMatchMakingMessage(const std::string& text) {
  CHESS_GM_OR_RETURN();
  if (m->matchMakingPanel) SetText(m->matchMakingPanel->msgText, text);
}
// Shows or hides the whole button object, which is different from making a button non-interactable
// as SetExitButtonInteractable does.
void ChessSceneTable::SetMatchMakingRetryButton(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->matchMakingPanel && m->matchMakingPanel->retryButton) SetShown(&m->matchMakingPanel->retryButton->object(), shown);
}
void ChessSceneTable::SetMatchMakingCloseButton(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->matchMakingPanel && m->matchMakingPanel->closeButtonOfRetry) {
    SetShown(&m->matchMakingPanel->closeButtonOfRetry->object(), shown);
  }
}
void ChessSceneTable::SetMatchMakingTimerObject(bool shown) {
  CHESS_GM_OR_RETURN();
  if (m->matchMakingPanel) SetShown(m->matchMakingPanel->timerObj, shown);
}
void ChessSceneTable::MatchMakingFillImage() {
  CHESS_GM_OR_RETURN();
  if (m->matchMakingPanel) m->matchMakingPanel->MatchMakingFillImage();
}
void ChessSceneTable::SetMatchMakingCountdownText(const std::string& text) {
  CHESS_GM_OR_RETURN();
  if (m->matchMakingPanel) SetText(m->matchMakingPanel->matchTimingText, text);
}
// Side 0 writes the player's own name and side 1 the opponent's. Another value changes neither
// and, unlike sideOf, logs nothing.
void ChessSceneTable::SetMatchMakingName(int side, const std::string& name) {
  CHESS_GM_OR_RETURN();
  if (!m->matchMakingPanel) return;
  if (side == 0) SetText(m->matchMakingPanel->selfName, name, true);
  if (side == 1) SetText(m->matchMakingPanel->opponentName, name, true);
}
void ChessSceneTable::SetMatchMakingPicture(int side, const std::string& address) {
  CHESS_GM_OR_RETURN();
  if (!m->matchMakingPanel) return;
  // A side other than 0 or 1 gives null here, after sideOf has logged it, and both pictures stay
  // as they are.
  if (PlayerInfoController* seat = sideOf(m->matchMakingPanel->playerInfoControllersForMatchMaking, side)) {
    seat->SetUserInformation(address);
  }
}
void ChessSceneTable::MatchMakingTimerSeconds(int seconds) {
  CHESS_GM_OR_RETURN();
  if (m->matchMakingPanel) m->matchMakingPanel->TimerSeconds(seconds);
}
void ChessSceneTable::RematchReset() {
  CHESS_GM_OR_RETURN();
  m->RematchReset();
}
void ChessSceneTable::ResetGame() {
  CHESS_GM_OR_RETURN();
  m->ResetGame();
}
void ChessSceneTable::RotateBoard() {
  CHESS_GM_OR_RETURN();
  if (m->boardBoxController) m->boardBoxController->RotateBoard();
}
void ChessSceneTable::StopAllPiecesCatchingTaps() {
  CHESS_GM_OR_RETURN();
  m->StopAllPiecesCatchingTaps();
}
void ChessSceneTable::ColourPiecesCatchTaps(int colour) {
  CHESS_GM_OR_RETURN();
  m->ColourPiecesCatchTaps(colour);
}
void ChessSceneTable::KillListFun() {
  CHESS_GM_OR_RETURN();
  m->KillListFun();
}
// Setting up and rotating the board go to the board controller; the highlight and piece operations
// that follow go to the manager.
void ChessSceneTable::SetUpChessBoard(bool isFirstSetUp) {
  CHESS_GM_OR_RETURN();
  if (m->boardBoxController) m->boardBoxController->SetUpChessBoard(isFirstSetUp);
}
void ChessSceneTable::PlaceSelectTableBoard(const std::vector<Boards>& board) {
  CHESS_GM_OR_RETURN();
  m->PlaceSelectTableBoard(board);
}
void ChessSceneTable::RemoveSelectionOnClick() {
  CHESS_GM_OR_RETURN();
  m->RemoveSelectionOnClick();
}
void ChessSceneTable::ShowPossiblePosition(const MoveResponse& reply) {
  CHESS_GM_OR_RETURN();
  m->ShowPossiblePosition(reply);
}
void ChessSceneTable::ShowOldAndNewPosition(const TurnInfoResponse& turn) {
  CHESS_GM_OR_RETURN();
  m->ShowOldAndNewPosition(turn);
}
void ChessSceneTable::KingInCheck(const TurnInfoResponse& turn) {
  CHESS_GM_OR_RETURN();
  m->KingInCheck(turn);
}
void ChessSceneTable::HideOutlinesAndGreenImages() {
  CHESS_GM_OR_RETURN();
  m->HideOutlinesAndGreenImages();
}
// The new piece look goes through the manager, whereas the reply to an exchange goes to the
// promotion panel in ExchangeMove.
void ChessSceneTable::ChangeSpriteOnExchangeEvent(int x, int y, int pieceColor, int pieceType, int pieceId) {
  CHESS_GM_OR_RETURN();
  m->ChangeSpriteOnExchangeEvent(x, y, pieceColor, pieceType, pieceId);
}
void ChessSceneTable::MovePiece(const CheakMoveResponse& reply) {
  CHESS_GM_OR_RETURN();
  m->MovePiece(reply);
}
void ChessSceneTable::CastlingMove(const CheakMoveResponse& reply) {
  CHESS_GM_OR_RETURN();
  m->CastlingMove(reply);
}
void ChessSceneTable::KillPlayer(const CheakMoveResponse& reply) {
  CHESS_GM_OR_RETURN();
  m->KillPlayer(reply);
}
void ChessSceneTable::ResetKillParent() {
  CHESS_GM_OR_RETURN();
  m->ResetKillParent();
}
// Both parameters have the same type, so swapped arguments would compile; white comes first here
// and in the manager's method.
void ChessSceneTable::UpdateKillCount(const KillCount& white, const KillCount& black) {
  CHESS_GM_OR_RETURN();
  m->UpdateKillCount(white, black);
}
void ChessSceneTable::ShowKillPlayerHighLight(const CheakMoveResponse& reply) {
  CHESS_GM_OR_RETURN();
  m->ShowKillPlayerHighLight(reply);
}
void ChessSceneTable::ExchangeMove(const ExchangeResponse& reply) {
  CHESS_GM_OR_RETURN();
  if (m->promotionPanel) m->promotionPanel->ExchangeMove(reply);
}
void ChessSceneTable::Rejoin(const RejoinResponse& reply) {
  CHESS_GM_OR_RETURN();
  m->Rejoin(reply);
}
// Reaches the game panel only. CancelAllInvoke is a separate call that goes to the manager, so one
// does not stand in for the other here.
void ChessSceneTable::CancelLastAudioClip() {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->CancelLastAudioClip();
}
void ChessSceneTable::CancelMyAnimation() {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->CancelMyAnimation();
}
// The game panel knows this operation as CloseTurnFills, so a search for the longer name will not
// lead to the code that does the work.
void ChessSceneTable::CloseAllObjectRelatedToClassicTimer() {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->CloseTurnFills();
}
void ChessSceneTable::SetTurnFillFull(int side) {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->SetTurnFillFull(side);
}
void ChessSceneTable::UserTurnTimerClassic(int side, float userGreenTurnTimer, int textTimer) {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->UserTurnTimerClassic(side, userGreenTurnTimer, textTimer);
}
// Both times go on unchanged and no fraction is worked out here: 5 left of 20 reaches the panel as
// 5 and 20.
void ChessSceneTable::GreenImageTimerQuickMode(int side, float remaining, float total) {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->GreenImageTimerQuickMode(side, remaining, total);
}
void ChessSceneTable::UpdateTimeText(int globalTimer) {
  CHESS_GM_OR_RETURN();
  if (m->gamePanel) m->gamePanel->UpdateTimeText(globalTimer);
}
void ChessSceneTable::GameStartCountDown(int roundTime) {
  CHESS_GM_OR_RETURN();
  if (m->gameStartPanel) m->gameStartPanel->GameStartCountDown(roundTime);
}
// Uses the seats held by the manager, which are a different pair from the match-making panel's
// seats in SetMatchMakingPicture. Side 1 takes the second seat; side 2 is logged and nothing is
// stored.
void ChessSceneTable::SetPlayerInfo(int side, const PlayerList& player, bool showName) {
  CHESS_GM_OR_RETURN();
  PlayerInfoController* seat = sideOf(m->playerInfoControllers, side);
  if (seat == nullptr) return;
  // The record and the id are stored before the two calls below, so the seat already holds the new
  // player when they run.
  seat->player = player;
  seat->userId = player.userId.str();
  seat->SetUserInformation(player.userProfile.str());
  // With showName false the seat keeps whatever name it showed before, even though its stored
  // player has changed.
  if (showName) seat->UpdateUserName(player.userName.str());
}
// The popups name their fields differently: selfUserId on the player's own, userId on the
// opponent's. A side other than 0 or 1 matches neither test and is ignored without a log line.
void ChessSceneTable::SetMissTurnUserId(int side, const std::string& userId) {
  CHESS_GM_OR_RETURN();
  if (side == 0 && m->missTurnPopUpSelf) m->missTurnPopUpSelf->selfUserId = userId;
  if (side == 1 && m->missTurnPopUpOppo) m->missTurnPopUpOppo->userId = userId;
}
// Gives one id to both the emoji handler and the chat popup. Each is tested by itself, so a
// missing one does not keep the other from getting it.
void ChessSceneTable::SetSenderId(const std::string& userId) {
  CHESS_GM_OR_RETURN();
  if (m->emojiHandler) m->emojiHandler->senderId = userId;
  if (m->chatPopUp) m->chatPopUp->senderId = userId;
}
void ChessSceneTable::MissTurnPopUpHandler(const std::string& userId, int missTurnNum) {
  CHESS_GM_OR_RETURN();
  m->MissTurnPopUpHandler(userId, missTurnNum);
}
void ChessSceneTable::ShowServer_CommonPopup(const tolvi::gamenet::ServerPopupData& popup) {
  CHESS_GM_OR_RETURN();
  if (m->commonPopUp) m->commonPopUp->ShowServer_CommonPopup(popup);
}
void ChessSceneTable::AlertUpdate() {
  CHESS_GM_OR_RETURN();
  if (m->alertPanel) m->alertPanel->AlertUpdate();
}
// This class has no separate operation to show the no-chips panel, unlike the alert panel with
// SetAlertPanel.
void ChessSceneTable::NoChipsUpdate() {
  CHESS_GM_OR_RETURN();
  if (m->noChipsPanel) m->noChipsPanel->NoChipsUpdate();
}
void ChessSceneTable::MatchFinishedUpdate(const std::string& reason) {
  CHESS_GM_OR_RETURN();
  if (m->matchFinishedPanel) m->matchFinishedPanel->MatchFinishedUpdate(reason);
}
void ChessSceneTable::ArmPlayAgain(ResultPanel panel) {
  CHESS_GM_OR_RETURN();
  // Each result panel has its own playAgain, and the breaks keep the call to one of them: without
  // the first, Quick would go on to arm the classic panel too. With no default case, a compiler
  // that checks switches can point out a ResultPanel value added later.
  switch (panel) {
    case ResultPanel::Quick:
      if (m->winningPanelQuick) m->winningPanelQuick->playAgain.Arm();
      break;
    case ResultPanel::Classic:
      if (m->winningPanelClassic) m->winningPanelClassic->playAgain.Arm();
      break;
    case ResultPanel::Draw:
      if (m->drawPanel) m->drawPanel->playAgain.Arm();
      break;
  }
}
// Passes the result on without calling Show; SetWinningPanelQuick is the operation for that. The
// classic result and the draw are split in the same way.
void ChessSceneTable::WinningUpdateQuick(const WinnerResponse& result) {
  CHESS_GM_OR_RETURN();
  if (m->winningPanelQuick) m->winningPanelQuick->WinningUpdateQuick(result);
}
void ChessSceneTable::WinningUpdateClassic(const WinnerResponse& result) {
  CHESS_GM_OR_RETURN();
  if (m->winningPanelClassic) m->winningPanelClassic->WinningUpdateClassic(result);
}
void ChessSceneTable::DrawClassic() {
  CHESS_GM_OR_RETURN();
  if (m->drawPanel) m->drawPanel->DrawClassic();
}
void ChessSceneTable::EmojiAnimation(int number, const std::string& senderId) {
  CHESS_GM_OR_RETURN();
  if (m->emojiAnimate) m->emojiAnimate->EmojiAnimation(number, senderId);
}
void ChessSceneTable::ChatAnimation(const std::string& senderId, const std::string& text) {
  CHESS_GM_OR_RETURN();
  if (m->chatPopUp) m->chatPopUp->ChatAnimation(senderId, text);
}
// Needs no game manager, so a clip can be asked for while the other operations would still be
// dropped. The clips are matched by name and not by number, so the order of either enum can change
// without mixing up the sounds.
void ChessSceneTable::PlayClip(ChessClip clip) {
  switch (clip) {
    case ChessClip::Matchmaking: SoundController::PlayEffect(SoundController::Effect::Matchmaking); break;
    case ChessClip::Kill: SoundController::PlayEffect(SoundController::Effect::Kill); break;
    case ChessClip::MatchFinished: SoundController::PlayEffect(SoundController::Effect::MatchFinished); break;
  }
}
void ChessSceneTable::StopResultSounds() {
  // The sound controller is looked up and tested here because StopSound is called on an instance,
  // whereas PlayClip uses a static method.
  if (auto* sound = SoundController::instance()) sound->StopSound();
}

#undef CHESS_GM_OR_RETURN

}  // namespace Quick_Classic
