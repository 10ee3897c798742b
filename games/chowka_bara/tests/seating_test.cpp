// Seating in the whole scene, fed by the table messages: the views numbered from the own seat, the
// two-seat pairing, the matchmaking slots by name, the count that hides the cancel button, and the
// start countdown.

#include <gtest/gtest.h>

#include "chowka_match_making_handler.h"
#include "chowka_mm_player_details.h"
#include "scene_world.h"
#include "table_messages.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

// The scene without a connection: the tutorial flag holds it; the first table message ends that.
void quietScene(SceneWorld& w) {
  // The flag has to be in the configuration before load(), which already runs two frames.
  // SceneWorld's default port is 1, so nothing here depends on a server.
  w.config().lobbyData.IsFTUE = true;
  w.load();
}

// The seats in view order, so the own seat comes first: own seat 3 of four gives {3, 4, 1, 2}.
std::vector<int> viewSeats(SceneWorld& w) {
  std::vector<int> seats;
  for (int k = 0; k < 4; ++k) seats.push_back(w.view(k).mySeatIndex);
  return seats;
}

// An absent slot yields the "<no text at ...>" marker of SceneWorld::text, so a missing object
// can't pass for an empty name.
std::string slotName(SceneWorld& w, int slot) {
  return w.text("ChowkaBara/MatchMakingPanel/Slot" + std::to_string(slot) + "/Name");
}

TEST(ChowkaSeating, FourSeatsAreNumberedFromTheOwnSeatAndFillUntilTheCancelButtonGoes) {
  struct Case {
    int own;
    // View k expects seat (own - 1 + k) % 4 + 1; for own seat 3, view 2 wraps round to seat 1.
    std::vector<int> views;
  };
  for (const Case& c : std::vector<Case>{{1, {1, 2, 3, 4}}, {3, {3, 4, 1, 2}}, {4, {4, 1, 2, 3}}}) {
    SceneWorld w;
    quietScene(w);
    w.receive(signUp());
    w.receive(table("CREATE_TABLE", 4, {seat(c.own, "user-7", "Asha")}));
    EXPECT_EQ(viewSeats(w), c.views) << "own seat " << c.own;
    EXPECT_EQ(w.gm().enterPlayerCount, 1);
    EXPECT_EQ(w.gm().playingState, PlayingState::Playing);
    EXPECT_FALSE(w.active(w.shell().FTUEPanel));
    EXPECT_TRUE(w.active(w.shell().matchMakingPanel));
    EXPECT_EQ(slotName(w, 0), "Asha") << "the own name takes slot 0";
    // Counts the own seat too, so after the increment the newcomer's slot is joined - 1. With own
    // seat 3, seats 1, 2 and 4 take slots 1, 2 and 3.
    int joined = 1;
    for (int s = 1; s <= 4; ++s) {
      if (s == c.own) continue;
      // Checked before each arrival: with one, two or three seated the button must still show, and
      // only the fourth hides it.
      EXPECT_TRUE(w.active(&w.gm().cancelButton->object()));
      w.receive(newUser(s, "bot-" + std::to_string(s), "Bot" + std::to_string(s)));
      ++joined;
      EXPECT_EQ(slotName(w, joined - 1), "Bot" + std::to_string(s)) << "the first free slot from 1 on";
    }
    EXPECT_EQ(w.gm().enterPlayerCount, 4);
    EXPECT_FALSE(w.active(&w.gm().cancelButton->object())) << "the table is full";
    EXPECT_FALSE(w.gm().cancelButton->interactable());
    // Slots follow the order of arrival, views the seat numbers. With own seat 3, view 1 holds
    // Bot4, who came last and sits in slot 3.
    EXPECT_EQ(w.view(1).playerName, "Bot" + std::to_string(c.views[1]));
  }
}

TEST(ChowkaSeating, AJoinedTableCountsItsSeatsAndAnUnknownSeatIsNotCounted) {
  SceneWorld w;
  quietScene(w);
  w.receive(signUp());
  // The own seat last in the list: its name still takes slot 0.
  w.receive(table("JOIN_TABLE", 4, {seat(1, "bot-1", "Aarav"), seat(2, "bot-2", "Diya"), seat(3, "user-7", "Asha")}));
  EXPECT_EQ(w.gm().mySeatIndex, 3);
  EXPECT_EQ(w.gm().enterPlayerCount, 3);
  EXPECT_EQ(slotName(w, 0), "Asha");
  EXPECT_EQ(slotName(w, 1), "Aarav");
  EXPECT_EQ(slotName(w, 2), "Diya");
  EXPECT_EQ(viewSeats(w), (std::vector<int>{3, 4, 1, 2}));
  // Seat 9 belongs to no view, so the message must leave the count alone and only log a line;
  // counting it would fill the table one player early.
  w.receive(newUser(9, "ghost", "Ghost"));
  EXPECT_EQ(w.gm().enterPlayerCount, 3) << "nobody shows seat 9";
  EXPECT_TRUE(w.active(&w.gm().cancelButton->object()));
  EXPECT_TRUE(w.log.contains("no view shows seat 9"));
  w.receive(newUser(4, "bot-4", "Kabir"));
  EXPECT_EQ(w.gm().enterPlayerCount, 4);
  EXPECT_FALSE(w.active(&w.gm().cancelButton->object()));
  // Slot 3 going to the real fourth player shows that the ghost used up no slot.
  EXPECT_EQ(slotName(w, 3), "Kabir");
}

