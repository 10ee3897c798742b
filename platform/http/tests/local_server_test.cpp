// The client with libcurl against a real HTTP server on a loopback port (servers/http).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tolvi/core/engine.h"
#include "tolvi/http/client.h"
#include "tolvi/http/reachability.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::http {
namespace {

namespace fs = std::filesystem;

// A loopback port nothing listens on.
int closedPort() {
  // Port 0 in the zeroed address lets the system pick a free port, `getsockname` reads which one,
  // and closing the socket leaves it without a listener.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// Red follows a checker pattern, green the column and blue the row, so swapped axes or channels
// would show: pixel (1, 2) is 255, 60, 160. The half-transparent first column does the same for
// alpha.
image::Image checker() {
  image::Image picture(4, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      auto* p = picture.pixel(x, y);
      p[0] = (x + y) % 2 ? 255 : 0;
      p[1] = static_cast<std::uint8_t>(x * 60);
      p[2] = static_cast<std::uint8_t>(y * 80);
      p[3] = x == 0 ? 128 : 255;
    }
  }
  return picture;
}

// The folder that the server serves: a good picture, a real PNG that is 5000 pixels wide, and text
// under a picture's name.
class Pictures {
 public:
  Pictures() {
    image::writePng(checker(), (dir_ / "ok.png").string());
    image::writePng(image::Image(5000, 1), (dir_ / "wide.png").string());
    std::ofstream(dir_ / "notes.png") << "these are not pixels";
  }
  std::string dir() const { return dir_.string(); }

 private:
  testkit::TempFolder folder_{"tolvi-http"};
  // Declared after `folder_`, which has to exist first.
  fs::path dir_ = folder_.path();
};

// The order of the members matters: the server is given the folder of `pictures`, and the client
// goes before the engine, which its destructor still uses to cancel timers.
struct LocalServer : ::testing::Test {
  Pictures pictures;
  testkit::NodeServer server{"http/test_server.js", {"--root", pictures.dir()}};
  core::Engine engine;
  Client client{engine};

  std::string at(const std::string& path) const { return server.url() + path; }
  bool finish(const std::shared_ptr<Request>& request) {
    return testkit::runUntil(engine, [&] { return request->done(); });
  }
};

TEST_F(LocalServer, DownloadsAreClassified) {
  ASSERT_TRUE(server.started());
  struct Case {
    const char* path;
    Kind kind;
    Outcome outcome;
    int status;
  };
  // The two bad pictures and the 9437184 bytes (9 MiB, over the cap) keep status 200, because the
  // server did answer. Five redirects are the limit; the sixth fails as a connection error with
  // the last 302 as its status.
  const Case cases[] = {
      {"/file/ok.png", Kind::Picture, Outcome::Success, 200},
      {"/status/404", Kind::Picture, Outcome::HttpError, 404},
      {"/file/missing.png", Kind::Get, Outcome::HttpError, 404},
      {"/file/notes.png", Kind::Picture, Outcome::DataProcessingError, 200},
      {"/file/wide.png", Kind::Picture, Outcome::DataProcessingError, 200},
      {"/bytes/9437184", Kind::Get, Outcome::DataProcessingError, 200},
      {"/bytes/1000", Kind::Get, Outcome::Success, 200},
      {"/redirect/5/file/ok.png", Kind::Picture, Outcome::Success, 200},
      {"/redirect/6/file/ok.png", Kind::Picture, Outcome::ConnectionError, 302},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = c.kind == Kind::Picture ? client.picture(at(c.path)) : client.get(at(c.path));
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->outcome(), c.outcome) << request->error();
    EXPECT_EQ(request->status(), c.status);
  }
}

TEST_F(LocalServer, APngArrivesAsItsPixels) {
  auto request = client.picture(at("/file/ok.png"));
  ASSERT_TRUE(finish(request));
  ASSERT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->picture()->width, 4);
  EXPECT_EQ(request->picture()->height, 3);
  // Compares the raw bytes, alpha included.
  EXPECT_EQ(request->picture()->rgba, checker().rgba);
}

TEST_F(LocalServer, ASlowAnswerTimesOut) {
  Options options;
  options.timeout = 0.5;
  auto request = client.get(at("/hang"), options);
  // Shows that the request reached the server, so the timeout comes from a missing answer and not
  // from a fetch that never left.
  ASSERT_TRUE(server.waitForLine("REQUEST GET /hang"));
  testkit::runUntil(engine, [&] { return request->done(); }, std::chrono::seconds(10), 0.05);
  ASSERT_TRUE(request->done());
  // The engine timer and libcurl get the same timeout; whichever ends the attempt first, the class
  // is the same and there is no status.
  EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
  EXPECT_EQ(request->status(), 0);
}

