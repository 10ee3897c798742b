// Disconnect reasons, reconnection with backoff, connect timeout, middleware rejection and bad
// server input, against the real server (and a listener that never answers).
#include <gtest/gtest.h>

#include "probe.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::socketio::testing {
namespace {

// Drives a client socket through lost, refused, silent and misbehaving connections, and checks
// which disconnect reason it reports and whether and when it tries again. Each test causes the
// trouble through the peer, by a command, a start option or by killing it, then steps the engine
// by hand and reads the probe's lines. With randomisation off, a test can step to just before a
// delay ends, see nothing, and step just past it. Prefixes match at the start of a line, so
// "connect " counts neither "disconnect" nor "reconnect" lines. Fixture does not wait for the
// connect; a test that needs one must.
struct Fixture : Scene {
  Fixture(std::vector<std::string> serverArgs, Options options, const char* script = "socketio/peer.js")
      : Scene({.serverArgs = std::move(serverArgs), .options = std::move(options), .script = script}) {}
};

TEST(SocketIoReconnection, ServerDisconnectDoesNotReconnect) {
  Fixture f({}, exactOptions());
  ASSERT_TRUE(f.waitCount("connect ", 1));
  f.server->send("disconnect");
  ASSERT_TRUE(f.waitCount("disconnect", 1));
  EXPECT_EQ(f.probe->texts("disconnect"), std::vector<std::string>{"disconnect io server disconnect"});
  // A reconnection would be due after 1 s, so a minute of frames shows that none was scheduled.
  testkit::runFor(f.engine, 60.0, 0.5);
  EXPECT_EQ(f.probe->count("attempt"), 0u);
  EXPECT_FALSE(f.manager->socket().connected());
  EXPECT_FALSE(f.manager->socket().active()) << "nothing is pending: connect() may open it again";
}

TEST(SocketIoReconnection, KilledTransportReconnectsWithGrowingCappedDelays) {
  Fixture f({}, exactOptions());
  ASSERT_TRUE(f.waitCount("connect ", 1));
  f.server->kill();
  ASSERT_TRUE(f.waitCount("disconnect", 1));
  EXPECT_EQ(f.probe->texts("disconnect"), std::vector<std::string>{"disconnect transport close"});
  EXPECT_TRUE(f.manager->socket().active()) << "waiting to reconnect";
  // Each failed attempt (connection refused) arms the next delay: 1, 2, 4, 5, 5 seconds.
  double since = f.probe->last("disconnect")->at;
  // Steps are measured from the recorded time of the last failure, because the waits in between
  // may use up engine time too. For n = 4 the shift gives 8000 and the cap makes it 5000: the
  // attempt must be absent 4.99 s after the third error and present at 5.01 s.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    double expected = std::min(1000 << (n - 1), 5000) / 1000.0;
    f.engine.stepFrame(since + expected - 0.01 - f.engine.realTime());
    EXPECT_EQ(f.probe->count("attempt"), static_cast<std::size_t>(n - 1));
    f.engine.stepFrame(0.02);
    ASSERT_EQ(f.probe->count("attempt"), static_cast<std::size_t>(n));
    ASSERT_TRUE(f.waitCount("error", static_cast<std::size_t>(n)));
    since = f.probe->last("error")->at;
  }
  // The peer must be back before the sixth delay runs out, or attempt 6 would be refused like the
  // five before it.
  ASSERT_TRUE(f.server->restart());
  f.engine.stepFrame(5.0);
  ASSERT_TRUE(f.waitCount("connect ", 2));
  EXPECT_EQ(f.probe->count("reconnect 6"), 1u);
  // A successful connect starts the schedule over.
  f.server->send("drop");
  ASSERT_TRUE(f.waitCount("disconnect", 2));
  since = f.probe->last("disconnect")->at;
  f.engine.stepFrame(since + 0.99 - f.engine.realTime());
  // All six attempts belong to the first outage. The next one is numbered 1 again, hence the two
  // "attempt 1" lines below.
  EXPECT_EQ(f.probe->count("attempt"), 6u);
  f.engine.stepFrame(0.02);
  EXPECT_EQ(f.probe->count("attempt 1"), 2u);
  ASSERT_TRUE(f.waitCount("connect ", 3));
}

