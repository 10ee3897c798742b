// Closing and destroying a manager stops everything at once: no callback of it runs afterwards,
// even with I/O in flight. Handlers write into a probe that is freed right after the manager, so
// a late callback is a use after free that AddressSanitizer reports.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "probe.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::socketio::testing {
namespace {

struct Cut : Scene {
  Cut() : Scene({.events = {"flood"}}) {
    manager->socket().onAny([p = probe.get()](const Event& e) { p->add("any " + e.name()); });
  }
  // Runs the main loop for a while: real I/O for 200 ms and a minute of stepped time.
  void afterwards() {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    testkit::runUntil(engine, [&] { return std::chrono::steady_clock::now() > until; });
    testkit::runFor(engine, 60.0, 0.5);
  }
};

TEST(SocketIoLifetime, DestroyedOrClosedManagersLeaveNothingBehind) {
  struct Case {
    const char* name;
    std::function<void(Cut&)> before;  // brings the scene to the moment of the cut
    bool destroy;                        // destroy the manager, or close it and keep it
  };
  const Case cases[] = {
      {"during connect", [](Cut&) {}, true},
      {"with the CONNECT answer in flight",
       [](Cut& s) { ASSERT_TRUE(waitFor(s.engine, [&] { return s.server->countLines("CONNECTION") == 1; })); }, true},
      {"with events and an ack in flight",
       [](Cut& s) {
         ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 1; }));
         s.manager->socket().emit("SIGNUP", "x", [p = s.probe.get()](const Reply&) { p->add("ack"); });
         s.server->send("flood 200");
         ASSERT_TRUE(s.server->waitForLine("DONE flood"));
       },
       true},
      {"during a reconnect wait",
       [](Cut& s) {
         ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 1; }));
         s.server->kill();
         ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("disconnect") == 1; }));
       },
       true},
      {"closed while connected", [](Cut& s) { ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 1; })); },
       false},
      {"closed during connect", [](Cut&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cut s;
    c.before(s);
    std::size_t seen = s.probe->lines.size();
    if (c.destroy) {
      s.manager.reset();
      s.probe.reset();
    } else {
      s.manager->close();
      EXPECT_TRUE(s.manager->isClosed());
      EXPECT_FALSE(s.manager->socket().connected());
      EXPECT_FALSE(s.manager->socket().emit("late", "x"));
      s.manager->socket().connect();
    }
    s.afterwards();
    if (!c.destroy) {
      EXPECT_EQ(s.probe->lines.size(), seen);
      EXPECT_EQ(s.engine.timers().size(), 0u);
    }
  }
}

TEST(SocketIoLifetime, AHandlerMayDestroyOrCloseItsManager) {
  struct Case {
    const char* name;
    bool destroy;
  };
  for (const Case& c : {Case{"destroy", true}, Case{"close", false}}) {
    SCOPED_TRACE(c.name);
    Cut s;
    ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 1; }));
    int later = 0;
    s.manager->socket().onDisconnect([&](const std::string&) {
      if (c.destroy) s.manager.reset();
      else s.manager->close();
    });
    s.manager->socket().onDisconnect([&](const std::string&) { ++later; });
    s.server->send("disconnect");
    ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("disconnect") == 1; }));
    s.afterwards();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(s.probe->count("attempt"), 0u);
    EXPECT_EQ(s.manager == nullptr, c.destroy);
  }

  // Destroyed from inside an event handler while more events of the same batch wait.
  Cut s;
  ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 1; }));
  int floods = 0;
  s.manager->socket().on("flood", [&](const Event&) {
    if (++floods == 3) s.manager.reset();
  });
  s.server->send("flood 50");
  ASSERT_TRUE(waitFor(s.engine, [&] { return s.manager == nullptr; }));
  s.afterwards();
  EXPECT_EQ(floods, 3);
}

