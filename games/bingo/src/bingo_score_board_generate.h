#pragma once
// The own score board at the end of a match, built row by row.
//
// Rules:
// - 0.5 s after the start, then one row every 0.4 s: a row made under `bottomParent` with the
//   entry's first value, score type and points slides to the slot `middleObj` in 0.1 s; when it
//   arrives the slot moves 170 down and the row joins `parentSetObj`. After the last entry the
//   total row (the record's score type and score) slides in the same way and the slot moves 180
//   down.
// - `ResetBoard`: the rows destroyed, the list emptied, the slot back at (0, -485).

#include <functional>
#include <vector>

#include "bingo_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/text.h"

namespace Bingo {

struct ScoreBoardDetails {
  tolvi::core::Ref<tolvi::ui::Text> scoreFirstValue, middleType, totalPoints;
};
struct TotalScorePrefabDetails {
  tolvi::core::Ref<tolvi::ui::Text> totalScoreType, totalScorePoint;
};

class ScoreBoardGenerate : public tolvi::core::Component {
 public:
  static constexpr double kFirstRow = 0.5;
  static constexpr double kRowGap = 0.4;
  static constexpr double kSlide = 0.1;
  static constexpr float kRowStep = 170;
  static constexpr float kTotalStep = 180;
  static constexpr tolvi::ui::Vec2 kSlotStart{0, -485};

  // Make one row under the parent and say where its texts are.
  std::function<tolvi::core::Object*(tolvi::core::Object* parent, ScoreBoardDetails& row)> scoreBoardObj;
  std::function<tolvi::core::Object*(tolvi::core::Object* parent, TotalScorePrefabDetails& row)> totalScorePrefab;
  tolvi::core::Ref<tolvi::core::Object> bottomParent, middleObj, parentSetObj;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> scoreCloneList;

  void ScoreBoardDataGenerate(const ScoreBoardDataClass::ScoreBoardData& scoreBoardResponse);
  void ScorePrint(const ScoreBoardDataClass::ScoreBoardData& scoreBoardResponse) { ScoreBoardDataGenerate(scoreBoardResponse); }
  void ResetBoard();

 private:
  tolvi::core::Routine build(ScoreBoardDataClass::ScoreBoardData data);
  void slide(tolvi::core::Object* row, float step);
  tolvi::core::RoutineHandle routine_;
};

}  // namespace Bingo
