// Drags through the test driver on a known board (the mid-match snapshot pushed by the scripted
// server): the drop check on the hit areas picks the target, the PLAYING_CARD request names it,
// and a refused or unsendable drop brings the card back into its pile's layout.
#include <gtest/gtest.h>

#include "mid_match.h"
#include "table_scene.h"

namespace Solitaire::testing {
namespace {

using tolvi::ui::Vec2;

// The board of tests/mid_match.h: column tops Spade-3, Spade-5, Spade-8, Spade-12, Heart-5,
// Heart-11 and the run Spade-13 Heart-12 Club-11 Diamond-10 in column 7; the waste's top Club-5;
// Spade-1 and Spade-2 on their foundation.
void pushMidMatch(TableScene& s) {
  const std::size_t before = s.sentCount("USER_GAME_REJOINED");
  s.ask({{"cmd", "push"}, {"message", {{"EVENT", "USER_GAME_REJOINED"}, {"data", midMatchSnapshot()}}}});
  ASSERT_TRUE(s.answered("USER_GAME_REJOINED", before));
  ASSERT_EQ(s.world.column(7), (std::vector<std::string>{"Heart-13*", "Club-1*", "Club-2*", "Spade-13", "Heart-12", "Club-11", "Diamond-10"}));
}

tolvi::core::Object* card(TableScene& s, const std::string& name) { return s.world.board().FindObject(name); }
tolvi::ui::Rect rect(TableScene& s, tolvi::core::Object* o) { return *s.world.driver.state(o->path())->screenRect; }

struct DragCase {
  const char* name;
  const char* card;
  const char* onto;  // the object dropped on; "" for the empty table
  // The request, or none ("" from) when the card returns without one.
  const char* from;
  const char* to;
  bool multiple;
};

TEST(SolitaireDrag, TheDropCheckPicksTheTargetAndARefusedDropComesBack) {
  const DragCase cases[] = {
      {"a column card onto another column's top card", "Spade-3", "Spade-5", "1", "2", false},
      {"the waste's top onto a column card", "Club-5", "Heart-5", "waste", "5", false},
      {"the waste's top onto a card on its foundation", "Club-5", "Spade-2", "waste", "Spade", false},
      {"a run by its king onto another column's card", "Spade-13", "Heart-11", "7_Spade-13", "6", true},
      {"a card dropped on the empty table", "Spade-12", "", "", "", false},
  };
  TableScene s({"--set", "holdClock=true,validMoves=false"});
  s.world.load();
  ASSERT_TRUE(s.dealt());
  pushMidMatch(s);
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    tolvi::core::Object* dragged = card(s, c.card);
    ASSERT_NE(dragged, nullptr);
    tolvi::core::Object* pile = dragged->parent();
    const int index = dragged->siblingIndex();
    const Vec2 home = tolvi::ui::rectOf(dragged)->anchoredPosition();
    // Pressed on its visible top strip (cards above cover the rest of it).
    const tolvi::ui::Rect from = rect(s, dragged);
    const Vec2 press{from.center().x, from.yMax() - 8};
    Vec2 to{540, 200};
    if (*c.onto != 0) {
      const tolvi::ui::Rect target = rect(s, card(s, c.onto));
      to = {target.center().x, target.center().y + (press.y - from.center().y)};
    }
    const std::size_t requests = s.count("request", "PLAYING_CARD");
    const std::size_t answers = s.sentCount("PLAYING_CARD_VALIDATION");
    // The pointer rests over the target a few frames before the release, as a hand does: the
    // overlaps of the last moves are reported in the physics steps of those frames.
    s.world.driver.press(press);
    for (int i = 1; i <= 12; ++i) s.world.driver.move(press + (to - press) * (static_cast<float>(i) / 12.0f));
    s.world.driver.step(6);
    s.world.driver.release(to);
    if (*c.from != 0) {
      ASSERT_TRUE(s.answered("PLAYING_CARD_VALIDATION", answers));
      ASSERT_EQ(s.count("request", "PLAYING_CARD"), requests + 1);
      json data = s.events("request", "PLAYING_CARD").back()["data"];
      if (data.contains("data")) data = data["data"];
      EXPECT_EQ(data["from"], c.from);
      EXPECT_EQ(data["to"], c.to);
      EXPECT_EQ(data["selectedCard"], c.card);
      EXPECT_EQ(data["isMultiple"], c.multiple);
      EXPECT_EQ(data["multipleCardOpen"], c.multiple);
    } else {
      s.world.run(0.8);
      EXPECT_EQ(s.count("request", "PLAYING_CARD"), requests) << "no request for a drop no rule takes";
    }
    // Refused or never sent: back in its pile, in its place.
    EXPECT_TRUE(s.world.idle());
    EXPECT_EQ(dragged->parent(), pile);
    EXPECT_EQ(dragged->siblingIndex(), index);
    const Vec2 at = tolvi::ui::rectOf(dragged)->anchoredPosition();
    EXPECT_NEAR(at.x, home.x, 0.5);
    EXPECT_NEAR(at.y, home.y, 0.5);
    EXPECT_FALSE(s.world.gm().isDragged);
    EXPECT_FALSE(s.world.gm().isCardSelected);
  }
}

}  // namespace
}  // namespace Solitaire::testing
