/*
 * Hands out a seat's card slots during the deal, keeps the dealt cards and turns them face up.
 * GetNextCardPos() moves on to the next slot, and GetNextCardRot() and ActiveCard() then work on
 * that same slot, so each card needs the position call first. Once the cards are in,
 * CheckMyCatagory() rates the hand from the kept details and not from the slots.
 */
#include "card_parant.h"

#include "player.h"
#include "staticlass.h"
#include "teen_card.h"
#include "tolvi/core/log.h"
#include "user_input_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

void CardParant::onEnable() { nextCard = -1; }

void CardParant::onStart() {
  if (SeeCardBtn != nullptr) SeeCardBtn->onClick().addListener([this] { SeeBtnClick(); });
}

core::Vec3 CardParant::GetNextCardPos() {
  ++nextCard;
  if (nextCard < 0 || nextCard >= static_cast<int>(MyCard.size()) || MyCard[nextCard] == nullptr) {
    core::logError("CardParant || GetNextCardPos || no slot " + std::to_string(nextCard));
    return transform().position();
  }
  return MyCard[nextCard]->transform().position();
}

core::Vec3 CardParant::GetNextCardRot() {
  if (nextCard < 0 || nextCard >= static_cast<int>(MyCard.size()) || MyCard[nextCard] == nullptr) return {};
  return MyCard[nextCard]->transform().rotation().eulerAngles();
}

void CardParant::ActiveCard(const CardDetail& card) {
  // The card is kept even when its slot is missing, so the hand is still rated on all the cards
  // dealt.
  myAllCardsDetail.push_back(card);
  if (nextCard >= 0 && nextCard < static_cast<int>(MyCard.size()) && MyCard[nextCard] != nullptr) {
    MyCard[nextCard]->ActiveCard(card);
  }
}

void CardParant::SeeBtnClick() {
  if (ISClicked) return;
  ISClicked = true;
  if (myplayer != nullptr) myplayer->seeCardnow();
  for (Teen_Card* card : MyCard) {
    if (card != nullptr) card->openCard();
  }
  if (SeeCardBtn != nullptr) SeeCardBtn->object().setActive(false);
}

void CardParant::OpenAllCard() {
  // Cards already opened through the see button need nothing more. This path leaves ISClicked as
  // it is.
  if (ISClicked) return;
  if (SeeCardBtn != nullptr) SeeCardBtn->object().setActive(false);
  if (myplayer != nullptr && myplayer->isMyPlayer && myplayer->userInputManager != nullptr) {
    myplayer->userInputManager->setIsblindText(false);
  }
  for (Teen_Card* card : MyCard) {
    if (card != nullptr) card->openCard();
  }
}

void CardParant::CheckMyCatagory(const std::string& playerid) {
  myCardSet = evaluateHand(myAllCardsDetail, playerid);
  if (myCardSet.catagory == Catagory::Double && myAllCardsDetail.size() == 3) {
    // The pair first and second, the odd card third.
    auto& c = myAllCardsDetail;
    // With ranks 7, 13, 7 the last two are swapped, and with 13, 7, 7 the outer two; both become
    // 7, 7, 13. The ranks in myCardSet were set before this and do not change.
    if (c[0].CardId != c[1].CardId) {
      if (c[0].CardId == c[2].CardId) std::swap(c[1], c[2]);
      else std::swap(c[0], c[2]);
    }
  }
}

}  // namespace OfflineTeenPatti
