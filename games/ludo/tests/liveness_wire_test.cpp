// The heartbeat's bands and the watchdog's patience against real links: replies held by the
// scripted server and released after an exact time on the manual clock, and a server that takes
// the connection but never answers its handshake.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "scripted_server.h"
#include "tolvi/core/text_format.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;

TEST(LudoLivenessWire, HeldRepliesAreGradedByTheirDelay) {
  ScriptedServer server(fastTable({"--timer", "joinGap=600000", "--heartbeat", "silent"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.state() == SocketState::Connect; }, 0));
  auto& h = w.heartbeat();
  struct Case {
    double delay;
    int band;  // -1: the no-network picture
    bool asText;
  };
  // PongTimer 0, 100, 200, 400, 800; every case is the reply of the newest ping, pushed by the
  // server as its HEART_BEAT message once the clock has moved by exactly the delay.
  for (const Case& c : {Case{0.05, 0, false}, Case{0.15, 1, true}, Case{0.25, 2, false}, Case{0.45, 3, true}, Case{0.9, -1, false}}) {
    SCOPED_TRACE(c.delay);
    const int sent = h.Network_id;
    while (h.Network_id == sent) w.frame();
    const int nid = h.Network_id;
    w.engine.stepFrame(c.delay);
    h.networkLatency->setText("");
    const json nidValue = c.asText ? json(std::to_string(nid)) : json(nid);
    ASSERT_TRUE(server.command({{"cmd", "push"}, {"message", {{"en", "HEART_BEAT"}, {"data", {{"Nid", nidValue}}}}}}).value("ok", false));
    ASSERT_TRUE(w.waitFor([&] { return !h.networkLatency->text().empty(); }, 0));
    EXPECT_EQ(h.networkLatency->text(), std::to_string(static_cast<int>(c.delay * 1000 + 0.5)));
    EXPECT_EQ(h.pingMissedCounter, 0);
    if (c.band < 0) {
      EXPECT_EQ(h.networkIndicatorImage->color(), tolvi::core::Color::white());
    } else {
      EXPECT_EQ(h.networkIndicatorImage->color(), *tolvi::core::parseHtmlColor(h.NetworkIndicatorColors[static_cast<std::size_t>(c.band)]));
      EXPECT_EQ(h.popup->activeSelf(), c.band >= 2) << "the slow popup in bands 2 and 3";
    }
  }
  EXPECT_TRUE(w.connection().socketManager.connected());
  EXPECT_TRUE(server.problems().empty());
}

// A port that takes connections into its backlog and never answers.
class SilentPort {
 public:
  SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 16) != 0) return;
    socklen_t size = sizeof address;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0) port_ = ntohs(address.sin_port);
  }
  ~SilentPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(LudoLivenessWire, TheWatchdogLeavesAConnectionThatIsStillConnecting) {
  SilentPort port;
  ASSERT_GT(port.port(), 0);
  LudoWorld w(port.port());
  w.load();
  EXPECT_TRUE(w.connection().connecting());
  // Down (None) with a network, but still being opened: the watchdog's ticks at 4 to 9 s wait.
  w.run(9.5);
  EXPECT_EQ(w.log.count("SocketConnectionStart"), 1u);
  EXPECT_TRUE(w.connection().connecting());
  // The 10-s connect time-out ends the attempt; the next tick opens a new connection.
  ASSERT_TRUE(w.waitFor([&] { return w.log.count("SocketConnectionStart") == 2; }));
  EXPECT_EQ(w.state(), SocketState::Error);
  EXPECT_TRUE(w.connection().connecting());
}

}  // namespace
}  // namespace LudoClassic::testing
