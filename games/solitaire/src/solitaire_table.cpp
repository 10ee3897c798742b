/*
 * Implements the table that stands in when no scene is attached, so code holding a
 * `SolitaireTable*` can call it without a null test. Commands have empty bodies and drop their
 * arguments, and the questions return fixed values. One shared instance serves every caller
 * through `none()`. It holds no fields, so calls may come in any order and leave nothing behind
 * for a table attached later.
 */
#include "solitaire_table.h"

namespace Solitaire {

namespace {

// Must override each pure virtual operation of `SolitaireTable`. An operation added to the
// interface without a matching line here leaves this class abstract, and the static object in
// `none()` no longer compiles.
class NoTable final : public SolitaireTable {
 public:
  void ShowTutorialScreen() override {}
  bool TutorialScreenShowing() override { return false; }
  void OpenNoInternetPopUp() override {}
  void CloseNoInternetPopup() override {}
  void SetNoInternetOkInteractable(bool) override {}
  void SetReconnectionScreen(bool) override {}
  void SetNetworkIcon(NetworkLook) override {}
  void ShowConfigurationError(const std::string&) override {}
  void ResetGame() override {}
  void ResetScreens() override {}
  void SetMainGamePanel(bool) override {}
  void SetFakePanel(bool) override {}
  void SetSettingsButtonInteractable(bool) override {}
  void SettingPanelOff() override {}
  void SetExitPopup(bool) override {}
  void SetResultScreen(bool) override {}
  void SetScoreBoard(bool) override {}
  void SetTimeUpScreen(bool) override {}
  void SetUndoButtonInteractable(bool) override {}
  void SetStockButtonInteractable(bool) override {}
  void SetStockButton(bool) override {}
  void SetFinishButtonInteractable(bool) override {}
  void SetAutoPlayButton(bool) override {}
  void SetOwnNameText(const std::string&) override {}
  void SetOpponentNameText(const std::string&) override {}
  void SetOwnScoreText(const std::string&) override {}
  void SetOpponentScoreText(const std::string&) override {}
  void SetBootValueText(const std::string&) override {}
  void SetShuffleText(const std::string&) override {}
  void SetTableIdText(const std::string&) override {}
  void SetProfileSlot(int, const std::string&, const std::string&) override {}
  // The null here is part of the contract: code that asks for the image has to test the pointer
  // before it draws into it.
  tolvi::ui::Image* OwnPictureImage() override { return nullptr; }
  void SetEmojiSwitch(bool) override {}
  void SetPickerUserId(const std::string&) override {}
  // Equals the starting `themeNo` of the theme picker, where themes count from 1, so 0 cannot be
  // mistaken for a real choice.
  int CurrentTheme() override { return 0; }
  void SetWaitingBanner(bool) override {}
  void MoveWaitingBanner(float, float, float) override {}
  void SetServerPopup(bool) override {}
  void SetServerPopupTexts(const std::string&, const std::string&, const std::string&) override {}
  void ShowWarningText(const std::string&) override {}
  void SetTimeBonusPopup(bool) override {}
  void SetTimeBonusTexts(const std::string&, const std::string&, const std::string&) override {}
  void TimeBonusTimerSeconds(int) override {}
  void SetGamePlayTimer(int) override {}
  void SetCountDownAnimation(int) override {}
  void TimerOfWaitingForAnotherPlayer(int) override {}
  void CardValidationResponseMoveCard(const CardValidationResponse&) override {}
  void SetUserScore(const ScoreEventResponse&) override {}
  void GameTimerFinish(const std::string&) override {}
  void SetWinnersDataA(const ScoreResponse&) override {}
  void StopUndoWait() override {}
  void StartProfileRoulette() override {}
  void FixingCardSizing() override {}
  void SetupGameCard(const GameSetUpResponse&) override {}
  void SetupRejoinGameCard(const RejoinResponse&) override {}
  void UndoCards(const UndoEvent&) override {}
  void AllCardSetToFoundation(const AllCardAutoPlayResponse&) override {}
  void RayCastOffMain() override {}
  void SetColumnsCatchTouches(bool) override {}
  void ScaleInTable() override {}
  void BgAudioPlay() override {}
  void SetEmojiPicker(bool) override {}
  void SetEmojiArea(int, bool) override {}
  void PlayEmojiAnimation(const std::string&, int) override {}
};

}  // namespace

SolitaireTable& SolitaireTable::none() {
  // Built on the first call, so it is ready even if another static object asks for it during
  // start-up. Each call returns the same object, which lives until the program ends; callers must
  // not delete it.
  static NoTable table;
  return table;
}

}  // namespace Solitaire
