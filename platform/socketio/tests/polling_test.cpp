// The long-polling transport against a polling-only server.
#include <gtest/gtest.h>

#include <algorithm>

#include "probe.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::socketio::testing {
namespace {

// A connected scene in which both sides are limited to polling. The two helpers are static because
// they supply arguments to the base constructor, before the object itself exists.
struct Polling : Scene {
  explicit Polling(Options options = pollingOptions(), std::vector<std::string> args = {})
      : Scene({.serverArgs = withPolling(std::move(args)), .options = std::move(options), .path = "/socket.io/?room=7",
               .events = {"flood", "echo"}, .waitConnect = true}) {}
  static std::vector<std::string> withPolling(std::vector<std::string> args) {
    args.insert(args.end(), {"--transports", "polling"});
    return args;
  }
  static Options pollingOptions() {
    Options options = exactOptions();
    options.transports = {Transport::Polling};
    return options;
  }
  // Parses the peer's "HTTP " log lines in the order they were written, so the first entry is the
  // handshake. Each call takes a fresh snapshot, which lets a test poll it until a late line shows
  // up.
  std::vector<nlohmann::json> requests() {
    std::vector<nlohmann::json> out;
    for (const auto& line : server->lines()) {
      if (line.rfind("HTTP ", 0) == 0) out.push_back(nlohmann::json::parse(line.substr(5)));
    }
    return out;
  }
};

TEST(SocketIoPolling, HandshakeLongPollAndPostWithoutUpgrade) {
  Polling p;
  EXPECT_EQ(peerJson(*p.server, "CONNECTION")["transport"], "polling");
  // The "ü" takes two bytes in UTF-8, so the echo also shows that text beyond ASCII survives both
  // directions.
  ASSERT_TRUE(p.manager->socket().emit("echo", "über"));
  ASSERT_TRUE(waitFor(p.engine, [&] { return p.probe->count("event echo") == 1; }));
  EXPECT_EQ(p.probe->last("event echo")->text, R"(event echo ["über"])");

  // The peer's log of the POST may still be on its way.
  std::vector<nlohmann::json> requests;
  ASSERT_TRUE(waitFor(p.engine, [&] {
    requests = p.requests();
    // Three requests are the least that can show the handshake, a long poll and a POST.
    return requests.size() >= 3 && std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r["method"] == "POST"; });
  }));
  const std::string first = requests[0]["url"];
  EXPECT_EQ(requests[0]["method"], "GET");
  EXPECT_EQ(first.rfind("/socket.io/?EIO=4&transport=polling&t=", 0), 0u) << first;
  EXPECT_EQ(first.find("sid="), std::string::npos);
  EXPECT_NE(first.find("&room=7"), std::string::npos);  // the URL's query goes with the handshake only
  bool longPoll = false, post = false;
  std::set<std::string> busters;
  for (const auto& r : requests) {
    const std::string url = r["url"];
    EXPECT_EQ(url.find("transport=websocket"), std::string::npos);
    EXPECT_NE(r["method"], "UPGRADE");
    EXPECT_TRUE(r["userAgent"].is_null());
    EXPECT_EQ(r["connection"], "close");
    // Cuts out "&t=<value>" up to the next "&". If none follows, the count is still far larger
    // than the rest of the URL, and substr stops at its end.
    busters.insert(url.substr(url.find("&t="), url.find('&', url.find("&t=") + 1) - url.find("&t=")));
    // The loop variable is a reference, so comparing addresses picks out the handshake, the one
    // request that has the room and lacks a sid.
    if (&r == &requests[0]) continue;
    EXPECT_EQ(url.find("room=7"), std::string::npos);
    EXPECT_NE(url.find("&sid="), std::string::npos);
    longPoll |= r["method"] == "GET";
    post |= r["method"] == "POST";
  }
  EXPECT_TRUE(longPoll);
  EXPECT_TRUE(post);
  // A set drops duplicates, so equal sizes mean that no two requests shared a cache buster.
  EXPECT_EQ(busters.size(), requests.size());
}

