// Events, acknowledgements and emits against the real Socket.IO server.
#include <gtest/gtest.h>

#include "probe.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::socketio::testing {
namespace {

// Checks what a connected socket sends and receives: handshake data, events, acknowledgements,
// refused or late emits, and its own disconnect. Connected makes its Scene wait for the first
// "connect " line, so a test body starts with an open socket; the event names passed to it are
// recorded by the probe. Results are read from two sides, on the client through handlers and the
// probe, on the server through the lines it prints. The server is a separate process whose output
// can lag, so tests wait for a line before they count or compare.
struct Connected : Scene {
  explicit Connected(Options options = exactOptions(), std::vector<std::string> events = {})
      : Scene({.options = std::move(options), .events = std::move(events), .waitConnect = true}) {}
};

TEST(SocketIoHandshake, AuthIsBuiltAtEveryHandshake) {
  struct Case {
    const char* name;
    // An empty optional means "send no data" and gives the bare packet 0, the same as having no
    // provider at all. An empty object is still data and gives 0{}.
    std::function<std::optional<nlohmann::json>(int call)> auth;
    std::vector<std::string> packets;  // the CONNECT packet of the first and second handshake
  };
  std::vector<Case> cases = {
      {"no provider", nullptr, {"0", "0"}},
      {"none", [](int) { return std::optional<nlohmann::json>(); }, {"0", "0"}},
      {"empty object", [](int) { return std::optional<nlohmann::json>(nlohmann::json::object()); }, {"0{}", "0{}"}},
      {"token read afresh",
       [](int call) { return std::optional<nlohmann::json>(nlohmann::json{{"token", "t" + std::to_string(call)}}); },
       {R"(0{"token":"t1"})", R"(0{"token":"t2"})"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Options options = exactOptions();
    // Declared before the scene and so destroyed after it, because the auth lambda held by the
    // manager's options refers to it.
    int calls = 0;
    if (c.auth) options.auth = [&] { return c.auth(++calls); };
    Connected s(options);
    // Dropping the connection forces a second handshake on the same manager, which shows whether
    // the token is built again or reused.
    s.server->send("drop");
    ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("disconnect transport close") == 1; }));
    s.engine.stepFrame(1.0);
    ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 2; }));
    // The peer prints each handshake's packets before its CONNECTION line; our reader of its
    // output may lag behind the socket.
    ASSERT_TRUE(waitFor(s.engine, [&] { return s.server->countLines("CONNECTION ") == 2; }));
    std::vector<std::string> seen;
    for (const auto& line : s.server->lines()) {
      // The output mixes several kinds of line. Only the JSON after the 7 characters of "PACKET "
      // is parsed, and only messages starting with 0, the Socket.IO CONNECT type, are kept.
      if (line.rfind("PACKET ", 0) != 0) continue;
      auto packet = nlohmann::json::parse(line.substr(7));
      if (packet["type"] == "message" && packet["data"].get<std::string>().front() == '0') seen.push_back(packet["data"]);
    }
    EXPECT_EQ(seen, c.packets);
    if (c.auth) {
      // Exactly one call for each handshake: t1 for the first, t2 after the drop.
      EXPECT_EQ(calls, 2);
    }
    EXPECT_EQ(s.probe->count("attempt 1"), 1u);
    EXPECT_EQ(s.probe->count("reconnect 1"), 1u);
  }
}

TEST(SocketIoEvents, Utf8TextTravelsBothWaysUnchanged) {
  const std::vector<std::string> texts = {
      "plain", "", "héllo wörld 你好 🎲", "\"quoted\" \\ back\\slash", "line\nbreak\ttab\x01", R"({"en":"SIGNUP","data":{}})",
  };
  Connected s(exactOptions(), {"echo"});
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    // One socket serves all the texts and the probe keeps its old lines, so each round waits for
    // one more echo than before.
    std::size_t before = s.probe->count("event echo");
    ASSERT_TRUE(s.socket().emit("echo", text));
    // Matching on the arguments skips the EVENT lines of earlier rounds, which works because the
    // texts all differ.
    auto seen = peerJson(*s.server, "EVENT", [&](const nlohmann::json& j) { return j["args"] == nlohmann::json::array({text}); });
    EXPECT_EQ(seen["name"], "echo");
    ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("event echo") == before + 1; }));
    EXPECT_EQ(s.probe->last("event echo")->text, "event echo " + nlohmann::json::array({text}).dump());
  }
}

