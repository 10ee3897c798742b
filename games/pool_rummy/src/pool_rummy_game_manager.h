#pragma once
// Pool Rummy's table state: who the local player is, the table and variant, whose turn it is and
// what the player may touch. It turns the server's table messages into calls on the table, owns
// the reset hub that clears every component before a new connection, a replay or a switch, and
// runs the response watchdog that rebuilds the connection when a request stays unanswered.
//
// Rules:
// - Seat rotation: list entry i goes to seat view (i - j) mod `playerCount` (never negative),
//   j the own entry's position. Entries beyond `playerCount`, and a count outside 2 to 6, are
//   logged and skipped; nothing is indexed past the seat views.
// - The table id shows "#" and the last min(8, length) characters.
// - The own leave (LEAVE_TABLE for the own seat) stops the watchdog, closes the socket and quits
//   to the host with false; nothing else changes.
// - Response watchdog: armed on the next timer phase, it ticks at once and every 0.2 s of game
//   time; the fourth tick shows "PLEASE WAIT...", force-closes the socket and disarms, and that
//   disarm (as every later one while fired) sets Disconnect and runs `CheckConnection`.
// - The reset hub runs its members in join order; the game manager's own reset opens a new
//   connection unless `isFromScoreBord` is set.

#include <optional>
#include <string>
#include <vector>

#include "pool_rummy_message_records.h"
#include "pool_rummy_table.h"
#include "tolvi/core/hub.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace PoolRummy {

enum class PoolRummyCustom_TableState {
  None = 0,
  WAIT_FOR_PLAYER = 1,
  WAITING_FOR_PLAYERS = 2,
  ROUND_TIMER_STARTED = 3,
  LOCK_IN_PERIOD = 4,
  COLLECTING_BOOT_VALUE = 5,
  PROVIDED_CARDS = 6,
  TURN_STARTED = 7,
  ROUND_STARTED = 8,
  FINISH_TIMER_START = 9,
  ROUND_OVER = 10,
  DISPLAY_SCOREBOARD = 11,
  AUTO_SPLIT_AMOUNT_START = 12,
  CARD_DEALING = 13,
  TOSS_CARDS = 14,
};

class PoolRummy_GameManager
    : public tolvi::core::SingleComponent<PoolRummy_GameManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  enum class GameStaus { gamePlayAwake = 0, gamePlayStart = 1 };

  static inline const char* const kPlaying = "PLAYING";
  static inline const char* const kDeclareing = "DECLAREING";
  static inline const char* const kWatching = "WATCHING";
  static inline const char* const kWinRound = "WIN_ROUND";
  static inline const char* const kDropTableRound = "DROP_TABLE_ROUND";
  static inline const char* const kWrongDeclared = "WRONG_DECLARED";
  static inline const char* const kDeclared = "DECLARED";

  PoolRummy_GameManager();

  static PoolRummy_GameManager* instance() { return current(); }
  static inline tolvi::core::Hub<> ResetAllGameAction;

  std::string rummyType;
  int pooltype = 0;
  int dealType = 0;
  std::string rummyTypeHeader;
  std::string roundOrDeal;
  std::string playerUniqueId;
  std::string tableUniqueId;
  int playerUniqueNo = 0;
  int userSeatIndex = 0;
  std::string userState;
  std::string userTurnId;
  PoolRummyCustom_TableState poolTableState = PoolRummyCustom_TableState::None;
  int currentRound = 0;
  int playerCount = 0;
  int maxPlayerCount = 0;
  int totalUserTurnTime = 30;
  int totalUserSecondryTime = 15;
  GameStaus currentgameStatus = GameStaus::gamePlayAwake;
  bool isMyturn = false;
  bool isOpenDeskOrClosedDeskClickIsActive = false;
  bool isLeave = false;
  bool isFromScoreBord = false;
  bool isCardOnDrag = false;
  bool discardButtonClick = false;
  int userTurnResponseCount = 0;
  float isRejoin = 0.7f;
  int timeCount = 0;
  bool isActive = false;
  bool isLastDeal = false;
  // 1 while the boot chips go on from the pile to the winner's place (world position).
  int win = 0;
  tolvi::core::Vec3 winningPlayerPosition{};
  int selectCardCount = 0;
  // The selected hand cards in selection order, the clicked card and the pressed one.
  std::vector<tolvi::core::Ref<tolvi::core::Object>> clickCardList;
  tolvi::core::Ref<tolvi::core::Object> clickCard;
  tolvi::core::Ref<tolvi::core::Object> selectCard;
  // The pressed card's place when pressed (later the last passed neighbour's) and its neighbours.
  tolvi::core::Vec3 selectCardPose{};
  tolvi::core::Ref<tolvi::core::Object> nextCard;
  tolvi::core::Ref<tolvi::core::Object> previousCard;
  int endDragEventPointerDownGroupNo = 0;
  float cardScale = 1.2f;

  PoolRummyTable* table = &PoolRummyTable::none();

  // The seat layout for `maximumSeat` seats and the table's player count (sets `playerCount`).
  void TableSetting(int maximumSeat, int playersCount);
  // ARRANGE_SEATING: a new count of seats.
  void ResetTableProfile(int playersCount);
  void SetTableDetails(const std::string& playerId, int chips, const std::string& tableId);
  void SetWallatAmount(int chips);
  void SetUserDetails(float winPrice, const std::vector<PlayerDetails>& seats, const std::string& tableId,
                      float entryFee, int time, int sTime);
  void SetPlayerIndex(int j, const std::vector<PlayerDetails>& seats);
  void SetWatchingUserTableDetails(const JoinTableDataReciever& record);
  void SetDealer(int n);
  void SetUserTurn(int currentTurnSI, int totalTurnTime, int turnTimer, bool isSecondaryTimer,
                   bool isRemainSecondaryTurns, const std::string& currentTurnUserId);
  void CollectBootValueFromUser(const CollectBootValueEventRecieverData& record);
  // True when it was the own leave (the module has ended).
  bool GetResponseLeaveEvent(const LeaveTableResponse& record);
  void GetResponseDropButtonClick(const DropEventRecievedData& record);
  // The rejoin restore of a REJOIN_TABLE snapshot, its steps under one guard; the loader closes
  // 0.4 s later even when a step failed.
  void SetRejoinData(const RejoinEventRecived& record);
  void ResetGame();
  void ResetAllGame();
  void IsNotGetResponse();
  void IsGetResponse();
  void OpenLeavePopup();
  // The REJOIN_OR_NEW_GAME request of the rejoin popup's buttons.
  void RejoinOrNewGame(bool isRejoin);

  // The seat view position of server seat list entry i, or -1 (logged) when it has none.
  static int SeatPosition(int i, int j, int playerCount);
  static std::string TableIdText(const std::string& id);
  static std::optional<PoolRummyCustom_TableState> TableStateNamed(const std::string& name);

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void TableCardOn();
  void RaycastOn();
  void OpenDropButton();
  void LoadindPanal();
  void TimeCount();
  bool validCount() const;
};

}  // namespace PoolRummy
