// The server URL rule and the recipe's client options.
#include <gtest/gtest.h>

#include "tolvi/gamenet/connection_settings.h"
#include "tolvi/gamenet/server_url.h"

namespace tolvi::gamenet {
namespace {

// Each row gives a host, a port as text and a path rule, with the exact URL expected. `Always`
// appends the path even to a host that already ends in it, `None` appends nothing, and
// `UnlessPresent` is also satisfied by a socket.io in the host name, so socket.io.h.test gets no
// path.
TEST(GamenetServerUrl, HostPortAndPathRule) {
  struct Case {
    const char* host;
    const char* port;
    PathRule rule;
    const char* url;
  };
  // A port of 0, an empty one, text that is no number and 99999999999, too large for a 32-bit int,
  // all leave the URL without a port, while -1 is kept. An empty host is not refused: its URL
  // starts at the colon.
  const Case cases[] = {
      {"https://h.test", "0", PathRule::Always, "https://h.test/socket.io/"},
      {"https://h.test", "3000", PathRule::Always, "https://h.test:3000/socket.io/"},
      {"https://h.test", "3000", PathRule::UnlessPresent, "https://h.test:3000/socket.io/"},
      {"https://h.test", "3000", PathRule::None, "https://h.test:3000"},
      {"https://h.test/socket.io/", "0", PathRule::UnlessPresent, "https://h.test/socket.io/"},
      {"https://socket.io.h.test", "0", PathRule::UnlessPresent, "https://socket.io.h.test"},
      {"https://h.test/socket.io/", "0", PathRule::Always, "https://h.test/socket.io//socket.io/"},
      {"https://h.test", "", PathRule::None, "https://h.test"},
      {"https://h.test", "abc", PathRule::None, "https://h.test"},
      {"https://h.test", "99999999999", PathRule::None, "https://h.test"},
      {"https://h.test", "-1", PathRule::None, "https://h.test:-1"},
      {"", "8080", PathRule::UnlessPresent, ":8080/socket.io/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " " + c.port);
    EXPECT_EQ(serverUrl(c.host, c.port, c.rule), c.url);
  }
}

TEST(GamenetConnectionSettings, TheCommonRecipeWithTheGamesVariants) {
  struct Case {
    const char* what;
    ConnectionSettings settings;
    int timeout;
  };
  // Fields a row does not name keep their defaults. Timeouts of 0 ms, 0 s and -5 s come out as
  // 20000; 7 s becomes 7 * 1000 = 7000; 3000000 s would be 3000000000 ms, past the int range, and
  // is held at 2147483647.
  const Case cases[] = {
      {"defaults", {}, 20000},
      {"polling, no reconnection, 3 s", {.transport = socketio::Transport::Polling, .reconnection = false, .connectTimeoutMs = 3000}, 3000},
      {"no timeout given", {.connectTimeoutMs = 0}, 20000},
      {"seconds setting 20", {.connectTimeoutMs = ConnectionSettings::timeoutFromSeconds(20)}, 20000},
      {"seconds setting 7", {.connectTimeoutMs = ConnectionSettings::timeoutFromSeconds(7)}, 7000},
      {"seconds setting 0", {.connectTimeoutMs = ConnectionSettings::timeoutFromSeconds(0)}, 20000},
      {"seconds setting -5", {.connectTimeoutMs = ConnectionSettings::timeoutFromSeconds(-5)}, 20000},
      {"seconds past the range", {.connectTimeoutMs = ConnectionSettings::timeoutFromSeconds(3000000)}, 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const socketio::Options o = c.settings.options({});
    // The expected values come from the row's own settings, so this checks that they are passed
    // on, the transport as a list of one.
    EXPECT_EQ(o.transports, std::vector<socketio::Transport>{c.settings.transport});
    EXPECT_EQ(o.reconnection, c.settings.reconnection);
    EXPECT_EQ(o.timeout, c.timeout);
    EXPECT_EQ(o.reconnectionAttempts, 2147483647);
    EXPECT_EQ(o.reconnectionDelay, 1000);
    EXPECT_EQ(o.reconnectionDelayMax, 5000);
    EXPECT_EQ(o.randomizationFactor, 0.5);
    EXPECT_TRUE(o.autoConnect);
    EXPECT_TRUE(o.query.empty());
    EXPECT_FALSE(o.sendBuffer);
  }
}

}  // namespace
}  // namespace tolvi::gamenet
