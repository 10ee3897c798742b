// The board's rules that need no scene: the readings of card and pile names, the colour tags, the
// drop and tap requests, and the layout's positions and sizes.
#include <gtest/gtest.h>

#include "solitaire_card_names.h"
#include "solitaire_layout.h"
#include "solitaire_move_rules.h"

namespace Solitaire {
namespace {

// Reads each name in four ways and shows where they differ. `GiveStringGetNum` joins all the
// digits while `firstRank` stops after the first run, so "1-2-3" gives 123 and 1. The suit is the
// text before the digits without its dash, though the underscore of "Column_" stays. Names outside
// the four suits carry no colour tag.
TEST(SolitaireBoardRules, NamesAreReadForRanksColumnsTagsAndSuits) {
  struct Case {
    const char* name;
    int allDigits, firstRun;
    std::optional<std::string> tag;
    const char* suit;
  };
  const Case cases[] = {
      {"Heart-12", 12, 12, "RedCard", "Heart"},
      {"Club-1", 1, 1, "BlackCard", "Club"},
      {"Diamond-13", 13, 13, "RedCard", "Diamond"},
      {"Spade-7", 7, 7, "BlackCard", "Spade"},
      {"Column_3", 3, 3, std::nullopt, "Column_"},
      {"1-2-3", 123, 1, std::nullopt, ""},
      {"NoDigits", 0, 0, std::nullopt, "NoDigits"},
      {"Club99999999999", 0, 0, "BlackCard", "Club"},  // past the 32-bit range: 0, never a wrap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GiveStringGetNum(c.name), c.allDigits);
    EXPECT_EQ(firstRank(c.name), c.firstRun);
    EXPECT_EQ(colourTag(c.name), c.tag);
    EXPECT_EQ(suitOf(c.name), c.suit);
  }
  // Every dash goes, the trailing one included, not just the first.
  EXPECT_EQ(RemoveCharacter("Heart-1-", '-'), "Heart1");
}

// A place is known by its own name and the names of its two ancestors. A foundation card takes its
// pile from the parent "Heart", and a column card takes "4" from "Column_4". The same "Club-9"
// under "waste" is `Other` with an empty pile, so a card's name alone never decides.
TEST(SolitaireBoardRules, ObjectsAreClassifiedByTheirNames) {
  using Kind = Place::Kind;
  struct Case {
    const char* name;
    const char* parent;
    const char* grandParent;
    Place place;
  };
  const Case cases[] = {
      {"waste", "Board", "", {Kind::Waste, "waste"}},
      {"stock", "Board", "", {Kind::Stock, "stock"}},
      {"Heart", "Foundation Cards", "Board", {Kind::FoundationPile, "Heart"}},
      {"Heart-2", "Heart", "Foundation Cards", {Kind::FoundationCard, "Heart"}},
      {"Column_4", "ColumArea", "Board", {Kind::Column, "4"}},
      {"Club-9", "Column_4", "ColumArea", {Kind::ColumnCard, "4"}},
      {"Club-9", "waste", "Board", {Kind::Other, ""}},
      {"ColumArea", "Board", "", {Kind::Other, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " in " + c.parent);
    EXPECT_EQ(classifyPlace(c.name, c.parent, c.grandParent), c.place);
  }
}

// Each row gives the source, whether a run is dragged, the card, the target and the expected
// request; `nullopt` means the cards go back without one. For a run the source carries its head
// card, as in "2_Heart-9", and the request's last field is true.
TEST(SolitaireBoardRules, EveryDropMakesItsRequestOrReturns) {
  using Kind = Place::Kind;
  const Place waste{Kind::Waste, "waste"};
  const Place column2{Kind::Column, "2"};
  const Place column5{Kind::Column, "5"};
  const Place card2{Kind::ColumnCard, "2"};
  const Place card5{Kind::ColumnCard, "5"};
  const Place spade{Kind::FoundationPile, "Spade"};
  const Place onHeart{Kind::FoundationCard, "Heart"};
  const Place other{};
  struct Case {
    Place source;
    bool run;
    const char* card;
    Place target;
    std::optional<MoveRequest> request;
  };
  // The rows differ in small ways that matter. A run dropped on a bare column makes a request with
  // rank 13 but not with rank 9, while a rank 9 run may land on another column's card. Runs make
  // no request for a foundation. A single card dropped on its own column's card still makes one,
  // but a run does not.
  const Case cases[] = {
      {waste, false, "Spade-1", spade, MoveRequest{"waste", "Spade", false}},
      {waste, false, "Heart-2", onHeart, MoveRequest{"waste", "Heart", false}},
      {waste, false, "Club-13", column5, MoveRequest{"waste", "5", false}},
      {waste, false, "Club-8", card5, MoveRequest{"waste", "5", false}},
      {waste, false, "Club-8", other, std::nullopt},
      {column2, false, "Spade-1", spade, MoveRequest{"2", "Spade", false}},
      {column2, false, "Heart-2", onHeart, MoveRequest{"2", "Heart", false}},
      {column2, false, "Club-8", card5, MoveRequest{"2", "5", false}},
      {column2, false, "Club-8", card2, MoveRequest{"2", "2", false}},  // its own column's card: the server refuses
      {column2, false, "Club-13", column5, MoveRequest{"2", "5", false}},
      {column2, false, "Club-13", column2, std::nullopt},
      {column2, false, "Club-13", other, std::nullopt},
      {column2, true, "Heart-13", column5, MoveRequest{"2_Heart-13", "5", true}},
      {column2, true, "Heart-9", column5, std::nullopt},
      {column2, true, "Heart-9", card5, MoveRequest{"2_Heart-9", "5", true}},
      {column2, true, "Heart-9", card2, std::nullopt},
      {column2, true, "Heart-13", column2, std::nullopt},
      {column2, true, "Heart-9", onHeart, std::nullopt},
      {column2, true, "Heart-9", spade, std::nullopt},
      {column2, true, "Heart-9", other, std::nullopt},
      {Place{Kind::Stock, "stock"}, false, "Club-8", card5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " from " + c.source.pile + " onto " + c.target.pile + (c.run ? " (run)" : ""));
    EXPECT_EQ(dropRequest(c.source, c.run, c.card, c.target), c.request);
  }
}

// The flag changes what a tap means. On the waste, false gives no request. On a column, true names
// the column alone, "3", while false adds the card, "3_Heart-9", and sets the request's second
// field. A foundation pile gives none even with true.
TEST(SolitaireBoardRules, EveryTapNamesItsPosition) {
  using Kind = Place::Kind;
  EXPECT_EQ(tapPosition({Kind::Waste, "waste"}, true, "Club-2"), (TapRequest{"waste", false}));
  EXPECT_EQ(tapPosition({Kind::Waste, "waste"}, false, "Club-2"), std::nullopt);
  EXPECT_EQ(tapPosition({Kind::Column, "3"}, true, "Club-2"), (TapRequest{"3", false}));
  EXPECT_EQ(tapPosition({Kind::Column, "3"}, false, "Heart-9"), (TapRequest{"3_Heart-9", true}));
  EXPECT_EQ(tapPosition({Kind::FoundationPile, "Heart"}, true, "Heart-1"), std::nullopt);
}

// Checks positions and sizes as plain numbers, so a changed spacing shows up here first. In a
// column each face-down card moves the next one down by 30 and each face-up card by 60: with three
// face down, card 3 sits at -90 and card 4 at -90 - 60 = -150.
TEST(SolitaireBoardRules, TheLayoutPlacesCardsAndSizesThem) {
  // Three face down and two face up; one face-up card; a rejoin column all face up.
  const std::vector<std::pair<int, std::vector<float>>> columns = {
      {3, {0, -30, -60, -90, -150}}, {0, {0}}, {0, {0, -60, -120}}};
  for (const auto& [faceDown, ys] : columns) {
    for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_EQ(columnCardY(static_cast<int>(i), faceDown), ys[i]);
  }
  // A dragged run is spaced by 55 from its head: -40 - 55 = -95, then -150.
  EXPECT_EQ(runCardY(-40, 1), -95);
  EXPECT_EQ(runCardY(-40, 2), -150);
  // Here the step is 50, counted on from the cards already in place: 3 * 50 = 150 down, then 200.
  EXPECT_EQ(undoRunY(3, 0), -150);
  EXPECT_EQ(undoRunY(3, 1), -200);
  // The last three waste cards fan out at -50, 0 and 50, and the newest is always at 50. Older
  // cards stack at -50, as the five-card row shows.
  const std::vector<std::vector<float>> wastes = {{50}, {0, 50}, {-50, -50, -50, 0, 50}};
  for (const std::vector<float>& xs : wastes) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      EXPECT_EQ(wasteCardX(static_cast<int>(i), static_cast<int>(xs.size())), xs[i]);
    }
  }
  const CardSize size = cardSize(760);
  EXPECT_FLOAT_EQ(size.width, 100);
  // The width is 0.7 of the height, and 100 / 0.7 has no exact decimal form, hence the tolerance.
  EXPECT_NEAR(size.height, 142.857, 0.001);
  // A gain gets a plus sign, a loss keeps its own minus, and zero gives empty text so no float is
  // shown.
  EXPECT_EQ(scoreFloatText(10), "+10");
  EXPECT_EQ(scoreFloatText(-5), "-5");
  EXPECT_EQ(scoreFloatText(0), "");
}

}  // namespace
}  // namespace Solitaire
