// Coming back to a running table: the scripted server answers the sign-up with the snapshot of a
// table it played unseen up to a state, and the client restores the table from it.

#include <gtest/gtest.h>

#include "callbreak_all_popup_handler.h"
#include "callbreak_bid_select_handle.h"
#include "callbreak_card_deal.h"
#include "scripted_table.h"

namespace MarloGamesCallBreak::testing {
namespace {

using nlohmann::json;

// True when every card of the own hand has MyCardThrowd set, which is how these tests see that a
// card cannot be played yet. The check for an empty hand is needed because all_of is true for no
// cards.
bool locked() {
  const auto cards = CallBreak_UIManager::MyCards();
  return !cards.empty() && std::all_of(cards.begin(), cards.end(), [](CallBreak_MyCard* c) { return c->MyCardThrowd; });
}
// Not the opposite of locked(): a hand with some cards set and some not is neither, and so is an
// empty hand. An expectation on either one therefore fails on a half-changed hand.
bool unlocked() {
  const auto cards = CallBreak_UIManager::MyCards();
  return !cards.empty() && std::none_of(cards.begin(), cards.end(), [](CallBreak_MyCard* c) { return c->MyCardThrowd; });
}
int tableCards(TableWorld& w) { return static_cast<int>(w.driver.state("CallBreak/TrickArea/DiscardedCardGroup")->children.size()); }
// The server's own count of cards in the trick, to compare with the cards that the client has laid
// on the table.
int cardsOnTable(const json& state) { return static_cast<int>(state["trick"].size()); }

struct RejoinCase {
  // Passed on as the server's --scenario, with `via` as its --via; the two together also make the
  // test's name, so no two cases may share both.
  const char* scenario;
  const char* via;
  std::vector<std::string> args;  // more of the server's options; slow bots keep the table still while it is compared
  // Runs after the snapshot has arrived. `state` is the server's view of the table and is null if
  // the server gave the table up, so the check for that scenario must not read it.
  std::function<void(TableWorld&, ScriptedServer&, const json& state)> check;
};

// Names the case in a failure message; without this, googletest would print the raw bytes of the
// struct.
void PrintTo(const RejoinCase& c, std::ostream* os) { *os << c.scenario << " via " << c.via; }

const RejoinCase kCases[] = {
    {"rejoin-waiting", "signup", {"--timer", "roundTimer=60000"},
     [](TableWorld& w, ScriptedServer&, const json&) {
       // rfind with position 0 tests for a prefix. The seconds left depend on when the snapshot
       // was made, so only the fixed text is compared.
       EXPECT_EQ(w.text("CallBreak/Messages/CenterMsgBG/Text").rfind(" New Round Start in ", 0), 0u);
       for (const char* panel : {"Player1", "Player2", "Player3", "Player4"}) {
         EXPECT_NE(w.text(std::string("CallBreak/Players/") + panel + "/NamePlate/UserName"), "") << panel;
       }
       EXPECT_TRUE(w.hand().empty());
     }},
    {"rejoin-lock-in", "signup", {"--timer", "roundTimer=60000"},
     [](TableWorld& w, ScriptedServer&, const json&) {
       EXPECT_EQ(w.text("CallBreak/Messages/TopMsgBGBig/Text"), "The game is about to start: you can no longer leave the table");
       EXPECT_FALSE(*w.driver.state("CallBreak/Header/LeaveTableButton")->interactable);
     }},
    {"rejoin-not-full", "signup", {"--timer", "joinGap=3000"},
     [](TableWorld& w, ScriptedServer&, const json&) {
       EXPECT_EQ(w.text("CallBreak/Messages/CenterMsgBG/Text"), " Game will start when all 4 players  join ");
       EXPECT_EQ(w.text("CallBreak/Players/Player1/NamePlate/UserName"), "Asha");
       EXPECT_EQ(w.text("CallBreak/Players/Player2/NamePlate/UserName"), "Aarav");
       // Read without waiting, so the third seat must still be empty at this moment; only the last
       // player's arrival is waited for below.
       EXPECT_EQ(w.text("CallBreak/Players/Player3/NamePlate/UserName"), "");
       // The others join afterwards.
       EXPECT_TRUE(w.waitFor([&] { return w.text("CallBreak/Players/Player4/NamePlate/UserName") == "Kabir"; }));
     }},
    {"rejoin-bid-pending", "signup", {},
     [](TableWorld& w, ScriptedServer& s, const json&) {
       EXPECT_TRUE(*w.driver.state("CallBreak/BidSelectPopup")->canvasEnabled);
       for (const auto& button : CallBreak_BidSelectHandle::Inst()->bidBtn) EXPECT_TRUE(button->interactable());
       EXPECT_TRUE(w.shown("CallBreak/Players/Player1/TimerBG"));
       // The hand is already dealt during the bidding, but no card may be thrown yet.
       EXPECT_TRUE(locked());
       // From here the helper plays the own seat. It bids 2, and the loop stops at the first
       // USER_BID that reaches the server.
       OwnSeat seat(w, s);
       seat.bid = 2;
       ASSERT_TRUE(seat.playUntil([&] { return s.requestCount("USER_BID") == 1; }, std::chrono::seconds(10)));
       // Compares the whole object, so an extra field fails as well. The parentheses around the
       // json keep the macro from splitting it at its commas.
       EXPECT_EQ(s.requests("USER_BID").front()["data"], (json{{"seatIndex", 0}, {"bid", 2}}));
     }},
    {"rejoin-bid-made", "signup", {"--timer", "botBid=60000"},
     [](TableWorld& w, ScriptedServer&, const json& state) {
       EXPECT_FALSE(*w.driver.state("CallBreak/BidSelectPopup")->canvasEnabled);
       EXPECT_TRUE(w.shown("CallBreak/Players/Player1/BidBG"));
       // The expected number is taken from the server's record of seat 0, since the bid was made
       // before the client came back.
       EXPECT_EQ(w.text("CallBreak/Players/Player1/BidBG/BidText"),
                 "Bid\n" + std::to_string(state["seats"][0].value("bid", -1)));
       // The seats still to bid count their time down, the others do not (own seat 0: panel k shows
       // seat k).
       for (const auto& seat : state["seats"]) {
         const std::string ring = "CallBreak/Players/Player" + std::to_string(seat.value("seat", 0) + 1) + "/TimerBG";
         // A null bid in the server's state means that the seat has not bid yet, and then its ring
         // must show. Seat 2, for example, is checked at Player3.
         EXPECT_EQ(w.shown(ring), seat["bid"].is_null()) << ring;
       }
     }},
    {"rejoin-turn-long", "signup", {},
     [](TableWorld& w, ScriptedServer&, const json& state) {
       EXPECT_TRUE(w.gs().isMyTurn);
       EXPECT_EQ(tableCards(w), cardsOnTable(state));
       // Both lists are sorted because only the set of cards matters, not the order in which
       // client and server keep them.
       EXPECT_EQ(sorted(w.playable()), sorted(state.value("playable", std::vector<std::string>{})));
       // 15 s or more left: the cards unlock 0.7 s after the restore.
       EXPECT_TRUE(locked());
       // The checks sit on both sides of the 0.7 s: still locked after 0.5 s, unlocked after 0.8
       // s.
       w.run(0.5);
       EXPECT_TRUE(locked());
       w.run(0.3);
       EXPECT_TRUE(unlocked());
       // The ring stands at the share of the turn that is left, 20 of 30 s or about 0.67. The
       // tolerance of 0.05 is 1.5 s of such a turn, which covers the 0.8 s run above.
       EXPECT_NEAR(w.driver.state("CallBreak/Players/Player1/TimerBG")->fillAmount.value_or(0), 20.0 / 30, 0.05);
     }},
    {"rejoin-turn-short", "signup", {},
     [](TableWorld& w, ScriptedServer&, const json& state) {
       EXPECT_TRUE(w.gs().isMyTurn);
       // With 10 s left there is no delay: the cards must be free at the first look, unlike in the
       // long turn above.
       EXPECT_TRUE(unlocked());
       EXPECT_EQ(sorted(w.playable()), sorted(state.value("playable", std::vector<std::string>{})));
       EXPECT_EQ(w.text("CallBreak/Players/Player1/TimerBG/turnTimer"), "10");
     }},
    {"rejoin-other-turn", "message", {"--timer", "botThrow=60000"},
     [](TableWorld& w, ScriptedServer&, const json& state) {
       EXPECT_FALSE(w.gs().isMyTurn);
       EXPECT_EQ(sorted(w.playable()), sorted(w.hand())) << "another seat's turn shows every card playable";
       // Looking playable and being locked are separate things: during another seat's turn every
       // card has the normal look, yet none can be thrown.
       EXPECT_TRUE(locked());
       EXPECT_EQ(tableCards(w), cardsOnTable(state));
       const int turn = state.value("turnSeat", -1);
       EXPECT_TRUE(w.shown("CallBreak/Players/Player" + std::to_string(turn + 1) + "/TimerBG"));
     }},
    {"rejoin-last-card", "signup", {},
     [](TableWorld& w, ScriptedServer& s, const json& state) {
       ASSERT_EQ(w.hand().size(), 1u);
       const std::string last = state["hand"][0];
       // Nothing in this case taps a card or plays the seat, so the throw has to come from the
       // client itself.
       ASSERT_TRUE(w.waitFor([&] { return s.requestCount("USER_THROW_CARD") == 1; }, std::chrono::seconds(5)));
       EXPECT_EQ(s.requests("USER_THROW_CARD").front()["data"], (json{{"seatIndex", 0}, {"card", last}}));
       EXPECT_TRUE(w.log.contains("Auto Throw Last Card from Client"));
     }},
    {"rejoin-status-flag", "signup", {},
     [](TableWorld& w, ScriptedServer&, const json&) {
       EXPECT_TRUE(w.shown("CallBreak/OfflineCommonPopup"));
       EXPECT_EQ(w.text("CallBreak/OfflineCommonPopup/Content/Title"), "Table closed");
       EXPECT_EQ(w.text("CallBreak/OfflineCommonPopup/Content/Message"),
                 "You were disconnected while the table was waiting for players, so your seat was given up.");
       ASSERT_TRUE(w.driver.tap("CallBreak/OfflineCommonPopup/Content/ExitButton"));
       // The tap does not have to end the game at once, so up to two seconds are allowed, and any
       // ending will do.
       EXPECT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }, std::chrono::seconds(2)));
     }},
};

