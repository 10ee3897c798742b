#pragma once
// The table controller: holds the scene references the table draws on, shows the header, runs the
// side menu with its sound, music and vibration switches, the table information and help panels,
// the in-play score board button and the exit, offers the table-wide resets between turns and
// rounds, marks which own cards may be played and restores a table from a rejoin snapshot. The
// other table parts draw on its references; the duties that reach those parts are in files of
// their own, above them: the buttons (callbreak_table_buttons.cpp), the table-wide resets
// (callbreak_table_resets.cpp), the playable-card rule (callbreak_playable_rule.cpp) and the
// rejoin restore (callbreak_rejoin_restore.cpp).
//
// Rules:
// - The header's table id is "#" + the last min(8, length) characters of the table id; the
//   information panel's rake is the server's "rake".
// - Switches set from code never fire their handlers: only a player's press reaches
//   `OnClickBtn`, so no press is ever swallowed.
// - The own turn start first makes every own card playable and then applies the rule, so a card
//   greyed by an earlier trick never stays greyed on a lead.
// - The older game's record (the rejoin popup) replaces the configuration only when the player
//   chose it, while the connection that brought the popup is still the current one, and only when
//   its user id equals the configured one. A record of another user starts a new game instead; a
//   popup that came over an earlier connection is closed without an answer. The record's access
//   token is never logged (it is a log secret from then on) and never written anywhere but the
//   configuration in memory.
// - A rejoin into the own play turn sets `isMyTurn` before the cards are unlocked. A hand rebuilt
//   from a snapshot starts locked: the snapshot's own play turn unlocks it (0.7 s later with 15 s
//   or more left, at once otherwise); in any other state it stays locked until the own turn starts.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

class CallBreak_Users;

namespace MarloGamesCallBreak {

class CallBreak_MyCard;

class CallBreak_UIManager
    : public tolvi::core::SingleComponent<CallBreak_UIManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CallBreak_UIManager* Inst() { return current(); }

  // ---- own hand and cards ----
  tolvi::core::Template CardMain;
  tolvi::core::Ref<tolvi::ui::RectTransform> MyCardsParent;
  tolvi::core::Ref<tolvi::ui::RectTransform> CardGeneratePoint;
  tolvi::core::Ref<tolvi::ui::RectTransform> FaekCardHolder;
  // The tutorial's card (callbreak_ftue_manager.h).
  tolvi::core::Template ftueCardPrefab;
  // ---- trick ----
  std::vector<tolvi::core::Ref<tolvi::ui::RectTransform>> DiscardPositions;
  tolvi::core::Ref<tolvi::ui::RectTransform> P2DisGenPos, P3DisGenPos, P4DisGenPos;
  // ---- panels ----
  std::array<tolvi::core::Ref<CallBreak_Users>, 4> PlayerHolders;
  // The panels' object names in the order of `PlayerHolders`; a trick card carries its panel's.
  static constexpr std::array<const char*, 4> kPanelNames = {"Player1", "Player2", "Player3", "Player4"};
  // ---- card colours ----
  tolvi::core::Color EnableCardColor = tolvi::core::Color::white();
  tolvi::core::Color DisableCardColor = tolvi::core::Color::rgb8(140, 140, 140);
  // ---- timer pictures ----
  std::shared_ptr<tolvi::ui::Sprite> timerImage, redTimerImage, greenDot, redDot;
  // ---- header ----
  tolvi::core::Ref<tolvi::ui::Text> walletAmount, winAmount, bootAmount, Rounds, tableID;
  tolvi::core::Ref<tolvi::core::Object> headerMainParent;
  tolvi::core::Ref<tolvi::ui::RectTransform> PotAmount;
  // ---- buttons ----
  tolvi::core::Ref<tolvi::ui::Button> SideMenuBtn;
  std::shared_ptr<tolvi::ui::Sprite> EnableSideMenuBtn, DisableSideMenuBtn;
  tolvi::core::Ref<tolvi::ui::Button> leaveTableButton;
  tolvi::core::Ref<tolvi::ui::Button> ScoreBoardBtn;
  // ---- side menu ----
  tolvi::core::Ref<tolvi::ui::Canvas> SideMenu;
  tolvi::core::Ref<tolvi::ui::Image> sideMenuButton;
  std::shared_ptr<tolvi::ui::Sprite> Menu, backMenu;
  // ---- switches ----
  tolvi::core::Ref<tolvi::ui::Toggle> soundToggle, musicToggle, vibrateToggle;
  tolvi::core::Ref<tolvi::ui::Image> soundSelectImage, musicSelectImage, vibrationSelectImage;
  std::shared_ptr<tolvi::ui::Sprite> selectSprite, deselectSprite;
  // ---- information and help ----
  tolvi::core::Ref<tolvi::core::Object> infoPanel;
  tolvi::core::Ref<tolvi::ui::Text> entryFee, Rake, no_Of_Rounds, no_Of_Players, no_Of_Cards;
  tolvi::core::Ref<tolvi::core::Object> helpInfoPanel;
  tolvi::core::Ref<tolvi::ui::RectTransform> helpInfoScrollContent;
  // ---- bid popup ----
  tolvi::core::Ref<tolvi::ui::Canvas> BidSelectPopup;
  tolvi::core::Ref<tolvi::core::Object> BidSelectPopupContent;
  tolvi::core::Ref<tolvi::ui::Text> bidSelectionText;
  // ---- score board ----
  tolvi::core::Ref<tolvi::core::Object> ScoreBoardContent;
  // ---- other ----
  tolvi::core::Ref<tolvi::core::Object> ReconnectionPanel;
  tolvi::core::Ref<tolvi::ui::Canvas> FTUEPanel;
  // The empty picture of a cleared profile picture.
  std::shared_ptr<tolvi::ui::Sprite> emptyProfileImage;

