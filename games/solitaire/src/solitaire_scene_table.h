#pragma once
// The scene's table: the game manager's operations on the views (clock, scores, banners, the
// blockers, buttons, leaving) and the screens (countdown, server popup, time-bonus popup, result
// screen, replay and exit), with the board doing the cards. The network side holds it as its
// `SolitaireTable`.
//
// Rules:
// - The match clock reads "{0:00}:{1:00}", ticks at once and then every second; the warning from
//   00:10, the board locked at 00:01 (a drag in progress ended, the table state GameFinish).
// - The start countdown shows its pictures n ... 1 a second apart; seconds beyond the pictures it
//   has are logged and written as a number without a picture.
// - The result screen puts a winner left with the crown; a tie keeps list order; entries beyond
//   the two slots are logged and skipped.
// - The server popup's one button answers "Save_User" with SAVE_USER_POPUP and "Single_User" with
//   SINGLE_USER_POPUP; anything else sends nothing.

#include <memory>
#include <string>
#include <vector>

#include "solitaire_emoji_animation_handler.h"
#include "solitaire_emoji_request_send_handler.h"
#include "solitaire_message_records.h"
#include "solitaire_network.h"
#include "solitaire_play_again.h"
#include "solitaire_scroll_view_system.h"
#include "solitaire_settings.h"
#include "solitaire_theme_selection.h"
#include "solitaire_player_profile_down_loader.h"
#include "solitaire_table.h"
#include "tolvi/core/component.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"

namespace tolvi::ui {
class Text;
class Button;
class Image;
class ParticleSystem;
}  // namespace tolvi::ui

namespace TolviSDK {
class SceneArt;
}

namespace Solitaire {

class SolitaireBoard;

struct SolitaireViews {
  tolvi::core::Object* root = nullptr;
  tolvi::core::Object *mainGamePanel = nullptr, *fakePanel = nullptr, *fakePanel2 = nullptr;
  tolvi::ui::Text *timerText = nullptr, *timeWarningText = nullptr, *userNameText = nullptr,
                  *opponentNameText = nullptr, *myscoreText = nullptr, *opponentScoreText = nullptr,
                  *bootValueTxt = nullptr, *tableTxt = nullptr, *shuffleTxt = nullptr,
                  *timerTextOfWaitingPanel = nullptr, *warningTxt = nullptr;
  tolvi::ui::Button *undoButton = nullptr, *stockButton = nullptr, *allCardMoveBtn = nullptr, *finishBtn = nullptr,
                    *settingButton = nullptr, *emojiButton = nullptr;
  tolvi::core::Object *exitPopup = nullptr, *scoreBoardPanel = nullptr, *timeUpScreen = nullptr,
                      *timeUpImage = nullptr, *gameOverImage = nullptr, *serverPopup = nullptr,
                      *timeBonusPopup = nullptr, *waitingPopup = nullptr, *internetPanel = nullptr,
                      *reconnection = nullptr, *gameStartScreen = nullptr, *tutorial = nullptr,
                      *settingsPanel = nullptr, *emojiPicker = nullptr, *configurationError = nullptr;
  tolvi::ui::Button* noInternetOkButton = nullptr;
  tolvi::ui::Text *popupHead = nullptr, *popupContent = nullptr, *popupButton = nullptr;
  tolvi::ui::Text *bonusBase = nullptr, *bonusTime = nullptr, *bonusFinal = nullptr, *bonusTimer = nullptr;
  tolvi::ui::Text* countDownText = nullptr;
  tolvi::ui::Image* countDownImage = nullptr;
  tolvi::ui::Text* configurationErrorText = nullptr;
  // The result screen.
  tolvi::ui::Text *winAmountText = nullptr, *firstUserScoreText = nullptr, *secondUserScoreText = nullptr,
                  *ribbonText = nullptr;
  tolvi::ui::Text* slotName[2] = {nullptr, nullptr};
  tolvi::ui::Text* slotBadge[2] = {nullptr, nullptr};
  tolvi::core::Object* crownImage = nullptr;
  tolvi::ui::Image* ownPicture = nullptr;
  tolvi::ui::Image* networkIcon = nullptr;
  tolvi::ui::Image* opponentPicture = nullptr;
  tolvi::ui::Image* slotPicture[2] = {nullptr, nullptr};
  tolvi::ui::Text* fpsTxt = nullptr;
  // The matchmaking panel: the roulette's image (`temp`), the player's side and the spinner.
  tolvi::ui::Image *temp = nullptr, *myPlayerImage = nullptr, *loadingAnimation = nullptr;
  tolvi::ui::Text* myName = nullptr;
  // The foundation effects, in the foundations' order (Spade, Heart, Club, Diamond).
  tolvi::ui::ParticleSystem* particals[4] = {nullptr, nullptr, nullptr, nullptr};
  // The settings panel, the theme picker and the how-to-play pager.
  SolitaireSettings* settings = nullptr;
  ThemeSelection* themePicker = nullptr;
  SolitaireScrollViewSystem* howToPlay = nullptr;
  // The emoji picker and the players' emoji holders.
  EmojiRequestSendHandler* emojiSender = nullptr;
  EmojiAnimationHandlerOnResponse* emojiAnimation = nullptr;
  tolvi::core::Object *selfEmojiParent = nullptr, *oppoEmojiParent = nullptr;
};

class SolitaireSceneTable : public tolvi::core::Component, public SolitaireTable {
 public:
  std::string typeName() const override { return "SolitaireSceneTable"; }