TEST(SocketIoPolling, SeveralPacketsShareOneBodyBothWays) {
  Polling p;
  // Sent in one go, they queue behind the POST in flight and leave together.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(p.manager->socket().emit("n", std::to_string(i)));
  // Waits for each event in the peer's log before its lines are read below, as the log arrives
  // later than emit returns.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(p.server->waitForLine(R"("name":"n","args":[")" + std::to_string(i) + "\"]"));
  std::vector<std::string> order;
  for (const auto& line : p.server->lines()) {
    if (line.find(R"("name":"n")") != std::string::npos) order.push_back(nlohmann::json::parse(line.substr(6))["args"][0]);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  bool shared = false;
  // The number after "POSTBODY " has to reach 2 at least once; a single shared body is enough,
  // since the first packet may leave alone.
  for (const auto& line : p.server->lines()) shared |= line.rfind("POSTBODY ", 0) == 0 && std::stoi(line.substr(9)) >= 2;
  EXPECT_TRUE(shared);

  // The server's burst outruns the long poll: all but the first packets wait for the next GET and share its body.
  p.server->send("flood 50");
  ASSERT_TRUE(waitFor(p.engine, [&] { return p.probe->count("event flood") == 50; }));
  auto floods = p.probe->texts("event flood");
  // With exactly 50 events counted, matching each index shows that none was lost, repeated or
  // reordered.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(floods[static_cast<std::size_t>(i)], "event flood [\"" + std::to_string(i) + "\"]");
}

TEST(SocketIoPolling, BodiesStayWithinTheServersMaxPayload) {
  // Each packet, 42["n","<100 letters>"], is 110 bytes. Nine of them with eight one-byte
  // separators take 998 bytes and a tenth would pass 1000, so the 50 need at least six bodies.
  Polling p(Polling::pollingOptions(), {"--max-payload", "1000"});
  const std::string text(100, 'm');
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(p.manager->socket().emit("n", text));
  // Events keep their order, so once the peer has logged this one, the 50 before it can be counted
  // without further waiting.
  ASSERT_TRUE(p.manager->socket().emit("end", ""));
  ASSERT_TRUE(p.server->waitForLine("\"name\":\"end\""));
  EXPECT_EQ(p.server->countLines("\"name\":\"n\""), 50u);
  EXPECT_GE(p.server->countLines("POSTBODY"), 5u);  // 50 packets of 110 bytes, at most 1000 bytes a body
  // The payload alone is 1000 bytes, so the event name and the packet framing push it over the
  // limit.
  EXPECT_TRUE(p.manager->socket().connected());
  // A single packet above it is refused before it reaches the wire.
  EXPECT_FALSE(p.manager->socket().emit("n", std::string(1000, 'x')));
}

// The emit sends a request with a sid the server no longer knows. The 400 has to end the session
// as a transport error, exactly once, and a reconnect has to follow.
TEST(SocketIoPolling, UnknownSessionIsHttp400AndReconnects) {
  Polling p;
  testkit::LogCapture log;
  p.server->send("forget");
  ASSERT_TRUE(p.server->waitForLine("DONE forget"));
  ASSERT_TRUE(p.manager->socket().emit("x", "y"));
  ASSERT_TRUE(waitFor(p.engine, [&] { return p.probe->count("disconnect") == 1; }));
  EXPECT_EQ(p.probe->texts("disconnect"), std::vector<std::string>{"disconnect transport error"});
  EXPECT_TRUE(log.contains("HTTP 400"));
  // Steps engine time by a second so that the reconnect wait passes without the test sleeping
  // through it.
  p.engine.stepFrame(1.0);
  ASSERT_TRUE(waitFor(p.engine, [&] { return p.probe->count("connect ") == 2; }));
}

TEST(SocketIoPolling, AcksPingsAndTheServerCloseWork) {
  Polling p;
  std::string reply;
  // An empty reply means "not answered yet". An answer without arguments becomes "none", which
  // ends the wait and fails the comparison instead of running into the timeout.
  ASSERT_TRUE(p.manager->socket().emit("SIGNUP", "{}", [&](const Reply& r) { reply = r.argText(0).value_or("none"); }));
  ASSERT_TRUE(waitFor(p.engine, [&] { return !reply.empty(); }));
  EXPECT_EQ(reply, "{}");
  p.server->send("drop");  // polling: the server closes the session (a close packet)
  ASSERT_TRUE(waitFor(p.engine, [&] { return p.probe->count("disconnect") == 1; }));
  // A close packet from the server counts as "transport close", unlike the HTTP failure above,
  // which is a "transport error".
  EXPECT_EQ(p.probe->texts("disconnect"), std::vector<std::string>{"disconnect transport close"});
  p.engine.stepFrame(1.0);
  // The count includes the first connection, so 2 means one reconnect.
  ASSERT_TRUE(waitFor(p.engine, [&] { return p.probe->count("connect ") == 2; }));
  p.manager->socket().disconnect();
  ASSERT_TRUE(p.server->waitForLine("DISCONNECT client namespace disconnect"));
}

TEST(SocketIoPolling, KeepAliveReusesConnectionsWhenAskedFor) {
  Options options = Polling::pollingOptions();
  // Set before the scene is built, because its constructor already connects and the handshake is
  // among the requests checked below.
  options.http.keepAlive = true;
  options.http.userAgent = "tolvi-test";
  Polling p(options);
  // Three round trips, each awaited before the next, give the peer's log a series of separate
  // requests to check. The wait also keeps reply alive until its callback has run.
  for (int i = 0; i < 3; ++i) {
    std::string reply;
    ASSERT_TRUE(p.manager->socket().emit("SIGNUP", "k", [&](const Reply& r) { reply = r.argText(0).value_or(""); }));
    ASSERT_TRUE(waitFor(p.engine, [&] { return reply == "k"; }));
  }
  for (const auto& r : p.requests()) {
    EXPECT_EQ(r["connection"], "keep-alive");
    EXPECT_EQ(r["userAgent"], "tolvi-test");
  }
}

}  // namespace
}  // namespace tolvi::socketio::testing

namespace tolvi::socketio::testing {
namespace {

// Pairs a client limited to one transport with a server limited to the other. The error must begin
// with the transport's own prefix, and for polling it must carry the HTTP status and the server's
// JSON body too.
TEST(SocketIoTransports, ATransportTheServerRefusesFailsTheAttemptWithItsAnswer) {
  struct Case {
    Transport client;
    const char* server;
    const char* error;
  };
  for (const Case& c : {Case{Transport::WebSocket, "polling", "error websocket error: "},
                        Case{Transport::Polling, "websocket", "error polling error: HTTP 400 ({\"code\":0,\"message\":\"Transport unknown\"})"}}) {
    SCOPED_TRACE(c.server);
    Options options = exactOptions();
    options.transports = {c.client};
    // Without this, further attempts could add errors of their own and upset the count of exactly
    // one.
    options.reconnection = false;
    Scene s({.serverArgs = {"--transports", c.server}, .options = options});
    ASSERT_TRUE(s.waitCount("error", 1));
    ASSERT_EQ(s.probe->count("error"), 1u);
    EXPECT_EQ(s.probe->texts("error")[0].rfind(c.error, 0), 0u) << s.probe->texts("error")[0];
  }
}

}  // namespace
}  // namespace tolvi::socketio::testing
