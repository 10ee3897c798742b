/*
 * Gives the network side one surface for acting on the scene, passing each call to the component
 * that owns the state. Calls about one seat first go through profileOf, which asks the game
 * manager who sits there. A missing component, seat or token turns a command into a no-op and a
 * question into a default, so calls may come before the wiring is complete. Most methods only
 * forward; the longer ones rebuild a seat after a rejoin or put throws and cowries back to rest.
 * The table keeps no game state itself, only pointers and the two cowrie faces.
 */
#include "chowka_scene_table.h"

#include "chowka_animation_close.h"
#include "chowka_game_manager.h"
#include "chowka_join_table_handler.h"
#include "chowka_match_making_handler.h"
#include "chowka_moving_manager.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_reset_chowka_bara.h"
#include "chowka_sound_settings.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_controller.h"
#include "chowka_token_manager.h"
#include "chowka_ui_manager.h"
#include "chowka_winning_controller.h"
#include "tolvi/core/log.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "SceneTable || ";

// Lets the panel methods below pass on a panel that was never assigned without testing it
// themselves.
void setActive(core::Object* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

}  // namespace

// Null covers both a missing game manager and whatever the manager reports as an unseated index,
// so callers test one result for both cases.
PlayingProfileController* SceneTable::profileOf(int seatIndex) const {
  return gameManager != nullptr ? gameManager->seatedProfile(seatIndex) : nullptr;
}

// ---- game manager values ----

std::string SceneTable::userID() { return gameManager != nullptr ? gameManager->userID : std::string(); }
// The text getters return copies, which later changes in the manager do not alter; without a
// manager the text is empty.
std::string SceneTable::tableID() { return gameManager != nullptr ? gameManager->tableID : std::string(); }
std::string SceneTable::mySocketId() { return gameManager != nullptr ? gameManager->mySocketId : std::string(); }
// A result of 0 can mean that there is no manager, so it does not prove that a seat was assigned.
int SceneTable::mySeatIndex() { return gameManager != nullptr ? gameManager->mySeatIndex : 0; }
int SceneTable::playerCount() { return gameManager != nullptr ? gameManager->playerCount : 0; }

// True before a game manager is wired, while the table is Waiting and during isFTUE; the other
// playing states give false. A new state added to PlayingState gives false until it is named here.
bool SceneTable::KeepsConnectionInBackground() {
  return gameManager == nullptr || gameManager->playingState == PlayingState::Waiting ||
         gameManager->playingState == PlayingState::isFTUE;
}

// ---- interface shell ----

void SceneTable::ShowTutorialPanel() {
  if (uiManager != nullptr) setActive(uiManager->FTUEPanel, true);
}

void SceneTable::SetReconnectingPanel(bool shown) {
  if (uiManager != nullptr) setActive(uiManager->reconnectingPanel, shown);
}

// Asks for the state in the hierarchy, so a panel that is switched on under an inactive parent
// does not count as shown.
bool SceneTable::ReconnectingPanelShown() {
  return uiManager != nullptr && uiManager->reconnectingPanel != nullptr && uiManager->reconnectingPanel->activeInHierarchy();
}

void SceneTable::NoInternetPanelMakeOnOff(bool shown) {
  if (uiManager != nullptr) uiManager->NoInternetPanelMakeOnOff(shown);
}

void SceneTable::SetNetworkIconSprite(int missCount) {
  if (uiManager != nullptr) uiManager->SetNetworkIconSprite(missCount);
}

void SceneTable::ErrorMsgAlertPopupOpen(AlertMessageType type) {
  if (uiManager != nullptr) uiManager->ErrorMsgAlertPopupOpen(type);
}

// The shell's method takes the panel to use as its first argument; from here it is fixed to
// alertMsgPanel.
void SceneTable::AlertPopupOnOFF(const std::string& title, const std::string& message) {
  if (uiManager != nullptr) uiManager->AlertPopupOnOFF(uiManager->alertMsgPanel, title, message);
}

void SceneTable::SetTurnMissed(bool missed) {
  if (uiManager != nullptr) uiManager->isTurnMissed = missed;
}

void SceneTable::BtnEventsSubscribe() {
  if (uiManager != nullptr) uiManager->BtnEventsSubscribe();
}

