#pragma once
// The round end panel (WIN_OF_ROUND): the round just ended, both players' round and total points,
// the points needed to win, and the next round's start, counted down in game time or announced
// without a countdown when the server gives no time.
//
// Rules:
// - The next round's title is its ordinal: "1st", "2nd", "3rd", then the number and "th" (so
//   "11th", but also "21th" and "22th"); nothing below 1.
// - A start time of 100 means "unknown": " round start in few sec..." and no countdown; any other
//   value counts 5 s down and hides the panel once the time is below 0.
// - Rows are matched by player id (row 0 the local player, row 1 the opponent); other ids are
//   skipped. Each player's board score becomes the total.
// - The panel never shows over the winner panel.

#include <array>
#include <string>

#include "dominoes_message_records.h"
#include "dominoes_players.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Dominoes {

// "1st", "2nd", "3rd", "<n>th" from 4; empty below 1.
std::string findCurrentRound(int round);

struct UserData {
  tolvi::core::Ref<tolvi::ui::Text> userName;
  tolvi::core::Ref<tolvi::ui::Image> userProfile;
  tolvi::core::Ref<tolvi::ui::Text> roundScore, totalScore;

  void SetUserData(DominoesPlayers& player, float round, float total);
};

class DominoesRoundEndManager
    : public tolvi::core::SingleComponent<DominoesRoundEndManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesRoundEndManager* Inst() { return current(); }

  tolvi::core::Ref<DominoesPlayers> DominoesPlayer, OpponentPlayer;
  tolvi::core::Ref<tolvi::core::Object> roundEndPoup;
  tolvi::core::Ref<tolvi::core::Object> winnerDeclerPopup;
  std::array<UserData, 2> userDatas;
  tolvi::core::Ref<tolvi::ui::Text> pointText, timerText, headerText;
  tolvi::core::RoutineHandle timerRoutine;

  void ShowRoundEndPopup(const RoundEndEvent& data);
  void HidePanel();
  bool panelShown() const { return roundEndPoup && roundEndPoup->activeSelf(); }
  bool countingDown() const { return static_cast<bool>(timerRoutine); }

 private:
  tolvi::core::Routine StartCountDown(float seconds);
};

}  // namespace Dominoes
