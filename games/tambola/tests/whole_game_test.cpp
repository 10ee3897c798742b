// Whole games against the scripted server, the own seat played through the test driver: from the
// sign-up to the host quit, a drop and the rejoin, and hostile messages fed to the whole table.
#include <gtest/gtest.h>

#include "table_player.h"
#include "tolvi/host/host_bridge.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

TEST(TambolaGame, AWholeGameFromTheSignUpToTheHostQuit) {
  TablePlayer p;
  ASSERT_TRUE(p.server.started());
  // The hold goes out before the load, so the ball timer is already held when the table starts.
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  ASSERT_TRUE(p.waitFor([&] { return p.world.state() == GameState::WAITING; }));
  EXPECT_TRUE(p.world.shown(path::kWaiting));
  ASSERT_TRUE(p.waitFor([&] { return p.world.state() == GameState::COUNTDOWNSTART; }));
  EXPECT_EQ(TambolaResHendler::instance()->allGamePlayTicket.size(), 3u);
  // Both conditions are needed: the server must have recorded a table, and the countdown screen
  // must have gone from the display.
  ASSERT_TRUE(p.waitFor([&] { return p.server.count("table") > 0 && !p.world.shown(path::kCountDown); }));

  ASSERT_TRUE(p.playToTheEnd());
  EXPECT_GE(p.claims, 6);
  EXPECT_TRUE(p.world.shown(path::kWinning));
  // The last WINNING message the server sent is the reference. Its first winner must be the own
  // user, and the first entry on the screen must show that same winner, with the "You" mark.
  const json winning = p.server.events("sent", "WINNING").back()["message"]["data"];
  ASSERT_FALSE(winning["winner"].empty());
  EXPECT_EQ(winning["winner"][0]["userId"], kUserId);
  EXPECT_EQ(p.world.text("Tambola/Screens/Winning/List/Entry[0]/Name"), "Asha");
  EXPECT_TRUE(p.world.shown("Tambola/Screens/Winning/List/Entry[0]/You"));
  // The server's record of a request carries "problems" when it objects to it, so one bad request
  // anywhere in the game fails here and is printed whole.
  for (const json& request : p.server.events("request")) {
    EXPECT_FALSE(request.contains("problems")) << request.dump();
  }

  // The winner screen's leave exits at once.
  p.world.driver.back();
  ASSERT_TRUE(p.world.driver.tap(std::string(path::kLeave) + "/Box/Yes"));
  EXPECT_EQ(p.world.scope.activity().ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(p.world.scope.activity().result().code, -1);
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

TEST(TambolaGame, ADroppedConnectionRejoinsTheRunningGameWithItsTableRebuilt) {
  TablePlayer p;
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  ASSERT_TRUE(p.waitFor([&] { return p.world.state() == GameState::COUNTDOWNSTART; }));
  ASSERT_TRUE(p.waitFor([&] { return !p.world.shown(path::kCountDown); }));
  std::vector<int> drawn;
  // Six balls are drawn on purpose, more than the four places of the strip, so the rebuilt strip
  // can be told from the full list of drawn numbers.
  for (int i = 0; i < 6; ++i) {
    drawn.push_back(p.nextBall());
    p.mark(drawn.back());
  }
  p.world.run(1.5, 0.05);  // the balls' rings (1 s) have run out
  // The server's tickets and marks are copied before the drop, so the rebuilt table is compared
  // with what was there before it and not with what the rejoin sent.
  const auto tickets = p.server.command({{"cmd", "state"}})["state"]["tickets"];

  p.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(p.server.waitForCount(p.world, "sent", "RE_JOIN", 1, 0.05));
  // A sent RE_JOIN may not have been handled yet. Waiting until the stored response lists all six
  // drawn numbers makes sure that the client has read it.
  ASSERT_TRUE(p.waitFor([&] { return p.world.receiver().rejoinResponse.data.allDigit.size() == drawn.size(); }));
  p.world.run(0.6, 0.05);
  EXPECT_EQ(p.world.state(), GameState::RUN);
  // One SIGN_UP belongs to the first connection and the second to the one made after the drop.
  EXPECT_EQ(p.server.count("request", "SIGN_UP"), 2u);
  auto& screen = *TambolaResHendler::instance();
  ASSERT_EQ(screen.allGamePlayTicket.size(), 3u);
  for (std::size_t t = 0; t < 3; ++t) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 9; ++column) {
        const int number = tickets[t]["ticket"][row][column];
        // A 0 in the server's ticket is a blank cell, which the screen holds as an empty text.
        EXPECT_EQ(screen.allGamePlayTicket[t]->numberAt(row, column), number == 0 ? "" : std::to_string(number));
        const bool wasMarked = std::find(tickets[t]["marked"].begin(), tickets[t]["marked"].end(), number) != tickets[t]["marked"].end();
        // Blank cells have no mark to compare, so only their text is checked.
        if (number == 0) continue;
        // The mark shows as the cell button's alpha: 1 for a number in the server's marked list
        // and 0 for the others.
        EXPECT_EQ(screen.allGamePlayTicket[t]->rowButtons(row)[static_cast<std::size_t>(column)]->alpha(), wasMarked ? 1 : 0)
            << "number " << number;
      }
    }
  }
  // The board keeps a frame for each of the six drawn numbers, also for those that no longer have
  // a place in the strip.
  for (int n : drawn) {
    EXPECT_TRUE(p.world.driver.find("Tambola/GamePlay/Board/Numbers/Number" + std::to_string(n) + "/Frame")->activeSelf());
  }
  // The text of the strip is collected just for the failure message of the size check below.
  std::string strip;
  for (BallPrefab* ball : BallGenerate::instance()->stripBalls()) strip += ball->ballNumText->text() + " ";
  EXPECT_EQ(BallGenerate::instance()->stripBalls().size(), 4u) << strip;

  // The game goes on: the next ball is marked as before.
  const int next = p.nextBall();
  ASSERT_NE(next, 0);
  EXPECT_TRUE(p.world.driver.find("Tambola/GamePlay/Board/Numbers/Number" + std::to_string(next) + "/Frame")->activeSelf());
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