void SceneTable::SetSettingButtonInteractable(bool interactable) {
  // Both the shell and its button are tested, because the button may be unassigned while the shell
  // exists.
  if (uiManager != nullptr && uiManager->settingBtn != nullptr) uiManager->settingBtn->setInteractable(interactable);
}

void SceneTable::ShowMatchMakingPanel() {
  if (uiManager != nullptr) setActive(uiManager->matchMakingPanel, true);
}

void SceneTable::HideMatchMakingPanel() {
  if (uiManager != nullptr) setActive(uiManager->matchMakingPanel, false);
}

// Shows this panel and leaves the others alone, so a caller that moves on from match-making must
// also call HideMatchMakingPanel.
void SceneTable::ShowGamePanel() {
  if (uiManager != nullptr) setActive(uiManager->gamePanel, true);
}

void SceneTable::HideGamePanel() {
  if (uiManager != nullptr) setActive(uiManager->gamePanel, false);
}

void SceneTable::HideSplashScreen() {
  if (uiManager != nullptr) setActive(uiManager->splashScreen, false);
}

// Opens panel 0 and closes panels 3, 1 and 6 of the shell's list. The numbers are positions, so
// reordering allPanelsList changes what this shows and hides.
void SceneTable::ShowResultPanels() {
  if (uiManager == nullptr) return;
  const auto& panels = uiManager->allPanelsList;
  // A position past the end gives null, which setActive ignores. With four panels, 0, 1 and 3 are
  // switched and 6 is skipped.
  auto at = [&panels](std::size_t i) { return i < panels.size() ? panels[i] : nullptr; };
  setActive(at(0), true);
  setActive(at(3), false);
  setActive(at(1), false);
  setActive(at(6), false);
}

// The shell supplies the index of the blocking panel; without a shell nothing blocks and the
// answer is false.
bool SceneTable::ReturnReconnectBlocked() {
  return uiManager != nullptr && uiManager->panelShows(UIManager::kReturnBlockingPanel);
}

// ---- audio ----

void SceneTable::SetMusicMuted(bool muted) {
  if (soundSettings != nullptr) soundSettings->SetMusicMuted(muted);
}

// The clip and the call to play it both belong to the game manager, so this works without
// soundSettings, unlike SetMusicMuted.
void SceneTable::PlayTurnPassSound() {
  if (gameManager != nullptr) gameManager->PlayEffect(gameManager->turnPassSound);
}

// ---- reset and results ----

void SceneTable::ResetAllGame(bool isWin) {
  if (resetGame != nullptr) resetGame->ResetAllGame(isWin);
}

void SceneTable::WinningDataSet(const WinnerResponseData& winner) {
  if (winningController != nullptr) winningController->WinningDataSet(winner);
}

// ---- seating ----

void SceneTable::SignupDataSetup(int count, const std::string& name, const std::string& id, const std::string& profile,
                                 const std::string& socketId) {
  if (gameManager != nullptr) gameManager->SignupDataSetup(count, name, id, profile, socketId);
}

void SceneTable::CreateTableDataSetup(const std::vector<PlayersArrays>& players, const SignupResponse& signup,
                                      const std::string& tableId, int count) {
  // Seating has two owners: signup and Playerdatasetup go to the game manager, while creating a
  // table, joining it and adding a user go to this handler. One can be wired while the other is
  // not.
  if (joinTableHandler != nullptr) joinTableHandler->CreateTableDataSetup(players, signup, tableId, count);
}

void SceneTable::Playerdatasetup(int count) {
  if (gameManager != nullptr) gameManager->Playerdatasetup(count);
}

void SceneTable::JoinTabeleDatasetup(const std::vector<PlayersArrays>& players, const SignupResponse& signup,
                                     const std::string& tableId) {
  if (joinTableHandler != nullptr) joinTableHandler->JoinTabeleDatasetup(players, signup, tableId);
}

void SceneTable::NewUserDataSetup(int seatIndex, const std::string& name, const std::string& id,
                                  const std::vector<PawnsArray>& pawns, const std::string& profile) {
  if (joinTableHandler != nullptr) joinTableHandler->NewUserDataSetup(seatIndex, name, id, pawns, profile);
}

void SceneTable::SetWinAmountText(const std::string& text) {
  if (gameManager != nullptr && gameManager->winAmountTxt != nullptr) gameManager->winAmountTxt->setText(text);
}

