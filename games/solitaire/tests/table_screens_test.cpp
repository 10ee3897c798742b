// The table's screens on a mid-match board fed to the receiver (no game server): the foundation
// effects, the shader loaders, the frames-per-second readout, the submit-score countdown, the
// matchmaking roulette and spinner, and the avatar slots of the seats and the result screen
// sharing one download cache (HTTP answered by the stub transport on the real clock, stepped).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "mid_match.h"
#include "solitaire_partical_effect_matirial_loader.h"
#include "solitaire_reconnection_delay.h"
#include "solitaire_sdf_text_shader_loader.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/font.h"
#include "tolvi/image/image.h"
#include "tolvi/http/stub_transport.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/image.h"

namespace Solitaire::testing {
namespace {

using json = nlohmann::json;

// Reads the recorder's particle entries. The recorder keeps collecting, so a test has to clear it
// before the call whose entries it wants to see alone.
std::vector<std::string> particleLines() {
  return tolvi::ui::UiSystem::current().recorder().lines("particles");
}

// Each case clears the recorder, names one pile to the table and counts the play entries that
// follow. A suit must give exactly one, with its own effect's name; a column must give none.
TEST(SolitaireScreens, ACardOnAFoundationRestartsThatSuitsEffectOnly) {
  TableWorld w;
  playToMidMatch(w);
  struct Case {
    const char* pile;
    const char* effect;  // "" for none
  };
  const Case cases[] = {{"Spade", "SpadeParticals"}, {"Heart", "HeartParticals"}, {"Club", "ClubParticals"},
                        {"Diamond", "DiamondParticals"}, {"Column_3", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile);
    tolvi::ui::UiSystem::current().recorder().clear();
    w.table->FoundationCardAnimation(c.pile);
    std::vector<std::string> plays;
    for (const std::string& line : particleLines()) {
      // The leading space means that "play" has to start a word, so a path that merely contains
      // those letters is not counted.
      if (line.find(" play") != std::string::npos) plays.push_back(line);
    }
    // The first character of "" is the terminating zero, so this branch takes the case without an
    // effect.
    if (*c.effect == 0) {
      EXPECT_TRUE(plays.empty());
    } else {
      ASSERT_EQ(plays.size(), 1u);
      // The slash before and the space after make the effect's name match as the whole last part
      // of the path. Together with the count of one, this rules out a second suit's effect.
      EXPECT_NE(plays[0].find(std::string("/") + c.effect + " "), std::string::npos) << plays[0];
    }
    EXPECT_TRUE(w.table->views.stockButton->interactable()) << "the stock and the waste hold cards";
  }
}

TEST(SolitaireScreens, TheShaderLoadersKeepTheMaterialAndRecordTheFont) {
  TableWorld w;
  playToMidMatch(w);
  auto* effect = w.engine.find("Solitaire/MainGamePanel/Board/HeartParticals");
  ASSERT_NE(effect, nullptr);
  auto* loader = effect->getComponent<ParticalEffectMatirialLoader>();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->myMatirial, effect->getComponent<tolvi::ui::ParticleSystem>()->material);
  // Two null pointers would also have passed the comparison above, so the material must exist as
  // well.
  EXPECT_NE(loader->myMatirial, nullptr);
  auto* timer = w.engine.find("Solitaire/MainGamePanel/TimerText");
  EXPECT_EQ(timer->getComponent<SdfTextShaderLoader>()->myFontAssetName, timer->getComponent<tolvi::ui::Text>()->font()->name());
  // Two empty names would be equal too, so the recorded one must hold something.
  EXPECT_FALSE(timer->getComponent<SdfTextShaderLoader>()->myFontAssetName.empty());
}

// Each run lasts 1.1 s, so a one-second update falls into it. The second update comes about 0.9 s
// into the slower run and must read 30: an average over that second would mix 6 frames at 60 with
// 27 at 30 and give about 33.
TEST(SolitaireScreens, TheFpsReadoutShowsTheLastFramesRateEverySecond) {
  TableWorld w;
  playToMidMatch(w);
  w.run(1.1, 1.0 / 60.0);
  EXPECT_EQ(w.text("Solitaire/MainGamePanel/FpsText"), "60");
  w.run(1.1, 1.0 / 30.0);
  EXPECT_EQ(w.text("Solitaire/MainGamePanel/FpsText"), "30");
}

TEST(SolitaireScreens, TheSubmitScoreCountdownShowsItsSecondsAndStopsAtZero) {
  TableWorld w;
  playToMidMatch(w);
  // The countdown starts from this message's timer, 2. The steps of 5 ms below are fine enough to
  // place the first change of the text between 0.105 s, where it still reads 2, and 0.125 s, where
  // it reads 1.
  w.receive("TIME_BONUS_POPUP_START_TIMER", {{"timer", 2}});
  EXPECT_TRUE(w.table->isOpen);
  w.run(0.105, 0.005);
  EXPECT_EQ(w.text("Solitaire/Panels/SubmitScorePopup/Content/TimerText"), " Result will declare in 2 Seconds");
  w.run(0.02, 0.005);
  EXPECT_EQ(w.text("Solitaire/Panels/SubmitScorePopup/Content/TimerText"), " Result will declare in 1 Seconds");
  // By now about 2.3 s have passed since the message, longer than the two seconds it asked for, so
  // the countdown must have ended and cleared isOpen.
  w.run(2.2, 0.01);
  EXPECT_FALSE(w.table->isOpen);
}

// A small opaque gradient to serve as the downloaded avatar. The largest colour value is 31 * 7 =
// 217, so the products fit a byte without wrapping.
tolvi::image::Image picture32() {
  tolvi::image::Image picture(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      auto* p = picture.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7);
      p[1] = static_cast<std::uint8_t>(y * 7);
      p[2] = 200;
      p[3] = 255;
    }
  }
  return picture;
}

