// The profile picture loader's rules on the stub transport: cache, clear, retry, spinner.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profile_panel.h"
#include "tolvi/core/engine.h"
#include "tolvi/http/client.h"
#include "tolvi/http/stub_transport.h"
#include "tolvi/testkit/log_capture.h"

namespace MarloGamesCallBreak {
namespace {

namespace http = tolvi::http;
using testing::ProfilePanel;

// Checks the picture loader against a stub transport that answers each link by the route set for
// it. A test sets a route, calls LoadIMG on a ProfilePanel and steps the engine, then reads the
// picture, the spinner and tryCounter, while the stub counts the requests sent. Together the tests
// fix when a picture comes from the cache, when a failure is retried, and what ends a running
// download: a clear, a new link or a hidden panel.
constexpr const char* kAvatar = "https://cdn.test/avatars/u1.png";

class ImgLoaderTest : public ::testing::Test {
 protected:
  ImgLoaderTest() {
    auto transport = std::make_unique<http::StubTransport>(engine);
    // Taken before the move: the client owns the transport from then on, and the tests go on
    // setting routes through this pointer.
    stub = transport.get();
    client = std::make_unique<http::Client>(engine, std::move(transport));
  }
  // With the default step, frames(4) is 0.2 s of engine time.
  void frames(int n, double dt = 0.05) {
    for (int i = 0; i < n; ++i) engine.stepFrame(dt);
  }

