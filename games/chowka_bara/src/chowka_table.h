#pragma once
// What the network side of Chowka Bara asks of the table. The game connection, the request
// builder and the event receiver each reach the table through one `Table*` (never null: without a
// table it is `none()`, on which every operation does nothing and every question gets the answer
// written beside it). The scene's table implements it once, forwarding each operation to the
// component named in its group; the network tests attach a recording one.
//
// Rules for the implementation:
// - Every operation runs on the main loop, inside a handler, a routine or a delayed call of the
//   caller.
// - Seat arguments are the server's seat numbers (from 1): the profile of a seat is the first
//   seated profile that carries it; an operation for a seat no profile carries logs and does
//   nothing. `HasProfile` and `HasToken` let the receiver refuse a message before any of it acts.
// - An operation may throw; the receiver's handlers run guarded, log it and stop there.

#include <string>
#include <vector>

#include "chowka_message_records.h"
#include "tolvi/core/math.h"

namespace Quelvar::Chowka_Bara {

// What the alert popup's OK button does.
enum class AlertMessageType { NoPlayerFound = 0, Error = 1 };

class Table {
 public:
  virtual ~Table() = default;

  // The table that does nothing.
  static Table& none();

  // ---- game manager values (none: empty texts, seat 0, 0 players) ----
  virtual std::string userID() = 0;
  virtual std::string tableID() = 0;
  virtual std::string mySocketId() = 0;
  virtual int mySeatIndex() = 0;
  virtual int playerCount() = 0;
  // Trips to the background change nothing before the first table and during the tutorial
  // (`playingState` Waiting or isFTUE; none: true).
  virtual bool KeepsConnectionInBackground() = 0;

  // ---- interface shell (UIManager) ----
  virtual void ShowTutorialPanel() = 0;
  virtual void SetReconnectingPanel(bool shown) = 0;
  virtual bool ReconnectingPanelShown() = 0;  // none: false
  virtual void NoInternetPanelMakeOnOff(bool shown) = 0;
  virtual void SetNetworkIconSprite(int missCount) = 0;
  virtual void ErrorMsgAlertPopupOpen(AlertMessageType type) = 0;
  virtual void AlertPopupOnOFF(const std::string& title, const std::string& message) = 0;
  virtual void SetTurnMissed(bool missed) = 0;
  virtual void BtnEventsSubscribe() = 0;
  virtual void SetSettingButtonInteractable(bool interactable) = 0;
  virtual void ShowMatchMakingPanel() = 0;
  virtual void HideMatchMakingPanel() = 0;
  virtual void ShowGamePanel() = 0;
  virtual void HideGamePanel() = 0;
  virtual void HideSplashScreen() = 0;
  // The result panel (position 0 of the panel list) shows, positions 3, 1 and 6 hide.
  virtual void ShowResultPanels() = 0;
  // Whether the panel at position 5 of the panel list shows: the return from the background then
  // does not reconnect (none: false).
  virtual bool ReturnReconnectBlocked() = 0;

  // ---- audio (SoundSettings) ----
  virtual void SetMusicMuted(bool muted) = 0;
  virtual void PlayTurnPassSound() = 0;

  // ---- table reset (ResetChowkaBara) and results (WinningController) ----
  virtual void ResetAllGame(bool isWin) = 0;
  virtual void WinningDataSet(const WinnerResponseData& winner) = 0;