  SolitaireViews views;
  std::shared_ptr<TolviSDK::SceneArt> art;
  // The network side the table is attached to (detached when the table goes).
  SolitaireNetwork network;
  void onDestroy() override { network.attachTable(SolitaireTable::none()); }
  tolvi::core::Ref<SolitaireBoard> board;
  // The roulette's faces, shown in turn 0.1 s each.
  std::vector<std::string> profileScrollingList;
  PlayerProfileDownLoader myPlayerSlot;
  // The spinner's angle in degrees.
  float t = 0;
  // The countdown's pictures, by the seconds left (entry 0 is never shown).
  std::vector<std::string> gameStartCounterSpriteList;
  // The last score board, for the tests and the exit.
  std::string lastResultLine;
  // The seats' avatars (0 own, 1 opponent) and the result screen's (0 left, 1 right); they share
  // the scene's download cache.
  PlayerProfileDownLoader seatSlots[2];
  PlayerProfileDownLoader winnerProfileDownloader[2];
  SolitairePlayAgain solitairePlayAgain{*this};
  // The submit-score popup's countdown runs.
  bool isOpen = false;

  // ---- controls ----
  void OpenStockCardRequest();
  void MakeUndoMove();
  void AllCardOpenReqButton();
  void FinishButton();
  // The exit popup's cancel: the popup hides after 0.01 s and its content shrinks away.
  void ExitPopupClose();
  // The touch outside the settings panel: the exit popup's content shrinks away in 0.1 s, then
  // the popup hides and the game panel shows.
  void ExitPanelClose();
  void LeaveTable();
  void CheckingOtherPlayerJoined();
  void SubmitScoreButton();
  void PlayAgainButtonClick();
  void ExitButtonClick();
  // The back key (each frame).
  void onUpdate(const tolvi::core::FrameTime& time) override;
  void onWake() override;

  bool timeWarningShowing() const;

