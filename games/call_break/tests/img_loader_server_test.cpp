// The profile picture loader with the real HTTP client against a local HTTP server on loopback
// (servers/http): a PNG, an answer held past the timeout, a 404 and a body that is no picture.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "profile_panel.h"
#include "tolvi/core/engine.h"
#include "tolvi/http/client.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace MarloGamesCallBreak {
namespace {

namespace fs = std::filesystem;
namespace http = tolvi::http;
using testing::ProfilePanel;

// Runs the picture loader over real HTTP against a local Node server. PictureFiles writes a good
// PNG and an HTML text with a PNG name into a temporary folder, the fixture gives that folder to
// the server as its root, and the test walks a table of paths, following each loader from request
// to request through its www field. The server's own request lines show when a request has
// arrived, so a timeout is spent only on a request the server already holds.
class PictureFiles {
 public:
  PictureFiles() {
    tolvi::image::writePng(testing::opaquePicture(32, 32), (dir_ / "avatar.png").string());
    std::ofstream(dir_ / "notes.png") << "<html>no picture here</html>";
  }
  std::string dir() const { return dir_.string(); }

 private:
  // Must stay ahead of dir_, which is initialised from it; members are built in the order they are
  // declared.
  tolvi::testkit::TempFolder folder_{"callbreak-pictures"};
  fs::path dir_ = folder_.path();
};

// The order of the members matters: the files must exist before the server takes their folder, and
// the engine before the client that is built on it.
struct PictureServer : ::testing::Test {
  PictureFiles files;
  tolvi::testkit::NodeServer server{"http/test_server.js", {"--root", files.dir()}};
  tolvi::core::Engine engine;
  http::Client client{engine};
  tolvi::testkit::LogCapture log;
};

TEST_F(PictureServer, PicturesAndFailuresOverRealHttp) {
  ASSERT_TRUE(server.started());
  struct Case {
    const char* path;
    int held;          // requests the server holds without an answer
    int requests;      // requests the loader makes in all
    bool shown;        // the picture replaces the placeholder
    const char* logs;  // the loader's failure line, when it fails
  };
  // A new loader retries its first download once, so a failure costs two requests. With one
  // request held, the second brings the picture; with two held, both time out and the placeholder
  // stays. A 404 and a body that cannot be decoded are retried in the same way.
  const Case cases[] = {
      {"/file/avatar.png", 0, 1, true, nullptr},
      {"/stall/late/1/avatar.png", 1, 2, true, "CallBreak_IMGLoader || GetTexture || connection error"},
      {"/stall/never/2/avatar.png", 2, 2, false, "CallBreak_IMGLoader || GetTexture || connection error"},
      {"/file/missing.png", 0, 2, false, "CallBreak_IMGLoader || GetTexture || HTTP error || status 404"},
      {"/file/notes.png", 0, 2, false, "CallBreak_IMGLoader || GetTexture || data-processing error || the data is not a PNG or JPEG picture"},
  };
  int seat = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log.clear();
    const std::string url = server.url() + c.path;
    // A new panel for each case gives a loader that still has its retry and still shows the
    // placeholder.
    ProfilePanel panel("Player" + std::to_string(++seat));
    panel.loader->LoadIMG(url, false);
    const std::string seen = std::string("REQUEST GET ") + c.path;
    // www is set while a download runs. A retry puts a new request there and the loop goes round
    // again; an empty www ends it.
    for (int request = 1; panel.loader->www; ++request) {
      // Keeps the request alive for the checks, as the loader may replace or drop www during the
      // frames below.
      const std::shared_ptr<http::Request> current = panel.loader->www;
      ASSERT_TRUE(tolvi::testkit::runUntil(engine, [&] { return server.countLines(seen) >= std::size_t(request); }));
      if (request <= c.held) {
        // The two frames straddle the limit: 0.1 s before kTimeout the request is still pending,
        // 0.1 s after it the request has failed.
        engine.stepFrame(CallBreak_IMGLoader::kTimeout - 0.1);
        EXPECT_TRUE(current->pending()) << "held for less than the timeout";
        engine.stepFrame(0.2);
        EXPECT_EQ(current->outcome(), http::Outcome::ConnectionError);
      } else {
        ASSERT_TRUE(tolvi::testkit::runUntil(engine, [&] { return current->done(); }));
      }
      EXPECT_FALSE(panel.spinning() && !panel.loader->www) << "the spinner goes with the last download";
    }
    EXPECT_EQ(server.countLines(seen), std::size_t(c.requests));
    EXPECT_EQ(panel.loader->tryCounter, c.requests);
    EXPECT_FALSE(panel.spinning());
    if (c.shown) {
      EXPECT_EQ(panel.shown(), url);
      // In a 32 by 32 picture, (16, 16) lies inside the round crop and (0, 0) outside it.
      EXPECT_EQ(panel.image->sprite()->texture()->pixel(16, 16).a, 255);
      EXPECT_EQ(panel.image->sprite()->texture()->pixel(0, 0).a, 0) << "round-cropped";
    } else {
      EXPECT_EQ(panel.shown(), "DefaultAvatar") << "the placeholder is kept";
    }
    if (c.logs != nullptr) {
      EXPECT_TRUE(log.contains(std::string(c.logs) + " || ")) << c.logs;
      EXPECT_TRUE(log.contains(url)) << "the failure names the link";
    }
  }
}

}  // namespace
}  // namespace MarloGamesCallBreak