  // ---- seating (GameManager, JoinTableHandler, MatchMakingHandler) ----
  virtual void SignupDataSetup(int playerCount, const std::string& name, const std::string& id,
                               const std::string& profile, const std::string& socketId) = 0;
  virtual void CreateTableDataSetup(const std::vector<PlayersArrays>& players, const SignupResponse& signup,
                                    const std::string& tableId, int playerCount) = 0;
  virtual void Playerdatasetup(int playerCount) = 0;
  virtual void JoinTabeleDatasetup(const std::vector<PlayersArrays>& players, const SignupResponse& signup,
                                   const std::string& tableId) = 0;
  virtual void NewUserDataSetup(int seat, const std::string& name, const std::string& id,
                                const std::vector<PawnsArray>& pawns, const std::string& profile) = 0;
  virtual void SetWinAmountText(const std::string& text) = 0;
  virtual void SetTableID(const std::string& tableId) = 0;
  virtual void SetTableText(const std::string& text) = 0;
  virtual void SetPlayingStatePlaying() = 0;
  virtual void SetLivingTime(int seconds) = 0;
  virtual void AnimationStart() = 0;
  virtual void ResetMatchMaking() = 0;
  virtual void NewUserJoined(const std::string& name, const std::string& profile, int seat) = 0;
  virtual void OnClickQuite(int seat) = 0;

  // ---- turns (GameManager) ----
  virtual void GameStartTimer(const GameTimerResponse& record) = 0;
  virtual void TimeForLiving() = 0;
  virtual void SetTimingOver(bool over) = 0;
  virtual void SetDiceThrow(bool running) = 0;
  virtual void TimerDisable(int seat, bool isExtraTurn) = 0;
  virtual void TurnStarted(tolvi::core::Color colour, int totalTime, int remainingTime, const std::vector<int>& throws,
                           int currentTurn, bool isExtraTurn, bool kill, int rolled, int oppPlayerSeatIndex) = 0;
  virtual void AlertMessageShow(const std::string& message, bool isThrow, int seat) = 0;
  virtual void DigitDestroyOfAllPlayer() = 0;
  virtual void AllTokensAnimationClose() = 0;
  virtual void SetToken() = 0;

  // ---- seat profiles (PlayingProfileController) ----
  virtual bool HasProfile(int seat) = 0;  // none: false
  virtual bool HasToken(int seat, int tokenNumber) = 0;  // none: false
  virtual bool TokenFinished(int seat, int tokenNumber) = 0;  // none: false
  // The tile index of each token of the seat, in creation order (none: empty).
  virtual std::vector<int> TokenPositions(int seat) = 0;
  virtual void TurnLifeSet(int seat, int turnsMissed) = 0;
  // Stops every timed routine of the seat's profile.
  virtual void StopProfileRoutines(int seat) = 0;
  virtual void ResetTurn(int seat, bool isExtraTurn) = 0;
  // For every seated profile: its running cowrie throw stops, its chips go, and every token's
  // chip bubble closes.
  virtual void ClearEveryProfileThrow() = 0;
  // Every cowrie of the seat stops and shows the profile's resting picture.
  virtual void RestCowries(int seat) = 0;
  virtual void AllDicesEnableDisable(int seat, bool isEnable, bool isExtraTurn) = 0;
  // The cowrie throw of the seat's profile, kept as its running throw.
  virtual void StartCowrieThrow(int seat, int diceCount, const std::vector<int>& throws, int currentTurn, int rolled,
                                bool eight, bool four) = 0;
  virtual void PlayerLeave(int seat, const std::string& userId) = 0;
  // The rejoin's placement of one seat that has not left (tokens numbered and placed, home
  // areas, entry arrow, pips); false when no profile carries the seat.
  virtual bool RejoinSeat(const PlayersArrays& seat, int seatCount) = 0;
  // Every cowrie of every seated profile: picture off, set to the closed picture.
  virtual void CloseEveryCowrie() = 0;
  // The cowries of a seat as the last throw left them (DiceSpriteSetting): the row's size (none
  // or no profile: -1), all pictures on, and one cowrie's face.
  virtual int CowrieCount(int seat) = 0;
  virtual void SetCowriePicturesOn(int seat) = 0;
  virtual void Trues(int seat) = 0;
  virtual void SetCowrieFace(int seat, int cowrie, bool open) = 0;

  // ---- token moves (MovingManager) ----
  // Stops the running move and starts the move sequence of the record as the waiting move.
  virtual void StartMove(const MoveResponseData& move) = 0;
};

}  // namespace Quelvar::Chowka_Bara
