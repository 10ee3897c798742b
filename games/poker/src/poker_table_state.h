#pragma once
// The Poker table: six seats round the local player, the deal, the action bar, the board, the
// chips and pots, the showdown and the hand history, with the fixed furniture the network side
// drives (preloader, countdown, popups, panels, indicator). It holds what the table shows and runs
// its timings on game time; the scene's views draw it, and a headless table is the same table.
//
// Rules:
// - Seat positions are 0 (the local player) to 5; the game manager numbers them.
// - Seats are filled only while empty and active; a record for a taken seat changes nothing.
// - ACTIVE_PLAYER_LIST seats the list just received (kept as the rejoin snapshot's players), a
//   table snapshot the table's seats.
// - The deal turns the own cards after the last card to a playing seat lands; card backs left on
//   the pile are removed.
// - A bet chip flies only when the pool has a free chip; otherwise the action shows at once.
// - Card texts name faces; a text that names no face leaves the card without one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "poker_auto_turn_buttons.h"
#include "poker_emoji_controller.h"
#include "poker_footer_buttons.h"
#include "poker_panels_open_animation.h"
#include "poker_reconnection.h"
#include "poker_table.h"
#include "poker_users.h"
#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"

namespace Merge_Poker {

// A community card on the board.
struct PlacedCard {
  std::string face;
  int slot = 0;
  float scale = 0;
  bool landed = false;
  bool enabledTint = true;
};

// A pot marker under the holder.
struct PotMarker {
  std::string id;
  std::string text;
};

// A movement in progress on game time, for the views to draw: the table only waits its length.
struct TableMotion {
  enum class Kind {
    Deal,        // a card back from the pile to a seat's card `index`
    Flip,        // the own cards turning: the backs shrink, the faces grow back, half each
    Bet,         // a bet chip from the seat to its bet place
    Collect,     // a bet copied from the seat's bet place to the last pot marker
    BoardCard,   // a community card from the pile to board slot `index`, growing
    WinnerChip,  // a pot chip from the pot to the seat's balance
    Pulse,       // the winner's glow and best cards pulsing
  };
  Kind kind = Kind::Deal;
  int position = -1;  // the seat, -1 for none
  int index = 0;  // Deal: the card; BoardCard: the slot; Collect, WinnerChip: the pot marker (-1: the main pot)
  double start = 0;  // game time
  double duration = 0;
  std::uint64_t id = 0;
  std::string text;  // the amount a flying chip carries (Bet, Collect, WinnerChip), empty for none
};

// A row of the hand history.
struct HistoryRow {
  bool prizePool = false;
  std::string text;  // the prize pool's text, or the player's name
  std::string result;  // "win", "lose", "fold"
  std::string handType;
  std::vector<std::string> cards;
  std::string chips;
};

class Poker_TableState : public tolvi::core::Component, public PokerTable {
 public:
  static constexpr int kSeats = 6;
  static constexpr int kChipPool = 12;

  Poker_TableState();

  // ---- what the table shows ----
  std::vector<Poker_Users> playerList = std::vector<Poker_Users>(kSeats);
  Poker_FooterButtons footer;
  Poker_PanelsOpenAnimation panels;
  Poker_AutoTurnButtons autoTurn;
  Poker_Reconnection reconnection{*this};
  EmojiController emojiController{*this};
  // furniture
  bool preloaderShown = false;
  std::string preloaderText, tableIdText, versionText;
  bool startTimeObjectShown = false;
  std::string startTimerText, countDownText;
  bool countDownSpinning = false;
  std::vector<std::string> bestCombinationCards;
  std::string bestCombinationType;
  bool backButtonInteractable = true;
  bool footerTooltip = false;
  bool userNamePanel = false;
  std::string userNameHint;
  bool switchTableShown = false;
  bool switchTableInteractable = true;
  bool historyPanelShown = false;
  std::vector<HistoryRow> historyRows;
  bool aifPanelShown = false;
  bool aifLogoShown = false;
  std::string tableModeInfoText;
  std::string networkColour;
  bool noInternetMark = false;
  std::string topToast, centerToast;
  bool topToastShown = false, centerToastShown = false;
  bool commonPopupShown = false;
  std::string commonPopupTitle, commonPopupMessage;
  tolvi::gamenet::PopupButtonPlan commonPopupButtons;
  bool popupFirstButtonInteractable = true;
  bool exitPanelShown = false;
  bool sidePanelsOpen = false;
  // play
  int cardCount = 2;
  std::vector<std::string> boardCard;
  std::vector<PlacedCard> CardsPlaced;
  int cardNeedToGenerateCounter = 0;
  int cardBacksOnPile = 0;
  bool deskInView = false;
  int deskSlides = 0;  // the action bar's slides into view, one per local turn start
  bool mainPotShown = false;
  std::string totalChipsText;
  std::vector<PotMarker> sidePots;
  int chipsInFlight = 0;
  int potCopiesInFlight = 0;
  // the showdown
  bool isWinnerReceived = false;
  bool starShown = false;
  std::string cardGroupTypeText;
  int WinnerAmountCount = 0;
  int mainWinnerSeat = -1;
  int winnerChipsInFlight = 0;
  // movements running now, oldest first; none outlives its wait or a reset
  std::vector<TableMotion> motions;
  static constexpr double kPulseTime = 0.35;
  static constexpr int kPulseLoops = 6;
  // sounds played (indices) while "isMusicPlay" is 1, newest last
  std::vector<int> soundsPlayed;
  int vibrations = 0;