TEST(SocketIoLifetime, LocalDisconnectDiscardsWhatTheServerStillSends) {
  Cut s;
  ASSERT_TRUE(waitFor(s.engine, [&] { return s.probe->count("connect ") == 1; }));
  s.server->send("flood 100");
  ASSERT_TRUE(s.server->waitForLine("DONE flood"));
  s.manager->socket().disconnect();
  std::size_t seen = s.probe->lines.size();
  s.afterwards();
  EXPECT_EQ(s.probe->lines.size(), seen);
  EXPECT_EQ(s.probe->texts().back(), "disconnect io client disconnect");
}

// The process ends right after its last emit and close while its I/O thread is held up: the exit
// lets the close write what was queued before the thread goes.
TEST(SocketIoLifetime, AnExitRightAfterTheCloseStillSendsTheLastEmit) {
  testkit::NodeServer server("socketio/peer.js");
  ASSERT_TRUE(server.started());
  const std::string command = std::string(TOLVI_SOCKETIO_EXIT_CHILD) + " '" + server.url() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(server.waitForLine(R"(PACKET {"type":"message","data":"2[\"last\",\"x\"]"})"));
  EXPECT_TRUE(server.waitForLine("DISCONNECT client namespace disconnect"));
}

// OpenSSL costs megabytes of every process: only a TLS connection loads it (the TLS tests connect
// through the loaded library).
TEST(SocketIoLifetime, APlainConnectionLeavesOpenSslUnloaded) {
  testkit::NodeServer server("socketio/peer.js");
  ASSERT_TRUE(server.started());
  const std::string command = std::string(TOLVI_SOCKETIO_EXIT_CHILD) + " '" + server.url() + "' --tls-library";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, child) != nullptr) out += buffer;
  const int status = pclose(child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out, "libssl not mapped\n");
}

TEST(SocketIoLifetime, AnInvalidUrlFailsOnceThroughTheMainLoop) {
  core::Engine engine;
  Manager manager("ftp://nowhere", exactOptions());
  Probe probe;
  probe.attach(manager);
  EXPECT_EQ(probe.count("error"), 0u);
  engine.stepFrame(0);
  EXPECT_EQ(probe.texts(), std::vector<std::string>{"error invalid URL: unsupported scheme \"ftp\" null"});
  testkit::runFor(engine, 30.0, 1.0);
  EXPECT_EQ(probe.lines.size(), 1u);
}

}  // namespace
}  // namespace tolvi::socketio::testing

namespace tolvi::socketio::testing {
namespace {

TEST(SocketIoManager, PlainUrlsOffLoopbackWarnOnceAndNothingStartsWithoutAutoConnect) {
  struct Case {
    const char* url;
    bool warns;
  };
  const Case cases[] = {
      {"http://games.example.invalid:3000/socket.io/", true}, {"ws://10.1.2.3", true},
      {"https://games.example.invalid", false},               {"http://127.0.0.1:9", false},
      {"http://localhost:9", false},                          {"ws://[::1]:9", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    core::Engine engine;
    testkit::LogCapture log;
    Options options = exactOptions();
    options.autoConnect = false;
    Manager manager(c.url, options);
    Probe probe;
    probe.attach(manager);
    testkit::runFor(engine, 30.0, 1.0);
    EXPECT_EQ(log.count("unencrypted connection"), c.warns ? 1u : 0u);
    EXPECT_TRUE(probe.lines.empty());
    EXPECT_EQ(manager.url(), c.url);
  }
  core::Engine engine;
  testkit::NodeServer server("socketio/peer.js");
  Options options = exactOptions();
  options.autoConnect = false;
  Manager manager(server.url(), options);
  Probe probe;
  probe.attach(manager);
  testkit::runFor(engine, 1.0, 0.1);
  EXPECT_EQ(server.countLines("HTTP "), 0u);
  manager.socket().connect();
  ASSERT_TRUE(waitFor(engine, [&] { return probe.count("connect ") == 1; }));
}

}  // namespace
}  // namespace tolvi::socketio::testing
