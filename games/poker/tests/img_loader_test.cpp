// The profile picture loader: on the stub transport (empty links, three attempts, the newer load
// winning, the reset with and without the winners showing, the spinner's turn, a link that is no
// web link) and over real HTTP against a loopback server (a picture, a missing one).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "poker_event_manager.h"
#include "poker_img_loader.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/object.h"
#include "tolvi/http/client.h"
#include "tolvi/http/stub_transport.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/texture.h"

namespace Merge_Poker {
namespace {

namespace http = tolvi::http;
namespace ui = tolvi::ui;

constexpr const char* kAvatar = "https://cdn.test/avatars/u1.png";
constexpr const char* kOther = "https://cdn.test/avatars/u2.png";

// Builds a solid picture in which only the blue value varies, so a test can tell one picture from
// another after the download: the server test writes 24 by 24 pixels of blue 90 and reads that 90
// back.
tolvi::image::Image opaque(int size, std::uint8_t blue) {
  tolvi::image::Image picture(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      auto* p = picture.pixel(x, y);
      p[0] = 10;
      p[1] = 20;
      p[2] = blue;
      p[3] = 255;
    }
  }
  return picture;
}

std::shared_ptr<ui::Sprite> named(const std::string& name) {
  return ui::Sprite::create(ui::Texture::solid(ui::Color::white()), name);
}

// A seat's picture with its spinner, the default picture shown.
struct Picture {
  // Wires the parts by hand: the loader gets its spinner and default sprite before the first load,
  // and the spinner starts hidden. The struct keeps plain pointers and frees nothing itself.
  Picture() {
    object = tolvi::core::Object::create("playerProfile");
    object->addComponent<ui::RectTransform>();
    image = object->addComponent<ui::Image>();
    image->setSprite(named("Avatar"));
    auto* spin = tolvi::core::Object::create("Loader", object);
    spin->addComponent<ui::RectTransform>();
    spinner = spin->addComponent<ui::Image>();
    loader = object->addComponent<Poker_IMGLoader>();
    loader->preloader = spinner;
    // The default is a second sprite with the same name as the one shown first, so "Avatar" in a
    // check means either the untouched picture or a restored default.
    loader->defaultSprite = named("Avatar");
    loader->ShowPreLoader(false);
  }
  // Pictures are told apart by sprite name. The loader names a downloaded sprite by its link, so
  // comparing with the link shows which download won; no sprite reads as empty text.
  std::string shown() const { return image->sprite() ? image->sprite()->name() : ""; }
  // Reads the horizontal scale, not the enabled flag; the two are separate, and the spinner test
  // checks the flag on its own.
  bool spinning() const { return spinner->transform().localScale().x > 0; }

  tolvi::core::Object* object = nullptr;
  ui::Image* image = nullptr;
  ui::Image* spinner = nullptr;
  Poker_IMGLoader* loader = nullptr;
};

class PokerImgLoaderTest : public ::testing::Test {
 protected:
  PokerImgLoaderTest() {
    auto transport = std::make_unique<http::StubTransport>(engine);
    // The plain pointer is taken before the transport moves into the client, which owns it from
    // then on; stub is therefore valid only as long as client lives.
    stub = transport.get();
    client = std::make_unique<http::Client>(engine, std::move(transport));
  }
  void frames(int n, double dt = 0.05) {
    for (int i = 0; i < n; ++i) engine.stepFrame(dt);
  }