// Stores the id without touching the visible text, which SetTableText sets separately; a caller
// that wants both to change must call both.
void SceneTable::SetTableID(const std::string& tableId) {
  if (gameManager != nullptr) gameManager->tableID = tableId;
}

void SceneTable::SetTableText(const std::string& text) {
  if (gameManager != nullptr && gameManager->tableTxt != nullptr) gameManager->tableTxt->setText(text);
}

// Leaving Waiting or isFTUE this way also changes the answer of KeepsConnectionInBackground from
// true to false.
void SceneTable::SetPlayingStatePlaying() {
  if (gameManager != nullptr) gameManager->playingState = PlayingState::Playing;
}

void SceneTable::SetLivingTime(int seconds) {
  if (gameManager != nullptr) gameManager->livingTime = seconds;
}

void SceneTable::AnimationStart() {
  if (matchMakingHandler != nullptr) matchMakingHandler->AnimationStart();
}

void SceneTable::ResetMatchMaking() {
  if (matchMakingHandler != nullptr) matchMakingHandler->ResetMatchMaking();
}

void SceneTable::NewUserJoined(const std::string& name, const std::string& profile, int seatIndex) {
  // The handler takes a flag between the name and the picture, and a user announced through the
  // table passes it as false.
  if (matchMakingHandler != nullptr) matchMakingHandler->NewUserJoined(name, false, profile, seatIndex);
}

void SceneTable::OnClickQuite(int seatIndex) {
  if (gameManager != nullptr) gameManager->OnClickQuite(seatIndex);
}

// ---- turns ----

void SceneTable::GameStartTimer(const GameTimerResponse& record) {
  if (gameManager != nullptr) gameManager->GameStartTimer(record);
}

void SceneTable::TimeForLiving() {
  if (gameManager != nullptr) gameManager->TimeForLiving();
}

// Only stores the flag; no manager method runs, so the effect comes when the manager next reads
// it. SetDiceThrow works the same way.
void SceneTable::SetTimingOver(bool over) {
  if (gameManager != nullptr) gameManager->isTimingOver = over;
}

void SceneTable::SetDiceThrow(bool running) {
  if (gameManager != nullptr) gameManager->isDiceThrow = running;
}

void SceneTable::TimerDisable(int seatIndex, bool isExtraTurn) {
  if (gameManager != nullptr) gameManager->TimerDisable(seatIndex, isExtraTurn);
}

void SceneTable::TurnStarted(core::Color colour, int totalTime, int remainingTime, const std::vector<int>& throws,
                             int currentTurn, bool isExtraTurn, bool kill, int rolled, int opp) {
  if (gameManager != nullptr) {
    gameManager->TurnStarted(colour, totalTime, remainingTime, throws, currentTurn, isExtraTurn, kill, rolled, opp);
  }
}

void SceneTable::AlertMessageShow(const std::string& message, bool isThrow, int seatIndex) {
  if (gameManager != nullptr) gameManager->AlertMessageShow(message, isThrow, seatIndex);
}

void SceneTable::DigitDestroyOfAllPlayer() {
  if (gameManager != nullptr) gameManager->DigitDestroyOfAllPlayer();
}

void SceneTable::AllTokensAnimationClose() {
  if (gameManager != nullptr) gameManager->AllTokensAnimationClose();
}

void SceneTable::SetToken() {
  if (gameManager != nullptr) gameManager->SetToken();
}

// ---- seat profiles ----

bool SceneTable::HasProfile(int seatIndex) { return profileOf(seatIndex) != nullptr; }

// Needs both the seat and the token number to be found, so false does not tell which one was
// missing.
bool SceneTable::HasToken(int seatIndex, int tokenNumber) {
  PlayingProfileController* profile = profileOf(seatIndex);
  return profile != nullptr && profile->tokenByNumber(tokenNumber) != nullptr;
}

// An unknown seat or token also gives false. A caller that must tell "not home yet" from "no such
// token" asks HasToken first.
bool SceneTable::TokenFinished(int seatIndex, int tokenNumber) {
  PlayingProfileController* profile = profileOf(seatIndex);
  TokenController* token = profile != nullptr ? profile->tokenByNumber(tokenNumber) : nullptr;
  return token != nullptr && token->isWin;
}