TEST(SocketIoReconnection, AttemptsRunOutInReconnectFailure) {
  Options options = exactOptions();
  options.reconnectionAttempts = 2;
  testkit::NodeServer gone("socketio/peer.js");
  std::string url = gone.url();
  // The peer runs just long enough to supply a URL where nobody listens any more.
  gone.kill();
  core::Engine engine;
  Manager manager(url, options);
  Probe probe;
  probe.attach(manager);
  // Each pass waits for one more error, then steps 5 s, which covers both the 1 s and the 2 s
  // delay. The bound of 20 passes keeps the test from looping forever if "failed" never comes.
  for (int i = 0; i < 20 && probe.count("failed") == 0; ++i) {
    std::size_t errors = probe.count("error");
    ASSERT_TRUE(waitFor(engine, [&] { return probe.count("error") > errors || probe.count("failed") > 0; }));
    engine.stepFrame(5.0);
  }
  EXPECT_EQ(probe.count("error"), 3u);  // the first attempt and two reconnections
  EXPECT_EQ(probe.texts("attempt"), (std::vector<std::string>{"attempt 1", "attempt 2"}));
  EXPECT_EQ(probe.count("failed"), 1u);
  testkit::runFor(engine, 30.0, 1.0);
  EXPECT_EQ(probe.count("error"), 3u);
  EXPECT_EQ(probe.texts().back(), "failed");
}

TEST(SocketIoReconnection, ConnectTimeoutAgainstASilentListener) {
  struct Case {
    // In milliseconds, as Options takes it, while the next field is the expected wait in seconds.
    // A timeout of 0 does not mean "no limit": it is expected to act like 20000.
    int timeout;
    double seconds;
    bool reconnection;
  };
  for (const Case& c : {Case{3000, 3, false}, Case{10000, 10, false}, Case{20000, 20, false}, Case{0, 20, false},
                        Case{3000, 3, true}}) {
    SCOPED_TRACE(c.timeout);
    Options options = exactOptions();
    options.timeout = c.timeout;
    options.reconnection = c.reconnection;
    Fixture f({}, options, "socketio/silent.js");
    ASSERT_TRUE(f.server->waitForLine("ACCEPTED"));
    // Stops 10 ms short of the limit, then passes it by 10 ms: 2.99 s and 3.01 s for a timeout of
    // 3000.
    f.engine.stepFrame(c.seconds - 0.01);
    EXPECT_EQ(f.probe->count("error"), 0u);
    f.engine.stepFrame(0.02);
    EXPECT_EQ(f.probe->texts("error"), std::vector<std::string>{"error timeout null"});
    f.engine.stepFrame(1.0);
    if (c.reconnection) {
      EXPECT_EQ(f.probe->count("attempt 1"), 1u);
      EXPECT_TRUE(f.server->waitForLine([](const std::string& l) { return l == "ACCEPTED"; }));
      // The listener never answers, so a second accepted connection is the proof that the retry
      // reached it.
      EXPECT_TRUE(waitFor(f.engine, [&] { return f.server->countLines("ACCEPTED") == 2; }));
    } else {
      testkit::runFor(f.engine, 60.0, 1.0);
      EXPECT_EQ(f.probe->count("error"), 1u);
      EXPECT_EQ(f.probe->count("attempt"), 0u);
    }
  }
}

TEST(SocketIoReconnection, MiddlewareRejectionDeliversTheErrorData) {
  Fixture f({"--reject", "not authorized", "--reject-data", R"({"code":401,"content":"token expired"})", "--reject-count",
             "1"},
            exactOptions());
  std::vector<ConnectError> errors;
  // Added next to the probe's own handler, which still runs. Fixture has not waited for anything,
  // so this one is in place before the test runs its first frame.
  f.manager->socket().onConnectError([&](const ConnectError& e) { errors.push_back(e); });
  ASSERT_TRUE(f.waitCount("error", 1));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "not authorized");
  EXPECT_EQ(errors[0].data, (nlohmann::json{{"code", 401}, {"content", "token expired"}}));
  // The server refused us: no automatic retry, but connect() tries again.
  testkit::runFor(f.engine, 30.0, 1.0);
  EXPECT_EQ(f.probe->count("attempt"), 0u);
  f.manager->socket().connect();
  ASSERT_TRUE(f.waitCount("connect ", 1));
}

