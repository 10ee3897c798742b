#pragma once
// The score change over the board (the gain or loss text counting up while it flies) and the two
// totals. The game manager owns one.
//
// Rules:
// - `AddScore(add, remove)`: both counting calls stopped; add > 0 with remove 0 runs the gain
//   text ("+"), else remove > 0 runs the loss text ("-"), else nothing shows. The seat index of
//   the answer is not taken: the own seat comes from the table's join and the snapshot only.
// - The text shows, scales to 1.3 (0.5 s) while moving to the target (0.7 s); as the move starts
//   its counter restarts and counts 1, 2, ... on a repeating call (0.01 s, then every 0.002 s),
//   back to 0 when it reaches the target; when the move ends it scales to 0 (0.7 s), then stops,
//   and is put back at the start.
// - `BothUserFinalScorePrint`: entries found by their seat index; a seat without an entry keeps
//   the total shown. An empty list changes nothing.

#include <string>
#include <vector>

#include "bingo_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class ScoreChange : public tolvi::core::Component {
 public:
  static constexpr double kCountFirst = 0.01;
  static constexpr double kCountEvery = 0.002;

  ScoreChange();

  int addScore = 0, removeScore = 0;
  int _addScorePlus = 0, _removeScorePlus = 0;
  int selfUserLastScore = 0, opponentUserLastScore = 0;
  tolvi::core::Ref<tolvi::ui::Text> selfUserFinalScoreText, opponentUserFinalScoreText, selfUserAddScoreText, removeScoreText;
  tolvi::core::Ref<tolvi::core::Object> startScorePosition, targetScorePosition;

  void AddScore(int add, int remove);
  void BothUserFinalScorePrint(const std::vector<UserScoreResponseClass::AllUserScore>& allUserScores, int selfSeat,
                               int opponentSeat);
  void UserScoreTextAnim();
  void RemoveScoreAnimation();
  void StopCounting();
  void ResetScores();

 private:
  void run(tolvi::ui::Text& text, bool gain);
  tolvi::tween::Tween grow_, move_, shrink_;
};

}  // namespace Bingo
