#pragma once
// The showdown and the side show. A showdown runs once a hand: the best hand among the seats that
// have not packed (the earlier seat on a full tie) gets the crown, its category is shown, the
// cycle halts, the whole pot flies to it, and the table restarts 5 s later. A side show compares
// the local hand with its partner's (the last seat of the list that has seen and is in) and packs
// the loser; a full tie packs the asker. Neither costs a stake.

#include <vector>

#include "card_set.h"
#include "tolvi/core/component.h"
#include "tolvi/ui/text.h"

namespace OfflineTeenPatti {

class Player;

class WinerManager : public tolvi::core::Component {
 public:
  tolvi::ui::Text* WinnerText = nullptr;
  std::vector<Player*> PlayerList;
  bool Ischecked = false;

  void SetList(const std::vector<Player*>& players);
  void checkList();
  static std::vector<CardSet> FindHighstCardSet(const std::vector<CardSet>& sets);
  void CheckWinner();
  void CheckWinnerinSlideshow();
  // The side show's partner: never the local seat; null when none qualifies.
  Player* getLastPlayer() const;

 protected:
  void onStart() override;
};

}  // namespace OfflineTeenPatti
