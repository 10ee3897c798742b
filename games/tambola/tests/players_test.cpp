// The top players, the all-players panel, the winner screen and the profile pictures.
#include <gtest/gtest.h>

#include "play_scene.h"
#include "tambola_game_manager.h"
#include "tambola_self_user_profile_download.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

constexpr const char* kSlots = "Tambola/GamePlay/Players/Slot";
constexpr const char* kAllPlayers = "Tambola/GamePlay/AllPlayers";

// Player i is named P plus its index and priced 2.5 * i, so users(7, true) holds P0 to P6 with
// prices 0 to 15. The picture address is left empty, which keeps downloads out of the tests that
// use this list.
json users(int n, bool rejoin) {
  json list = json::array();
  for (int i = 0; i < n; ++i) list.push_back({{"userName", "P" + std::to_string(i)}, {"price", 2.5 * i}, {"userProfile", ""}});
  return {{"userList", list}, {"isRejoin", rejoin}};
}

// The slot is dereferenced without a null check, so i must name a slot of the scene, 0 to 4. Only
// x is read, standing for the whole scale.
float slotScale(PlayScene& s, int i) { return s.world.driver.find(kSlots + std::to_string(i))->transform().localScale().x; }

TEST(TambolaPlayers, TopPlayersFillTheirSlotsAndShrinkAndGrowUnlessRejoining) {
  PlayScene s;
  s.send("USERLIST", users(7, true));
  // Seven users meet five slots: 0 to 4 fill, and the two left over cause only the log line
  // checked below.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.world.shown(kSlots + std::to_string(i)));
  EXPECT_EQ(s.world.text(std::string(kSlots) + "1/Name"), "P1");
  EXPECT_EQ(s.world.text(std::string(kSlots) + "1/Score"), "Price : 2.5");
  EXPECT_TRUE(s.world.log.contains("7 users for 5 slots"));
  // A live list has its slots near 0 by 0.55 s, so a scale still at 1 after this wait shows that
  // the rejoin flag held the animation back.
  s.world.frame();
  s.world.run(0.3);
  EXPECT_FLOAT_EQ(slotScale(s, 0), 1);  // no shrink and grow

  // The list is now shorter than the one before, so slot 2 must be hidden again and not keep the
  // earlier P2.
  s.send("USERLIST", users(2, false));
  EXPECT_TRUE(s.world.shown(std::string(kSlots) + "1"));
  EXPECT_FALSE(s.world.shown(std::string(kSlots) + "2"));
  // Steps of 0.05 s give the animation enough frames to be sampled between its phases: at 0.55 s
  // the shrink is over and the growth has not begun.
  s.world.run(0.55, 0.05);
  EXPECT_NEAR(slotScale(s, 0), 0, 0.01f);
  s.world.run(0.3, 0.05);  // 0.85 s: growing from 0.8 s on
  // The bounds only exclude the two ends of the growth, so the check does not depend on its exact
  // curve.
  EXPECT_GT(slotScale(s, 0), 0.01f);
  EXPECT_LT(slotScale(s, 0), 0.9f);
  // This adds up to 1.35 s since the list arrived, by which time the scale must be back at exactly
  // 1.
  s.world.run(0.5, 0.05);
  EXPECT_FLOAT_EQ(slotScale(s, 0), 1);
}

