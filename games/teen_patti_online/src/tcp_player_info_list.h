#pragma once
// The table's seat list: the six seat views (slot 0 the own), the server's players of the hand,
// the own identity and seat, the dealer and the seats dealt this hand.
//
// Rules:
// - Slot k shows seat (s + k) mod 6 for the own seat s; slot 0 is placed only from the snapshot's
//   own entry, slots 1-5 only by the filler, which never overwrites an occupied slot, does
//   nothing while the own seat is unknown and stops while `playerActiveCounter` exceeds the list.
// - A join refreshes a seated player in place (not counted again); a newcomer's entry copies only
//   the twelve fields a join carries, and the filler places it.
// - A seat index outside 0-5 never reaches a slot (the filler finds none for it).
// - Resets: the full one clears every slot and identity; under `isNewRound` only the hands of the
//   occupied seats; after a hand (`ResetDataAfterWinner`) packed marks stay.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tcp_message_records.h"
#include "tcp_player_profile_data.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace TeenPatti {

struct PlayerOwnData {
  std::string playerId = " ";
  int seatIndex = -1;
};

class TCP_PlayerInfoList
    : public tolvi::core::SingleComponent<TCP_PlayerInfoList, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_PlayerInfoList* instance() { return current(); }
  static constexpr int kSeats = 6;

  std::vector<PlayerList> playerDataListsFromServer;
  std::array<tolvi::core::Ref<TCP_PlayerProfileData>, kSeats> playerProfileDatas;
  std::vector<tolvi::core::Ref<TCP_PlayerProfileData>> playerProfileDatasForCardDeal;
  PlayerOwnData playerOwnDataList;
  float cardGoBackAnimInY = 40, cardGoUpAnimInY = 40;
  int dealerSeatIndex = -1;
  int playerActiveCounter = 0;
  bool isBootCollected = false;
  int mainPlayerFromTableGamePlayIndex = -1;

  // An empty id is nobody: no free seat, and not the own player before the own id is known.
  TCP_PlayerProfileData* GetPlayerData(std::string_view playerId) const;
  TCP_PlayerProfileData* slot(int k) const { return k >= 0 && k < kSeats ? playerProfileDatas[k].get() : nullptr; }
  TCP_PlayerProfileData* own() const { return slot(0); }
  bool IsOwnPlayerID(std::string_view playerId) const { return !playerId.empty() && playerId == playerOwnDataList.playerId; }
  void SetSignUpDataForPlayer(const PlayerGamePlay& player) { playerOwnDataList.playerId = player.entityId; }
  void SetGameTableDataDataForPlayer(const TableGamePlay& table);
  void SetJoinTableDataForPlayer(const PlayerList& entry, bool bootCollected);
  void ArrangePlayers();
  void SetPlayerData(int seatIndex, int referenceSeatIndex);
  void SetPlayerAvailableChips(double chips, TCP_PlayerProfileData& seat);
  void SetPlayerLastBetAmount(double chips, TCP_PlayerProfileData& seat);
  void SetDealerFromServer(std::string_view text);
  void SetDealer(const std::string& dealerId);
  void OnPlayerLeft(const TCP_OnPlayerLeft_Model& message);
  void PackPlayerCard(TCP_PlayerProfileData& seat, bool isSideShow, bool isPack);
  void ShowAllPlayerCards(const std::vector<PlayersCard>& list);
  void PlayersWinnerCardHighlight(const std::vector<std::string>& codes, TCP_PlayerProfileData& seat, bool showWinnerTag);
  void SetWinningCombination(const TCP_SelectChipsSliderData& data);
  void ResetDataAfterWinner();
  void ResetSideShowHandRankOnUser();
  void ResetDataOnRound();
  void OnBackKey();
  // The seat's hand cleared (cards, marks, last bet), its status label with `text`.
  void ClearPlayerDataOnNewRound(TCP_PlayerProfileData& seat) { ClearPlayerData(seat); }
  void PlayerStatus(TCP_PlayerProfileData& seat, const std::string& text) { status(seat, text); }
  void addToDeal(TCP_PlayerProfileData& seat);
  void removeFromDeal(const TCP_PlayerProfileData& seat);
  bool inDeal(const TCP_PlayerProfileData& seat) const;

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void ResetIdentity();
  void ClearAllPlayersData();
  void ClearPlayerData(TCP_PlayerProfileData& seat);
  void ClearDataOnReJoin(TCP_PlayerProfileData& seat);
  void ClearPlayerDataOnLeave(TCP_PlayerProfileData& seat);
  void status(TCP_PlayerProfileData& seat, const std::string& text);
  void hideStatus(TCP_PlayerProfileData& seat);
  void placeCommon(TCP_PlayerProfileData& seat, const PlayerList& entry);
  void playingMarks(TCP_PlayerProfileData& seat, const PlayerList& entry);
  void tailMarks(TCP_PlayerProfileData& seat, const PlayerList& entry);
};

}  // namespace TeenPatti