TEST(ChowkaSeating, TwoSeatsPairTheOtherEntryWithTheOppositeView) {
  {
    SceneWorld w;
    quietScene(w);
    w.receive(signUp(2));
    w.receive(table("CREATE_TABLE", 2, {seat(1, "user-7", "Asha")}));
    w.receive(newUser(2, "bot-1", "Aarav"));
    EXPECT_EQ(w.view(0).mySeatIndex, 1);
    // Four-seat numbering would put seat 2 in view 1; a table of two puts it opposite, in view 2.
    EXPECT_EQ(w.view(2).mySeatIndex, 2);
    EXPECT_EQ(w.view(2).playerName, "Aarav");
    EXPECT_FALSE(w.active(&w.gm().cancelButton->object()));
    EXPECT_EQ(w.gm().playingControllerList.size(), 2u);
  }
  {
    SceneWorld w;
    quietScene(w);
    w.receive(signUp(2));
    // Both seats arrive in one message with the own one second, so the pairing must come from the
    // user id and not from the list order.
    w.receive(table("JOIN_TABLE", 2, {seat(1, "bot-1", "Aarav"), seat(2, "user-7", "Asha")}));
    EXPECT_EQ(w.gm().mySeatIndex, 2);
    EXPECT_EQ(w.view(0).mySeatIndex, 2);
    EXPECT_EQ(w.view(0).playerName, "Asha");
    EXPECT_EQ(w.view(2).mySeatIndex, 1);
    EXPECT_EQ(w.view(2).playerName, "Aarav");
    EXPECT_FALSE(w.active(&w.view(1).object())) << "the side views stay empty";
  }
}

TEST(ChowkaSeating, TheStartCountdownCountsDownAndClosesAtZero) {
  SceneWorld w;
  quietScene(w);
  w.receive(signUp());
  w.receive(table("CREATE_TABLE", 4, {seat(1, "user-7", "Asha")}));
  w.receive(message("GAME_START", {{"timer", 3}}));
  EXPECT_TRUE(w.active(w.shell().gamePanel));
  EXPECT_FALSE(w.active(w.shell().matchMakingPanel));
  const std::string path = "ChowkaBara/GameStartPanel/GameStartText";
  std::vector<std::string> shown;
  // The small offset puts the samples at 0.01, 1.01, 2.01 and 3.01 s, clear of the whole seconds
  // at which the text changes. stepFrame(0) then runs a frame without moving the clock further.
  w.engine.advanceGame(0.01);
  w.engine.stepFrame(0);
  shown.push_back(w.text(path));
  for (int i = 0; i < 3; ++i) {
    w.engine.advanceGame(1);
    w.engine.stepFrame(0);
    // The sample at 3.01 s finds the panel closed and is left out, so four samples give three
    // texts.
    if (w.active(w.shell().gameStartPanel)) shown.push_back(w.text(path));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Game Start In 3 Seconds...", "Game Start In 2 Seconds...", "Game Start In 1 Seconds..."}));
  EXPECT_FALSE(w.active(w.shell().gameStartPanel)) << "the step that writes 0 closes it";
  // The text can still be read while its panel is inactive, which shows that 0 was written before
  // the closing.
  EXPECT_EQ(w.text(path), "Game Start In 0 Seconds...");
}

TEST(ChowkaSeating, APlayerLeavingTheGatheringTableFreesItsSlot) {
  SceneWorld w;
  quietScene(w);
  w.receive(signUp());
  w.receive(table("CREATE_TABLE", 4, {seat(2, "user-7", "Asha")}));
  w.receive(newUser(1, "bot-1", "Aarav"));
  w.receive(newUser(3, "bot-3", "Diya"));
  EXPECT_EQ(w.gm().enterPlayerCount, 3);
  w.receive(message("LEAVE_TABLE", {{"seatIndex", 1}, {"userId", "bot-1"}}));
  EXPECT_EQ(w.gm().enterPlayerCount, 2);
  // The slot is emptied in place: Diya stays in slot 2 and doesn't move up.
  EXPECT_EQ(slotName(w, 1), "");
  EXPECT_EQ(slotName(w, 2), "Diya");
  // The own leave while gathering ends the game.
  w.receive(message("LEAVE_TABLE", {{"seatIndex", 2}, {"userId", "user-7"}}));
  EXPECT_EQ(w.activity.result().code, -1);
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