  // ---- state ----
  bool isSpeacialCase = false;
  bool isTieBreakerRound = false;
  bool isScoreBoardOpen = false;
  bool soundValueChangeOnAwake = false;
  bool vibrateActive = false;

  // ---- header and buttons ----
  void SetPlayingHeader(int currentRound);
  void OnClickBtn(const std::string& btnName);
  void OpenSideMenu();
  void CloseSideMenu();
  void OpenInfo();
  void Show_TableInfoData();
  void CloseInfo();
  void SendHelpInfo();
  void ShowHelpInfoData();
  void CloseHelpInfo();
  void OpenScoreBoardInPlaying();
  void ExitYesClick();
  void UpdateSoundToggle();
  void UpdateMusicToggle();
  void UpdateVibrateToggle();
  // The side-menu button's sprite and whether it and the leave button take presses.
  void SetTableButtonsInteractable(bool interactable);
  void SetReconnectionPanel(bool shown);
  // One vibration, on a phone with vibration on.
  void Vibrate();

  // ---- table-wide resets ----
  void StopTurnTimer();
  void Activate_Gold_Border();
  void CloseAllUserTurnTimer();
  void HideAllPlayerBidToolTip();
  void GamePlayReset(bool canHideDealerIcon);
  void ResetAllCardPosition();
  void CloseScoreBoardForWinner();
  void SetDataForWinner();
  void ShowScoreboardAcknowledgement(const std::string& ackData);
  void LeaveTableAcknowledgement(const std::string& ackData);
  void ShowTable_InfoAcknowledgement(const std::string& ackData);
  void ResetAllAfterNewGame();

  // ---- playable-card rule ----
  void HighlightCurrentSuitGroup(const std::string& Suit, int CardPower);
  void EnableOtherSuit(const std::string& Suit, int CardPower);
  void FindSuitGroup(const std::string& Suit1, const std::string& Suit2, const std::string& Suit3);
  void DisableSuit(const std::string& suit);
  void EnableAllSuit();
  using CardList = std::vector<CallBreak_MyCard*>;
  void Highlight_Same_Suit_Card(const CardList& cardwithLowPower, const CardList& cardwithHighPower,
                                const CardList& suitGroup);

  // ---- rejoin ----
  void SetPlayerDataAfterAppKillRejoin();
  void ReJoinGameReset();
  void SendRejoinToOldGame();
  void SendNewGameDataFromRejoinPopup();

  // ---- own cards of the row ----
  // The cards of `_myCardList` that are alive, in row order.
  static CardList MyCards();
  void SetCardColor(CallBreak_MyCard& card, tolvi::core::Color color);

 protected:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  void ApplySwitch(const char* key, const tolvi::core::Ref<tolvi::ui::Toggle>& toggle,
                   const tolvi::core::Ref<tolvi::ui::Image>& image, bool& on);
  void MovePanel(const tolvi::core::Ref<tolvi::core::Object>& panel, tolvi::core::Vec3 world, bool deactivateAfter);
  // Rejoin stages.
  bool RejoinHeaderAndSeats();
  bool RejoinCardsBidsAndSeats();
  void RejoinRunningTurn();
  // The own hand rebuilt from codes, without animation.
  void RebuildOwnHand(const std::vector<std::string>& codes);
};

}  // namespace MarloGamesCallBreak