  // The table's player controls (the test driver and the views' buttons call these).
  Poker_FooterButtons& footerButtons() { return footer; }
  // The back button: opens the exit confirmation.
  void OnClickExitButton() { exitPanelShown = true; }
  // Plays each sound the table lets through (the audio manager).
  std::function<void(int)> onSound;

  // ---- PokerTable ----
  void SetPreloader(bool shown, const std::string& text) override;
  bool PreloaderShowing() override { return preloaderShown; }
  void SetTableIdText(const std::string& text) override { tableIdText = text; }
  void SetVersionText(const std::string& text) override { versionText = text; }
  void SetRoundStartObject(bool shown, const std::string& text) override;
  void SetCountDownText(const std::string& text) override { countDownText = text; }
  void SetCountDownRing(bool spinning) override { countDownSpinning = spinning; }
  void SetBestCombination(const std::vector<std::string>& cards, const std::string& type) override;
  void ClearBestCombination() override;
  void SetBackButtonInteractable(bool interactable) override { backButtonInteractable = interactable; }
  void SetFooterTooltip(bool on) override { footerTooltip = on; }
  void SetUserNamePanel(bool shown, const std::string& hint) override;
  void SetSwitchTableButton(bool shown) override { switchTableShown = shown; }
  void SetSwitchTableInteractable(bool interactable) override { switchTableInteractable = interactable; }
  void SetHistoryPanel(bool shown) override;
  void ShowHistory(const PREVIOUS_GAME_HISTORY& history) override;
  void SetAIFPanel(bool shown) override { aifPanelShown = shown; }
  void SetAIFLogo(bool shown) override { aifLogoShown = shown; }
  void SetTableModeInfoText(const std::string& text) override { tableModeInfoText = text; }
  bool AIFPanelShowing() override { return aifPanelShown; }
  void SetDefaultSpriteToProfile(int startPosition) override;
  void SetNetworkIndicator(const std::string& colorText) override { networkColour = colorText; }
  void SetNoInternetMark(bool shown) override { noInternetMark = shown; }
  void ShowTopToast(const std::string& message, bool autoHide) override;
  void HideTopToast() override { topToastShown = false; }
  void ShowCenterToast(const std::string& message, bool autoHide) override;
  void HideCenterToast() override { centerToastShown = false; }
  void ShowCommonPopup(const std::string& title, const std::string& message,
                       const tolvi::gamenet::PopupButtonPlan& buttons) override;
  void HideCommonPopup() override { commonPopupShown = false; }
  bool CommonPopupShowing() override { return commonPopupShown; }
  void SetPopupFirstButtonInteractable(bool interactable) override { popupFirstButtonInteractable = interactable; }
  void PanelsCloseAfterNewRound() override;
  bool ExitPanelShowing() override { return exitPanelShown; }
  void CloseExitPanel() override { exitPanelShown = false; }
  void HideEmojiPanel() override { emojiController.HidePanel(); }

