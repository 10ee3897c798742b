// Coming back to a running table: the scripted server answers the sign-up with the snapshot of a
// table it played unseen up to one of the eight table states (own card chosen or not, own turn
// taken or not), and the client rebuilds the table from it, ending with `Loading` hidden. The
// timer of the state is held long, so the table stays still while it is compared.

#include <gtest/gtest.h>

#include "card_view.h"
#include "tolvi/core/format.h"
#include "scripted_table.h"

namespace Blackjack::testing {
namespace {

using nlohmann::json;

// False covers three cases: no state for the path, a state without the flag, and a flag that is
// off.
bool interactable(BlackjackWorld& w, const std::string& path) {
  auto state = w.driver.state(path);
  return state && state->interactable && *state->interactable;
}

// Face up: the card view shows a face picture.
bool faceUp(tolvi::core::Object* card) {
  // A card without a face, or with a face that has no sprite, counts as face down.
  auto* face = CardView::face(card);
  return face != nullptr && face->sprite() && face->sprite()->name() != "CardBack";
}

// One row of the suite: the scenario the server plays, the state its snapshot must report, and the
// check that runs once the client has rebuilt the table.
struct RejoinCase {
  const char* scenario;
  const char* state;  // the snapshot's table state
  // Server arguments, flag and value as separate entries, appended to the common ones.
  std::vector<std::string> hold;
  std::function<void(BlackjackWorld&, ScriptedServer&, const json& snapshot)> check;
};

// googletest finds this overload through the argument's namespace; without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const RejoinCase& c, std::ostream* os) { *os << c.scenario; }

// Returns a reference into `snapshot`, which therefore has to outlive the result.
const json& ownEntry(const json& snapshot) {
  for (const auto& p : snapshot["Player_Game_Play"]) {
    if (p.value("userId", "") == kUserId) return p;
  }
  // Static, so the returned reference stays valid after the call. Reading a key of this const null
  // throws, so a snapshot without the own player fails the test.
  static const json none;
  return none;
}

// The own two cards face up in the server's order (the shown one second once chosen), the others'
// first cards face down.
void expectCards(BlackjackWorld& w, const json& snapshot, bool othersShown) {
  const json& own = ownEntry(snapshot);
  // ASSERT returns from this helper only; the check that called it carries on.
  ASSERT_EQ(w.slot(0).playerCards.size(), own["cards"].size());
  for (const auto& card : w.slot(0).playerCards) EXPECT_TRUE(faceUp(card.get()));
  for (const auto& p : snapshot["Player_Game_Play"]) {
    // The own entry is done above, and a seat without cards has none to index.
    if (p.value("userId", "") == kUserId || p["cards"].empty()) continue;
    // Server seat to screen slot, with the own seat at 0: own seat 2 and seat 0 give (0 - 2 + 6) %
    // 6 = 4.
    const int slot = (p.value("seatIndex", 0) - own.value("seatIndex", 0) + 6) % 6;
    ASSERT_EQ(w.slot(slot).playerCards.size(), p["cards"].size()) << "slot " << slot;
    EXPECT_FALSE(faceUp(w.slot(slot).playerCards[0].get())) << "the hidden card stays face down";
    // The first card is down in either case; the second follows `othersShown`, false until the
    // reveal and true in the turn states.
    EXPECT_EQ(faceUp(w.slot(slot).playerCards[1].get()), othersShown) << "slot " << slot;
  }
}

// The rows follow the course of a round. Where two rows share a state, the scenario decides
// whether the own player has already acted in it.
const RejoinCase kCases[] = {
    {"rejoin-waiting", "WAITING_FOR_PLAYER", {"--timer", "joinGap=600000"},
     [](BlackjackWorld& w, ScriptedServer&, const json&) {
       EXPECT_EQ(w.text("Blackjack/Hud/TableMsg/Text"), "Waiting for other players to join");
       EXPECT_FALSE(w.table().CardAreaShown());
       EXPECT_TRUE(interactable(w, "Blackjack/Header/LeaveBtn"));
     }},
    {"rejoin-round-timer", "ROUND_TIMER_STARTED", {"--timer", "roundTimer=600000"},
     [](BlackjackWorld& w, ScriptedServer&, const json& snapshot) {
       EXPECT_TRUE(w.panel(GameScreens::GameBegin));
       // The default -1 makes a missing field fail here, since the countdown would have to read
       // "-1" to match.
       EXPECT_EQ(w.text("Blackjack/Screens/GameBegin/Timer"),
                 std::to_string(snapshot["Remaining_Time_Turn"].value("ROUND_TIMER_STARTED", -1)));
       EXPECT_TRUE(interactable(w, "Blackjack/Header/LeaveBtn"));
       EXPECT_FALSE(w.table().CardAreaShown());
     }},
    {"rejoin-table-lock", "TABLE_LOCK", {"--timer", "roundTimer=600000,lockIn=590000"},
     [](BlackjackWorld& w, ScriptedServer&, const json&) {
       EXPECT_TRUE(w.panel(GameScreens::GameBegin));
       // The panel is the same as in the round-timer state; the disabled leave button tells the
       // two apart.
       EXPECT_FALSE(interactable(w, "Blackjack/Header/LeaveBtn"));
       EXPECT_FALSE(w.table().CardAreaShown());
     }},
    {"rejoin-boot", "COLLECT_BOOT_VALUE", {"--timer", "bootGap=600000"},
     [](BlackjackWorld& w, ScriptedServer&, const json& snapshot) {
       EXPECT_TRUE(w.shown("Blackjack/Pot"));
       // Expected without a further wait, whereas a live COLLECT_BOOT_VALUE starts the pot at 0
       // and counts it a second later.
       EXPECT_EQ(w.text("Blackjack/Pot/Value"),
                 std::string(tolvi::core::kRupeeSign) + " " + std::to_string(snapshot["Round_Info"].value("colletedAmount", 0)));
       EXPECT_FALSE(w.table().CardAreaShown());
     }},
    {"rejoin-deal", "CARD_DISTRIBUTE", {"--timer", "dealCard=600000"},
     [](BlackjackWorld& w, ScriptedServer&, const json& snapshot) {
       EXPECT_TRUE(w.table().CardAreaShown());
       expectCards(w, snapshot, false);
       // The choice belongs to the next state, so the dealt cards alone must not open it.
       EXPECT_FALSE(w.panel(GameScreens::CardSelection));
     }},
    {"rejoin-choose", "GLOBAL_ROUND_STARTED", {"--timer", "cardSelection=600000"},
     [](BlackjackWorld& w, ScriptedServer& s, const json& snapshot) {
       expectCards(w, snapshot, false);
       EXPECT_TRUE(w.panel(GameScreens::CardSelection)) << "the choice is offered again";
       const json& own = ownEntry(snapshot);
       // The two choices are named by card key and stand in the order of the snapshot's cards.
       EXPECT_EQ(w.table().selectedCard_1->object().name(), own["cards"][0]);
       EXPECT_EQ(w.table().selectedCard_2->object().name(), own["cards"][1]);
       // The choice still reaches the server.
       OwnSeat seat(w, s);
       ASSERT_TRUE(seat.playUntil([&] { return s.requestCount("SHOW_ONE_CARD") == 1; }, std::chrono::seconds(10)));
       EXPECT_EQ(s.requests("SHOW_ONE_CARD")[0]["data"].value("cards", ""), own["cards"][1]);
     }},
    {"rejoin-choose-chosen", "GLOBAL_ROUND_STARTED", {"--timer", "cardSelection=600000,botChoose=600000,revealGap=600000"},
     [](BlackjackWorld& w, ScriptedServer&, const json& snapshot) {
       // `botChoose` and `revealGap` are held as well, so the own card is chosen but no reveal has
       // come: the others' second cards are still down.
       expectCards(w, snapshot, false);
       EXPECT_FALSE(w.panel(GameScreens::CardSelection)) << "a chosen card is not asked again";
       const json& own = ownEntry(snapshot);
       // Has to hold before the lookup below, because operator[] on a const json requires the key
       // to exist.
       ASSERT_NE(own.value("selectedCard", ""), "");
       EXPECT_EQ(w.slot(0).playerCards[1]->name(), own["selectedCard"]) << "the shown card sits second";
     }},
    {"rejoin-turn", "PLAYER_TURN_TIMER", {"--timer", "turn=600000,botThink=600000,actedGap=600000"},
     [](BlackjackWorld& w, ScriptedServer& s, const json& snapshot) {
       expectCards(w, snapshot, true);
       EXPECT_TRUE(w.shown("Blackjack/Hud/PlayerTimer"));
       EXPECT_TRUE(w.shown(kActions + "/Hit")) << "the own turn is offered";
       EXPECT_FALSE(GameMaster::isMyTurnComplete);
       // The tap shows that the rebuilt button works and is not merely drawn: STAND has to arrive
       // at the server.
       ASSERT_TRUE(w.driver.tap(kActions + "/Stand"));
       ASSERT_TRUE(w.waitFor([&] { return s.requestCount("STAND") == 1; }));
     }},
    {"rejoin-turn-acted", "PLAYER_TURN_TIMER", {"--timer", "turn=600000,botThink=600000,actedGap=600000"},
     [](BlackjackWorld& w, ScriptedServer&, const json& snapshot) {
       expectCards(w, snapshot, true);
       EXPECT_TRUE(w.shown("Blackjack/Hud/PlayerTimer"));
       // This client has tapped nothing, so the flag can only come from the snapshot. The timers
       // equal those of the row before; the scenario makes the difference.
       EXPECT_TRUE(GameMaster::isMyTurnComplete);
       EXPECT_FALSE(w.shown(kActions + "/Hit")) << "an acted turn is not offered again";
     }},
    {"rejoin-result", "WINNER_DECLARE", {"--timer", "newGame=600000"},
     [](BlackjackWorld& w, ScriptedServer&, const json& snapshot) {
       EXPECT_FALSE(interactable(w, "Blackjack/Header/LeaveBtn"));
       EXPECT_TRUE(w.shown("Blackjack/Pot"));
       const json& own = ownEntry(snapshot);
       ASSERT_EQ(w.slot(0).playerCards.size(), own["cards"].size());
       for (const auto& p : snapshot["Player_Game_Play"]) {
         // The second card is read below, so seats with fewer than two are passed over.
         if (p.value("userId", "") == kUserId || p["cards"].size() < 2) continue;
         const int slot = (p.value("seatIndex", 0) - own.value("seatIndex", 0) + 6) % 6;
         // Unlike in the turn states, the second card is expected face down here.
         EXPECT_FALSE(faceUp(w.slot(slot).playerCards[1].get())) << "no card turns up after the result";
       }
     }},
};

// Holds no state: the server's arguments depend on the case, so server and world are built inside
// the test.
class BlackjackRejoin : public ::testing::TestWithParam<RejoinCase> {};

TEST_P(BlackjackRejoin, TheSnapshotRebuildsTheTableAndHidesLoading) {
  const RejoinCase& c = GetParam();
  // With own seat 2, slots and server seats differ, so a table rebuilt without the rotation would
  // not pass.
  std::vector<std::string> args = {"--pace", "fast", "--seat", "2", "--scenario", c.scenario};
  args.insert(args.end(), c.hold.begin(), c.hold.end());
  ScriptedServer server(args);
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  w.load();
  // The checks read the rebuilt table, so they wait for the client's rejoin line and then one more
  // frame.
  ASSERT_TRUE(w.waitFor([&] { return w.log.count("Rejoin ====>True") == 1; }));
  w.frame();
  // at(0) throws when no REJOIN was sent, instead of reading past the end.
  const json snapshot = server.sent("REJOIN").at(0)["data"];
  // Makes sure the server really stopped in the wanted state before the client is judged by it.
  ASSERT_EQ(snapshot["Round_Info"].value("state", ""), c.state);
  EXPECT_TRUE(w.log.contains(std::string("<color=blue> ======>") + c.state + "<======</color>"));
  EXPECT_FALSE(w.panel(GameScreens::Loading));
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(0) + "/Detail/Name"), "Asha");
  EXPECT_EQ(GameMaster::mySeatIndex, 2);
  c.check(w, server, snapshot);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

INSTANTIATE_TEST_SUITE_P(EveryTableState, BlackjackRejoin, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RejoinCase>& info) {
                           std::string name = info.param.scenario;
                           // Names of parameterized tests may hold only letters, digits and
                           // underscores, so "rejoin-table-lock" becomes "rejoin_table_lock".
                           for (char& ch : name) {
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace Blackjack::testing
