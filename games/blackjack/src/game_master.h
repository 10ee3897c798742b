#pragma once
// The Blackjack table on screen: the six seat views and the mapping of the server's seats onto
// them (the own seat always in slot 0), the table set-up, the boot into the pot, the deal, the
// choice and the reveal of the shown card, totals and badges, the turns and actions, the result
// with its coin flight, players leaving, the wallet, the previous-history screen, the rebuild of
// a running table from a rejoin snapshot, and the reset hub that clears all of it.
//
// Rules:
// - The client computes no total, bust or winner: every number shown comes from the server.
// - Seats and lists from the server are checked before they index anything: a seat outside 0..5,
//   a key list shorter or longer than a seat's card views, more cards than slot markers or more
//   history entries than rows are logged and that part is skipped; the rest is shown.
// - A table whose player list lacks the own user id (or gives it a seat outside 0..5) is logged
//   and ignored: the previous seat mapping stays.
// - A card key without a picture leaves its card view without one (logged).
// - Totals count in whole numbers in 0.5 s; above 17 on the high background, 0 is not shown.
// - `isWinAnimation` makes one result play its coin flight once: every winner's chips fly and the
//   last winner's turn plays the win sound.
// - The reset hub's members run in join order; the table's member stops a running deal.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "message_records.h"
#include "tolvi/core/placement_stamp.h"
#include "tolvi/core/hub.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Blackjack {

class PlayerDetail;
class PreviousHistoryPlayerDetail;