TEST(SocketIoRobustness, BadServerInputClosesWithParseErrorAndReconnects) {
  struct Case {
    std::string command;
    // Every case ends in the same disconnect reason, so only this piece of log text tells which
    // check caught the input.
    const char* log;
  };
  // The nested case puts 100 arrays inside the outer one, 101 levels in all, with balanced
  // brackets, so it is refused for its depth and not its syntax.
  const Case cases[] = {
      {"message garbage!", "unknown Socket.IO packet type"},
      {"message 2[\"unclosed\"", "invalid JSON"},
      {"message 2[" + std::string(100, '[') + std::string(100, ']') + "]", "nested too deeply"},
      {"message 2{\"not\":\"an array\"}", "EVENT without a name"},
      {"rawframe 9hello", "unexpected Engine.IO packet"},
      {"rawframe 0{\"sid\":\"again\"}", "unexpected Engine.IO packet"},
      {"binary", "binary packets are not supported"},
      {"big 1000100", "larger than maxPayload"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command.substr(0, 30));
    Fixture f({}, exactOptions());
    ASSERT_TRUE(f.waitCount("connect ", 1));
    testkit::LogCapture log;
    f.server->send(c.command);
    ASSERT_TRUE(f.waitCount("disconnect", 1));
    EXPECT_EQ(f.probe->texts("disconnect"), std::vector<std::string>{"disconnect parse error"});
    EXPECT_TRUE(log.contains(c.log));
    // Unlike a disconnect ordered by the server, a parse error is retried, after the usual first
    // delay of 1 s.
    f.engine.stepFrame(1.0);
    ASSERT_TRUE(f.waitCount("connect ", 2));
  }
}

TEST(SocketIoRobustness, PingsAreAnsweredAndTheirAbsenceEndsTheConnection) {
  // The server pings every 50 ms and drops us unless answered within 400 ms.
  Fixture f({"--ping-interval", "50", "--ping-timeout", "400"}, exactOptions());
  ASSERT_TRUE(f.waitCount("connect ", 1));
  // Four steps of 0.4 s make 1.6 s, well past the 0.45 s limit, so the socket survives only if the
  // check restarts in each round. Waiting for a new pong first ensures that a ping has just been
  // handled before the jump.
  for (int i = 0; i < 4; ++i) {
    std::size_t pongs = f.server->countLines("PONG");
    // Without our pongs the server would close within 450 ms; our own check is stepped by hand.
    ASSERT_TRUE(waitFor(f.engine, [&] { return f.server->countLines("PONG") > pongs; }));
    f.engine.stepFrame(0.4);  // 0.4 s of 0.45: each ping re-arms the check
  }
  EXPECT_TRUE(f.manager->socket().connected());
  EXPECT_EQ(f.server->countLines("DISCONNECT"), 0u);

  // No ping reaches the main loop within pingInterval + pingTimeout: "ping timeout".
  Fixture quiet({}, exactOptions());
  ASSERT_TRUE(quiet.waitCount("connect ", 1));
  // The two steps end at 44.9 s and 45.1 s, either side of the 45 s limit.
  quiet.engine.stepFrame(44.9);
  EXPECT_TRUE(quiet.manager->socket().connected());
  quiet.engine.stepFrame(0.2);
  EXPECT_EQ(quiet.probe->texts("disconnect"), std::vector<std::string>{"disconnect ping timeout"});
  quiet.engine.stepFrame(1.0);
  ASSERT_TRUE(quiet.waitCount("connect ", 2));
}

TEST(SocketIoRobustness, AFloodFillsTheBoundedQueueAndEndsTheSession) {
  Options options = exactOptions();
  options.maxQueuedPackets = 100;
  Fixture f({}, options);
  ASSERT_TRUE(f.waitCount("connect ", 1));
  std::size_t received = 0;
  f.manager->socket().on("flood", [&](const Event&) { ++received; });
  testkit::LogCapture log;
  // The main loop does not run while the server floods: the queue fills on the I/O thread.
  f.server->send("flood 5000");
  ASSERT_TRUE(f.server->waitForLine("DISCONNECT"));
  ASSERT_TRUE(f.waitCount("disconnect", 1));
  EXPECT_EQ(f.probe->texts("disconnect"), std::vector<std::string>{"disconnect transport error"});
  // An overflow does not discard what was already queued: exactly 100 events still reach the
  // handler.
  EXPECT_EQ(received, 100u);
  EXPECT_TRUE(log.contains("inbound queue full"));
  f.engine.stepFrame(1.0);
  ASSERT_TRUE(f.waitCount("connect ", 2));
}

}  // namespace
}  // namespace tolvi::socketio::testing
