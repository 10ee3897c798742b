#pragma once
// The dealer: animates what moves between the seats and the table centre (the deal of the own
// thirteen cards, each throw into the trick, the collection of a finished trick to its winner,
// the boot coins flying from the panels to the pot), places a rejoined trick without flight and
// clears the trick. It decides nothing.
//
// Rules:
// - A card on the table draws in its own layer ordered by the receiver's `CardOrder`, so later
//   throws lie above earlier ones; its object name is the thrower's panel ("Player1" ...).
// - The deal waits in game time; the trick collection's two waits (400 ms, 300 ms) are real time
//   and its continuations run on the main loop.
// - Positions named "local" are in the trick area, whose children (the container, the trick
//   places, the origins) share one frame, and the panels' parent shares it too.
// - The component joins the reset hub while it is enabled.

#include <array>
#include <string>
#include <vector>

#include "callbreak_users.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak {

class CallBreak_CardDeal
    : public tolvi::core::SingleComponent<CallBreak_CardDeal, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CallBreak_CardDeal* Inst() { return current(); }

  using Cards = std::vector<tolvi::core::Ref<tolvi::core::Object>>;
  Cards DisCardedCardsList;
  Cards DisCardedCardsListNEW;
  Cards tempGeneratedCardList;
  Cards BootValueObjList;
  std::array<tolvi::core::Ref<CallBreak_Users>, 4> PlayerList;
  tolvi::core::Ref<tolvi::ui::RectTransform> discardedCardContainer;
  tolvi::core::RoutineHandle DealAnimEnumeator;
  bool CardDealAnimOnGoing = false;
  bool cardCollectAnimation = false;
  tolvi::core::Template CardPREFAB;
  std::array<tolvi::core::Template, 4> CardRejoin;  // CardRejoinP1 ... CardRejoinP4
  tolvi::core::Template BootCollect;
  tolvi::core::Ref<tolvi::ui::RectTransform> PlayingUIBackground;
  float cardThrowSpeed = 0.3f;

  // The deal routine for the dealer seat (not used otherwise); kept and started by the caller.
  tolvi::core::Routine StartCardDeal(int si);
  // Keeps the deal routine in `DealAnimEnumeator` and starts it.
  void StartDeal(int dealerSeat);
  void UserCardThrow(const std::string& cardName, int seatIndex, bool isRejoinThrow);
  void Player1CardThrow(tolvi::core::Object* Card);
  void Player2CardThrow(const std::string& CardName);
  void Player3CardThrow(const std::string& CardName);
  void Player4CardThrow(const std::string& CardName);
  void Player1CardThrowRejoin(const std::string& CardName);
  void Player2RejoinCardThrow(const std::string& CardName);
  void Player3RejoinCardThrow(const std::string& CardName);
  void Player4RejoinCardThrow(const std::string& CardName);
  void HandCollectAnim(CallBreak_Users* TargetPlayer, int seatIndex);
  void MoveCardToWinner(int seatIndex, tolvi::core::Object* cardWon);
  void BootCollectAnimation();
  void DoMoveUpBootValue();
  void KillBootValueAnimation();
  void KillCardDealAnimation();
  void DisCardedCardDestroyImmediate();
  void ResetPreviousThrowsCards();
  void ResetAllAfterNewGame();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // Another seat's flight: panel index 1..3.
  void OtherSeatCardThrow(int panel, const std::string& CardName);
  void RejoinPlacement(int panel, const std::string& CardName);
  tolvi::core::Object* TableCard(const tolvi::core::Template& tmpl, const std::string& panelName, const std::string& code);
  tolvi::core::Task CollectTrick(tolvi::core::Ref<CallBreak_Users> target, int seatIndex);
  void UnlockAfterClearing(const char* log);
};

// The receiver's cards of the current trick; 0 without a receiver.
int CurrentCardOrder();
// The drawing layer of a card on the table.
void SetCardOrder(tolvi::core::Object* card, int order);

}  // namespace MarloGamesCallBreak