  void SitUserOnExistingTable() override;
  void SetAndSitPlayerOnJoinTable(const PlayarDetail& player) override;
  std::string SeatStatusText(int position) override;
  float SeatChips(int position) override;
  void HideActionStatusMarks() override;
  void ShowDealerMark(int position) override;
  void SetBigBlindSprite(int position) override;
  void SetSmallBlindSprite(int position) override;
  void ChipsCollectAnimation(int position, double amount, Poker_TurnAction action, bool isBlindAction,
                             double totalAmount) override;
  void UpdateMyBalance(int position, double balance) override;
  void StartTurnTimer(int position, float left, float full) override;
  void EndTurnRing(int position) override;
  void ClearSeatMarksAndCards(int position) override;
  void SetPlayerStatus(int position, const std::string& status) override;
  bool LastActionShowing(int position) override;
  void HideLastAction(int position) override;
  void SetEmojiButtonInteractable(int position, bool interactable) override;
  void MakeSeatEmpty(int position) override;
  void DisplayMessage(int position, const SEND_MESSAGE_TABLE& message) override;

  void PlayerCardLoader() override;
  void CurrentPlayerTurnOver() override;
  void GetCurrentPlayerTurnData(const USER_TURN_STARTED& turn) override;
  void AllButtonShowHide(bool shown) override { footer.AllButtonShowHide(shown); }
  void ShowAutoButtons() override;
  void HideAutoButtons() override { autoTurn.holderShown = false; }
  bool RaisePopupOpen() override { return footer.RaisePopupShown; }
  void CloseRaisePopup() override { footer.RaisePopupClose(); }
  void DeskCardLoader(bool animate) override;
  void AllPastActionReset() override;
  void SetAutoTurnData() override;
  void MainPotAmountSet(double amount) override;
  void HideMainPotHolder() override { mainPotShown = false; }
  void CollectAddPotAmountFromUsers() override;
  void ClearSidePots() override { sidePots.clear(); }
  void WinningAnimationReset() override;
  void OnReceiveWinner() override;
  void Rejoin() override;
  void RestoreAutoActions() override;
  void ReconnectionDataSet() override;
  void PlaySound(int index) override;

  // Runs when the table goes (the scene unloads): the holders let go of it.
  std::function<void()> onGone;

  // Every seat's bet place cleared (also 1 s after the winners arrive).
  void TurnActionDataReset();
  // A touch on the table outside the raise popup.
  void OnPointerDown(bool onRaise);
  // The game time the motions run on, and how far one has run (0 to 1).
  double motionNow() const;
  float motionProgress(const TableMotion& motion) const;
  // The chip pool's free chips.
  int freeChips() const { return kChipPool - chipsInFlight; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;
  void onDestroy() override;

 private:
  Poker_Users* seat(int position);
  Poker_Users* seatOfServer(int seatIndex);
  void seatPlayer(int mode, int seatIndex, const std::string& userId, const std::string& username,
                  const std::string& profilePicture, float balance, const std::string& userStatus);
  friend class Poker_Reconnection;
  void TurnActionSetter(Poker_TurnAction action, int position, double addedChips);
  void AllPastActionSet(Poker_Users& user, const std::string& lastAction, const std::string& sprite);
  void CardDealing(const std::string& card, float duration, int slot);
  void ResetAllAfterNewGame();
  void ResetNewGame();
  void resetRings();
  tolvi::core::Routine DealRoutine();
  tolvi::core::Routine FlipOwnCards();
  tolvi::core::Routine CommunityCards(std::vector<std::string> cards, std::vector<int> slots);
  tolvi::core::Routine ChipFlight(int position, Poker_TurnAction action, double chipAmount, double addedChips);
  tolvi::core::Routine CardFlight(int slotIndex, float duration);
  tolvi::core::Routine Showdown();
  tolvi::core::Routine WinnerChip(int position, float amount, float delay, int origin, std::string chipText);

  // Records a motion starting now; the guard ends it when the routine waiting it out ends.
  struct MotionGuard {
    Poker_TableState* table;
    std::uint64_t id;
    ~MotionGuard();
  };
  MotionGuard beginMotion(TableMotion::Kind kind, int position, int index, double duration, std::string text = {});
  std::uint64_t nextMotion_ = 0;

  tolvi::core::RoutineHandle dealRoutine_, boardRoutine_, showdownRoutine_, flipRoutine_;
  std::vector<tolvi::core::RoutineHandle> flights_;
};

}  // namespace Merge_Poker