TEST_F(LocalServer, AnAbortedRequestDropsItsAnswer) {
  auto aborted = client.get(at("/status/200"));
  bool called = false;
  aborted->onComplete = [&](Request&) { called = true; };
  ASSERT_TRUE(server.waitForLine("REQUEST GET /status/200"));
  aborted->abort();  // the answer may already wait in the main-loop queue
  // A second request that runs to its end gives the dropped answer time to arrive, and the extra
  // frames below give it more.
  auto later = client.get(at("/status/201"));
  ASSERT_TRUE(finish(later));
  testkit::runFor(engine, 0.1);
  // An abort sets no outcome, so the request never counts as done.
  EXPECT_FALSE(aborted->done());
  EXPECT_FALSE(called);

  auto hanging = client.get(at("/hang"));
  ASSERT_TRUE(server.waitForLine("REQUEST GET /hang"));
  hanging->abort();
  // Leaves room for a timeout or a retry that the abort failed to cancel to show itself.
  testkit::runFor(engine, 30, 0.5);
  EXPECT_FALSE(hanging->done());
  // Aborting also has to release the client's reference.
  EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(LocalServer, ReachabilityOutcomeClasses) {
  struct Case {
    std::string target;
    Outcome outcome;
    int status;
  };
  // A probe takes the range 200 to 299 as success, so 298 passes. The 9 MiB body that fails as a
  // download passes here, since probes drop the body and have no cap. The last three never get an
  // HTTP answer, so their status is 0; names under ".invalid" are reserved and do not resolve.
  const Case cases[] = {
      {at("/status/204"), Outcome::Success, 204},
      {at("/status/298"), Outcome::Success, 298},
      {at("/status/503"), Outcome::HttpError, 503},
      {at("/bytes/9437184"), Outcome::Success, 200},
      {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", Outcome::ConnectionError, 0},
      {server.url("https") + "/status/204", Outcome::ConnectionError, 0},
      {"http://no-such-host.invalid/", Outcome::ConnectionError, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Reachability reach(client, c.target, 5);
    auto probe = reach.check();
    ASSERT_TRUE(finish(probe));
    // `last` is filled by the probe's callback, so this checks that path together with the
    // classification.
    EXPECT_EQ(reach.last(), (ProbeResult{c.outcome, c.status})) << probe->error();
    EXPECT_TRUE(probe->body().empty());
  }
}

TEST_F(LocalServer, RetriesAfterAPauseUntilAnAttemptSucceeds) {
  auto request = client.get(at("/flaky/k/2"));
  // Set after the launch, which works because the limit is first read when an attempt ends.
  request->attempts(3);
  // Two failures come before the success: the first pass expects one logged request, the second
  // two.
  for (int pause = 0; pause < 2; ++pause) {
    // The server logs a request after answering it: wait for its line too.
    const auto tried = static_cast<std::size_t>(pause + 1);
    ASSERT_TRUE(testkit::runUntil(engine, [&] { return request->retrying() && server.countLines("/flaky/k/2") >= tried; }));
    // No further attempt may start during the pause.
    EXPECT_EQ(server.countLines("/flaky/k/2"), tried);
    // Moves the engine's clock past the retry pause in one step, without waiting for real time.
    engine.stepFrame(0.51);
  }
  ASSERT_TRUE(finish(request));
  EXPECT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->text(), "ok");
  ASSERT_TRUE(testkit::runUntil(engine, [&] { return server.countLines("/flaky/k/2") >= 3; }));
  // The success ends the tries, so there is no fourth request.
  EXPECT_EQ(server.countLines("/flaky/k/2"), 3u);
}

TEST_F(LocalServer, RequestsCarryTheProcessSettings) {
  auto request = client.get(at("/headers"));
  ASSERT_TRUE(finish(request));
  // The server echoes the headers it received as JSON with lower-case names, which the searches
  // below rely on.
  std::string headers = request->text();
  // libcurl sends no user agent of its own, so an empty setting means no such header.
  EXPECT_EQ(headers.find("user-agent"), std::string::npos) << headers;
  EXPECT_EQ(headers.find("cookie"), std::string::npos) << headers;
  // These two come from the keep-alive and HTTP cache settings, both off by default.
  EXPECT_NE(headers.find("\"connection\":\"close\""), std::string::npos) << headers;
  EXPECT_NE(headers.find("\"cache-control\":\"no-cache\""), std::string::npos) << headers;
}

}  // namespace
}  // namespace tolvi::http
