// The connection's own rules against the real socket.io server: one manager at a time, nothing of
// a replaced manager runs afterwards, listeners in order, the send gate and the rules per request.
#include <gtest/gtest.h>

#include "recipe_peer.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::gamenet::testing {
namespace {

// The callbacks append to seen, so a test can compare the exact order of what happened. They
// capture this, so a Scene must stay where it was built.
struct Scene {
  core::Engine engine;
  RecipePeer peer;
  std::vector<std::string> seen;
  // Declared last and so destroyed first, while the engine, the peer and the list its callbacks
  // write to still exist. Requests ask for an ack by default; PLAIN has its own rule without one.
  GameConnection link{ConnectionSettings{.path = PathRule::Always}, Framing::perName({"JOIN", "PING"}),
                      RequestRules{.others = {.ack = true, .volatileEmit = true}, .byName = {{"PLAIN", {}}}}};
  Scene() {
    link.on_connect = [this] { seen.push_back("connect"); };
    link.on_disconnect = [this](const std::string& reason) { seen.push_back("disconnect " + reason); };
    link.on_message = [this](const socketio::Event& e) { seen.push_back("message " + e.name()); };
  }
  std::string url() const { return serverUrl("http://127.0.0.1", std::to_string(peer.server.port()), PathRule::Always); }
  bool connectedTimes(std::size_t n) {
    return runUntil(engine, [&] { return std::count(seen.begin(), seen.end(), "connect") >= static_cast<long>(n); });
  }
};

TEST(GamenetConnection, ANewManagerFollowsTheClosedOldOneAndNothingOfTheOldRunsAfterwards) {
  Scene s;
  ASSERT_TRUE(s.peer.server.started());
  s.link.listen("PING", [&](const socketio::Event&) { s.seen.push_back("listener PING"); });
  s.link.open(s.url());
  ASSERT_TRUE(s.connectedTimes(1));
  // Has to stay zero: the peer may well answer ASK, but the manager that asked has been replaced
  // by then.
  int lateAcks = 0;
  EXPECT_TRUE(s.link.send("ASK", "{}", [&](const std::string&) { ++lateAcks; }));
  s.peer.command(R"(emit PING ["x"])");
  s.peer.command(R"(emit JOIN ["y"])");
  auto* first = s.link.manager().get();
  // Whatever the peer sends the old manager from now on: the answer above, the two events.
  s.link.open(s.url());
  EXPECT_NE(s.link.manager().get(), first);
  ASSERT_TRUE(s.connectedTimes(2));
  runUntil(s.engine, [&] { return s.peer.count("DISCONNECT") >= 1; });
  // Nothing can signal that a late event did not come, so the engine runs on for half a second to
  // let one show up.
  testkit::runFor(s.engine, 0.5, 0.05);
  EXPECT_EQ(lateAcks, 0);
  EXPECT_EQ(s.seen, (std::vector<std::string>{"connect", "disconnect io client disconnect", "connect"}))
      << "the old socket's disconnect ran inside open, and nothing of it after";

  s.seen.clear();
  // PING was listened for before the first open, so this also shows that a listener carries over
  // to a new manager.
  s.peer.command(R"(emit PING ["x"])");
  ASSERT_TRUE(runUntil(s.engine, [&] { return s.seen.size() >= 2; }));
  EXPECT_EQ(s.seen, (std::vector<std::string>{"listener PING", "message PING"})) << "the game's own listeners come first";
}

TEST(GamenetConnection, AManagerMayBeReplacedFromInsideItsOwnCallback) {
  Scene s;
  int opened = 0;
  // Replaces the callback set by Scene, so it must record the connect itself for connectedTimes to
  // count. Only the first connect reopens; otherwise each new connection would open yet another.
  s.link.on_connect = [&] {
    s.seen.push_back("connect");
    if (++opened == 1) s.link.open(s.url());
  };
  s.link.open(s.url());
  ASSERT_TRUE(s.connectedTimes(2));
  testkit::runFor(s.engine, 0.2, 0.05);
  EXPECT_TRUE(s.link.connected());
  // The peer's log reaches us on its own pipe: wait for its line, not for frames.
  EXPECT_TRUE(runUntil(s.engine, [&] { return s.peer.count("CONNECTION") >= 2; }));
  EXPECT_EQ(s.peer.count("CONNECTION"), 2u);
}

TEST(GamenetConnection, EachRequestByItsRuleAndTheGateFirst) {
  testkit::LogCapture log;
  Scene s;
  EXPECT_FALSE(s.link.send("ASK", "{}")) << "no manager yet";
  std::vector<std::string> gated;
  // Set after the refused send above, so gated lists just the three requests below. SHUT is among
  // them because the gate records a request before it refuses it.
  s.link.may_send = [&](std::string_view request) {
    gated.emplace_back(request);
    return request != "SHUT";
  };
  s.link.open(s.url());
  ASSERT_TRUE(s.connectedTimes(1));
  std::string answer;
  EXPECT_TRUE(s.link.send("ASK", R"({"data":{}})", [&](const std::string& a) { answer = a; }));
  // The rule for PLAIN asks for no ack, so this callback must not run; if it did, the answer would
  // no longer be ack:ASK.
  EXPECT_TRUE(s.link.send("PLAIN", "p", [&](const std::string&) { answer = "never"; }));
  EXPECT_FALSE(s.link.send("SHUT", "s"));
  // The ack comes over the socket and the peer's log over its own pipe, so either may arrive first
  // and both are awaited.
  ASSERT_TRUE(runUntil(s.engine, [&] { return !answer.empty() && s.peer.count("EVENT") >= 2; }));
  EXPECT_EQ(answer, "ack:ASK");
  const auto events = s.peer.lines("EVENT");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "ASK");
  // The payload travels as one text argument and is not parsed into an object on the way.
  EXPECT_EQ(events[0]["args"], nlohmann::json::array({R"({"data":{}})"}));
  EXPECT_TRUE(events[0]["ack"]);
  EXPECT_EQ(events[1]["name"], "PLAIN");
  EXPECT_FALSE(events[1]["ack"]);
  EXPECT_EQ(gated, (std::vector<std::string>{"ASK", "PLAIN", "SHUT"}));
  EXPECT_FALSE(log.contains("SHUT")) << "the gate drops without a line of the kit's";

  // The disconnect is reported before this call returns: the next line checks it without running
  // the engine.
  s.link.disconnect();
  EXPECT_EQ(s.seen.back(), "disconnect io client disconnect");
  EXPECT_FALSE(s.link.send("ASK", "{}")) << "a volatile request while down is dropped";
  s.link.close();
  EXPECT_NE(s.link.manager(), nullptr) << "closing keeps the object";
}

}  // namespace
}  // namespace tolvi::gamenet::testing
