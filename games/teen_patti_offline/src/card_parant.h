#pragma once
// A seat's card holder: its three slots, the cards dealt to it in order, its see button and its
// hand's category and ranks (computed once after the deal).

#include <vector>

#include "card_detail.h"
#include "card_set.h"
#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/ui/widgets.h"

namespace OfflineTeenPatti {

class Player;
class Teen_Card;

class CardParant : public tolvi::core::Component {
 public:
  std::vector<Teen_Card*> MyCard;
  Player* myplayer = nullptr;
  tolvi::ui::Button* SeeCardBtn = nullptr;
  int nextCard = -1;
  std::vector<CardDetail> myAllCardsDetail;
  CardSet myCardSet;
  bool ISClicked = false;

  // The next slot (advancing `nextCard`): its world position and its rotation in degrees.
  tolvi::core::Vec3 GetNextCardPos();
  tolvi::core::Vec3 GetNextCardRot();
  void ActiveCard(const CardDetail& card);
  void SeeBtnClick();
  void OpenAllCard();
  void CheckMyCatagory(const std::string& playerid);

 protected:
  void onEnable() override;
  void onStart() override;
};

}  // namespace OfflineTeenPatti
