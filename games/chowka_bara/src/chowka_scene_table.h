/*
 * Gives the socket code one object to call for whatever a message changes on the screen, so that
 * it can work against the abstract `Table` and hold no scene components of its own. The event
 * receiver uses the queries first, to check that a seat, token or cowrie row exists, and then
 * issues the commands in a fixed order. The links start null and have to be set from outside.
 */
#pragma once
// The scene's table: the network side's `Table`, forwarding each operation to the component of
// the scene named in its group. The scene builder fills the links before anything wakes.

#include <memory>

#include "chowka_table.h"
#include "tolvi/ui/sprite.h"

namespace Quelvar::Chowka_Bara {

// Forward declarations are enough because the class holds only pointers to these types; a source
// file that calls through a link needs the full header of its type.
class GameManager;
class UIManager;
class JoinTableHandler;
class MatchMakingHandler;
class SoundSettings;
class ResetChowkaBara;
class WinningController;
class MovingManager;
class PlayingProfileController;

class SceneTable final : public Table {
 public:
  // The class declares no destructor, so it deletes none of these objects; the two cowrie pictures
  // below are shared instead.
  GameManager* gameManager = nullptr;
  UIManager* uiManager = nullptr;
  JoinTableHandler* joinTableHandler = nullptr;
  MatchMakingHandler* matchMakingHandler = nullptr;
  SoundSettings* soundSettings = nullptr;
  ResetChowkaBara* resetGame = nullptr;
  WinningController* winningController = nullptr;
  MovingManager* movingManager = nullptr;
  // The event receiver's pictures of an open and a closed cowrie.
  std::shared_ptr<tolvi::ui::Sprite> open, close;

  std::string userID() override;
  std::string tableID() override;
  std::string mySocketId() override;
  int mySeatIndex() override;
  int playerCount() override;
  bool KeepsConnectionInBackground() override;

  void ShowTutorialPanel() override;
  void SetReconnectingPanel(bool shown) override;
  // The receiver asks this before its "Extra Time" message and withholds the message while the
  // panel is shown.
  bool ReconnectingPanelShown() override;
  void NoInternetPanelMakeOnOff(bool shown) override;
  void SetNetworkIconSprite(int missCount) override;
  void ErrorMsgAlertPopupOpen(AlertMessageType type) override;
  void AlertPopupOnOFF(const std::string& title, const std::string& message) override;
  void SetTurnMissed(bool missed) override;
  void BtnEventsSubscribe() override;
  void SetSettingButtonInteractable(bool interactable) override;
  void ShowMatchMakingPanel() override;
  void HideMatchMakingPanel() override;
  void ShowGamePanel() override;
  void HideGamePanel() override;
  void HideSplashScreen() override;
  void ShowResultPanels() override;
  bool ReturnReconnectBlocked() override;

  void SetMusicMuted(bool muted) override;
  void PlayTurnPassSound() override;

  void ResetAllGame(bool isWin) override;
  void WinningDataSet(const WinnerResponseData& winner) override;

  void SignupDataSetup(int playerCount, const std::string& name, const std::string& id, const std::string& profile,
                       const std::string& socketId) override;
  void CreateTableDataSetup(const std::vector<PlayersArrays>& players, const SignupResponse& signup,
                            const std::string& tableId, int playerCount) override;
  void Playerdatasetup(int playerCount) override;
  void JoinTabeleDatasetup(const std::vector<PlayersArrays>& players, const SignupResponse& signup,
                           const std::string& tableId) override;
  void NewUserDataSetup(int seat, const std::string& name, const std::string& id, const std::vector<PawnsArray>& pawns,
                        const std::string& profile) override;
  void SetWinAmountText(const std::string& text) override;
  void SetTableID(const std::string& tableId) override;
  void SetTableText(const std::string& text) override;
  void SetPlayingStatePlaying() override;
  void SetLivingTime(int seconds) override;
  void AnimationStart() override;
  void ResetMatchMaking() override;
  void NewUserJoined(const std::string& name, const std::string& profile, int seat) override;
  void OnClickQuite(int seat) override;

  void GameStartTimer(const GameTimerResponse& record) override;
  void TimeForLiving() override;
  void SetTimingOver(bool over) override;
  void SetDiceThrow(bool running) override;
  void TimerDisable(int seat, bool isExtraTurn) override;
  // Extra time comes through here too, with red in place of green and `isExtraTurn` passed as
  // true.
  void TurnStarted(tolvi::core::Color colour, int totalTime, int remainingTime, const std::vector<int>& throws,
                   int currentTurn, bool isExtraTurn, bool kill, int rolled, int oppPlayerSeatIndex) override;
  void AlertMessageShow(const std::string& message, bool isThrow, int seat) override;
  void DigitDestroyOfAllPlayer() override;
  void AllTokensAnimationClose() override;
  void SetToken() override;

  // Gate for the turn, move, missed-turn and dice messages: when it answers false, the receiver
  // drops the message before storing it.
  bool HasProfile(int seat) override;
  bool HasToken(int seat, int tokenNumber) override;
  // Asked only after `HasToken` has answered true for the same pair.
  bool TokenFinished(int seat, int tokenNumber) override;
  std::vector<int> TokenPositions(int seat) override;
  void TurnLifeSet(int seat, int turnsMissed) override;
  void StopProfileRoutines(int seat) override;
  void ResetTurn(int seat, bool isExtraTurn) override;
  void ClearEveryProfileThrow() override;
  void RestCowries(int seat) override;
  void AllDicesEnableDisable(int seat, bool isEnable, bool isExtraTurn) override;
  // `diceCount` is the value of the latest throw, not the number of throws: with throws {3, 5} and
  // `rolled` 2 the receiver passes 5.
  void StartCowrieThrow(int seat, int diceCount, const std::vector<int>& throws, int currentTurn, int rolled, bool eight,
                        bool four) override;
  void PlayerLeave(int seat, const std::string& userId) override;
  // False is taken as a seat without a profile: the receiver logs it and goes on with the next
  // seat.
  bool RejoinSeat(const PlayersArrays& seat, int seatCount) override;
  void CloseEveryCowrie() override;
  // A negative count tells the receiver there is no row to draw; otherwise it addresses the
  // cowries from 0 to the count less one.
  int CowrieCount(int seat) override;
  void SetCowriePicturesOn(int seat) override;
  void Trues(int seat) override;
  void SetCowrieFace(int seat, int cowrie, bool open) override;

  // The reference is to the receiver's stored record, which the next accepted MOVE overwrites.
  void StartMove(const MoveResponseData& move) override;

 private:
  PlayingProfileController* profileOf(int seatIndex) const;
};

}  // namespace Quelvar::Chowka_Bara
