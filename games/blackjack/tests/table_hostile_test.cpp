// Hostile server messages fed to the whole table mid-turn: the shared hostile table of the
// scripted server (argument counts and types, texts that are no JSON, records without a name or
// with an unknown one, bodies of the wrong type, deep nesting, long texts), the game's own bad
// records (seats outside 0-5, lists longer than the views, unknown card keys, tables without the
// own player, wrong JSON types), and more of them fed to the receiver. Each is logged, nothing
// crashes, the link stays, the table on screen stays as it was and the game plays on to its result.

#include <gtest/gtest.h>

#include "scripted_table.h"
#include "table_messages.h"

namespace Blackjack::testing {
namespace {

// What the table shows that a hostile message must not change.
struct TableShot {
  std::string tableId;
  int mySeat = -1;
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> cards;

  static TableShot of(BlackjackWorld& w) {
    TableShot shot{GameMaster::TableID, GameMaster::mySeatIndex, {}, {}};
    for (int k = 0; k < 6; ++k) {
      shot.names.push_back(w.text(BlackjackWorld::slotPath(k) + "/Detail/Name"));
      std::vector<std::string> keys;
      for (const auto& card : w.slot(k).playerCards) keys.push_back(card->name());
      shot.cards.push_back(keys);
    }
    return shot;
  }
  bool operator==(const TableShot&) const = default;
};

void PrintTo(const TableShot& s, std::ostream* os) {
  *os << s.tableId << " seat " << s.mySeat;
  for (std::size_t k = 0; k < s.names.size(); ++k) *os << " | " << s.names[k] << " " << s.cards[k].size() << " cards";
}

TEST(BlackjackHostile, BadMessagesAreLoggedAndTheTablePlaysOn) {
  ScriptedServer server({"--pace", "fast", "--players", "4", "--seed", "5", "--timer", "turn=600000,newGame=600000,botThink=600000"});
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  // The manual clock runs far ahead of the wall clock while the long hostile texts are read, so
  // the heartbeat (tested on its own) would count the server's replies as missed.
  w.load(true, [](json& s) { s["HeartBeat"]["checkInternetWithHeartBeat"] = false; });
  OwnSeat seat(w, server);
  ASSERT_TRUE(seat.playUntil([&] { return server.sentCount("USER_TURN_TIMER") == 1 && w.shown("Blackjack/Hud/Actions/Hit"); }));
  w.run(0.5);
  const TableShot before = TableShot::of(w);
  ASSERT_GE(before.cards[0].size(), 2u);

  // The server's whole table of hostile messages. A binary attachment is left out: the Socket.IO
  // client ends the transport on one by design (a drop, which the rejoin tests cover).
  const std::size_t entries =
      server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}}).value("sent", nlohmann::json::array()).size();
  ASSERT_GT(entries, 20u);
  ASSERT_TRUE(w.waitFor([&] { return server.lines("hostile").size() == entries; }));
  // A message sent after them has come through: every hostile one was read before it.
  EXPECT_TRUE(server.command({{"cmd", "push"}, {"message", {{"eventName", "ALERT_POPUP"}, {"data", {{"msg", "after the hostile ones"}}}}}})
                  .value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("after the hostile ones"); }));
  EXPECT_TRUE(w.panel(GameScreens::AlertPopup));
  for (const char* line : {
           "HitDataSet || seat 6 is no seat of the table: skipped",
           "TurnAction || seat -1 is no seat of the table: skipped",
           "LeaveGame || seat 17 is no seat of the table: skipped",
           "no seat view for seat 42: ignored",
           "no frames for emoji 99: ignored",
           "CardSpawn || seat 7 is no seat of the table: skipped",
           "ShowOneCard || seat 9 is no seat of the table: skipped",
           "HistoryDataSetup || a row shows 8 cards, the history names 12",
           "HistoryDataSetup || more players than the 6 rows: skipped",
           "PlayerSetupOnTable || the player list has no own user id: the table is ignored",
           "RejoinDataSetup || the player list has no own user id: the table is ignored",
           "USER_TURN_TIMER || the record does not read, dropped: data.timer: expected an integer, found a string",
           "HIT || the record does not read, dropped: data.seatIndex: expected an integer, found a fraction",
           "no event named \"NOT_A_MESSAGE_OF_THE_GAME\": dropped",
           "no \"eventName\" in the message: dropped",
       }) {
    EXPECT_TRUE(w.log.contains(line)) << line;
  }
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None) << "a stranger's leave ends nothing";
  EXPECT_EQ(w.connection().socketState, SocketConnectionState::CONNECTED);
  EXPECT_EQ(server.lines("disconnect").size(), 0u);
  EXPECT_EQ(TableShot::of(w), before) << "the bots are held, so nothing but a hostile message could change it";

  // More bad records straight to the receiver: lists of the wrong length and keys of no card.
  const int own = GameMaster::mySeatIndex;
  const int other = (own + 1) % 6;
  const json twelve = json::array({"S-1", "S-2", "S-3", "S-4", "S-5", "S-6", "S-7", "S-8", "S-9", "S-10", "S-11", "S-12"});
  const struct {
    const char* what;
    std::string text;
    const char* line;
  } fed[] = {
      {"a hit of a card of no picture", action("HIT_ACTION", other, "HIT", {{"OneCard", "Z-99"}, {"opponentSum", 9}}),
       "no picture for the card \"Z-99\""},
      {"a winner with twelve cards", message("WINNING", {{"iswin", false}, {"winner", {{{"seatIndex", other}, {"cards", twelve}, {"sumOfCard", 20}}}},
                                                        {"looser", json::array()}}),
       ""},
      {"a loser with one card", message("WINNING", {{"iswin", false}, {"winner", json::array()},
                                                    {"looser", {{{"seatIndex", other}, {"cards", {"H-2"}}, {"sumOfCard", 2}}}}}),
       ""},
      {"a winner of an unknown card", message("WINNING", {{"iswin", false}, {"looser", json::array()},
                                                         {"winner", {{{"seatIndex", other}, {"cards", {"Q-1", "?"}}, {"sumOfCard", 2}}}}}),
       "no picture for the card \"Q-1\""},
      {"a name that is a number", message("JOIN_TABLE", {{"tableId", 7}, {"playerList", json::array()}}), "the record does not read, dropped"},
      {"a list where a record belongs", message("WINNING", json::array({1, 2})), "the record does not read, dropped"},
  };
  std::vector<std::string> hits;
  for (int k = 0; k < 7; ++k) hits.push_back(action("HIT_ACTION", other, "HIT", {{"OneCard", "H-" + std::to_string(k + 2)}, {"opponentSum", 9}}));
  for (const auto& c : fed) {
    SCOPED_TRACE(c.what);
    w.log.clear();
    w.receive(c.text);
    w.run(1.0);
    if (*c.line != '\0') {
      EXPECT_TRUE(w.log.contains(c.line));
    }
  }

  // More cards than the seat has markers.
  w.log.clear();
  for (const std::string& hit : hits) w.receive(hit);
  w.run(1.0);
  EXPECT_TRUE(w.log.contains("has no slot for card 9: skipped"));
  EXPECT_LE(w.slot(1).playerCards.size(), 8u);

  // A drop brings the server's table back, and the game goes on to its result.
  EXPECT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.log.count("Rejoin ====>True") == 1 && !w.panel(GameScreens::Loading); }));
  EXPECT_EQ(TableShot::of(w).names, before.names);
  const TableShot after = TableShot::of(w);
  EXPECT_EQ(after.cards[0], before.cards[0]);
  for (int k = 1; k < 6; ++k) EXPECT_EQ(after.cards[k].size(), before.cards[k].size()) << "slot " << k;
  EXPECT_TRUE(server.command({{"cmd", "timers"}, {"botThink", 10}, {"turn", 2000}}).value("ok", false));
  EXPECT_TRUE(server.command({{"cmd", "release"}}).value("ok", false));
  ASSERT_TRUE(seat.playUntil([&] { return server.sentCount("WINNING") == 1; }));
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("<color=green>WINNING</color>"); }));
  for (const auto& r : server.lines("request")) EXPECT_FALSE(r.contains("problems")) << r.dump();
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Blackjack::testing