  // ---- SolitaireTable ----
  void ShowTutorialScreen() override;
  bool TutorialScreenShowing() override;
  void OpenNoInternetPopUp() override;
  void CloseNoInternetPopup() override;
  void SetNoInternetOkInteractable(bool interactable) override;
  void SetReconnectionScreen(bool shown) override;
  void SetNetworkIcon(NetworkLook look) override;
  void ShowConfigurationError(const std::string& message) override;
  void ResetGame() override;
  void ResetScreens() override;
  void SetMainGamePanel(bool shown) override;
  void SetFakePanel(bool shown) override;
  void SetSettingsButtonInteractable(bool interactable) override;
  void SettingPanelOff() override;
  void SetExitPopup(bool shown) override;
  void SetResultScreen(bool shown) override;
  void SetScoreBoard(bool shown) override;
  void SetTimeUpScreen(bool shown) override;
  void SetUndoButtonInteractable(bool interactable) override;
  void SetStockButtonInteractable(bool interactable) override;
  void SetStockButton(bool shown) override;
  void SetFinishButtonInteractable(bool interactable) override;
  void SetAutoPlayButton(bool shown) override;
  void SetOwnNameText(const std::string& text) override;
  void SetOpponentNameText(const std::string& text) override;
  void SetOwnScoreText(const std::string& text) override;
  void SetOpponentScoreText(const std::string& text) override;
  void SetBootValueText(const std::string& text) override;
  void SetShuffleText(const std::string& text) override;
  void SetTableIdText(const std::string& text) override;
  void SetProfileSlot(int slot, const std::string& name, const std::string& pictureUrl) override;
  tolvi::ui::Image* OwnPictureImage() override;
  void SetEmojiSwitch(bool on) override;
  void SetPickerUserId(const std::string& userId) override;
  int CurrentTheme() override;
  void SetWaitingBanner(bool shown) override;
  void MoveWaitingBanner(float x, float y, float seconds) override;
  void SetServerPopup(bool shown) override;
  void SetServerPopupTexts(const std::string& head, const std::string& content, const std::string& button) override;
  void ShowWarningText(const std::string& text) override;
  void SetTimeBonusPopup(bool shown) override;
  void SetTimeBonusTexts(const std::string& base, const std::string& bonus, const std::string& final) override;
  void TimeBonusTimerSeconds(int seconds) override;
  void SetGamePlayTimer(int seconds) override;
  void SetCountDownAnimation(int seconds) override;
  void TimerOfWaitingForAnotherPlayer(int seconds) override;
  void CardValidationResponseMoveCard(const CardValidationResponse& answer) override;
  void SetUserScore(const ScoreEventResponse& answer) override;
  void GameTimerFinish(const std::string& message) override;
  void SetWinnersDataA(const ScoreResponse& answer) override;
  void StopUndoWait() override;
  void StartProfileRoulette() override;
  void FixingCardSizing() override;
  void SetupGameCard(const GameSetUpResponse& answer) override;
  void SetupRejoinGameCard(const RejoinResponse& answer) override;
  void UndoCards(const UndoEvent& answer) override;
  void AllCardSetToFoundation(const AllCardAutoPlayResponse& answer) override;
  void RayCastOffMain() override;
  void SetColumnsCatchTouches(bool catches) override;
  void ScaleInTable() override;
  void BgAudioPlay() override;
  void SetEmojiPicker(bool shown) override;
  void SetEmojiArea(int slot, bool shown) override;
  void PlayEmojiAnimation(const std::string& userId, int emoji) override;

  void FakePanelOnOff(bool onOff, float seconds);
  // A card landed on the named foundation: its particle effect restarts.
  void FoundationCardAnimation(const std::string& pileName);
  void StopUpdataTime();
  // The matchmaking roulette and the spinner.
  void SetProfile();
  void ProfileScrollCoroutineStart();
  void ProfileScrollingCoroutineStop();
  void PlayerProfileLoader();
  void StopInvokeProfileLoader();

 private:
  void clockTick();
  void countDownTick();
  void waitingTick();
  void bonusTick();
  void fpsTick();
  void spinTick();
  tolvi::core::Object* exitContent() const;
  tolvi::core::Routine roulette();
  tolvi::core::RoutineHandle fakepanelCoroutine;
  tolvi::core::RoutineHandle reconnectionCoroutine;
  tolvi::core::RoutineHandle toastCoroutine;
  tolvi::core::RoutineHandle bannerCoroutine;
  tolvi::core::RoutineHandle rouletteCoroutine;
  int countDownTimer = 0;
  float timers = 0;
  double lastFrameSeconds = 0;
};

}  // namespace Solitaire