// Gives an empty string for a null image or one without a sprite, so a missing picture fails the
// comparison instead of crashing the test. A downloaded sprite bears its address as its name,
// which is what the avatar checks compare.
std::string shownSprite(tolvi::ui::Image* image) {
  return image != nullptr && image->sprite() ? image->sprite()->name() : std::string();
}

// The steps build on each other: the result slots fill the cache, a seat then reads from it, and
// the failing address comes last, so that there is a known picture for it to leave in place.
TEST(SolitaireScreens, AvatarSlotsShareOneCacheByAddress) {
  const std::string address = "https://cdn.test/avatars/asha.png";
  const std::string missing = "https://cdn.test/avatars/missing.png";
  TableWorld w;
  playToMidMatch(w);
  tolvi::http::StubTransport& http = *w.scope.stub;
  // The answer takes 0.2 s of real time: both slots ask while neither download has ended.
  http.route(address, tolvi::http::Route::picture(picture32(), 0.2));
  http.route(missing, tolvi::http::Route::text(404, "no such picture"));
  const auto requests = [&] { return http.count(address); };
  SolitaireViews& v = w.table->views;
  // Both result slots ask for one address while neither download has ended: both download it.
  const json board = {
      {"tableId", "table-solitaire-mid-match"},
      {"playAgainTimer", 10},
      {"scoreDetails",
       json::array({{{"userId", kUserId}, {"username", "Asha"}, {"profilePic", address}, {"seatIndex", 0}, {"winType", "WON"},
                     {"score", 40}, {"winningAmount", 18}},
                    {{"userId", "bot-meera"}, {"username", "Meera"}, {"profilePic", address}, {"seatIndex", 1},
                     {"winType", "LOST"}, {"score", 20}, {"winningAmount", 0}}})}};
  w.receive("SCORE_BOARD_DISPLAY", board);
  w.run(0.5);
  EXPECT_EQ(shownSprite(v.slotPicture[0]), address);
  EXPECT_EQ(shownSprite(v.slotPicture[1]), address);
  // The cache holds finished downloads only, so the second slot could not wait for the first
  // one's. This count of two is the base for the check below that the seat adds no third.
  EXPECT_EQ(requests(), 2u);
  EXPECT_EQ(w.text("Solitaire/Panels/ScoreBoardPanel/Content/FirstUserName"), "Asha");
  EXPECT_EQ(w.table->winnerProfileDownloader[0].userId, kUserId);
  EXPECT_EQ(w.table->winnerProfileDownloader[1].userId, "bot-meera");

  // Cached: a seat shows it at once, without a download; an empty address shows the default.
  w.table->SetProfileSlot(1, "Meera", address);
  // Checked before another frame runs, so the picture can only have come from the cache. The run
  // and the count that follow would catch a download started later.
  EXPECT_EQ(shownSprite(v.opponentPicture), address);
  w.run(0.5);
  EXPECT_EQ(requests(), 2u);
  w.table->SetProfileSlot(1, "Meera", "");
  EXPECT_EQ(v.opponentPicture->sprite(), w.table->art->sprite("Avatar"));
  // Had the art no "Avatar" sprite, both sides above would be null and still compare equal.
  EXPECT_NE(v.opponentPicture->sprite(), nullptr);
  // Replaces the default avatar with the cached picture again; the failed download below must
  // leave exactly this one showing.
  w.table->SetProfileSlot(1, "Meera", address);

  // A failed download keeps the picture shown and caches nothing: asked again, it downloads again.
  w.table->SetProfileSlot(1, "Meera", missing);
  w.run(0.3);
  // The loader has to be free again after the failure, or the repeated request below would not
  // stand for a fresh attempt.
  EXPECT_FALSE(w.table->seatSlots[1].loader().busy());
  EXPECT_EQ(shownSprite(v.opponentPicture), address);
  w.table->SetProfileSlot(1, "Meera", missing);
  w.run(0.3);
  // Had the failure been remembered, the second call would have sent nothing and the count would
  // be 1.
  EXPECT_EQ(http.count(missing), 2u);
}

