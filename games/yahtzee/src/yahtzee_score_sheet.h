#pragma once
// The own score sheet: the thirteen rows, the possibilities after each roll, the choice and the
// play button's commit with the dice collected into the row, the server's sheet, the next
// round's reset and the thirteenth round, and the rejoin's sheet.
//
// Rules:
// - Possibilities go only into open rows; a row whose text is not a decimal integer cannot be
//   chosen. A possibility list that is not thirteen texts is logged and skipped.
// - The Yahtzee alert shows at most once a match.
// - The thirteenth round's CHECK_SCORE goes out once: the 2-s send and the focus loss's send share
//   one flag.
// - The next round's roll button opens only once the server's sheet for the committed score is
//   in, and a roll's possibilities are never cleared by the previous reply's delayed reset.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "yahtzee_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"

namespace Yahtzee {

class Yahtzee_Catogery_Manager;
class Yahtzee_Dice_Board;
class Yahtzee_Bonus_Board;

class Yahtzee_Score_Sheet
    : public tolvi::core::SingleComponent<Yahtzee_Score_Sheet, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr std::size_t kRows = 13, kYahtzeeRow = 11;
  static constexpr std::array<const char*, kRows> kCategories = {
      "ones",       "twos",      "threes",        "fours",         "fives",   "sixes", "threeOfAKind",
      "fourOfAKind", "fullHouse", "smallStraight", "largeStraight", "yahtzee", "chance"};
  static Yahtzee_Score_Sheet* instance() { return current(); }
  // The sheet's thirteen row texts in row order.
  static std::array<std::string, kRows> rowTexts(const Score& score);

  // ---- parts (the scene's) ----
  std::vector<Yahtzee_Catogery_Manager*> ScoreTxt;
  std::shared_ptr<tolvi::ui::Sprite> UnSelected_Sprite, Selected_Sprite, Locked_Sprite;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> sparkle;
  tolvi::core::Object* yatzhyAlert_Panel = nullptr;
  Yahtzee_Dice_Board* board = nullptr;
  Yahtzee_Bonus_Board* bonus = nullptr;

  // ---- state ----
  std::string CatogeryName;
  int Catogery_Score = 0;
  Yahtzee_Catogery_Manager* Catogery_Button = nullptr;
  int yatzhyalert = 0;
  bool isLastRound = false;
  bool isDicejumpComplete = false;
  bool lastRoundScoreSent = false;

  void Catogery_Btn_Intrection(bool value);
  void Reset_Catogery_Highlight();
  void Select_scoreCatogery(Yahtzee_Catogery_Manager* row);
  void Score_Posibilities();
  void Play_Btn();
  void Self_Score_Initialize(const Score& score);
  void Reset_Posibilities();
  void Assign_Score_Rejoin(const Score& score);
  void Reset_Dice();
  void Reset_Turn(double seconds);
  void RollTurn(double seconds);
  // The focus loss during the last round's collection: its score goes now, once.
  bool SendLastRoundScoreNow();
  void ResetForNewMatch();

 protected:
  void onWake() override;

 private:
  void lock(Yahtzee_Catogery_Manager* row);
  void Dice_Animation();
  void Dice_jump();
  void SparkleText();
  void Sparkle_Anim();
  void SendLastRoundScore();
  void Roundcompleted();
  void sendChosen();
  void clearAfterReply();
  void sheetReplied();
  tolvi::core::RoutineHandle posibilities_, rollTurn_;
  // The reply's clearing of the open rows is due; a committed score waits for its reply; the
  // round's turn came while it waited.
  bool resetPending_ = false, sheetAwaited_ = false, rollTurnDue_ = false;
};

}  // namespace Yahtzee
