#pragma once
// The Call Break table's shared game state: one component, reached through `Inst()`, through
// which the event receiver, the connection and the table components talk to one another. Its
// records are replaced, never edited in place, by the reset.
//
// Rules:
// - Money values (wallet, boot, pot, winning amount) are doubles.
// - `ResetAllAfterNewGame` puts back the start values of the records and of every field but
//   `fromBack`, `isAlredyPlaying`, `isSocketClosed`, `isBootCollected`, `isGameEnded`,
//   `userWalletBalance`, `MaxRound`, `CurrentTableState`, `downloadedSpriteList` and
//   `HandCollectCountFTUE`, so the next sign-up still sends what the player was doing.
// - The component joins the reset hub with that reset while it is enabled.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "callbreak_table_hand.h"
#include "callbreak_table_popups.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Sprite;
}

namespace MarloGamesCallBreak {

enum class CurrentTableState { Waiting = 0, GameStarted = 1, none = 2 };
std::string_view currentTableStateName(CurrentTableState state);

struct UserData {
  std::string ID = "-1";
  int UserSeatIndex = -1;  // the own seat the panels are turned by
  int Player_Seat = -1;    // the own seat of turns, bids and throws
  std::string Current_Table_ID;
};

struct GameData {
  std::string tabelId;
  double potValue = 0;
  double WinAmount = 0;
};

struct BootData {
  double bootValue = 0;  // 0: no boot
};

class CallBreak_GS
    : public tolvi::core::SingleComponent<CallBreak_GS, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CallBreak_GS* Inst() { return current(); }
  // The instance for handlers that cannot go on without it (throws when the scene has none).
  static CallBreak_GS& Required();

  UserData userinfo;
  GameData gameinfo;
  BootData bootData;
  std::string roundTableId;
  int userTurnTimer = 0;
  int RoundNo = 0;
  int MaxPlayer = 0;
  int ActivePlayer = 0;
  int MaxRound = 0;
  int CurrentRound = 0;
  bool collectBootAnimation = false;
  bool isSocketClosed = false;
  bool isMyTurn = false;
  // The own throw of this turn is on its way: a late unlock (the last trick still being collected)
  // must not free the hand for a second one.
  bool throwSentThisTurn = false;
  bool NotAnyCardWithSuit = false;
  bool canDisplayRoundTimerinScoreBoard = false;
  int FinalPointsAmountNegetive = 0;
  int FinalPointsAmountPositive = 0;
  bool isBootCollected = false;
  bool fromBack = false;
  bool isAlredyPlaying = false;
  bool isRejoinOrNot = false;
  bool canDisplayPreloader = true;
  bool StopBidTurnTimer = false;
  bool isWinnerDeclared = false;
  bool isSelfUserInactive = false;
  bool isGameEnded = false;
  double userWalletBalance = 0;
  MarloGamesCallBreak::CurrentTableState CurrentTableState = MarloGamesCallBreak::CurrentTableState::Waiting;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> downloadedSpriteList;
  int HandCollectCountFTUE = 0;

  // The parts of the table the card locks and the countdown reset reach; never null (the
  // network attaches the scene's table).
  CallBreak_TableHand* hand = &CallBreak_TableHand::none();
  CallBreak_TablePopups* popups = &CallBreak_TablePopups::none();

  // Every own card takes no tap or drag.
  void DisableAllMyCardTrigger();
  // Only during the own turn: every own card takes taps and drags again.
  void EnableAllMyCardTrigger();
  void ResetAllAfterNewGame();
  // The table's negative and positive end scores from the server's "winningScores" of `from`;
  // a short list is logged and its missing scores count 0.
  void SetWinningScores(const std::vector<int>& scores, std::string_view from);

 protected:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;
};

}  // namespace MarloGamesCallBreak
