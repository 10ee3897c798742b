/*
 * Supplies the inert table behind `Table::none()`, with an empty or constant body for each pure
 * virtual of `Table`. One shared instance serves every caller, and since it has no fields, nothing
 * one caller does can be seen by another. A new pure virtual in `Table` needs an override here
 * too, or `NoTable` becomes abstract and `none()` stops compiling.
 */
#include "chowka_table.h"

namespace Quelvar::Chowka_Bara {

namespace {

class NoTable final : public Table {
 public:
  std::string userID() override { return {}; }
  std::string tableID() override { return {}; }
  std::string mySocketId() override { return {}; }
  // Server seats count from 1, so 0 matches no real seat.
  int mySeatIndex() override { return 0; }
  int playerCount() override { return 0; }
  // The one question answered with true: having no table counts as the state before the first one.
  bool KeepsConnectionInBackground() override { return true; }

  void ShowTutorialPanel() override {}
  void SetReconnectingPanel(bool) override {}
  // Stays false even right after `SetReconnectingPanel(true)`, because that setter stores nothing.
  bool ReconnectingPanelShown() override { return false; }
  void NoInternetPanelMakeOnOff(bool) override {}
  void SetNetworkIconSprite(int) override {}
  void ErrorMsgAlertPopupOpen(AlertMessageType) override {}
  void AlertPopupOnOFF(const std::string&, const std::string&) override {}
  void SetTurnMissed(bool) override {}
  void BtnEventsSubscribe() override {}
  void SetSettingButtonInteractable(bool) override {}
  void ShowMatchMakingPanel() override {}
  void HideMatchMakingPanel() override {}
  void ShowGamePanel() override {}
  void HideGamePanel() override {}
  void HideSplashScreen() override {}
  void ShowResultPanels() override {}
  bool ReturnReconnectBlocked() override { return false; }

  void SetMusicMuted(bool) override {}
  void PlayTurnPassSound() override {}

  void ResetAllGame(bool) override {}
  void WinningDataSet(const WinnerResponseData&) override {}

  void SignupDataSetup(int, const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void CreateTableDataSetup(const std::vector<PlayersArrays>&, const SignupResponse&, const std::string&, int) override {}
  void Playerdatasetup(int) override {}
  void JoinTabeleDatasetup(const std::vector<PlayersArrays>&, const SignupResponse&, const std::string&) override {}
  void NewUserDataSetup(int, const std::string&, const std::string&, const std::vector<PawnsArray>&,
                        const std::string&) override {}
  void SetWinAmountText(const std::string&) override {}
  void SetTableID(const std::string&) override {}
  void SetTableText(const std::string&) override {}
  void SetPlayingStatePlaying() override {}
  void SetLivingTime(int) override {}
  void AnimationStart() override {}
  void ResetMatchMaking() override {}
  void NewUserJoined(const std::string&, const std::string&, int) override {}
  void OnClickQuite(int) override {}

  void GameStartTimer(const GameTimerResponse&) override {}
  void TimeForLiving() override {}
  void SetTimingOver(bool) override {}
  void SetDiceThrow(bool) override {}
  void TimerDisable(int, bool) override {}
  void TurnStarted(tolvi::core::Color, int, int, const std::vector<int>&, int, bool, bool, int, int) override {}
  void AlertMessageShow(const std::string&, bool, int) override {}
  void DigitDestroyOfAllPlayer() override {}
  void AllTokensAnimationClose() override {}
  void SetToken() override {}

  // Agrees with the 0 players above: no seat has a profile, so no token exists or has finished,
  // and the position list is empty.
  bool HasProfile(int) override { return false; }
  bool HasToken(int, int) override { return false; }
  bool TokenFinished(int, int) override { return false; }
  std::vector<int> TokenPositions(int) override { return {}; }
  void TurnLifeSet(int, int) override {}
  void StopProfileRoutines(int) override {}
  void ResetTurn(int, bool) override {}
  void ClearEveryProfileThrow() override {}
  void RestCowries(int) override {}
  void AllDicesEnableDisable(int, bool, bool) override {}
  void StartCowrieThrow(int, int, const std::vector<int>&, int, int, bool, bool) override {}
  void PlayerLeave(int, const std::string&) override {}
  // The same answer a real table gives for a seat that no profile carries.
  bool RejoinSeat(const PlayersArrays&, int) override { return false; }
  void CloseEveryCowrie() override {}
  // With -1 a missing row can be told from a row of no cowries, and a loop counting up from 0 to
  // below it runs zero times.
  int CowrieCount(int) override { return -1; }
  void SetCowriePicturesOn(int) override {}
  void Trues(int) override {}
  void SetCowrieFace(int, int, bool) override {}

  void StartMove(const MoveResponseData&) override {}
};

}  // namespace

Table& Table::none() {
  // The local static is built on the first call, and C++ makes that initialization thread-safe.
  // Callers may keep its address until the program exits and must not delete it.
  static NoTable table;
  return table;
}

}  // namespace Quelvar::Chowka_Bara