TEST(TambolaPlayers, ShowAllAsksForThePlayersAndTheirPanelSlidesIn) {
  PlayScene s;
  // The settings menu is opened first so that asking for the players can be seen to close it: y
  // 350, checked below, is the menu's parked place.
  s.world.popups().SettingButtonClick();
  s.world.run(1);
  s.screen().OnClickShowAll();
  // The request goes out with an empty data object. The answer is sent by hand further down, so
  // the panel's opening hangs on the message and not on the click.
  EXPECT_TRUE(s.world.log.contains(R"(SendDataToSocket || PLAYERLIST || {"data":{}})"));
  s.world.run(0.8);
  EXPECT_NEAR(s.world.driver.find("Tambola/Popups/MenuClip/Menu")->transform().localPosition().y, 350, 0.01f);

  // The three rows are a full one, one without a name and one without a price. Missing fields must
  // not drop a row, which the child count of 3 confirms.
  s.send("PLAYERLIST", {{"list", {{{"userName", "Asha"}, {"price", 12}}, {{"price", 3}}, {{"userName", "Meera"}}}}});
  s.world.frame();
  EXPECT_TRUE(s.world.shown("Tambola/GamePlay/AllPlayersBackdrop"));
  s.world.run(1, 0.05);
  // The panel rests at x 0 when open and at x -750 when put away.
  EXPECT_NEAR(tolvi::ui::rectOf(s.world.driver.find(kAllPlayers))->anchoredPosition().x, 0, 0.01f);
  // A row's object carries its player's name, which is why Asha can stand in the path. A whole
  // price is written without decimals.
  EXPECT_EQ(s.world.text(std::string(kAllPlayers) + "/List/Asha/Score"), "Price : 12");
  EXPECT_EQ(s.world.driver.find(std::string(kAllPlayers) + "/List")->childCount(), 3);
  // The row with no name has an empty object name and so cannot be reached by path; it is taken by
  // its position in the message instead.
  tolvi::core::Object* nameless = s.world.driver.find(std::string(kAllPlayers) + "/List")->child(1);
  EXPECT_EQ(nameless->name(), "");
  EXPECT_EQ(nameless->findChild("Name")->getComponent<tolvi::ui::Text>()->text(), "");

  ASSERT_TRUE(s.world.driver.tap(std::string(kAllPlayers) + "/Close"));
  // The backdrop must outlast the closing slide: it is still there at 0.9 s and gone at 1.1 s.
  s.world.run(0.9, 0.05);
  EXPECT_TRUE(s.world.shown("Tambola/GamePlay/AllPlayersBackdrop"));
  s.world.run(0.2, 0.05);
  EXPECT_FALSE(s.world.shown("Tambola/GamePlay/AllPlayersBackdrop"));
  EXPECT_NEAR(tolvi::ui::rectOf(s.world.driver.find(kAllPlayers))->anchoredPosition().x, -750, 0.01f);

  // The table reset puts it away at once and drops its rows.
  s.send("PLAYERLIST", {{"list", {{{"userName", "Asha"}}}}});
  // Half a second is less than the full second the slide was given above, so the reset arrives
  // early. Nothing runs between the message and the checks, so the panel cannot get back to -750
  // by an animation.
  s.world.run(0.5, 0.05);
  s.send("SELECT_TABLE", {{"ticket", sampleTickets()}});
  EXPECT_NEAR(tolvi::ui::rectOf(s.world.driver.find(kAllPlayers))->anchoredPosition().x, -750, 0.01f);
  EXPECT_EQ(s.world.driver.find(std::string(kAllPlayers) + "/List")->childCount(), 0);
}

TEST(TambolaPlayers, TheWinnerScreenListsTheWinnersInRankOrder) {
  PlayScene s;
  s.selectTable();
  // The tickets and a called ball give the table something to lose, which makes the empty ticket
  // list below mean something.
  s.ball(5, 30);
  s.world.run(0.1);
  // Clips played while the table was set up are dropped here, so a Winning clip found later
  // belongs to the winner message.
  s.world.audio.recorder().clear();
  // The later entries leave out score and you on purpose. No entry carries a rank, so the ranks 1
  // and 4 checked below come from the position in the list.
  s.send("WINNING", {{"winner", {{{"userName", "Asha"}, {"won", 250}, {"score", 3}, {"you", true}},
                                 {{"userName", "Kabir"}, {"won", 40.5}, {"score", 1}},
                                 {{"userName", "<b>Meera</b>"}, {"won", 12}},
                                 {{"userName", "Rohan"}, {"won", 5}}}}});
  EXPECT_EQ(s.world.state(), GameState::WINNING);
  EXPECT_TRUE(s.world.shown(path::kWinning));
  EXPECT_TRUE(s.screen().allGamePlayTicket.empty());  // the table was reset first
  const std::string list = "Tambola/Screens/Winning/List/Entry";
  // The escape is the rupee sign. 250 is written without decimals, while 40.5 in the second entry
  // keeps its fraction.
  EXPECT_EQ(s.world.text(list + "[0]/Won"), "WON \u20B9250");
  EXPECT_EQ(s.world.text(list + "[0]/Score"), "Score : 3");
  EXPECT_EQ(s.world.text(list + "[0]/Rank"), "1");
  EXPECT_TRUE(s.world.shown(list + "[0]/You"));
  EXPECT_FALSE(s.world.shown(list + "[1]/You"));
  EXPECT_EQ(s.world.text(list + "[1]/Won"), "WON \u20B940.5");
  // Markup in a player's name stays in the text exactly as it was sent.
  EXPECT_EQ(s.world.text(list + "[2]/Name"), "<b>Meera</b>");
  // The badge reaches the third entry but not the fourth.
  EXPECT_TRUE(s.world.shown(list + "[2]/Badge"));
  EXPECT_FALSE(s.world.shown(list + "[3]/Badge"));
  EXPECT_EQ(s.world.text(list + "[3]/Rank"), "4");
  bool winningClip = false;
  // One matching call is enough; other effects and their order do not matter.
  for (const auto& call : s.world.audio.recorder().callsOf("TambolaSound/Effects")) winningClip = winningClip || call.clip == "Winning";
  EXPECT_TRUE(winningClip);

  // A second winner screen replaces the entries.
  s.send("WINNING", {{"winner", {{{"userName", "Asha"}, {"won", 1}}}}});
  // The count falls from four entries to one, so the old ones are removed before the new one is
  // added.
  EXPECT_EQ(s.world.driver.find("Tambola/Screens/Winning/List")->childCount(), 1);
}

