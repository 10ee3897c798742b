#pragma once
// The middle of the table: the closed deck, the open deck (the last two discards, the newest on
// top), the finish slot, the wild card, the own points in points rummy, and the rules that show the
// sort, group, discard, finish and drop buttons. The server keeps the decks; this shows the ids it
// is told.
//
// Button rules: sort while the hand is one group; group while more than one card is selected;
// discard and finish while the hand holds 14 cards and one is selected; drop while the hand holds
// 13 and the round is neither over nor being finished.
//
// The reshuffle: two half-decks slide apart in 0.2 s, then 12 face-down cards leave them in turn,
// 0.08 s apart, each gathering in the middle in 0.8 s; when the last arrives the decks are built
// anew from the answer. A reset stops it and removes its cards.
//
// The discarded-card list shows the answer's open deck newest first.

#include <string>
#include <vector>

#include "pool_rummy_card_detail_holder.h"
#include "pool_rummy_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummy_CardControler;

class PoolRummy_TableContoller
    : public tolvi::core::SingleComponent<PoolRummy_TableContoller, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr std::size_t kOpenCardsShown = 2;
  static constexpr int kShuffleCards = 12;
  static constexpr double kShuffleStep = 0.08;
  static constexpr double kShuffleSlide = 0.2;
  static constexpr double kShuffleGather = 0.8;

  static PoolRummy_TableContoller* Inst() { return current(); }

  // Builds the decks, the slots and the action buttons under this object.
  void build(TolviSDK::SceneArt& art, PoolRummy_CardControler& hand);

  void ShowTableCard();
  void SetWildCardSprite(const std::vector<std::string>& trumpCard);
  void SetClosedCard();
  void SetOpenCard(const std::vector<std::string>& opendDeck);
  void SetPlayerScore(const std::string& score);
  void SetSortButton();
  void SetGroupButton();
  void SetDiscardAndFinishButton();
  void SetDropButton(bool isYrTurn);
  void SetDeckInput(bool on);
  void SetFinishCard(const std::vector<std::string>& finishDeck);
  void SetTableCard(const ReshuffleCardEventRecieved& record);
  void shuffle(const ReshuffleCardEventRecieved& record);
  // The discarded-card list: its content made anew from an open deck, newest first, and closed.
  void ShowDiscardedCards(const std::vector<std::string>& opendDeck);
  void CloseDiscardedCards();
  void ResetAllGame();
  // The hand's card views now (those not being destroyed).
  int HandCardCount() const;

  tolvi::core::Ref<tolvi::core::Object> tableCard;
  tolvi::core::Ref<tolvi::core::Object> closedDeskHolder, openCardHolder, finishCardHolder, wildCardHolder;
  std::vector<tolvi::core::Ref<PoolRummy_CardDetailHolder>> closedCardList;
  std::vector<tolvi::core::Ref<PoolRummy_CardDetailHolder>> openCardDeskList;
  std::string wildCardName;
  tolvi::core::Ref<tolvi::ui::Button> sortButton, groupButton, descardButton, finishButton, declairButton, dropButton,
      dropYesButton, dropAndMoveButton, switchTableButton;
  tolvi::core::Ref<tolvi::core::Object> fakeCard;
  tolvi::core::Ref<tolvi::core::Object> descardedCardObject, openDeckCardContent;
  tolvi::core::Ref<tolvi::ui::Button> opendiscardedCardButton, closediscardedCardButton;
  tolvi::core::Ref<tolvi::core::Object> deckHolder, Deck1, Deck2;
  tolvi::core::Ref<tolvi::core::Object> allButtonHolder;
  tolvi::core::Ref<tolvi::ui::Text> playerScore;
  tolvi::core::Ref<tolvi::ui::CanvasGroup> tableCardsHolderCanvasGroup;
  bool isClick = true;
  int roundNo = 1;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  PoolRummy_CardDetailHolder* DeckCard(tolvi::core::Object* holder);
  tolvi::core::Object* FakeCard(tolvi::core::Object* parent, const std::string& name);
  void SpreadShuffleCard();
  void EndShuffle();

  TolviSDK::SceneArt* art_ = nullptr;
  ReshuffleCardEventRecieved shuffleRecord_;
  int shuffleCardNo_ = 0;

  PoolRummy_CardControler* hand_ = nullptr;
  tolvi::core::Ref<PoolRummy_CardDetailHolder> wildCard_;
};

}  // namespace PoolRummy