TEST(TambolaGame, HostileMessagesAreLoggedAndTheTableStaysIntact) {
  TablePlayer p;
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  ASSERT_TRUE(p.waitFor([&] { return p.world.state() == GameState::COUNTDOWNSTART; }));
  ASSERT_TRUE(p.waitFor([&] { return !p.world.shown(path::kCountDown); }));
  const int first = p.nextBall();
  ASSERT_NE(first, 0);

  // Twelve values go into a row that has nine cells. The rejoin at the end of the test sends this
  // ticket.
  json longRow = sampleTickets();
  longRow[0]["ticket"][1] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  json manyPatterns = samplePatterns();
  for (int i = 0; i < 4; ++i) manyPatterns.push_back({{"type", "Extra " + std::to_string(i)}, {"price", 1}});
  json manyUsers = json::array();
  for (int i = 0; i < 9; ++i) manyUsers.push_back({{"userName", "U" + std::to_string(i)}});
  // One current ball and eight more make nine, against four strip positions. The rejoin below
  // waits for this size of 9 and expects the eight to be reported as earlier balls.
  json manyBalls = json::array({{{"timer", 3}, {"ballNumber", 50}, {"color", "blue"}}});
  for (int i = 1; i <= 8; ++i) manyBalls.push_back({{"timer", 0}, {"ballNumber", i}, {"color", "mauve"}});
  struct Push {
    std::string event;
    std::string text;
    // True expects the message to raise an error or a warning. False is for input that is unusual
    // but accepted without either.
    bool logged = true;
  };
  // Wraps the data in the usual envelope. The name inside it is separate from the event it is
  // pushed under, so a row can make the two disagree.
  auto message = [](const std::string& en, const json& data) { return json{{"en", en}, {"data", data}, {"message", ""}}.dump(); };
  const Push pushes[] = {
      {"RANDOM_BALL", "no json {"},
      {"RANDOM_BALL", R"({"data":{"ballNumber":7}})"},
      {"PATTERN", R"({"en":"NOT_AN_EVENT","data":{}})"},
      {"RANDOM_BALL", message("SELECT_NUMBER", {{"ballNumber", 5}})},  // an "en" naming another event: no tap waits
      {"RANDOM_BALL", message("RANDOM_BALL", {{"ballNumber", "five"}})},
      {"SELECT_TABLE", message("SELECT_TABLE", {{"ticket", "three"}})},
      {"PATTERN", message("PATTERN", json::object()), false},             // absent lists: empty
      {"ERROR_TICKET", message("ERROR_TICKET", {{"invalidTicket", {{{"ticketNo", 0}}, {{"ticketNo", 9}}}}})},
      {"PATTERN", message("PATTERN", {{"pattern", manyPatterns}})},
      {"CLAIM_COUNT", message("CLAIM_COUNT", {{"pattern", manyPatterns}})},
      {"USERLIST", message("USERLIST", {{"userList", manyUsers}, {"isRejoin", true}})},
      {"RANDOM_BALL", message("RANDOM_BALL", {{"ballNumber", 0}, {"timer", 1}, {"color", "red"}})},
      {"RANDOM_BALL", message("RANDOM_BALL", {{"ballNumber", 91}, {"timer", 1}, {"color", "plaid"}})},
  };
  for (const Push& push : pushes) {
    SCOPED_TRACE(push.text.substr(0, 80));
    auto logged = [&] { return p.world.log.count(tolvi::core::LogLevel::Error) + p.world.log.count(tolvi::core::LogLevel::Warning); };
    // Both counts are taken before the push, so any rise after it belongs to this message.
    const std::size_t before = logged();
    // Any of these four log texts shows that a message has arrived, whether it was accepted or
    // turned down. A row that logs no error has no other sign to wait for.
    const std::size_t received = p.world.log.count("SocketResponseData || ") + p.world.log.count("carries no message") +
                                 p.world.log.count("without \"en\"") + p.world.log.count("in CustomEvents");
    p.server.command({{"cmd", "push"}, {"event", push.event}, {"text", push.text}});
    if (push.logged) {
      // The log may lag behind the push, so the test waits for the count to rise instead of
      // reading it once.
      ASSERT_TRUE(p.waitFor([&] { return logged() > before; }));
    } else {
      ASSERT_TRUE(p.waitFor([&] { return p.world.log.count("SocketResponseData || ") + p.world.log.count("carries no message") +
                                             p.world.log.count("without \"en\"") + p.world.log.count("in CustomEvents") > received; }));
      // The arrival has been seen by now, so an unchanged count means that the message was taken
      // without complaint.
      EXPECT_EQ(logged(), before);
    }
    // Checked after each push, so the trace names the message that broke the running state or lost
    // one of the three tickets.
    EXPECT_EQ(p.world.state(), GameState::RUN);
    EXPECT_EQ(TambolaResHendler::instance()->allGamePlayTicket.size(), 3u);
  }
  p.world.run(1.5, 0.05);

  // The shared table of what a broken server may put on the wire (a binary argument ends the
  // transport by design: that is a drop, tested elsewhere).
  const std::size_t before = p.world.log.count(tolvi::core::LogLevel::Error);
  const json sent = p.server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(sent.value("ok", false)) << sent.dump();
  // Messages are handled in order: once a good one after them is, so are they. The long ones take
  // a while on the wire, so the frames meanwhile take no time: the heartbeat must not judge the
  // link by a clock that races the wire.
  p.server.command({{"cmd", "push"}, {"message", {{"en", "CLAIM_TOUCH"}, {"data", json::object()}}}});
  ASSERT_TRUE(p.world.waitFor([&] { return p.world.log.contains("SocketResponseData || CLAIM_TOUCH"); }, 0.0));
  // Counted from just before the batch, so errors from the single pushes above do not help to
  // reach the 20.
  EXPECT_GE(p.world.log.count(tolvi::core::LogLevel::Error), before + 20);
  p.world.run(0.5, 0.05);
  EXPECT_EQ(p.world.state(), GameState::RUN);
  // Still one connection: the whole batch was handled without a drop and a reconnect that would
  // otherwise hide behind the RUN state.
  EXPECT_EQ(p.world.connection().connectCount, 1);
  EXPECT_EQ(TambolaResHendler::instance()->allGamePlayTicket.size(), 3u);

  // A rejoin and a table that do not fit the scene: logged, and what fits is built.
  p.server.command({{"cmd", "push"}, {"event", "RE_JOIN"},
                    {"text", message("RE_JOIN", {{"state", "PLAY"}, {"randomNumbers", manyBalls}, {"tickets", longRow}, {"allDigit", {0, 50, 95}}})}});
  // The nine balls identify this response, since no rejoin came before it in this test.
  ASSERT_TRUE(p.waitFor([&] { return p.world.receiver().rejoinResponse.data.randomNumbers.size() == 9; }));
  EXPECT_TRUE(p.world.log.contains("8 earlier balls for 4 strip positions"));
  EXPECT_TRUE(p.world.log.contains("row 1 has 12 values for 9 cells"));
  EXPECT_EQ(TambolaResHendler::instance()->allGamePlayTicket.size(), 3u);
  EXPECT_EQ(BallGenerate::instance()->stripBalls().size(), 4u);

  // The game goes on.
  const int next = p.nextBall();
  // 0 from nextBall() means that no ball came, so the comparison with the stored response below
  // would prove nothing.
  ASSERT_NE(next, 0);
  EXPECT_EQ(p.world.receiver().randomBallResponse.data.ballNumber, next);
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Tambola::testing
