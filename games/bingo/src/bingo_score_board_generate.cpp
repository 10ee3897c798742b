/*
 * Plays the score board as a routine: `build` makes and fills each row, `slide` tweens it to the
 * slot, and the slide's completion moves the slot down for the next one. The slot's position is
 * the shared state: a row aims at where the slot stands when its slide starts, so a slide must
 * finish before the next row is made. `kSlide` therefore has to stay below `kRowGap`. `ResetBoard`
 * belongs between two boards, because starting a new one does not remove old rows.
 */
#include "bingo_score_board_generate.h"

#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

void ScoreBoardGenerate::ScoreBoardDataGenerate(const ScoreBoardDataClass::ScoreBoardData& scoreBoardResponse) {
  // The old routine is stopped before the activity check, so a call on an inactive object still
  // ends a running board and starts nothing.
  if (routine_) stopRoutine(routine_);
  if (!object().activeInHierarchy()) return;
  routine_ = startRoutine(build(scoreBoardResponse));
}

void ScoreBoardGenerate::slide(core::Object* row, float step) {
  if (row == nullptr || !middleObj) return;
  // A weak hold, so the callback can tell that the row was destroyed during the slide.
  core::Ref<core::Object> held = row;
  tween::move(row->transform(), middleObj->transform().position(), kSlide).onComplete([this, held, step] {
    if (!held || !middleObj) return;
    auto* slot = ui::rectOf(middleObj.get());
    // Lowers the slot only after arrival: from the start at -485 the first row leaves it at -655.
    slot->setAnchoredPosition({0, slot->anchoredPosition().y - step});
    if (parentSetObj) held->setParent(parentSetObj.get(), true);
    scoreCloneList.emplace_back(held);
  });
}

// The record is taken by value because the routine outlives the call and the caller's reference.
core::Routine ScoreBoardGenerate::build(ScoreBoardDataClass::ScoreBoardData data) {
  co_await core::wait::seconds(kFirstRow);
  for (const auto& entry : data.scoreBoard) {
    if (scoreBoardObj && bottomParent) {
      ScoreBoardDetails details;
      core::Object* row = scoreBoardObj(bottomParent.get(), details);
      if (details.scoreFirstValue) details.scoreFirstValue->setText(std::to_string(entry.firstValue));
      if (details.middleType) details.middleType->setText(entry.scoreType.str(), true);
      if (details.totalPoints) details.totalPoints->setText(std::to_string(entry.totalPoints));
      slide(row, kRowStep);
    }
    // The gap also follows the last entry and entries without a row, so with 3 entries the total
    // comes at 0.5 + 3 * 0.4 = 1.7 s.
    co_await core::wait::seconds(kRowGap);
  }
  if (totalScorePrefab && bottomParent) {
    TotalScorePrefabDetails details;
    core::Object* row = totalScorePrefab(bottomParent.get(), details);
    if (details.totalScoreType) details.totalScoreType->setText(data.scoreType.str(), true);
    if (details.totalScorePoint) details.totalScorePoint->setText(std::to_string(data.userScore));
    slide(row, kTotalStep);
  }
}

void ScoreBoardGenerate::ResetBoard() {
  if (routine_) stopRoutine(routine_);
  for (auto& row : scoreCloneList) {
    if (row) core::destroyImmediate(row.get());
  }
  scoreCloneList.clear();
  // Rows still sliding are not in the list yet but hang under `bottomParent`. Their tweens are
  // killed before the rows are destroyed.
  if (bottomParent) {
    for (core::Object* child : bottomParent->children()) {
      tween::killTarget(child);
      core::destroyImmediate(child);
    }
  }
  if (middleObj) ui::rectOf(middleObj.get())->setAnchoredPosition(kSlotStart);
}

}  // namespace Bingo