// Empty token references are skipped, so the result can be shorter than the seat's token list and
// its index is not a token number. An unknown seat gives an empty list.
std::vector<int> SceneTable::TokenPositions(int seatIndex) {
  std::vector<int> positions;
  if (PlayingProfileController* profile = profileOf(seatIndex)) {
    for (const core::Ref<TokenController>& token : profile->playerToken) {
      if (token) positions.push_back(token->currentPos);
    }
  }
  return positions;
}

void SceneTable::TurnLifeSet(int seatIndex, int turnsMissed) {
  if (PlayingProfileController* profile = profileOf(seatIndex)) profile->TurnLifeSet(turnsMissed);
}

void SceneTable::StopProfileRoutines(int seatIndex) {
  if (PlayingProfileController* profile = profileOf(seatIndex)) profile->stopAllRoutines();
}

void SceneTable::ResetTurn(int seatIndex, bool isExtraTurn) {
  if (PlayingProfileController* profile = profileOf(seatIndex)) profile->ResetTurn(isExtraTurn);
}

// Walks the manager's playingControllerList instead of asking for seats one by one, so a profile
// outside that list keeps its digits.
void SceneTable::ClearEveryProfileThrow() {
  if (gameManager == nullptr) return;
  for (PlayingProfileController* profile : gameManager->playingControllerList) {
    if (profile == nullptr) continue;
    // The dice routine is stopped before the digits are removed, so a throw still in progress
    // cannot carry on after the clean-up.
    profile->stopRoutine(profile->diceRoutine);
    profile->GenratedDigitDestroy();
    for (const core::Ref<TokenController>& token : profile->playerToken) {
      if (token) token->DestroyDigitsClone();
    }
  }
}

// Returns a seat's cowries to the profile's own resting picture, which is a separate sprite from
// the table's open and close faces.
void SceneTable::RestCowries(int seatIndex) {
  PlayingProfileController* profile = profileOf(seatIndex);
  if (profile == nullptr) return;
  for (AnimationClose* cowry : profile->cowryList) {
    if (cowry == nullptr) continue;
    // The animation stops before the picture is set; otherwise a running one could replace the
    // resting sprite. It stops even for a cowry without an image.
    cowry->DiceRoutineStop();
    if (cowry->myImg != nullptr) cowry->myImg->setSprite(profile->cowrie);
  }
}

void SceneTable::AllDicesEnableDisable(int seatIndex, bool isEnable, bool isExtraTurn) {
  PlayingProfileController* profile = profileOf(seatIndex);
  // The profile's current isAnimation is handed straight back to it, so this call changes the dice
  // without choosing a new animation state.
  if (profile != nullptr) profile->AllDicesEnableDisable(isEnable, profile->isAnimation, false, isExtraTurn);
}

void SceneTable::StartCowrieThrow(int seatIndex, int diceCount, const std::vector<int>& throws, int currentTurn, int rolled,
                                  bool eight, bool four) {
  if (PlayingProfileController* profile = profileOf(seatIndex)) {
    profile->StartThrow(diceCount, throws, currentTurn, rolled, eight, four);
  }
}

void SceneTable::PlayerLeave(int seatIndex, const std::string& userId) {
  if (PlayingProfileController* profile = profileOf(seatIndex)) profile->PlayerLeave(userId);
}

