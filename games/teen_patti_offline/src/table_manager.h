#pragma once
// The table of one hand: the boot chosen from the scene's list and the amounts derived from it,
// the deal ("CardSending": boots to the pot, the shuffled deck, three passes of one card per seat,
// every seat blind, the first turn to the local seat), and the pot limit that ends the hand in a
// showdown. The selector and the deal control do nothing while a hand runs or its restart waits.

#include <vector>

#include "card_detail.h"
#include "table.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/text.h"

namespace OfflineTeenPatti {

class Player;
class TableCoinBucket;
class TurnManager;

class TableManager : public tolvi::core::Component {
 public:
  std::vector<CardDetail> AllCard;
  std::vector<CardDetail> MultipalCard;
  std::vector<int> TableAmountsList;
  Table table;
  tolvi::core::Object* CardBackImage = nullptr;
  tolvi::ui::Text* potLimitText = nullptr;
  tolvi::core::Object* CardStartPos = nullptr;
  TableCoinBucket* tableCoinBucket = nullptr;
  float CardSendTime = 0.3f;
  float TableAmount = 0;
  TurnManager* turnManager = nullptr;
  std::vector<Player*> AllPlayer;
  tolvi::core::Object* Tableinfo = nullptr;
  // Set by the first landing that reaches the pot limit.
  bool potLimitReached = false;

  void onValyuchanged(int val);
  void incremntCoin(float amount);
  void ShowTabaleDetail();
  void CardSendNow();
  CardDetail GetRandomCard();

 protected:
  void onStart() override;

 private:
  tolvi::core::Routine CardSending();
};

}  // namespace OfflineTeenPatti
