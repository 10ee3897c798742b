#pragma once
// What the network side of Solitaire asks of the rest of the scene: the board, the game manager's
// clock, scores and buttons, the screens and popups, the pictures and the sounds. The connection,
// the heartbeat monitor, the event receiver, the request builder and the module reset each hold
// one `SolitaireTable*` (never null: without a table it is `none()`, on which every operation does
// nothing and every question gets the answer written beside it). The scene's table implements it
// once and is attached to the holders when the scene is built.
//
// Rules for the implementation:
// - Every operation runs on the main loop, inside a message handler, a routine or a delayed call
//   of the caller, which has written the game manager's fields the operation reads before it calls.
// - Slots are 0 for the local player and 1 for the opponent; anything else is logged and skipped.
// - Card and pile names, lists and counts from the server are unchecked here: the board checks them
//   before they index anything, logs what names nothing and goes on with the rest.
// - An operation may throw; the receiver's guard logs it and the handler stops there.

#include <string>

#include "solitaire_message_records.h"
#include "tolvi/ui/image.h"

namespace Solitaire {

// The network indicator's pictures.
enum class NetworkLook { None, Good, Normal1, Normal2, Low, Bad, NoInternet };

class SolitaireTable {
 public:
  virtual ~SolitaireTable() = default;

  // The table that does nothing.
  static SolitaireTable& none();

  // ---- connection: tutorial, no-internet popup, overlay, indicator ----
  virtual void ShowTutorialScreen() = 0;
  // Whether the tutorial screen shows (none: false).
  virtual bool TutorialScreenShowing() = 0;
  virtual void OpenNoInternetPopUp() = 0;
  virtual void CloseNoInternetPopup() = 0;
  virtual void SetNoInternetOkInteractable(bool interactable) = 0;
  // The reconnection overlay.
  virtual void SetReconnectionScreen(bool shown) = 0;
  virtual void SetNetworkIcon(NetworkLook look) = 0;
  // A fault of the host's configuration: a popup whose one button ends the run with the host quit.
  virtual void ShowConfigurationError(const std::string& message) = 0;

  // ---- the module reset: the game manager's, then (after the receiver's) the screens' ----
  virtual void ResetGame() = 0;
  virtual void ResetScreens() = 0;

  // ---- panels, buttons and labels ----
  virtual void SetMainGamePanel(bool shown) = 0;
  // The full-screen input blocker.
  virtual void SetFakePanel(bool shown) = 0;
  virtual void SetSettingsButtonInteractable(bool interactable) = 0;
  // The settings panel hidden (its how-to-play view first, when it shows).
  virtual void SettingPanelOff() = 0;
  virtual void SetExitPopup(bool shown) = 0;
  virtual void SetResultScreen(bool shown) = 0;
  virtual void SetScoreBoard(bool shown) = 0;
  virtual void SetTimeUpScreen(bool shown) = 0;
  virtual void SetUndoButtonInteractable(bool interactable) = 0;
  virtual void SetStockButtonInteractable(bool interactable) = 0;
  virtual void SetStockButton(bool shown) = 0;
  virtual void SetFinishButtonInteractable(bool interactable) = 0;
  virtual void SetAutoPlayButton(bool shown) = 0;
  virtual void SetOwnNameText(const std::string& text) = 0;
  virtual void SetOpponentNameText(const std::string& text) = 0;
  virtual void SetOwnScoreText(const std::string& text) = 0;
  virtual void SetOpponentScoreText(const std::string& text) = 0;
  virtual void SetBootValueText(const std::string& text) = 0;
  virtual void SetShuffleText(const std::string& text) = 0;
  virtual void SetTableIdText(const std::string& text) = 0;
  // A profile slot's name and picture link (the slot's picture loader downloads it).
  virtual void SetProfileSlot(int slot, const std::string& name, const std::string& pictureUrl) = 0;
  // The image that shows the own picture the receiver downloads (none: null).
  virtual tolvi::ui::Image* OwnPictureImage() = 0;
  // The settings panel's emoji mark and the emoji button.
  virtual void SetEmojiSwitch(bool on) = 0;
  // The emoji picker's sender id and the theme picker's user id.
  virtual void SetPickerUserId(const std::string& userId) = 0;
  // The theme picker's chosen theme number (none: 0).
  virtual int CurrentTheme() = 0;

  // ---- waiting banner, server popup, toasts ----
  virtual void SetWaitingBanner(bool shown) = 0;
  // Put at once (seconds 0) or slid in `seconds`.
  virtual void MoveWaitingBanner(float x, float y, float seconds) = 0;
  virtual void SetServerPopup(bool shown) = 0;
  virtual void SetServerPopupTexts(const std::string& head, const std::string& content, const std::string& button) = 0;
  // The waiting panel's warning line, then its timed clearing.
  virtual void ShowWarningText(const std::string& text) = 0;
  virtual void SetTimeBonusPopup(bool shown) = 0;
  virtual void SetTimeBonusTexts(const std::string& base, const std::string& bonus, const std::string& final) = 0;
  virtual void TimeBonusTimerSeconds(int seconds) = 0;

  // ---- the game manager's clock, scores, moves and result ----
  virtual void SetGamePlayTimer(int seconds) = 0;
  virtual void SetCountDownAnimation(int seconds) = 0;
  virtual void TimerOfWaitingForAnotherPlayer(int seconds) = 0;
  virtual void CardValidationResponseMoveCard(const CardValidationResponse& answer) = 0;
  virtual void SetUserScore(const ScoreEventResponse& answer) = 0;
  virtual void GameTimerFinish(const std::string& message) = 0;
  virtual void SetWinnersDataA(const ScoreResponse& answer) = 0;
  virtual void StopUndoWait() = 0;
  // The matchmaking roulette: the profiles set, then its routine started.
  virtual void StartProfileRoulette() = 0;

  // ---- the board ----
  virtual void FixingCardSizing() = 0;
  virtual void SetupGameCard(const GameSetUpResponse& answer) = 0;
  virtual void SetupRejoinGameCard(const RejoinResponse& answer) = 0;
  virtual void UndoCards(const UndoEvent& answer) = 0;
  virtual void AllCardSetToFoundation(const AllCardAutoPlayResponse& answer) = 0;
  // Every card stops catching touches (the auto-play offer).
  virtual void RayCastOffMain() = 0;
  virtual void SetColumnsCatchTouches(bool catches) = 0;

  // ---- the rejoin's end, emoji, music ----
  // The request builder's view grows to full size in 0.5 s, and its end hides the overlay.
  virtual void ScaleInTable() = 0;
  virtual void BgAudioPlay() = 0;
  virtual void SetEmojiPicker(bool shown) = 0;
  virtual void SetEmojiArea(int slot, bool shown) = 0;
  virtual void PlayEmojiAnimation(const std::string& userId, int emoji) = 0;
};

}  // namespace Solitaire