  tolvi::core::Engine engine;
  http::StubTransport* stub = nullptr;
  std::unique_ptr<http::Client> client;
  tolvi::testkit::LogCapture log;
};

TEST_F(PokerImgLoaderTest, AnEmptyLinkChangesNothingAndTheDownloadIsShownWithoutCache) {
  Picture seat;
  frames(1);
  seat.loader->LoadIMG("", false);
  EXPECT_FALSE(seat.spinning());
  EXPECT_EQ(seat.shown(), "Avatar");
  // The answer comes after 0.1 s, and the four frames of 0.05 s below cover 0.2 s, so the download
  // has ended when it is checked.
  stub->route(kAvatar, http::Route::picture(opaque(16, 200), 0.1));
  seat.loader->LoadIMG(kAvatar, false);
  EXPECT_TRUE(seat.spinning());
  // No frame runs between LoadIMG and this check, so the request must already exist when LoadIMG
  // returns.
  ASSERT_TRUE(seat.loader->loader().request());
  EXPECT_EQ(seat.loader->loader().request()->timeout(), Poker_IMGLoader::kTimeout);
  frames(4);
  EXPECT_EQ(seat.shown(), kAvatar);
  EXPECT_FALSE(seat.spinning());
  EXPECT_TRUE(seat.loader->isLoaded);
  EXPECT_EQ(seat.image->sprite()->pivot().x, 0.5f);
  seat.loader->LoadIMG(kAvatar, false);
  frames(4);
  EXPECT_EQ(stub->count(kAvatar), 2u) << "nothing is cached";
}

TEST_F(PokerImgLoaderTest, ThreeFailedAttemptsKeepThePictureAndHideTheSpinner) {
  Picture seat;
  frames(1);
  stub->route(kAvatar, http::Route::text(500, "busy"));
  seat.loader->LoadIMG(kAvatar, false);
  // The exact count of three below rules out both an early stop and a fourth attempt within these
  // 0.4 s.
  frames(8);
  EXPECT_EQ(stub->count(kAvatar), 3u);
  EXPECT_EQ(seat.shown(), "Avatar");
  EXPECT_FALSE(seat.spinning());
  EXPECT_EQ(log.count("Poker_IMGLoader || GetTexture || HTTP error || status 500"), 3u);
}

TEST_F(PokerImgLoaderTest, OnlyTheNewerOfTwoLoadsIsShown) {
  Picture seat;
  frames(1);
  // The first load answers after 0.3 s and the second after 0.1 s. Ten frames run to 0.5 s, past
  // both, so a late answer to the older load would have replaced the newer picture if it were
  // still accepted.
  stub->route(kAvatar, http::Route::picture(opaque(16, 10), 0.3));
  stub->route(kOther, http::Route::picture(opaque(16, 250), 0.1));
  seat.loader->LoadIMG(kAvatar, false);
  seat.loader->LoadIMG(kOther, false);
  frames(10);
  EXPECT_EQ(seat.shown(), kOther);
}

TEST_F(PokerImgLoaderTest, AResetKeepsThePicturesWhileTheWinnersShow) {
  Picture seat;
  frames(1);
  bool winners = true;
  // The lambda captures the flag by reference, so changing winners later changes what the second
  // ResetAll finds.
  seat.loader->winnerShowing = [&] { return winners; };
  stub->route(kAvatar, http::Route::picture(opaque(16, 10), 0.05));
  seat.loader->LoadIMG(kAvatar, false);
  frames(3);
  ASSERT_EQ(seat.shown(), kAvatar);
  Poker_EventManager::ResetAll();
  EXPECT_EQ(seat.shown(), kAvatar);
  winners = false;
  Poker_EventManager::ResetAll();
  EXPECT_EQ(seat.shown(), "Avatar");
}

TEST_F(PokerImgLoaderTest, TheSpinnerTurnsFourDegreesEveryHundredthOfASecond) {
  Picture seat;
  frames(1);
  // A delay of 10 s keeps the download pending for the whole test, so the spinner is still turning
  // when its angle is read.
  stub->route(kAvatar, http::Route::picture(opaque(16, 10), 10));
  seat.loader->LoadIMG(kAvatar, false);
  // One frame of 0.1 s holds ten steps of 0.01 s, and ten times 4 degrees gives -40. The transform
  // reports the same angle as 360 - 40 = 320.
  frames(1, 0.1);
  EXPECT_NEAR(seat.loader->spinAngle(), -40, 0.01);
  EXPECT_NEAR(seat.spinner->transform().localEulerAngles().z, 320, 0.1);
  // Unloading in the middle of a download hides the picture as well as the spinner, the picture by
  // a scale of zero.
  seat.loader->UnLoadIMG();
  EXPECT_FALSE(seat.spinner->enabled());
  EXPECT_EQ(seat.image->transform().localScale().x, 0);
}

TEST_F(PokerImgLoaderTest, ALinkThatIsNoWebLinkIsNeverFetched) {
  Picture seat;
  frames(1);
  // No route is set for this link; the zero count below shows that the request never reached the
  // transport.
  seat.loader->LoadIMG("file:///etc/passwd", false);
  frames(4);
  EXPECT_EQ(seat.shown(), "Avatar");
  EXPECT_FALSE(seat.spinning());
  EXPECT_EQ(stub->count("file:///etc/passwd"), 0u);
}

TEST(PokerImgLoaderServer, APictureAndAMissingOneOverRealHttp) {
  tolvi::testkit::TempFolder folder{"poker-pictures"};
  tolvi::image::writePng(opaque(24, 90), (folder.path() / "avatar.png").string());
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the server starts. Its name says PNG but its content is HTML, so the download succeeds
  // and the decoding fails.
  std::ofstream(folder.path() / "notes.png") << "<html>no picture here</html>";
  tolvi::testkit::NodeServer server{"http/test_server.js", {"--root", folder.path().string()}};
  ASSERT_TRUE(server.started());
  tolvi::core::Engine engine;
  http::Client client{engine};
  tolvi::testkit::LogCapture log;
  Picture seat, missing, notes;
  engine.stepFrame(0);
  seat.loader->LoadIMG(server.url() + "/file/avatar.png", false);
  missing.loader->LoadIMG(server.url() + "/file/missing.png", false);
  notes.loader->LoadIMG(server.url() + "/file/notes.png", false);
  // Real network time varies, so the wait is on the spinners rather than a number of frames.
  // LoadIMG starts each spinner at once, and success and failure both stop it.
  ASSERT_TRUE(tolvi::testkit::runUntil(engine, [&] { return !seat.spinning() && !missing.spinning() && !notes.spinning(); }));
  EXPECT_EQ(seat.shown(), server.url() + "/file/avatar.png");
  EXPECT_EQ(seat.image->sprite()->texture()->pixel(12, 12).b, 90);
  EXPECT_EQ(missing.shown(), "Avatar");
  EXPECT_EQ(server.countLines("REQUEST GET /file/missing.png"), 3u);
  // A body that is no picture is logged and the picture shown stays.
  EXPECT_EQ(notes.shown(), "Avatar");
  EXPECT_TRUE(log.contains("Poker_IMGLoader || GetTexture || data-processing error"));
}

}  // namespace
}  // namespace Merge_Poker
