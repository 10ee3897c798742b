#pragma once
// The game manager of the Poker table: the table's limit type, mode and variant, the seat list
// and its numbering from the server's seats, the switch-table and hand-history buttons, and the
// network layer's settings.
//
// Rules:
// - Seat position p shows server seat (own + p) mod n (n the list size, 6); the local player sits
//   at position 0. `setseatindex` numbers the list.
// - Lookups by server seat or user id give the last matching position, or none: a seat or id that
//   no position carries is the caller's to log and skip.
// - A fresh table's kind follows the lobby's game mode name (`ApplyLobbyTableKind`); a rejoin
//   snapshot overrides it.
// - The switch-table tap locks the button, shows "Switch_Table..." and sends SWITCH_TABLE
//   1000 ms later (real time); the acknowledgement resets the table and unpacks its table object
//   as a sign-up acknowledgement does, without the success test.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "poker_enums.h"
#include "poker_table.h"
#include "tolvi/core/single_component.h"

namespace Merge_Poker {

// One position of the seat list: the server seat it shows and the user sitting there.
struct SeatSlot {
  int SeatIndex = -1;
  std::string playerID;
};

class Poker_GameManager
    : public tolvi::core::SingleComponent<Poker_GameManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static Poker_GameManager* instance() { return current(); }

  static constexpr int kSeatCount = 6;

  float emojiTime = 3;
  LimitType limitType = LimitType::noLimit;
  Mode gamePlayMode = Mode::texas;
  GameVariant gameVariant = GameVariant::Normal;
  std::vector<int> ActivePlayerList;  // positions taking part in the hand
  std::vector<SeatSlot> seats;        // the seat list of the player controller
  bool isFTUESeen = false;
  std::string userNameString;
  float animationTime = 0.1f;
  int maxPlayer_Count = kSeatCount;
  int playerCount = kSeatCount;
  std::string playerLobbyId;  // developer mode: the lobby of the developer sign-up
  std::vector<int> twoPlayerPlace = {0, 3};
  std::vector<int> fourPlayerPlace = {0, 1, 3, 5};
  int NetworkPingTime = 0;
  int SocketTimeout = 20;

  PokerTable* table = &PokerTable::none();

  std::optional<int> GetPlayerSeatIndex(int id) const;
  std::optional<int> GetPlayerByUserId(std::string_view id) const;
  void RemovePlayerToPlayerList(int maxPlayers);
  void setseatindex(int id);
  void SetMySeatIndex();
  void SetMyRejoinSeatIndex();
  void SwitchButtonOnOff(bool isSwitchButtonTrue, std::string_view functionName);
  void OnClickSwitch_TableButton();
  void SwitchTabelAck(const std::string& ack);
  void SetDefaultSpriteToProfile(int startValue);
  void OnClickPREVIOUS_GAME_HISTORYButton();
  void AIFPanelHandle();
  void ApplyLobbyTableKind();
  void RemoveActive(int position);
  bool IsActive(int position) const;
  void ResetAllAfterNewGame();

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Merge_Poker