class GameMaster : public tolvi::core::SingleComponent<GameMaster, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kSeats = 6;
  static constexpr float kCardScale = 1.3f;

  static GameMaster* instance() { return current(); }

  static inline std::string myUserId;
  static inline std::string TableID;
  static inline int mySeatIndex = 0;
  static inline bool isRejoin = false;
  static inline bool isWatching = false;
  static inline bool isBusted = false;
  static inline bool isMyTurnComplete = false;
  static inline bool isWinAnimation = false;
  // A switch-table request waits for the next table.
  static inline bool isSwitchingTable = false;
  static inline tolvi::core::Hub<> ResetGame;

  // Set in the scene.
  std::vector<tolvi::core::Ref<PlayerDetail>> allPlayerDetailsOrigin;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> cardSprites;
  tolvi::core::Template cardPrefab;
  tolvi::core::Ref<tolvi::core::Object> cardSpawnPoint;
  tolvi::core::Ref<tolvi::core::Object> mainBootObj;
  tolvi::core::Ref<tolvi::ui::Button> switchBtn, emojiBtn;
  tolvi::core::Ref<tolvi::ui::Image> selectedCard_1, selectedCard_2;
  tolvi::core::Ref<tolvi::ui::Text> tableIDText, walletText, cardSelectionScoreText, playerSumText, foropponentSumText;
  std::shared_ptr<tolvi::ui::Sprite> defaultSprite, lowScoreBG, highScoreBG;
  std::vector<tolvi::core::Ref<PreviousHistoryPlayerDetail>> allPreviousPlayerDetail;
  tolvi::core::Ref<tolvi::ui::Text> historyTotalPotText;
  std::shared_ptr<tolvi::ui::Sprite> winStatusSprite, loseStatusSprite, foldStatusSprite, LeftStatusSprite, winBG, loseBG;

  // Working fields.
  tolvi::core::Ref<tolvi::core::Object> mainBootIcon;
  tolvi::core::Ref<tolvi::ui::Text> mainBootValueText;
  std::vector<tolvi::core::Ref<PlayerDetail>> allPlayerDetails;
  std::vector<int> updateIndexList;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> cardList;
  // Card views of earlier rounds, out of sight under the spawn point's parent for the next deal or hit.
  std::vector<tolvi::core::Ref<tolvi::core::Object>> spareCards;
  std::shared_ptr<tolvi::ui::Sprite> cardBackSprite;
  tolvi::core::RoutineHandle cardSpawnRoutine;
  int playerCounter = 0;
  bool isHistorySet = false;
  bool isWinCoinAnimation = false;
  int RoundTime = 0;

  // ---- table, seats, boot and deal ----
  // False when the table was ignored (no own entry).
  // The own entry of a table's player list on a seat of the table, or none (logged, naming `where`).
  static const PlayerList* OwnEntry(const JoinTableData& data, const char* where);
  bool PlayerSetupOnTable(const JoinTableData& data);
  void CollectBootAnimation(const CollectBootValueData& data);
  void StartCardSpawn(const PlayerCardData& data);
  tolvi::core::Routine CardSpawn(PlayerCardData data);
  void CardClicked(const std::string& cardName);
  void SetCardSelectionData(const CardSelectionData& data);
  void ShowOneCard(const ShowCardResponseData& data);
  void SetCardSum(int seatIndex, int Sum);
  void ShowPlayerStatus(int seatIndex, const std::string& playerStatus);
  std::shared_ptr<tolvi::ui::Sprite> FindCardSprite(const std::string& cardName) const;
  void AssignCardSprite(const std::vector<tolvi::core::Ref<tolvi::core::Object>>& cards, const std::vector<Text>& cardNames);
  void SetChildSiblingIndex();
  void StopArrowAnimation();
  static std::string GetName(const std::string& name);
  void WriteTableText();
  void ResetGameMasterPlayerData();

  // ---- turns, results, history, rejoin ----
  void HitBtnClick();
  void StandBtnClick();
  void FoldBtnClick();
  void SwitchTableBtnClick();
  void LeaveYesBtn();
  void PreviousHistoryBtnClick();
  void EmojiBtnClick(int emojiBtn);
  void ExitBtn();
  void TurnAction(const PlayerActionData& data);
  void HitDataSet(const PlayerActionData& data);
  void GameWinnerAndLoser(const WinAndLosePlayerData& data);
  void LeaveGame(const LeaveTablePlayerData& data);
  void HistoryDataSetup(const History& history);
  void RejoinDataSetup(const RejoinDataList& data);
  void DisablePlayerStatus();

  // ---- helpers ----
  // The seat view of server seat `seatIndex`, or null (logged with `what`) outside 0..5.
  PlayerDetail* SeatView(int seatIndex, const char* what = nullptr) const;
  void SetSeatStatusText(int seatIndex, const std::string& status);
  void HideChipsIcons();
  void SetWalletText(double balance);
  // The sign-up answer's wallet: the wallet display shown with the balance.
  void ShowWallet(double balance);
  void SetCardAreaShown(bool shown);
  bool CardAreaShown() const;
  // The own seat's total as it shows now (0 when hidden).
  int ShownSum(int seatIndex) const;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void WinPlayer(const Winner& winner, bool last, bool iswin);
  void LosePlayer(const Looser& looser);
  void HighLightCard();
  void RevealCards(PlayerDetail& seat, const std::vector<Text>& cards, const char* what);
  void PreviousPlayerStatus(PreviousHistoryPlayerDetail& row, const std::string& status);
  void FillHistoryRow(PreviousHistoryPlayerDetail& row, const std::vector<Text>& cards, const Text& name,
                      const Text& picture, int seatIndex);
  void RejoinCardSpawn(const std::vector<PlayerGamePlay>& players, const std::string& state);
  // A card view as the template makes it, at the spawn point: a spare one when there is one.
  // With a holder it is under the holder already, where the spawn point is.
  tolvi::core::Object* NewCardView(tolvi::core::Object* holder = nullptr);
  // Where the spawn point is in a card holder's space, for a card coming from `from`; worked out
  // again only when either placement changed.
  struct SpawnPlace {
    const tolvi::core::Object* holder = nullptr;
    const tolvi::core::Object* from = nullptr;
    tolvi::core::PlacementStamp holderChain, spawnChain, fromChain;
    tolvi::core::Vec3 position{}, holderScale{}, fromScale{};
    tolvi::core::Quat holderRotationInverse{}, fromRotation{};
  };
  std::vector<SpawnPlace> spawnPlaces;
  const SpawnPlace& SpawnPlaceIn(const tolvi::core::Object& holder, const tolvi::core::Object& from);
  // Hides a card view off the table and keeps it for NewCardView.
  void RecycleCard(tolvi::core::Object* card);
  void PutAside(tolvi::core::Object* card);
  // A new card view from the template at the spawn point's parent (the template's back picture kept).
  tolvi::core::Object* MakeCardView();
  // Makes spare card views between rounds, so that a hit takes one instead of building a card's
  // objects while its message is handled.
  void KeepSpareCards();
  static constexpr std::size_t kSpareCards = 24;  // a six-seat deal and its hits
  void PlaceCard(PlayerDetail& seat, tolvi::core::Object* card, double duration, bool turnFirst);
  void SwapOwnCards(PlayerDetail& seat);
  void ShowArrow(PlayerDetail& seat);
  void ChipsToRest();
  bool SeatTaken(const PlayerDetail& seat) const;
};

}  // namespace Blackjack
