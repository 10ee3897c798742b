#pragma once
// The card layer: the boot's collection, the deal, the own cards' reveal and the one face lookup
// every view uses.
//
// Rules:
// - A card is its server text, compared exactly; its face is the first picture of `cardsList`
//   named so. A text without a face shows an empty face, still named by the text, with a log line.
// - The boot: seat i's throw counts the pot from the table's pot + i boots; one frame between
//   seats; an unseated entry is logged and skipped.
// - The deal locks the table's buttons; after the last card: seen marks, "Blind" on the blind
//   seats, the SEE button at 0.5 s and 1 s (real time), the buttons back at 1 s, and at once the
//   record's cards revealed on the own seat (not when it sits out or in).
// - Reveals fill the own face places left to right by `oneCardSetCounter`; cards beyond the three
//   places are logged and ignored.
// - The reset stops the boot, the deal's later steps and the counters.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tcp_card_holder.h"
#include "tcp_cards_anim.h"
#include "tcp_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Sprite;
}

namespace TeenPatti {

class Card;
class TCP_PlayerProfileData;

class TCP_CardsDealing
    : public tolvi::core::SingleComponent<TCP_CardsDealing, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_CardsDealing* instance() { return current(); }

  std::optional<TCP_OneCards> oneCardResponse;
  int oneCardSetCounter = 0;
  bool isCardDealAnimRunning = false;
  bool isCardCountZero = false;
  std::vector<std::pair<std::string, std::shared_ptr<tolvi::ui::Sprite>>> cardsList;
  std::shared_ptr<tolvi::ui::Sprite> sprite_cardBack;
  tolvi::core::Ref<TCP_CardsAnim> script_CardDealAnim;

  void SetPlayerBootAmount(std::string_view text);
  void GetOneCardEventResponse(std::string_view text);
  void GetOneCardOrMore(const TCP_OneCards& oneCardData);
  void ChangeStatusToSeen(const TCP_OneCards& oneCardData);
  void SetPlayerOwnCardWithOutAnimation(const std::vector<std::string>& cards, TCP_PlayerProfileData& seat,
                                        bool canSetCardCounter);
  void CardShowFunction(const std::string& currentCardName, TCP_CardHolder& card);
  void CardShowFunction(const std::string& currentCardName, Card& card);
  std::shared_ptr<tolvi::ui::Sprite> FindSingleCard(const std::string& currentCardName) const;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> FindCards(const std::vector<std::string>& names) const;
  bool IsCardDealAnimRunning() const { return isCardDealAnimRunning; }
  void ResetDataOnRound();

 protected:
  void onWake() override { ResetDataOnRound(); }
  void onStart() override;
  void onDestroy() override;

 private:
  tolvi::core::Routine boot(TCP_CollectBoot record);
  void lockForCollection();
  void afterDeal(const TCP_OneCards& record);
  std::shared_ptr<tolvi::ui::Sprite> face(const std::string& name) const;
};

}  // namespace TeenPatti
