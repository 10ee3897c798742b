// The result screen's plan of a score board: a win of either entry, a loss, a tie, and a list
// longer than the two places.
#include <gtest/gtest.h>

#include "solitaire_winners_plan.h"
#include "tolvi/testkit/log_capture.h"

namespace Solitaire {
namespace {

using Badge = WinnersPlan::Badge;
using Ribbon = WinnersPlan::Ribbon;
using Slot = WinnersPlan::Slot;

// Name and picture follow from the id, so "a" gives "name-a" and "a.png"; the checks below rely on
// that pattern. The amount is 0 unless a case gives one.
ScoreDetail entry(const char* id, const char* type, double score, double amount = 0) {
  ScoreDetail d;
  d.userId = id;
  d.username = std::string("name-") + id;
  d.profilePic = std::string(id) + ".png";
  d.winType = type;
  d.score = score;
  d.winningAmount = amount;
  return d;
}

// The first two cases use the same board and differ only in who looks at it: places, badges and
// crown stay put while the ribbon changes from Win to Loss. In the tie both places expect 60 and
// the amount 7, the second entry's figures, not the first's 55 and 9.5.
TEST(SolitaireWinnersPlan, AWinPutsTheWinnerLeftAndATieKeepsTheListOrder) {
  struct Case {
    const char* what;
    std::vector<ScoreDetail> entries;
    std::string me;
    std::array<std::string, 2> slotIds, scores;
    std::array<Badge, 2> badges;
    bool crown;
    Ribbon ribbon;
    std::string winAmount;
  };
  // The three escaped bytes are the rupee sign in UTF-8. The space after them also ends the last
  // hex escape, which would otherwise take in a following hex digit.
  const std::string rupee = "Win Amount\xE2\x82\xB9 ";
  const Case cases[] = {
      {"the second entry won, seen by the winner", {entry("a", "LOST", 40), entry("b", "WON", 120, 18)}, "b",
       {"b", "a"}, {"120", "40"}, {Badge::Winner, Badge::Loser}, true, Ribbon::Win, rupee + "18"},
      {"the same seen by the loser", {entry("a", "LOST", 40), entry("b", "WON", 120, 18)}, "a", {"b", "a"},
       {"120", "40"}, {Badge::Winner, Badge::Loser}, true, Ribbon::Loss, rupee + "18"},
      {"a tie", {entry("a", "TIE", 55, 9.5), entry("b", "TIE", 60, 7)}, "a", {"a", "b"}, {"60", "60"},
       {Badge::Loser, Badge::Loser}, false, Ribbon::Tie, rupee + "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreData board;
    board.scoreDetails = c.entries;
    const WinnersPlan plan = planWinners(board, c.me);
    for (int i = 0; i < 2; ++i) {
      // An assertion, not an expectation, because the next lines dereference the optional.
      ASSERT_TRUE(plan.slots[i].has_value());
      EXPECT_EQ(plan.slots[i]->userId, c.slotIds[i]);
      EXPECT_EQ(plan.slots[i]->profilePic, c.slotIds[i] + ".png");
    }
    EXPECT_EQ(plan.scores, c.scores);
    EXPECT_EQ(plan.badges, c.badges);
    EXPECT_EQ(plan.crown, c.crown);
    EXPECT_EQ(plan.ribbon, c.ribbon);
    EXPECT_EQ(plan.winAmount, c.winAmount);
    // Two sounds are expected in each case, the loss and the tie included.
    EXPECT_EQ(plan.winSounds, 2);
  }
}

TEST(SolitaireWinnersPlan, EntriesPastTheTwoPlacesAreLoggedAndSkipped) {
  // The capture must exist before the plan is made, or the logged line would be missed.
  tolvi::testkit::LogCapture log;
  ScoreData board;
  // The extra entries carry a TIE, the highest score and a second WON, so letting either of them
  // count could change the result.
  board.scoreDetails = {entry("a", "WON", 10), entry("b", "LOST", 5), entry("c", "TIE", 99), entry("d", "WON", 1)};
  const WinnersPlan plan = planWinners(board, "a");
  EXPECT_EQ(plan.slots[0], (Slot{"a", "name-a", "a.png"}));
  EXPECT_EQ(plan.slots[1], (Slot{"b", "name-b", "b.png"}));
  EXPECT_EQ(plan.ribbon, Ribbon::Win);
  EXPECT_EQ(plan.winSounds, 2);
  EXPECT_TRUE(log.contains("4 results for two places"));
  // No entry at all: nothing placed.
  const WinnersPlan none = planWinners(ScoreData{}, "a");
  EXPECT_FALSE(none.slots[0] || none.slots[1]);
  EXPECT_EQ(none.winSounds, 0);
}

}  // namespace
}  // namespace Solitaire