// Rebuilds one seat from the server's record: token numbers first, then the entry arrow, each
// pawn's position and finally the placing on the board. It returns false only when the seat has no
// profile; a bad pawn is logged and skipped, and the result is still true.
bool SceneTable::RejoinSeat(const PlayersArrays& record, int seatCount) {
  PlayingProfileController* profile = profileOf(record.seatIndex);
  if (profile == nullptr) return false;
  profile->TokenNumberSet(seatCount, record.pawnsArray);
  // Cleared before the arrow is set up from record.kill, so a value left from before the rejoin
  // does not carry over.
  profile->isKillWay = false;
  profile->EntryArrowShow(record.kill);
  for (const PawnsArray& pawn : record.pawnsArray) {
    TokenController* token = profile->tokenByNumber(pawn.pawnNumber);
    if (token == nullptr) {
      core::logError(std::string(kPrefix) + "RejoinSeat || seat " + std::to_string(record.seatIndex) + " has no token " +
                     std::to_string(pawn.pawnNumber));
      continue;
    }
    // Positions in the record count from 1, so the valid range is 1 to kHomeTile + 1. A 0 is
    // rejected, since it would give a currentPos of -1.
    if (pawn.pawnPositionNew < 1 || pawn.pawnPositionNew > TokenController::kHomeTile + 1) {
      core::logError(std::string(kPrefix) + "RejoinSeat || pawnPositionNew " + std::to_string(pawn.pawnPositionNew) +
                     " is off the path, token " + std::to_string(pawn.pawnNumber) + " stays");
      continue;
    }
    // Turns the record's count into a path index: 1 becomes 0, the first tile, and kHomeTile + 1
    // becomes kHomeTile, the home tile.
    token->currentPos = pawn.pawnPositionNew - 1;
    profile->TurnLifeSet(record.timeOut);
    if (token->currentPos >= TokenController::kHomeTile) {
      // A token already home is marked finished and stops taking touches, so it cannot be picked
      // for another move.
      token->isWin = true;
      token->SetTouchable(false);
      // The path must hold more than kHomeTile tiles, because a path of exactly kHomeTile entries
      // ends one index earlier.
      if (profile->tokenPath.size() > TokenController::kHomeTile) {
        TilesController* home = profile->tokenPath[TokenController::kHomeTile];
        if (home != nullptr && home->tokenManager != nullptr) {
          home->tokenManager->DestinationTokenArranging(*token, tokenTypeName(token->tokenType));
        }
      }
    }
  }
  // Runs after the loop, when currentPos and isWin are already set for the accepted tokens.
  profile->TokenPositionSet(profile->tokenPath, record.pawnsArray);
  // Several path entries may be null or have no token manager, so both are tested before each tile
  // is switched off.
  for (TilesController* tile : profile->tokenPath) {
    if (tile != nullptr && tile->tokenManager != nullptr) tile->tokenManager->Off();
  }
  // Only the local player's tokens may be touched, so the other seats lose their raycast target.
  if (gameManager != nullptr && record.seatIndex != gameManager->mySeatIndex) profile->RaycastTargetOff();
  return true;
}

// Hides the cowries of the listed profiles and gives them the closed face, so they are closed when
// their images are enabled again. Unlike RestCowries, it does not stop a running animation.
void SceneTable::CloseEveryCowrie() {
  if (gameManager == nullptr) return;
  for (PlayingProfileController* profile : gameManager->playingControllerList) {
    if (profile == nullptr) continue;
    for (AnimationClose* cowry : profile->cowryList) {
      if (cowry == nullptr || cowry->myImg == nullptr) continue;
      cowry->myImg->setEnabled(false);
      cowry->myImg->setSprite(close);
    }
  }
}

// Gives -1 for an unknown seat, which keeps it apart from a seat whose cowry list is empty and
// gives 0.
int SceneTable::CowrieCount(int seatIndex) {
  PlayingProfileController* profile = profileOf(seatIndex);
  return profile != nullptr ? static_cast<int>(profile->cowryList.size()) : -1;
}

// Ends in the same profile call as Trues below, so the two are interchangeable for a caller.
void SceneTable::SetCowriePicturesOn(int seatIndex) {
  if (PlayingProfileController* profile = profileOf(seatIndex)) profile->Trues();
}

void SceneTable::Trues(int seatIndex) {
  if (PlayingProfileController* profile = profileOf(seatIndex)) profile->Trues();
}

// Sets one cowry's face by its index in the seat's list, counted from 0.
void SceneTable::SetCowrieFace(int seatIndex, int cowrie, bool faceOpen) {
  PlayingProfileController* profile = profileOf(seatIndex);
  // With four cowries, 0 to 3 pass, while -1 and 4 are ignored. The negative test comes before the
  // cast, which would turn -1 into a huge unsigned number.
  if (profile == nullptr || cowrie < 0 || static_cast<std::size_t>(cowrie) >= profile->cowryList.size()) return;
  AnimationClose* cowry = profile->cowryList[static_cast<std::size_t>(cowrie)];
  if (cowry == nullptr || cowry->myImg == nullptr) return;
  cowry->myImg->setSprite(faceOpen ? open : close);
  // Puts the cowry back to its normal size, whatever scale it had before the face was set.
  cowry->transform().setLocalScale({1, 1, 1});
}

// ---- token moves ----

void SceneTable::StartMove(const MoveResponseData& move) {
  // Without a moving manager the move is dropped here: it is neither queued nor logged.
  if (movingManager != nullptr) movingManager->StartMove(move);
}

}  // namespace Quelvar::Chowka_Bara
