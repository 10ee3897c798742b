// The seats' and history rows' pictures downloaded with the real HTTP client from a local HTTP
// server on loopback (servers/http): a PNG, a 404, a body that is no picture, and a slow one
// stopped by a newer request for the same seat index from a history row.

#include <gtest/gtest.h>

#include <fstream>

#include "imageloader.h"
#include "previous_history_player_detail.h"
#include "table_messages.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace Blackjack::testing {
namespace {

class BlackjackPictures : public ::testing::Test {
 protected:
  BlackjackPictures() {
    tolvi::image::Image picture(16, 16);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = i % 4 == 3 ? 255 : 90;
    tolvi::image::writePng(picture, (folder.path() / "avatar.png").string());
    std::ofstream(folder.path() / "notes.png") << "<html>no picture here</html>";
  }

  tolvi::testkit::TempFolder folder{"blackjack-pictures"};
  tolvi::testkit::NodeServer server{"http/test_server.js", {"--root", folder.path().string()}};
};

TEST_F(BlackjackPictures, SeatsShowTheirPictureOrKeepTheDefaultAndANewRequestStopsTheSeatsEarlierOne) {
  ASSERT_TRUE(server.started());
  BlackjackWorld w(1, true);
  w.load(false);
  w.receive(signUp());
  json list = playerList({0, 1, 2, 3}, 0);
  const std::string base = server.url();
  list[0]["profilePic"] = base + "/file/avatar.png";
  list[1]["profilePic"] = base + "/file/missing.png";
  list[2]["profilePic"] = base + "/file/notes.png";
  list[3]["profilePic"] = base + "/stall/slow/1/avatar.png";
  w.receive(message("JOIN_TABLE", {{"tableId", kTableId}, {"playerList", list}, {"state", "WAITING_FOR_PLAYER"}}));
  const auto defaultSprite = w.table().defaultSprite;
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(w.slot(slot).profilePic->sprite(), defaultSprite) << "the default until it comes";

  ASSERT_TRUE(w.waitFor([&] { return w.slot(0).profilePic->sprite() != defaultSprite; }));
  EXPECT_EQ(w.slot(0).profilePic->sprite()->rect().width, 16);
  EXPECT_EQ(Imageloader::userSprite, w.slot(0).profilePic->sprite());
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("Imageloader || GetTexture || HTTP error") &&
                                     w.log.contains("Imageloader || GetTexture || data-processing error"); }));
  EXPECT_EQ(w.slot(1).profilePic->sprite(), defaultSprite);
  EXPECT_EQ(w.slot(2).profilePic->sprite(), defaultSprite);

  // Seat 3's download hangs; the history's row for seat 3 asks for a picture: the seat's request
  // is stopped, the row gets its picture and the seat keeps the default.
  ASSERT_TRUE(w.waitFor([&] { return server.countLines("REQUEST GET /stall/slow/1/avatar.png") == 1; }));
  const auto slow = w.slot(3).pictureDownload.request();
  ASSERT_TRUE(slow && slow->pending());
  json winner = {{"seatIndex", 3}, {"playerName", "Kabir"}, {"profilePic", base + "/file/avatar.png"}, {"cards", {"H-2", "S-9"}},
                 {"winnigAmount", 36}, {"isBust", false}};
  w.receive(message("PREVIOUS_HISTORY", {{"isHistory", true}, {"history", {{"winner", {winner}}, {"looser", json::array()}, {"totalPot", 40}}}}));
  EXPECT_FALSE(slow->pending()) << "one pending download per seat index";
  auto& row = *w.table().allPreviousPlayerDetail.at(0);
  ASSERT_TRUE(w.waitFor([&] { return row.profileImage->sprite() != defaultSprite; }));
  w.run(1);
  EXPECT_EQ(w.slot(3).profilePic->sprite(), defaultSprite);
}

}  // namespace
}  // namespace Blackjack::testing