class CallBreakRejoin : public ::testing::TestWithParam<RejoinCase> {};

TEST_P(CallBreakRejoin, TheSnapshotRestoresTheTable) {
  const RejoinCase& c = GetParam();
  std::vector<std::string> args = {"--pace", "fast", "--scenario", c.scenario, "--via", c.via};
  // The case's own options go after the common ones, mostly timers that keep the table from moving
  // on.
  args.insert(args.end(), c.args.begin(), c.args.end());
  ScriptedServer server(args);
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load();
  // The table state is empty until a snapshot has been read, so this waits for the restore itself
  // and not merely for a connection.
  ASSERT_TRUE(w.waitFor([&] { return !w.receiver().getRejoinData.tableState.empty(); }, std::chrono::seconds(10)));
  w.frame();
  // Asked for after the client has restored its table. The comparison holds only if the server has
  // not played on since its snapshot, which is why cases that compare cards or bids slow the bots
  // down.
  const json state = server.state();  // null when the server gave the table up

  EXPECT_FALSE(w.driver.state("CallBreak/ReconnectionPanel")->activeSelf);
  if (c.check) c.check(w, server, state);
  // Comes last so that whatever was logged during the case's own check is covered too.
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

// googletest allows only letters, digits and underscores in a test name, so the hyphens are
// replaced: rejoin-turn-long over signup becomes rejoin_turn_long_signup.
INSTANTIATE_TEST_SUITE_P(States, CallBreakRejoin, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RejoinCase>& info) {
                           std::string name = std::string(info.param.scenario) + "_" + info.param.via;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace MarloGamesCallBreak::testing

namespace MarloGamesCallBreak::testing {
namespace {

// Has to equal the token in the older game that the scripted server offers, because the checks
// expect the client to send and keep exactly this one.
constexpr const char* kOldToken = "older-game-access-token-7f3a9c";

// The rejoin-to-older-game popup: which answer the player gives and what reaches the server.
struct OlderGameCase {
  // More than a label: the test body looks for "game_is_chosen" in it to pick the server's
  // scenario, so renaming a case can change what the server does.
  const char* name;
  // Brings the popup up (and whatever happens before the answer).
  std::function<void(TableWorld&, ScriptedServer&)> offer;
  const char* button;
  std::function<void(TableWorld&, ScriptedServer&)> check;
};

void PrintTo(const OlderGameCase& c, std::ostream* os) { *os << c.name; }

// Being shown is not enough: the content must also have reached its full scale, so that texts are
// read and buttons tapped on a fully opened popup.
bool popupShown(TableWorld& w) {
  return w.shown("CallBreak/RejoinPopup") && w.driver.state("CallBreak/RejoinPopup/Content")->scale.x == 1;
}

// Sends no command, since in this scenario the server offers the older game by itself as its
// answer to the sign-up.
void offeredAtSignUp(TableWorld& w, ScriptedServer&) { ASSERT_TRUE(w.waitFor([&] { return popupShown(w); })); }

// Seated at a new table first, then offered an older game of `userId`.
std::function<void(TableWorld&, ScriptedServer&)> offeredLater(std::string userId) {
  // The user id is captured by value because the returned function is kept in the table of cases,
  // long after the call that made it.
  return [userId](TableWorld& w, ScriptedServer& s) {
    ASSERT_TRUE(w.waitFor([&] { return !w.gs().gameinfo.tabelId.empty(); }));
    json cmd = {{"cmd", "rejoinPopup"}};
    // An empty id leaves the field out of the command, and the server then decides whose game it
    // offers.
    if (!userId.empty()) cmd["userId"] = userId;
    EXPECT_TRUE(s.command(cmd).value("ok", false));
    ASSERT_TRUE(w.waitFor([&] { return popupShown(w); }));
  };
}

const OlderGameCase kOlderGames[] = {
    {"the_older_game_is_chosen", offeredAtSignUp, "RejoinToOldGame",
     [](TableWorld& w, ScriptedServer& s) {
       ASSERT_TRUE(w.waitFor([&] { return s.requestCount("REJOIN_OR_NEW_GAME") == 1; }));
       // The misspelled keys are the ones on the wire. Each default is chosen to differ from the
       // expected value, so a missing field fails: false where true is expected here, and true
       // where false is expected in the cases below.
       const json sent = s.requests("REJOIN_OR_NEW_GAME").front()["data"];
       EXPECT_TRUE(sent.value("isAlredyPlaying", false));
       EXPECT_EQ(sent.value("acessToken", ""), kOldToken);
       EXPECT_EQ(sent.value("lobbyId", ""), "lobby-older-game");
       EXPECT_EQ(sent.value("entryFee", ""), "20");
       EXPECT_EQ(sent.value("totalRound", 0), 3);
       EXPECT_TRUE(sent.value("fromBack", false));
       // The configuration names the older game for the rest of the run.
       EXPECT_EQ(w.config().accessToken.str(), kOldToken);
       EXPECT_EQ(w.config().lobbyData._id.str(), "lobby-older-game");
       EXPECT_EQ(w.config().lobbyData.noOfRounds, 3);
       // The older game is restored: the own turn runs.
       ASSERT_TRUE(w.waitFor([&] { return w.gs().isMyTurn && !w.hand().empty(); }));
       EXPECT_TRUE(w.log.clean(kOldToken));
       EXPECT_TRUE(w.waitFor([&] { return !w.shown("CallBreak/RejoinPopup"); }, std::chrono::seconds(2)));
     }},
    {"a_new_game_is_chosen", offeredAtSignUp, "StartWithNewGame",
     [](TableWorld& w, ScriptedServer& s) {
       ASSERT_TRUE(w.waitFor([&] { return s.requestCount("REJOIN_OR_NEW_GAME") == 1; }));
       const json sent = s.requests("REJOIN_OR_NEW_GAME").front()["data"];
       EXPECT_FALSE(sent.value("isAlredyPlaying", true));
       EXPECT_EQ(sent.value("acessToken", ""), kAccessToken);
       // Choosing a new game must leave the configured lobby as it was; the older game's id would
       // be here if the record had been taken over.
       EXPECT_EQ(w.config().lobbyData._id.str(), "lobby-cb");
       ASSERT_TRUE(w.waitFor([&] { return w.text("CallBreak/Players/Player4/NamePlate/UserName") == "Kabir"; }));
     }},
    {"a_record_of_another_user_is_not_taken", offeredLater("someone-else"), "RejoinToOldGame",
     [](TableWorld& w, ScriptedServer& s) {
       // The player presses the button for the older game, yet the request must go out as for a
       // new one, with the own token and user id, because the record belongs to someone else.
       ASSERT_TRUE(w.waitFor([&] { return s.requestCount("REJOIN_OR_NEW_GAME") == 1; }));
       const json sent = s.requests("REJOIN_OR_NEW_GAME").front()["data"];
       EXPECT_FALSE(sent.value("isAlredyPlaying", true));
       EXPECT_EQ(sent.value("acessToken", ""), kAccessToken);
       EXPECT_EQ(sent.value("userId", ""), kUserId);
       EXPECT_EQ(w.config().accessToken.str(), kAccessToken);
       EXPECT_EQ(w.config().selfUserDetails.userID.str(), kUserId);
     }},
    {"an_offer_of_an_earlier_connection_is_not_answered",
     [](TableWorld& w, ScriptedServer& s) {
       offeredLater("")(w, s);
       EXPECT_TRUE(s.command({{"cmd", "drop"}}).value("ok", false));
       // Waits for the second sign-up and its answer. The popup still on screen then belongs to
       // the first connection, while the client is fully signed up on the second.
       ASSERT_TRUE(w.waitFor([&] { return s.requestCount("SIGNUP") == 2 && w.connection().isSignupRecived; }));
     },
     "RejoinToOldGame",
     [](TableWorld& w, ScriptedServer& s) {
       // An absence can only be checked after some time has passed, so the client gets half a
       // second in which it could have sent an answer.
       w.run(0.5);
       EXPECT_EQ(s.requestCount("REJOIN_OR_NEW_GAME"), 0u);
       EXPECT_EQ(w.config().accessToken.str(), kAccessToken);
       EXPECT_TRUE(w.log.contains("offered over an earlier connection"));
     }},
};

class CallBreakOlderGame : public ::testing::TestWithParam<OlderGameCase> {};

TEST_P(CallBreakOlderGame, TheChoiceOfTheRejoinPopup) {
  const OlderGameCase& c = GetParam();
  // Matches the names of the first two cases, whose popup comes with the sign-up. The other two
  // start in the main scenario and ask for the popup by command once seated.
  const bool atSignUp = c.offer == nullptr || std::string(c.name).find("game_is_chosen") != std::string::npos;
  ScriptedServer server({"--pace", "fast", "--scenario", atSignUp ? "rejoin-popup" : "main"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load();
  c.offer(w, server);
  // A failed ASSERT inside `offer` leaves only that function, so the test has to stop here itself
  // before it taps a popup that never came up.
  if (::testing::Test::HasFatalFailure()) return;
  json offer;
  // Takes the expected texts from what the server really sent, so they are not repeated here. If
  // there were several offers, the last one counts.
  for (const json& line : server.lines("sent")) {
    if (line.value("name", "") == "REJOIN_POPUP") offer = line["message"]["data"];
  }
  // The placeholder makes a missing title fail, where an empty default could match an empty label
  // by accident.
  EXPECT_EQ(w.text("CallBreak/RejoinPopup/Content/Title"), offer.value("title", "<none>"));
  EXPECT_EQ(w.text("CallBreak/RejoinPopup/Content/Message"), offer.value("message", "<none>"));
  EXPECT_EQ(w.text("CallBreak/RejoinPopup/Content/RejoinToOldGame/Label"), offer["button_text"][0].get<std::string>());
  ASSERT_TRUE(w.driver.tap(std::string("CallBreak/RejoinPopup/Content/") + c.button));
  c.check(w, server);
}

INSTANTIATE_TEST_SUITE_P(Answers, CallBreakOlderGame, ::testing::ValuesIn(kOlderGames),
                         [](const ::testing::TestParamInfo<OlderGameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MarloGamesCallBreak::testing