TEST(SocketIoEvents, HandlersGetArgumentsAsText) {
  struct Case {
    const char* args;  // what the server sends
    std::size_t size;
    // Text of the argument at index 0. A string comes without its quotes and other values as
    // compact JSON, so a JSON null is the text "null", while a missing argument is nullopt.
    std::optional<std::string> first;
    std::optional<std::string> second;
  };
  const std::vector<Case> cases = {
      {R"([])", 0, std::nullopt, std::nullopt},
      {R"(["ünïcödé ✓"])", 1, "ünïcödé ✓", std::nullopt},
      {R"([{"data":{"en":"JOIN"}}, 7])", 2, R"({"data":{"en":"JOIN"}})", "7"},
      {R"([null, [1,"x"]])", 2, "null", R"([1,"x"])"},
  };
  Connected s;
  std::vector<Event> got;
  s.socket().on("HEART_BEAT", [&](const Event& e) { got.push_back(e); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    got.clear();
    s.server->send(std::string("emit HEART_BEAT ") + c.args);
    ASSERT_TRUE(waitFor(s.engine, [&] { return got.size() == 1; }));
    EXPECT_EQ(got[0].size(), c.size);
    EXPECT_EQ(got[0].argText(0), c.first);
    EXPECT_EQ(got[0].argText(1), c.second);
    // The size is also the first index past the end: with two arguments, index 2 must be reported
    // as absent and read as null instead of failing.
    EXPECT_FALSE(got[0].has(c.size));
    EXPECT_TRUE(got[0].arg(c.size).is_null());
  }
}

TEST(SocketIoEvents, HandlersRunAnyFirstThenInRegistrationOrderAndSurviveThrows) {
  Connected s;
  std::vector<std::string> order;
  s.socket().on("HEART_BEAT", [&](const Event&) { order.push_back("first"); });
  s.socket().on("HEART_BEAT", [&](const Event&) {
    order.push_back("second");
    // The exception must stay inside the dispatch: it is logged, the third handler still runs and
    // the connection stays open.
    throw std::runtime_error("handler bug");
  });
  s.socket().on("HEART_BEAT", [&](const Event&) { order.push_back("third"); });
  // Registered last on purpose, since catch-all handlers are expected to run before the named ones
  // whatever the order of registration.
  s.socket().onAny([&](const Event& e) { order.push_back("any " + e.name()); });
  testkit::LogCapture log;
  s.server->send("emit HEART_BEAT []");
  s.server->send("emit other [\"x\"]");
  s.server->send("emit HEART_BEAT []");
  // Each HEART_BEAT gives four entries, and "other", which has no handler of its own, gives one: 4
  // + 1 + 4 = 9.
  ASSERT_TRUE(waitFor(s.engine, [&] { return order.size() == 9; }));
  EXPECT_EQ(order, (std::vector<std::string>{"any HEART_BEAT", "first", "second", "third", "any other", "any HEART_BEAT",
                                             "first", "second", "third"}));
  EXPECT_TRUE(log.contains("handler bug"));
  EXPECT_TRUE(s.socket().connected());
}

TEST(SocketIoAcks, ClientAckGetsTheReplyOnce) {
  Connected s;
  std::vector<std::string> replies;
  for (const char* text : {"SIGNUP body", "второй"}) {
    ASSERT_TRUE(s.socket().emit("SIGNUP", text, [&](const Reply& r) { replies.push_back(r.argText(0).value_or("none")); }));
  }
  // A volatile emit takes its ack id from the same counter, so it is the third packet and gets id
  // 2.
  ASSERT_TRUE(s.socket().emitVolatile("MOVE", "vol", [&](const Reply& r) { replies.push_back(r.argText(0).value_or("none")); }));
  ASSERT_TRUE(waitFor(s.engine, [&] { return replies.size() == 3; }));
  EXPECT_EQ(replies, (std::vector<std::string>{"SIGNUP body", "второй", "vol"}));
  // The ids counted up from 0 on the wire (the peer may log its packets after answering them).
  std::vector<std::string> wire;
  // Runs repeatedly as a wait condition, so it rebuilds the list from scratch each time; without
  // the clear, packets found earlier would be counted again.
  const auto readWire = [&] {
    wire.clear();
    for (const auto& line : s.server->lines()) {
      if (line.rfind("PACKET ", 0) == 0 && line.find("\"data\":\"2") != std::string::npos) wire.push_back(nlohmann::json::parse(line.substr(7))["data"]);
    }
    return wire.size() >= 3;
  };
  ASSERT_TRUE(waitFor(s.engine, readWire));
  ASSERT_EQ(wire.size(), 3u);
  // The first digit is the packet type, 2 for EVENT, and the second is the ack id, so "21" is an
  // event with id 1.
  EXPECT_EQ(wire[0].substr(0, 2), "20");
  EXPECT_EQ(wire[1].substr(0, 2), "21");
  EXPECT_EQ(wire[2].substr(0, 2), "22");
}

TEST(SocketIoAcks, ServerRequestedAckIsAnsweredOnce) {
  Connected s;
  std::vector<bool> sent;
  s.socket().on("res", [&](const Event& e) {
    EXPECT_TRUE(e.wantsAck());
    sent.push_back(e.ack("CHECK FOR EMITACK IS WORKING OR NOT"));
    // An event can be answered once. The second call returns false, and the reply checked below is
    // the first one.
    sent.push_back(e.ack("second answer"));
  });
  s.server->send(R"(emitack res ["question"])");
  ASSERT_TRUE(waitFor(s.engine, [&] { return sent.size() == 2; }));
  auto answer = peerJson(*s.server, "ANSWER");
  EXPECT_EQ(answer["reply"], nlohmann::json::array({"CHECK FOR EMITACK IS WORKING OR NOT"}));
  EXPECT_EQ(sent, (std::vector<bool>{true, false}));
}

TEST(SocketIoAcks, PendingAcksAreDiscardedOnDisconnectOrTimeOut) {
  Options options = exactOptions();
  options.ackTimeout = 5000;
  Connected s(options);
  std::vector<std::string> calls;
  // Builds a callback that notes its tag and the error text. A normal reply has no error text, so
  // its entry ends in a space, as in "answered ".
  auto record = [&](const char* tag) { return [&calls, tag](const Reply& r) { calls.push_back(std::string(tag) + " " + std::string(r.error())); }; };
  ASSERT_TRUE(s.socket().emit("noack", "x", record("timed")));
  // The limit is 5 s: nothing at 4.9 s, and the timeout is reported by 5.1 s.
  s.engine.stepFrame(4.9);
  EXPECT_TRUE(calls.empty());
  s.engine.stepFrame(0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"timed timeout"}));

  // An answered ack never times out; a pending one dies with the disconnect, answer or not.
  ASSERT_TRUE(s.socket().emit("SIGNUP", "y", record("answered")));
  ASSERT_TRUE(waitFor(s.engine, [&] { return calls.size() == 2; }));
  ASSERT_TRUE(s.socket().emit("SIGNUP", "z", record("dropped")));
  // Makes sure the request has reached the server, so that the disconnect hits an ack that is
  // really outstanding.
  s.server->waitForLine("\"z\"");
  s.socket().disconnect();
  // Ten seconds is twice the ack timeout, so a late timeout of either the answered or the dropped
  // ack would show up here.
  testkit::runFor(s.engine, 10.0, 0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"timed timeout", "answered "}));
}

