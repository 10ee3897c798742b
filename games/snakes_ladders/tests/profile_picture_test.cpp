// Profile pictures over real HTTP from a local server on loopback (servers/http): a PNG shown with
// its pivot at the lower-left corner and kept for the scene, so a seat and the result screen
// download it once; an empty address shows the default picture; a slow answer, a 404 and a body
// that is no picture leave the image as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "duz_profile_downloader.h"
#include "snakes_world.h"
#include "table_messages.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace DUZ_MARLO_TOLVI::testing {
namespace {

using nlohmann::json;

struct Pictures {
  Pictures() {
    tolvi::image::Image picture(24, 24);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : 90);
    tolvi::image::writePng(picture, (folder.path() / "asha.png").string());
    std::ofstream(folder.path() / "notes.png") << "<html>no picture here</html>";
  }
  tolvi::testkit::TempFolder folder{"snakes-pictures"};
};

TEST(SnakesPictures, ShownOnceDownloadedAndKeptForTheScene) {
  Pictures files;
  tolvi::testkit::NodeServer pictures("http/test_server.js", {"--root", files.folder.path().string()});
  ASSERT_TRUE(pictures.started());
  SnakesWorld w(1, {.reachability = tolvi::device::Reachability::LAN, .realHttp = true});
  w.load();
  TableMessages m(w);
  m.signUp();
  const std::string avatar = pictures.url() + "/file/asha.png";
  json rows = json::array({m.player(1), m.player(2), m.player(3), m.player(4)});
  rows[0]["userProfile"] = avatar;
  rows[2]["userProfile"] = pictures.url() + "/file/notes.png";
  rows[3]["userProfile"] = pictures.url() + "/file/missing.png";
  w.send({{"en", "CREATE_TABLE"}, {"Data", m.table(4, rows)}});
  auto* own = w.seat(1)->userProfilePic;
  ASSERT_TRUE(w.waitFor([&] { return own->sprite() && own->sprite()->name() == avatar; }));
  EXPECT_EQ(own->sprite()->pivot().x, 0);
  EXPECT_EQ(own->sprite()->pivot().y, 0);
  EXPECT_EQ(own->sprite()->size().x, 24);
  EXPECT_EQ(w.seat(2)->userProfilePic->sprite(), w.gm().defaultProfilePic) << "an empty address";
  ASSERT_TRUE(w.waitFor([&] { return pictures.countLines("REQUEST GET /file/missing.png") == 1 &&
                                     pictures.countLines("REQUEST GET /file/notes.png") == 1; }));
  w.run(0.5);
  EXPECT_EQ(w.seat(3)->userProfilePic->sprite()->name(), "Avatar") << "a body that is no picture leaves the scene's picture";
  EXPECT_EQ(w.seat(4)->userProfilePic->sprite()->name(), "Avatar") << "a 404 too";

  // The result screen shows the same address without a second download.
  json winners = json::array({{{"userName", "Asha"}, {"seatIndex", 1}, {"score", 9}, {"isWinner", true}, {"userProfile", avatar}}});
  w.send({{"en", "WINNER_DECLARE"}, {"Data", {{"winAmount", "20"}, {"isDraw", false}, {"WinningArray", winners}}}});
  w.run(3.0);
  auto* row = w.gm().winnerProfiles.fourPlayerProfiles[0].profilePic;
  EXPECT_EQ(row->sprite()->name(), avatar);
  EXPECT_EQ(pictures.countLines("REQUEST GET /file/asha.png"), 1u);

  // An answer held past the timeout (20 s) leaves the picture as it was.
  auto* loader = w.seat(2)->profileDownLoader;
  loader->GetDisplayImage(pictures.url() + "/stall/slow/1/asha.png");
  ASSERT_TRUE(w.waitFor([&] { return pictures.countLines("REQUEST GET /stall/slow/1/asha.png") == 1; }));
  w.run(19.5, 0.5);
  EXPECT_TRUE(loader->loader()->busy());
  w.run(1, 0.5);
  EXPECT_FALSE(loader->loader()->busy());
  EXPECT_EQ(w.seat(2)->userProfilePic->sprite(), w.gm().defaultProfilePic);
  EXPECT_TRUE(w.log.contains("DUZ_MARLO_TOLVI_ProfileDownLoader || GetTexture || connection error"));
}

}  // namespace
}  // namespace DUZ_MARLO_TOLVI::testing
