/*
 * Animates a score gain or loss and keeps the two players' totals. `AddScore` picks the text,
 * `run` chains the tweens grow and move, then shrink, and the move's start launches a named
 * repeating call that counts the number up. The targets `addScore` and `removeScore` are read on
 * each tick, so they must be set before the count starts. The totals are set separately by
 * `BothUserFinalScorePrint`.
 */
#include "bingo_score_change.h"

#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {
// These names tie registering, repeating and cancelling together; each must be registered in the
// constructor before it is used.
constexpr const char* kGainCount = "UserScoreTextAnim";
constexpr const char* kLossCount = "RemoveScoreAnimation";
}  // namespace

ScoreChange::ScoreChange() {
  registerOperation(kGainCount, [this] { UserScoreTextAnim(); });
  registerOperation(kLossCount, [this] { RemoveScoreAnimation(); });
}

void ScoreChange::StopCounting() {
  cancel(kGainCount);
  cancel(kLossCount);
}

// When both values are positive the loss wins and the gain is not shown.
void ScoreChange::AddScore(int add, int remove) {
  addScore = add;
  removeScore = remove;
  StopCounting();
  if (addScore > 0 && removeScore == 0) {
    if (selfUserAddScoreText) run(*selfUserAddScoreText, true);
  } else if (removeScore > 0) {
    if (removeScoreText) run(*removeScoreText, false);
  }
}

void ScoreChange::run(tolvi::ui::Text& text, bool gain) {
  core::Ref<tolvi::ui::Text> held = &text;
  // Ends earlier tweens on this object first, so a new score does not compete with the last one's
  // flight.
  tween::killTarget(text.object());
  text.object().setActive(true);
  grow_ = tween::scale(text.transform(), 1.3f, 0.5);
  // Without a target the text moves to its own position, so the move's start and end callbacks
  // still drive the count and the shrink.
  const core::Vec3 target = targetScorePosition ? targetScorePosition->transform().position() : text.transform().position();
  move_ = tween::move(text.transform(), target, 0.7);
  move_.onStart([this, gain] {
    if (gain) {
      _addScorePlus = 0;
      callRepeating(kGainCount, kCountFirst, kCountEvery);
    } else {
      _removeScorePlus = 0;
      callRepeating(kLossCount, kCountFirst, kCountEvery);
    }
  });
  // Runs when the flight ends. Both nested callbacks check the held text, since it may be
  // destroyed in the meantime.
  move_.onComplete([this, held, gain] {
    if (!held) return;
    shrink_ = tween::scale(held->transform(), 0.0f, 0.7);
    shrink_.onComplete([this, held, gain] {
      if (!held) return;
      tween::killTarget(held->object());
      // Stops a count that has not reached its goal by now, so the text no longer changes once it
      // is back at the start.
      cancel(gain ? kGainCount : kLossCount);
      (gain ? _addScorePlus : _removeScorePlus) = 0;
      if (startScorePosition) held->transform().setPosition(startScorePosition->transform().position());
    });
  });
}

void ScoreChange::UserScoreTextAnim() {
  _addScorePlus += 1;
  if (selfUserAddScoreText) selfUserAddScoreText->setText("+" + std::to_string(_addScorePlus));
  if (_addScorePlus >= addScore) {
    _addScorePlus = 0;
    cancel(kGainCount);
  }
}

void ScoreChange::RemoveScoreAnimation() {
  _removeScorePlus += 1;
  if (removeScoreText) removeScoreText->setText("-" + std::to_string(_removeScorePlus));
  // `>=` rather than equality also ends the count if the goal is lowered below the counter while
  // it runs.
  if (_removeScorePlus >= removeScore) {
    _removeScorePlus = 0;
    cancel(kLossCount);
  }
}

// The stored total changes even if its text is not set. Should a seat occur twice, the later entry
// stands; entries of other seats are ignored.
void ScoreChange::BothUserFinalScorePrint(const std::vector<UserScoreResponseClass::AllUserScore>& allUserScores,
                                          int selfSeat, int opponentSeat) {
  if (allUserScores.empty()) return;
  for (const auto& entry : allUserScores) {
    if (entry.seatIndex == selfSeat) {
      selfUserLastScore = entry.userScore;
      if (selfUserFinalScoreText) selfUserFinalScoreText->setText(std::to_string(selfUserLastScore));
    } else if (entry.seatIndex == opponentSeat) {
      opponentUserLastScore = entry.userScore;
      if (opponentUserFinalScoreText) opponentUserFinalScoreText->setText(std::to_string(opponentUserLastScore));
    }
  }
}

void ScoreChange::ResetScores() {
  // Counting stops before the fields are zeroed; a tick after that would show 1 again.
  StopCounting();
  addScore = removeScore = _addScorePlus = _removeScorePlus = 0;
  selfUserLastScore = opponentUserLastScore = 0;
  if (selfUserFinalScoreText) selfUserFinalScoreText->setText("");
  if (opponentUserFinalScoreText) opponentUserFinalScoreText->setText("");
}

}  // namespace Bingo