TEST(SocketIoEmits, EmitsWhileDisconnectedAreDroppedNotReplayed) {
  struct Case {
    const char* name;
    bool sendBuffer;
    bool delivered;
  };
  for (const Case& c : {Case{"send buffer off", false, false}, Case{"send buffer on", true, true}}) {
    SCOPED_TRACE(c.name);
    Options options = exactOptions();
    options.sendBuffer = c.sendBuffer;
    Connected s(options);
    s.server->send("drop");
    ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("disconnect") == 1; }));
    EXPECT_FALSE(s.socket().connected());
    EXPECT_EQ(s.socket().id(), "");
    // The result tells whether the packet was accepted: true when it is kept for the next
    // connection, false when it is dropped. A volatile emit is refused in both modes.
    EXPECT_EQ(s.socket().emit("late", "plain"), c.sendBuffer);
    EXPECT_FALSE(s.socket().emitVolatile("late", "volatile"));
    s.engine.stepFrame(1.0);
    ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 2; }));
    // Serves as a marker. Once the server has printed it, a buffered packet sent earlier on this
    // connection has been printed too, so a count of zero really means "not sent".
    ASSERT_TRUE(s.socket().emit("after", "x"));
    s.server->waitForLine("\"after\"");
    EXPECT_EQ(s.server->countLines(R"("name":"late","args":["plain"])"), c.delivered ? 1u : 0u);
    EXPECT_EQ(s.server->countLines("\"volatile\""), 0u);
  }
}