  // Declared before the client, so it is built first and destroyed after the client that refers to
  // it.
  tolvi::core::Engine engine;
  http::StubTransport* stub = nullptr;
  std::unique_ptr<http::Client> client;
  tolvi::testkit::LogCapture log;
};

TEST_F(ImgLoaderTest, ShowsTheDownloadRoundCroppedAndServesTheNextLoaderFromTheCache) {
  stub->route(kAvatar, http::Route::picture(testing::opaquePicture(20, 20), 0.2));
  ProfilePanel seat("Player2"), column("ScoreColumn2");
  seat.loader->LoadIMG(kAvatar, false);
  EXPECT_TRUE(seat.spinning());
  ASSERT_TRUE(seat.loader->www);
  EXPECT_EQ(seat.loader->www->timeout(), 20);
  EXPECT_EQ(seat.shown(), "DefaultAvatar") << "the placeholder stays while loading";
  // Five frames of 0.05 s make 0.25 s, enough for the route's delay of 0.2 s.
  frames(5);
  EXPECT_EQ(seat.shown(), kAvatar);
  EXPECT_FALSE(seat.spinning());
  EXPECT_EQ(seat.loader->tryCounter, 1);
  const auto& texture = *seat.image->sprite()->texture();
  EXPECT_EQ(texture.pixel(10, 10).a, 255) << "the centre is kept";
  EXPECT_EQ(texture.pixel(0, 0), tolvi::ui::Rgba8{}) << "the corners are cut away";
  EXPECT_EQ(texture.pixel(19, 19), tolvi::ui::Rgba8{});
  EXPECT_EQ(seat.image->sprite()->pivot().x, 0.5f);
  EXPECT_EQ(seat.image->sprite()->pixelsPerUnit(), 100);

  // No frame is stepped between this call and the checks, so the cached picture has to be set
  // within LoadIMG itself. As no request is made, tryCounter stays 0.
  column.loader->LoadIMG(kAvatar, false);
  EXPECT_EQ(column.shown(), kAvatar) << "at once, from the cache";
  EXPECT_FALSE(column.spinning());
  EXPECT_FALSE(column.loader->www);
  EXPECT_EQ(stub->count(kAvatar), 1u);
  EXPECT_EQ(column.loader->tryCounter, 0);
}

TEST_F(ImgLoaderTest, OnlyTheFirstDownloadOfALoaderIsRetried) {
  ProfilePanel seat("Player3");
  stub->route(kAvatar, http::Route::text(500, "busy"));
  seat.loader->LoadIMG(kAvatar, false);
  frames(4);
  EXPECT_EQ(stub->count(kAvatar), 2u) << "the first download is tried once more";
  EXPECT_EQ(seat.loader->tryCounter, 2);
  EXPECT_EQ(seat.shown(), "DefaultAvatar") << "the placeholder is kept";
  EXPECT_FALSE(seat.spinning());
  EXPECT_EQ(log.count("CallBreak_IMGLoader || GetTexture || HTTP error || status 500"), 2u);

  // The retry belongs to the loader's first download and not to each call, so this load adds one
  // request to the two already made. A failure is not cached either, or no request would go out at
  // all.
  seat.loader->LoadIMG(kAvatar, false);
  frames(4);
  EXPECT_EQ(stub->count(kAvatar), 3u) << "a failed link is asked for again, but not retried";

  ProfilePanel other("Player4");
  const std::string second = "https://cdn.test/avatars/u2.png";
  stub->route(second, http::Route::failing("connection refused"));
  other.loader->LoadIMG(second, false);
  // Changed while the first request is under way. That request still fails by the route it was
  // sent under, and the retry is the one that gets the picture.
  stub->route(second, http::Route::picture(testing::opaquePicture(8, 8)));  // for the next request
  frames(4);
  EXPECT_EQ(stub->count(second), 2u);
  EXPECT_EQ(other.shown(), second) << "the retry brings the picture";
  EXPECT_EQ(other.loader->tryCounter, 2);
}

TEST_F(ImgLoaderTest, AClearDuringTheDownloadAbortsItShowsTheEmptyPictureAndNeverRetries) {
  stub->route(kAvatar, http::Route::hanging());
  ProfilePanel seat("Player2");
  seat.loader->LoadIMG(kAvatar, false);
  frames(2);
  // Holds the request by itself, because UnLoadIMG empties the loader's www and the abort could
  // not be checked through it.
  std::shared_ptr<http::Request> running = seat.loader->www;
  ASSERT_TRUE(running);
  seat.loader->UnLoadIMG();
  EXPECT_TRUE(running->aborted());
  EXPECT_FALSE(seat.loader->www);
  EXPECT_TRUE(seat.loader->isSeatEmpty);
  EXPECT_EQ(seat.shown(), "emptyProfileImage");
  EXPECT_FALSE(seat.spinning());
  EXPECT_EQ(seat.loader->tryCounter, 1) << "an aborted download counts as finished";
  // Thirty seconds run past the 20 s timeout, so a late failure of the aborted request or a retry
  // after it would show up here.
  frames(30, 1.0);
  EXPECT_EQ(stub->count(kAvatar), 1u);
  EXPECT_EQ(seat.shown(), "emptyProfileImage");

  // The abort left tryCounter at 1, so this load no longer counts as the first download. Its 404
  // is final, which makes two requests in all. Loading also takes back the empty-seat mark.
  stub->route(kAvatar, http::Route::text(404, "gone"));
  seat.loader->LoadIMG(kAvatar, false);
  frames(4);
  EXPECT_EQ(stub->count(kAvatar), 2u) << "its first download is behind it: no retry";
  EXPECT_FALSE(seat.loader->isSeatEmpty);
}

TEST_F(ImgLoaderTest, ANewLinkReplacesTheRunningDownload) {
  const std::string leaver = "https://cdn.test/avatars/left.png";
  const std::string newcomer = "https://cdn.test/avatars/new.png";
  // The older picture would arrive after 5 s and the newer one after 0.1 s. The 200 frames below
  // make 10 s, so an old download left running would have time to overwrite the new picture.
  stub->route(leaver, http::Route::picture(testing::opaquePicture(8, 8), 5));
  stub->route(newcomer, http::Route::picture(testing::opaquePicture(8, 8), 0.1));
  ProfilePanel seat("Player2");
  seat.loader->LoadIMG(leaver, false);
  // The same link while its download is still running: the loader keeps that request and does not
  // start over.
  seat.loader->LoadIMG(leaver, false);
  EXPECT_EQ(stub->count(leaver), 1u) << "a load of the link already downloading adds nothing";
  seat.loader->LoadIMG(newcomer, false);
  frames(200);
  EXPECT_EQ(seat.shown(), newcomer) << "the older download never overwrites the newer picture";
  EXPECT_EQ(stub->count(leaver), 1u);
}

TEST_F(ImgLoaderTest, LoadsThatDoNothing) {
  ProfilePanel disabled("Player2");
  disabled.loader->setEnabled(false);
  disabled.loader->LoadIMG(kAvatar, false);
  EXPECT_FALSE(disabled.spinning());
  EXPECT_TRUE(stub->requests().empty());
  EXPECT_EQ(log.count("CallBreak_IMGLoader || LoadIMG || "), 1u) << "the call is logged all the same";

  ProfilePanel noLink("Player3");
  noLink.loader->LoadIMG("", false);
  EXPECT_TRUE(log.contains("SetUserData ||GetTexture||  URL NOT FOUND "));
  EXPECT_FALSE(noLink.spinning());
  EXPECT_EQ(noLink.shown(), "DefaultAvatar");
  EXPECT_TRUE(stub->requests().empty());

  // Comes last because this panel does send a request, and the checks above need the stub's
  // request list to be empty.
  ProfilePanel hidden("Player4");
  stub->route(kAvatar, http::Route::hanging());
  hidden.loader->LoadIMG(kAvatar, false);
  std::shared_ptr<http::Request> running = hidden.loader->www;
  // Hiding the object is enough to abort the download and stop the spinner; UnLoadIMG is not
  // called.
  hidden.object->setActive(false);
  EXPECT_TRUE(running->aborted()) << "a hidden panel drops its download";
  EXPECT_FALSE(hidden.spinning());
}

}  // namespace
}  // namespace MarloGamesCallBreak