// The matchmaking panel: the player's four-character name, the roulette's faces 0.1 s each and
// round again, the spinner a degree every 0.01 s while the panel shows; the reset stops both.
TEST(SolitaireScreens, TheMatchmakingRouletteAndSpinnerTurnWhileThePanelShows) {
  TableWorld w;
  w.load({}, false);
  w.receive("SIGNUP", {{"_id", kUserId}, {"username", "Asha"}, {"profilePic", ""}, {"tableId", "table-solitaire-wait"}});
  w.receive("JOIN_TABLE", {{"tableId", "table-solitaire-wait"},
                           {"userJoinData", json::array({{{"seatIndex", 0}, {"userId", kUserId}, {"username", "Asha"},
                                                          {"profilePic", ""}, {"score", 0}}})}});
  w.receive("WAITING_PLAYER_TIMER", {{"timer", 10}});
  SolitaireViews& v = w.table->views;
  ASSERT_TRUE(w.shown("Solitaire/Panels/OtherPlayerWaitingPopup"));
  EXPECT_EQ(w.text("Solitaire/Panels/OtherPlayerWaitingPopup/MyName").size(), 4u);
  EXPECT_EQ(v.myPlayerImage->sprite(), w.table->art->sprite("Avatar")) << "no picture link: the default avatar";
  const auto face = [&] { return v.temp->sprite() ? v.temp->sprite()->name() : std::string(); };
  const auto angle = [&] { return v.loadingAnimation->object().transform().localEulerAngles().z; };
  std::vector<std::string> faces;
  // Sampled halfway through each face's 0.1 s.
  w.run(0.05, 0.01);
  // The samples fall at 0.05, 0.15, 0.25, 0.35 and 0.45 s. With four faces of 0.1 s each, the
  // fifth sample is back on the first face.
  for (int i = 0; i < 5; ++i) {
    faces.push_back(face());
    w.run(0.1, 0.01);
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"Roulette_1", "Roulette_2", "Roulette_3", "Roulette_4", "Roulette_1"}));
  const float before = angle();
  w.run(0.1, 0.01);
  // Ten steps of 0.01 s make ten degrees, and the tolerance allows one step more or less from
  // rounding of the frame times. The angle is only around 55 degrees here, so the difference does
  // not cross 360.
  EXPECT_NEAR(angle() - before, 10, 1.01);

  // The opponent's join hides the panel: the spinner stands; the module's reset stops the roulette.
  w.table->SetWaitingBanner(false);
  const float stopped = angle();
  w.run(0.2, 0.01);
  // One more step would already add a whole degree, so the angles must be equal.
  EXPECT_FLOAT_EQ(angle(), stopped);
  w.table->ResetGame();
  const std::string last = face();
  w.run(0.3, 0.01);
  // In 0.3 s a running roulette would move on three faces out of four and show another one. A wait
  // of 0.4 s would bring it round to the same face and prove nothing.
  EXPECT_EQ(face(), last);
}

TEST(SolitaireScreens, TheReconnectionOverlaysClipTurnsOnlyWhileItShows) {
  TableWorld w;
  playToMidMatch(w);
  const std::string overlay = "Solitaire/Panels/ReconnectionDelay";
  tolvi::core::Object* loader = w.driver.find(overlay + "/Content/Loader");
  ASSERT_NE(loader, nullptr);
  auto* clip = loader->getComponent<tolvi::ui::Animator>();
  // Opened first so that there is a panel for the overlay to hide. The log is cleared after it, so
  // the start line found below comes from the overlay itself.
  w.table->OpenNoInternetPopUp();
  w.log.clear();
  w.table->SetReconnectionScreen(true);
  EXPECT_TRUE(w.shown(overlay));
  EXPECT_FALSE(w.shown("Solitaire/Panels/InternetPanel")) << "the overlay hides the no-internet panel";
  EXPECT_TRUE(w.log.contains("  ReconnectionDelay || StartReconnectionDelayAnim || Animation start "));
  EXPECT_TRUE(clip->enabled());
  const auto angle = [&] { return loader->transform().localEulerAngles().z; };
  // One frame passes before the first angle is read, so the quarter turn is measured on a clip
  // already in motion.
  w.frame();
  const float before = angle();
  w.run(0.25);
  // Clockwise lowers z, and the angle may wrap past zero on the way. Adding 720 keeps the value
  // positive for fmod: from 10 to 280 degrees gives 10 - 280 + 720 = 450, which leaves 90.
  EXPECT_NEAR(std::fmod(before - angle() + 720.0f, 360.0f), 90.0f, 5.0f) << "a quarter turn clockwise in 0.25 s";
  w.table->SetReconnectionScreen(false);
  EXPECT_FALSE(w.shown(overlay));
  EXPECT_TRUE(w.log.contains("  ReconnectionDelay || CloseReconnectionDelayAnim || Animation Close "));
  EXPECT_FALSE(clip->enabled());
  const float stopped = angle();
  // The overlay is activated directly, not through SetReconnectionScreen, and then closed by its
  // own component. The loader must stand still after this way of closing too.
  w.driver.find(overlay)->setActive(true);
  w.driver.find(overlay)->getComponent<SolitaireReconnectionDelay>()->CloseScreen();
  w.run(0.25);
  EXPECT_FLOAT_EQ(angle(), stopped) << "hidden, it stands";
}

}  // namespace
}  // namespace Solitaire::testing