TEST(SocketIoEmits, BadEmitsAreRefusedWithAReason) {
  Connected s;
  testkit::LogCapture log;
  struct Case {
    std::string name;
    std::string text;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"connect", "x", "reserved"},
      {"disconnect", "x", "reserved"},
      {"ok", std::string("bad \xff utf8"), "not valid UTF-8"},
      {"ok", std::string(1000001, 'x'), "maxPayload"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // The refusal is local: emit returns false and logs why, and the connection must survive all
    // four cases.
    EXPECT_FALSE(s.socket().emit(c.name, c.text));
    EXPECT_TRUE(log.contains(c.reason));
  }
  EXPECT_TRUE(s.socket().connected());
}

TEST(SocketIoDisconnect, LocalDisconnectFiresSynchronouslyAndStays) {
  Connected s;
  EXPECT_FALSE(s.socket().id().empty());
  std::vector<std::string> seen;
  s.socket().onDisconnect([&](const std::string& reason) { seen.push_back(reason + (s.socket().connected() ? " open" : " closed")); });
  s.socket().disconnect();
  // No frame has run since disconnect(), so the handler was called from inside it, and by then
  // connected() was already false.
  EXPECT_EQ(seen, (std::vector<std::string>{"io client disconnect closed"}));
  s.server->waitForLine("DISCONNECT client namespace disconnect");
  testkit::runFor(s.engine, 30.0, 0.5);
  EXPECT_EQ(s.probe->count("attempt"), 0u);
  EXPECT_EQ(s.probe->count("connect "), 1u);
  s.socket().disconnect();  // not connected: nothing fires
  EXPECT_EQ(seen.size(), 1u);

  s.socket().connect();
  ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 2; }));
}

// A request emitted right before our own disconnect and close reaches a server that is still
// sending to us: closing with its frames unread in our socket would reset the connection and
// the server could lose the last packets.
TEST(SocketIoDisconnect, TheLastEmitBeforeACloseReachesAServerThatIsStillSending) {
  // The outcome depends on how the server's sending and our closing overlap, so one good round
  // would prove little.
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    Connected s(exactOptions(), {"flood"});
    s.server->send("flood 3000");
    // One received event shows that the flood is under way. The emit, the disconnect and the close
    // then follow without a frame in between.
    ASSERT_TRUE(s.waitCount("event flood", 1));
    ASSERT_TRUE(s.socket().emit("last", "x"));
    s.socket().disconnect();
    s.manager->close();
    EXPECT_TRUE(s.server->waitForLine(R"(PACKET {"type":"message","data":"2[\"last\",\"x\"]"})"));
    EXPECT_TRUE(s.server->waitForLine("DISCONNECT client namespace disconnect"));
  }
}

}  // namespace
}  // namespace tolvi::socketio::testing