TEST(TambolaPlayers, APictureIsDownloadedOnceForEveryViewThatShowsIt) {
  PlayScene s;
  tolvi::image::Image face(8, 8);
  s.world.scope.stub->route("https://cdn.test/asha.png", tolvi::http::Route::picture(face, 0.2));
  s.world.scope.stub->route("https://cdn.test/broken.png", tolvi::http::Route::failing("refused"));
  json list = {{{"userName", "A"}, {"userProfile", "https://cdn.test/asha.png"}}};
  s.send("USERLIST", {{"userList", list}, {"isRejoin", true}});
  // The wait is on the manager's shared store of pictures and not on a fixed time. It is an ASSERT
  // because the sprite is dereferenced below.
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.manager().userProfileDownloadSprites.empty(); }));
  auto* first = s.world.driver.find(std::string(kSlots) + "0/Picture")->getComponent<tolvi::ui::Image>();
  // A downloaded sprite is named after its address, which lets the test tell it from the default
  // one, named Avatar.
  EXPECT_EQ(first->sprite()->name(), "https://cdn.test/asha.png");

  list.push_back({{"userName", "B"}, {"userProfile", "https://cdn.test/asha.png"}});
  list.push_back({{"userName", "C"}, {"userProfile", "https://cdn.test/broken.png"}});
  list.push_back({{"userName", "D"}, {"userProfile", ""}});
  // The first two players share an address that is already stored, the third has one that fails
  // and the fourth has none. The stored picture must serve both slots, so the count of requests
  // for it stays at 1 over both lists.
  s.send("USERLIST", {{"userList", list}, {"isRejoin", true}});
  s.world.run(0.5);
  EXPECT_EQ(s.world.scope.stub->count("https://cdn.test/asha.png"), 1u);
  auto picture = [&](int i) {
    return s.world.driver.find(std::string(kSlots) + std::to_string(i) + "/Picture")->getComponent<tolvi::ui::Image>()->sprite();
  };
  EXPECT_EQ(picture(1)->name(), "https://cdn.test/asha.png");
  EXPECT_EQ(picture(2)->name(), "Avatar");  // the failure keeps what it showed
  EXPECT_EQ(picture(3)->name(), "Avatar");
  // A failed download leaves no entry in the store, so the next list asks for that address again
  // and its count reaches 2.
  EXPECT_EQ(s.world.manager().userProfileDownloadSprites.size(), 1u);
  EXPECT_TRUE(s.world.log.contains("the picture did not come"));
  s.send("USERLIST", {{"userList", list}, {"isRejoin", true}});
  s.world.run(0.5);
  EXPECT_EQ(s.world.scope.stub->count("https://cdn.test/broken.png"), 2u);  // tried again
}

}  // namespace
}  // namespace Tambola::testing
