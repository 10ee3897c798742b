// The play area (dice, rolls and holds, the own sheet, the bonus and the opponent's sheet,
// settings and tooltips) on the scene's own play side, driven by messages fed to the receiver and
// taps through the driver; the requests are read from the log, as no server is there.

#include <gtest/gtest.h>

#include "yahtzee_aspect_ratio_handler.h"
#include "yahtzee_bonus_board.h"
#include "yahtzee_catogery_manager.h"
#include "yahtzee_dice_animator.h"
#include "yahtzee_dice_board.h"
#include "yahtzee_dice_manager.h"
#include "yahtzee_particle_effects.h"
#include "yahtzee_score_sheet.h"
#include "yahtzee_toggle_manager.h"
#include "yahtzee_tooltip_manager.h"
#include "yahtzee_world.h"
#include "tolvi/prefs/store.h"
#include "tolvi/testkit/temp_folder.h"

#include <array>
#include <filesystem>

namespace Yahtzee::testing {
namespace {

using json = nlohmann::json;
constexpr const char* kPlayArea = "Yahtzee/GameBoard/PlayArea/";

json seatOf(const std::string& id, const std::string& name, int seat) {
  return {{"seatIndex", seat}, {"userId", id}, {"username", name}, {"profilePic", ""}, {"score", 0}};
}

json emptySheet() {
  json s;
  for (const char* k : Yahtzee_Score_Sheet::kCategories) s[k] = "";
  for (const char* k : {"upperSectionTotal", "bonus", "lowerSectionTotal", "total"}) s[k] = "0";
  s["currentRound"] = "0";
  return s;
}

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.network(false);
    world.load();
    world.network(true);
    world.run(1.1);
    world.screens().SetBlocker(false);
  }
  void begin(bool rejoin = false) {
    world.receive("SIGNUP", {{"id", kUserId}, {"username", "Anushka"}, {"profilePic", ""}, {"rejoin", rejoin}});
    world.receive("JOIN_TABLE", {{"tableId", "t-1"},
                                 {"userJoinData", json::array({seatOf(kUserId, "Anushka", 0), seatOf("bot-1", "Robodice", 1)})}});
    world.receive("GAME_TIME", {{"game_play_time", 300}});
    world.receive("GAME_START_COUNT_DOWN", {{"tableId", "t-1"}, {"time", 0}});
    world.run(0.5);
  }
  Yahtzee_Dice_Board& board() { return *Yahtzee_Dice_Board::instance(); }
  Yahtzee_Score_Sheet& sheet() { return *Yahtzee_Score_Sheet::instance(); }
  Yahtzee_Bonus_Board& bonus() { return *Yahtzee_Bonus_Board::instance(); }
  Yahtzee_Dice_Manager& die(int i) { return *board().Dice[static_cast<std::size_t>(i)]; }
  bool tap(const std::string& what) { return world.tap(std::string(kPlayArea) + what); }
  void roll(const std::vector<int>& values, int left) {
    world.receive("ROLL_DIE", {{"DICES", values}, {"user_selected", json::array()}, {"remainingTurn", left}});
  }
  void possibilities(const std::vector<std::string>& list) { world.receive("POSSIBILITIES_EVENT", {{"ScoreBoard", list}}); }
  std::string rowText(std::size_t i) { return world.text(sheet().ScoreTxt[i]->text); }
  bool faceIs(int i, int value) { return die(i).face->sprite() == board().Dice_sprite[static_cast<std::size_t>(value - 1)]; }

  YahtzeeWorld world{1};
};

const std::vector<std::string> kChances{"2", "0", "3", "4", "5", "6", "0", "0", "0", "30", "40", "0", "20"};

TEST_F(PlayTest, ARollSendsTheHeldAndRolledValuesAndShowsTheReplyAfterTheAnimation) {
  begin();
  ASSERT_TRUE(board().roll_button->interactable());
  EXPECT_FALSE(die(0).button->interactable());  // no hold before the round's first roll
  world.log.clear();
  ASSERT_TRUE(tap("Roll"));
  world.frame();
  EXPECT_TRUE(world.log.contains(R"("EVENT":"ROLL_DIE")"));
  EXPECT_FALSE(board().roll_button->interactable());
  EXPECT_EQ(world.audio().played().back(), "DiceRollSound");
  roll({2, 3, 4, 5, 6}, 2);
  possibilities(kChances);
  // The possibilities wait for the animation's end.
  EXPECT_EQ(rowText(12), "");
  world.run(0.5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(die(i).diceValue, i + 2);
    EXPECT_TRUE(faceIs(i, i + 2)) << i;
    EXPECT_EQ(view::scaleOf(&die(i).object()), 1.0f);
    EXPECT_TRUE(die(i).button->interactable());
  }
  EXPECT_EQ(rowText(12), "20");
  EXPECT_EQ(board().Rolldie_Counter_img[2]->sprite(), board().Red_Dot_img);
  EXPECT_EQ(board().Rolldie_Counter_img[1]->sprite(), board().Green_Dot_img);
  EXPECT_TRUE(board().roll_button->interactable());
  EXPECT_EQ(board().rollCount, 2);

  // Hold two dice: the next request names them apart, in table order.
  ASSERT_TRUE(tap("DiceHolder2/Dice2"));
  ASSERT_TRUE(tap("DiceHolder4/Dice4"));
  world.run(0.3);
  EXPECT_TRUE(die(1).isSelected);
  EXPECT_EQ(die(1).holder->sprite(), die(1).highlight);
  world.log.clear();
  ASSERT_TRUE(tap("Roll"));
  world.frame();
  EXPECT_TRUE(world.log.contains(R"("selected":[3,5],"unselected":[2,4,6])"));
  roll({6, 6, 6}, 1);
  world.run(0.5);
  EXPECT_EQ(die(0).diceValue, 6);
  EXPECT_EQ(die(1).diceValue, 3);
  EXPECT_EQ(die(4).diceValue, 6);
  EXPECT_EQ(board().Rolldie_Counter_img[1]->sprite(), board().Red_Dot_img);
}

TEST_F(PlayTest, FiveHeldDiceAreRefusedWithTheBannerAndNothingIsSent) {
  begin();
  tap("Roll");
  roll({1, 2, 3, 4, 5}, 2);
  possibilities(kChances);
  world.run(0.5);
  for (int i = 1; i <= 5; ++i) ASSERT_TRUE(tap("DiceHolder" + std::to_string(i) + "/Dice" + std::to_string(i)));
  world.run(0.3);
  world.log.clear();
  ASSERT_TRUE(tap("Roll"));
  world.run(0.6);
  EXPECT_FALSE(world.log.contains(R"("EVENT":"ROLL_DIE")"));
  EXPECT_EQ(world.text(world.screens().Popup_txt), "You can not roll with all dice selected");
  EXPECT_TRUE(board().roll_button->interactable());
  world.run(2);
  EXPECT_TRUE(die(0).button->interactable());
  // A held die tapped again is free.
  ASSERT_TRUE(tap("DiceHolder1/Dice1"));
  world.run(0.3);
  EXPECT_FALSE(die(0).isSelected);
}

// An answer after the animation: the face at once, and the round opens only with the roll's own
// list (before it, neither the previous roll's list nor dice without values can be played).
TEST_F(PlayTest, AReplyAfterTheAnimationShowsItsFaceAtOnceAndOpensTheRoundWithItsList) {
  begin();
  tap("Roll");
  world.run(0.5);  // the animation has passed frame 23 with no reply
  ASSERT_FALSE(board().rolling());
  roll({4, 4, 4, 4, 1}, 2);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(faceIs(i, 4)) << i;
  EXPECT_TRUE(faceIs(4, 1));
  world.run(0.2);
  EXPECT_FALSE(board().roll_button->interactable());
  EXPECT_FALSE(die(0).button->interactable());
  possibilities(kChances);
  world.frame();
  EXPECT_EQ(rowText(12), "20");
  EXPECT_TRUE(sheet().ScoreTxt[12]->button->interactable());
  EXPECT_TRUE(die(0).button->interactable());
  EXPECT_TRUE(board().roll_button->interactable());

  // The second roll's answer is late too: the first roll's list cannot be played meanwhile.
  ASSERT_TRUE(tap("Roll"));
  world.run(0.6);
  EXPECT_FALSE(sheet().ScoreTxt[12]->button->interactable());
  tap("chance");
  EXPECT_TRUE(sheet().CatogeryName.empty());
  EXPECT_FALSE(board().roll_button->interactable());
  roll({6, 6, 6, 6, 2}, 1);
  possibilities({"0", "2", "0", "0", "0", "24", "26", "26", "0", "0", "0", "0", "26"});
  world.frame();
  EXPECT_EQ(rowText(12), "26");
  ASSERT_TRUE(tap("chance"));
  EXPECT_EQ(sheet().Catogery_Score, 26);
}

TEST_F(PlayTest, FiveEqualValuesPlayTheYahtzeeAnimationASecondLater) {
  begin();
  tap("Roll");
  roll({5, 5, 5, 5, 5}, 2);
  possibilities(kChances);
  EXPECT_TRUE(board().isYatzhy);
  world.run(0.8);
  EXPECT_FALSE(board().Yahtzhyanimation_Panel->activeSelf());
  world.run(0.3);
  EXPECT_TRUE(board().Yahtzhyanimation_Panel->activeSelf());
  world.run(1);
  EXPECT_FALSE(board().Yahtzhyanimation_Panel->activeSelf());
  tap("Roll");
  roll({5, 5, 5, 5, 2}, 1);
  EXPECT_FALSE(board().isYatzhy);
}

TEST_F(PlayTest, BadRollRecordsAreLoggedAndSkipped) {
  begin();
  tap("Roll");
  roll({3, 3, 3, 3, 3}, 2);
  possibilities(kChances);
  world.run(0.5);
  struct Case {
    const char* what;
    json record;
  };
  const Case cases[] = {
      {"more values than rolled dice", {{"DICES", {1, 2, 3, 4, 5, 6}}, {"user_selected", json::array()}, {"remainingTurn", 1}}},
      {"a value of 0", {{"DICES", {0, 2, 3, 4, 5}}, {"user_selected", json::array()}, {"remainingTurn", 1}}},
      {"a value of 7", {{"DICES", {7, 2, 3, 4, 5}}, {"user_selected", json::array()}, {"remainingTurn", 1}}},
      {"remainingTurn 5", {{"DICES", {1, 2, 3, 4, 5}}, {"user_selected", json::array()}, {"remainingTurn", 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(tap("Roll"));
    world.log.clear();
    world.receive("ROLL_DIE", c.record);
    possibilities(kChances);
    world.run(0.5);
    EXPECT_TRUE((world.log.count(tolvi::core::LogLevel::Error) > 0));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(die(i).diceValue, 3);
  }
  // A possibility list of five entries fills no row: they keep the last good list.
  ASSERT_TRUE(tap("Roll"));
  roll({3, 3, 3, 3, 3}, 1);
  possibilities({"1", "9", "3", "4", "5"});
  world.log.clear();
  world.run(0.5);
  EXPECT_TRUE(world.log.contains("5 scores for thirteen rows: skipped"));
  EXPECT_EQ(rowText(0), kChances[0]);
  EXPECT_EQ(rowText(1), kChances[1]);
}

TEST_F(PlayTest, PlayingARowSendsItsScoreCollectsTheDiceAndTheReplyLocksIt) {
  begin();
  tap("Roll");
  roll({2, 3, 4, 5, 6}, 2);
  possibilities(kChances);
  world.run(0.5);
  // An empty or zero row: only rows with an integer text can be chosen.
  EXPECT_FALSE(board().play_button->interactable());
  ASSERT_TRUE(tap("chance"));
  EXPECT_EQ(sheet().CatogeryName, "chance");
  EXPECT_EQ(sheet().Catogery_Score, 20);
  EXPECT_TRUE(board().play_button->interactable());
  EXPECT_EQ(world.audio().played().back(), "ButtonClick");
  world.log.clear();
  ASSERT_TRUE(tap("Play"));
  world.frame();
  EXPECT_TRUE(world.log.contains(R"({"EVENT":"CHECK_SCORE","data":{"selectedCategoryofuser":{"chance":20}}})"));
  json reply = emptySheet();
  reply["chance"] = "20";
  reply["total"] = "20";
  reply["currentRound"] = "1";
  world.receive("CHECK_SCORE", {{"score", reply}});
  world.run(0.4);
  EXPECT_EQ(world.text(world.screens().MyPlayer_Score), "20");
  world.run(0.3);
  auto* chance = sheet().ScoreTxt[12];
  EXPECT_TRUE(chance->isLocked);
  EXPECT_EQ(chance->image->sprite(), sheet().Locked_Sprite);
  EXPECT_EQ(rowText(0), "");
  EXPECT_FALSE(sheet().ScoreTxt[0]->button->interactable());
  world.run(1.5);
  // The next round: dice hidden with the blank face, dots green, the roll button back.
  EXPECT_EQ(view::scaleOf(&die(0).object()), 0.0f);
  EXPECT_EQ(die(0).face->sprite(), board().dice);
  EXPECT_EQ(board().Rolldie_Counter_img[2]->sprite(), board().Green_Dot_img);
  EXPECT_TRUE(board().roll_button->interactable());
  EXPECT_TRUE(world.audio().played().back() == "Check_Score_Sound");
}

// The server's sheet late in the round's turn: after the turn's time it opens the roll itself (its
// handler closes the roll button), and within the turn's last 0.3 s a quick roll keeps its
// possibilities through the reply's delayed clearing (on a fast screen, 240 frames a second).
TEST_F(PlayTest, ALateSheetOpensTheNextRollAndItsClearingSparesTheNextRollsList) {
  begin();
  const double fast = 1.0 / 240;
  json reply = emptySheet();
  auto playRow = [&](const std::string& row, const std::vector<int>& dice, const std::vector<std::string>& list) {
    ASSERT_TRUE(tap("Roll"));
    roll(dice, 2);
    possibilities(list);
    world.run(0.5, fast);
    ASSERT_TRUE(tap(row));
    world.log.clear();
    ASSERT_TRUE(tap("Play"));
  };
  playRow("chance", {2, 3, 4, 5, 6}, kChances);
  world.run(2.5, fast);  // the collection, the reset and the turn's 0.3 s
  EXPECT_TRUE(world.log.contains("<b> Reset Turn </b>"));
  EXPECT_FALSE(board().roll_button->interactable());
  reply["chance"] = "20";
  reply["total"] = "20";
  reply["currentRound"] = "1";
  world.receive("CHECK_SCORE", {{"score", reply}});
  world.run(0.25, fast);
  EXPECT_FALSE(board().roll_button->interactable());
  world.run(0.1, fast);
  EXPECT_TRUE(board().roll_button->interactable());

  const std::vector<std::string> second{"2", "2", "3", "4", "0", "0", "0", "0", "0", "15", "0", "0", "11"};
  playRow("ones", {1, 1, 2, 3, 4}, second);
  ASSERT_TRUE(world.waitFor([&] { return world.log.contains("<b> Reset Turn </b>"); }, fast));
  world.run(0.27, fast);
  reply["ones"] = "2";
  reply["total"] = "22";
  reply["currentRound"] = "2";
  world.receive("CHECK_SCORE", {{"score", reply}});
  ASSERT_TRUE(world.waitFor([&] { return board().roll_button->interactable(); }, fast));
  ASSERT_TRUE(tap("Roll"));
  roll({6, 6, 6, 2, 2}, 2);
  possibilities({"0", "4", "0", "0", "0", "18", "22", "0", "25", "0", "0", "0", "22"});
  ASSERT_TRUE(world.waitFor([&] { return die(0).button->interactable(); }, fast));
  world.run(0.6, fast);
  EXPECT_TRUE(sheet().ScoreTxt[0]->isLocked);
  EXPECT_EQ(rowText(0), "2");
  EXPECT_EQ(rowText(8), "25");
  EXPECT_TRUE(sheet().ScoreTxt[8]->button->interactable());
  ASSERT_TRUE(tap("fullHouse"));
  EXPECT_TRUE(board().play_button->interactable());
}

TEST_F(PlayTest, TheYahtzeeAlertShowsOnceAMatchWhenAnotherRowIsChosen) {
  begin();
  tap("Roll");
  roll({4, 4, 4, 4, 4}, 2);
  possibilities({"0", "0", "0", "20", "0", "0", "20", "20", "0", "0", "0", "50", "20"});
  world.run(0.5);
  ASSERT_TRUE(tap("chance"));
  world.log.clear();
  ASSERT_TRUE(tap("Play"));
  world.frame();
  EXPECT_TRUE(sheet().yatzhyAlert_Panel->activeSelf());
  EXPECT_FALSE(world.log.contains("CHECK_SCORE"));
  EXPECT_TRUE(board().play_button->interactable());
  ASSERT_TRUE(world.tap(std::string(kPlayArea) + "YahtzeeAlert/Ok"));
  ASSERT_TRUE(tap("Play"));
  world.frame();
  EXPECT_TRUE(world.log.contains(R"("selectedCategoryofuser":{"chance":20})"));
}

TEST_F(PlayTest, TheThirteenthRoundsScoreGoesOnceAfterTheCollection) {
  begin();
  json sheet12 = emptySheet();
  sheet12["currentRound"] = "12";
  tap("Roll");
  roll({1, 2, 3, 4, 6}, 2);
  possibilities(kChances);
  world.run(0.5);
  ASSERT_TRUE(tap("twos"));
  ASSERT_TRUE(tap("Play"));
  world.receive("CHECK_SCORE", {{"score", sheet12}});
  world.run(2.5);
  EXPECT_TRUE(sheet().isLastRound);
  tap("Roll");
  roll({1, 2, 3, 4, 6}, 2);
  possibilities(kChances);
  world.run(0.5);
  ASSERT_TRUE(tap("chance"));
  world.log.clear();
  ASSERT_TRUE(tap("Play"));
  world.run(0.6);  // the collection's jumps run
  EXPECT_FALSE(world.log.contains("CHECK_SCORE"));
  // The app loses focus meanwhile: the score goes now, and the 2-s send does not repeat it.
  world.engine.focus(false);
  world.frame();
  EXPECT_EQ(world.log.count(R"("EVENT":"CHECK_SCORE")"), 1u);
  world.run(3);
  EXPECT_EQ(world.log.count(R"("EVENT":"CHECK_SCORE")"), 1u);
  EXPECT_EQ(world.text(world.screens().WaitingForOpponent_Game->child(0)->getComponent<tolvi::ui::Text>()),
            "WAITING FOR THE OPPONENT GAME TO FINISH....");
}

TEST_F(PlayTest, TheUpperBonusCountsUpAndCelebratesOnceAt63) {
  begin();
  auto sheetWith = [](int upper) {
    json s = emptySheet();
    s["upperSectionTotal"] = std::to_string(upper);
    s["currentRound"] = "3";
    return s;
  };
  world.receive("CHECK_SCORE", {{"score", sheetWith(8)}});
  world.run(0.2);
  EXPECT_NE(world.text(bonus().Bonus_Score[0]), "8");
  world.run(0.5);
  EXPECT_EQ(world.text(bonus().Bonus_Score[0]), "8");
  EXPECT_NEAR(bonus().Bonus_fill_Circle[0]->fillAmount(), 8.0f / 63, 1e-4);
  world.receive("CHECK_SCORE", {{"score", sheetWith(70)}});
  world.run(5.5);
  EXPECT_EQ(world.text(bonus().Bonus_Score[0]), "63");
  EXPECT_TRUE(bonus().isBonus_Acheived);
  EXPECT_EQ(bonus().celebrations, 1);
  world.receive("CHECK_SCORE", {{"score", sheetWith(75)}});
  world.run(3);
  EXPECT_EQ(bonus().celebrations, 1);
  // The opponent: tick and particles, no banner.
  json opp = sheetWith(63);
  opp["chance"] = "22";
  world.receive("OPPONENT_SCORE", {{"opponent_Score", opp}});
  world.run(6);
  EXPECT_TRUE(bonus().isOpponentBonus_Acheived);
  EXPECT_EQ(bonus().celebrations, 1);
  EXPECT_EQ(world.text(bonus().OpponentScoreTxt[12]), "22");
  EXPECT_EQ(bonus().OpponentScoreTxt[12]->object().parent()->getComponent<tolvi::ui::Image>()->sprite(),
            bonus().Locked_Sprite);
  // A total that is not a number stops there.
  json bad = sheetWith(0);
  bad["upperSectionTotal"] = "abc";
  world.log.clear();
  world.receive("OPPONENT_SCORE", {{"opponent_Score", bad}});
  EXPECT_TRUE((world.log.count(tolvi::core::LogLevel::Error) > 0));
}

// The next round's sheet can come while the first one past 63 still flips its ring or waits:
// one celebration all the same.
TEST_F(PlayTest, ASheetDuringTheBonusWaitDoesNotCelebrateTwice) {
  begin();
  for (int upper : {75, 105}) {
    json s = emptySheet();
    s["upperSectionTotal"] = std::to_string(upper);
    s["currentRound"] = upper == 75 ? "5" : "6";
    world.receive("CHECK_SCORE", {{"score", s}});
    world.run(1.5);
  }
  world.run(6);
  EXPECT_TRUE(bonus().isBonus_Acheived);
  EXPECT_EQ(world.text(bonus().Bonus_Score[0]), "63");
  EXPECT_EQ(bonus().celebrations, 1);
}

TEST_F(PlayTest, ARejoinRestoresTheSavedHoldsTheDotsAndTheValues) {
  begin();
  tap("Roll");
  roll({1, 2, 3, 4, 5}, 2);
  possibilities(kChances);
  world.run(0.5);
  ASSERT_TRUE(tap("DiceHolder1/Dice1"));
  ASSERT_TRUE(tap("DiceHolder3/Dice3"));
  world.run(0.3);
  ASSERT_TRUE(die(2).isSelected);
  world.engine.focus(false);
  world.frame();
  auto* store = tolvi::prefs::Store::current();
  ASSERT_EQ(store->getInt("SelectedDice_Count"), 2);
  EXPECT_EQ(store->getString("SelectedDice1"), "Dice3");
  die(0).SetHeld(false);
  die(2).SetHeld(false);
  world.receive("SIGNUP", {{"id", kUserId}, {"username", "Anushka"}, {"profilePic", ""}, {"rejoin", true}});
  world.receive("ROLL_DIE", {{"DICES", {6, 6, 6}}, {"user_selected", {1, 3}}, {"remainingTurn", 1}});
  EXPECT_TRUE(die(0).isSelected);
  EXPECT_TRUE(die(2).isSelected);
  EXPECT_EQ(die(0).diceValue, 1);
  EXPECT_EQ(die(1).diceValue, 6);
  EXPECT_EQ(die(2).diceValue, 3);
  EXPECT_TRUE(faceIs(2, 3));
  EXPECT_EQ(board().Rolldie_Counter_img[1]->sprite(), board().Red_Dot_img);
  EXPECT_EQ(board().Rolldie_Counter_img[0]->sprite(), board().Green_Dot_img);
  EXPECT_FALSE(store->has("SelectedDice_Count"));
  EXPECT_FALSE(store->has("SelectedDice0"));
  EXPECT_TRUE(board().roll_button->interactable());
  // No roll left: the roll button stays off.
  world.receive("ROLL_DIE", {{"DICES", {6, 6, 6, 6, 6}}, {"user_selected", json::array()}, {"remainingTurn", 0}});
  world.frame();
  EXPECT_FALSE(board().roll_button->interactable());
}

TEST_F(PlayTest, ARejoinSheetLocksEveryFilledRow) {
  begin(true);
  json s = emptySheet();
  for (const char* k : {"ones", "twos", "threes", "fours", "fives", "sixes"}) s[k] = "3";
  s["upperSectionTotal"] = "65";
  world.receive("CHECK_SCORE", {{"score", s}});
  world.run(0.5);
  for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(sheet().ScoreTxt[i]->isLocked, i < 6) << i;
  EXPECT_EQ(sheet().ScoreTxt[0]->text->alpha(), 1.0f);
  // Above 62 on a rejoin: the tick at once, no count, no celebration.
  EXPECT_EQ(view::scaleOf(bonus().BonusCheck[0]), 1.0f);
  world.run(5);
  EXPECT_EQ(bonus().celebrations, 0);
}

TEST_F(PlayTest, TheTogglesKeepTheirIntegerPreferencesAndSetTheVolumes) {
  auto* store = tolvi::prefs::Store::current();
  for (const char* key : {"Sound", "Music", "Vibrate"}) EXPECT_EQ(store->getInt(key, -1), 1) << key;
  EXPECT_EQ(world.audio().effectsVolume(), 1.0f);
  EXPECT_EQ(world.audio().musicVolume(), 0.8f);
  // Another game's text under a key reads as missing; a stored 0 turns music off at the start.
  store->setString("Sound", "off");
  store->setInt("Music", 0);
  world.load();
  world.run(0.1);
  EXPECT_EQ(store->getInt("Sound", -1), 1);
  EXPECT_EQ(world.audio().musicVolume(), 0.0f);
  EXPECT_EQ(world.audio().warningVolume(), 0.0f);
  world.screens().Setting_Panel(true);
  world.frame();
  ASSERT_TRUE(world.tap("Yahtzee/SettingPopup/Box/SoundToggle"));
  world.frame();
  EXPECT_EQ(store->getInt("Sound", -1), 0);
  EXPECT_EQ(world.audio().effectsVolume(), 0.0f);
  EXPECT_EQ(world.audio().buttonsVolume(), 0.0f);
  EXPECT_EQ(world.audio().musicVolume(), 0.0f);
  // The popup's own button is reachable above its ground.
  ASSERT_TRUE(world.tap("Yahtzee/SettingPopup/Box/Close"));
  world.run(0.2);
  EXPECT_EQ(view::scaleOf(world.screens().SettingPopup), 0.0f);
}

// The bursts ask the shell's shared bundle for their material when first shown; this world has
// none, so each logs the miss by the name before the blank and plays on its own material.
TEST_F(PlayTest, AParticleBurstAsksForItsSharedMaterialByNameWhenShown) {
  struct Burst {
    tolvi::core::Object* object;
    const char* material;
  };
  for (Burst p : {Burst{bonus().Bonus_Particle[0], "Particle"}, Burst{bonus().BonusParticle, "Sparkle"}}) {
    SCOPED_TRACE(p.material);
    auto* particles = p.object->getComponent<tolvi::ui::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    const auto own = particles->material;
    EXPECT_FALSE(world.log.contains(std::string(kParticleMaterialMissing) + p.material));
    view::setActive(p.object, true);
    world.frame();
    EXPECT_TRUE(world.log.contains(std::string(kParticleMaterialMissing) + p.material));
    EXPECT_EQ(particles->material, own);
    EXPECT_EQ(own->name, std::string(p.material) + " (Instance)");
    EXPECT_TRUE(particles->isPlaying());
  }
}

TEST_F(PlayTest, ATooltipClosesAfterItsTimeOrAtTheNextPress) {
  begin();
  auto& tips = *Yahtzee_Tooltip_Manager::instance();
  ASSERT_TRUE(tap("UpperInfo"));
  world.run(0.1);
  EXPECT_TRUE(tips.tooltipActive);
  tolvi::core::Object* open = tips.currenttoolTipPanel;
  EXPECT_EQ(view::scaleOf(open), 1.0f);
  world.run(4.5);
  EXPECT_TRUE(tips.tooltipActive);
  world.run(0.6);
  EXPECT_FALSE(tips.tooltipActive);
  // Another info button closes the open one and opens its own.
  ASSERT_TRUE(tap("UpperInfo"));
  world.run(0.1);
  ASSERT_TRUE(tap("LowerInfo"));
  world.run(0.1);
  EXPECT_TRUE(tips.tooltipActive);
  EXPECT_NE(tips.currenttoolTipPanel, open);
  EXPECT_EQ(view::scaleOf(open), 0.0f);
}

TEST_F(PlayTest, AMidRoundCaptureShowsDiceButtonsAndSheetsWhereTheLayoutPutsThem) {
  begin();
  tap("Roll");
  roll({6, 6, 2, 3, 1}, 2);
  possibilities({"1", "2", "3", "0", "0", "12", "0", "0", "0", "0", "0", "0", "18"});
  json opp = emptySheet();
  opp["fives"] = "15";
  world.receive("OPPONENT_SCORE", {{"opponent_Score", opp}});
  world.run(0.6);
  ASSERT_TRUE(tap("DiceHolder1/Dice1"));
  ASSERT_TRUE(tap("sixes"));
  world.run(0.4);
  auto rect = [&](const std::string& what) { return *world.driver.state(std::string(kPlayArea) + what)->screenRect; };
  const auto screen = *world.driver.state("Yahtzee")->screenRect;
  // Five dice in a row, left to right in table order, on the screen.
  float last = screen.x - 1;
  for (int i = 1; i <= 5; ++i) {
    const auto d = rect("DiceHolder" + std::to_string(i) + "/Dice" + std::to_string(i));
    EXPECT_GT(d.x, last) << i;
    EXPECT_NEAR(d.y, rect("DiceHolder1/Dice1").y, 0.5f);
    EXPECT_GE(d.x, screen.x);
    EXPECT_LE(d.xMax(), screen.xMax());
    last = d.x;
  }
  // After the first roll: the shrunk roll button left of the play button, both below the dice.
  const auto rollRect = rect("Roll"), playRect = rect("Play"), die = rect("DiceHolder1/Dice1");
  EXPECT_LT(rollRect.xMax(), playRect.x + 1);
  EXPECT_LT(rollRect.y + rollRect.height, die.y);
  EXPECT_NEAR(rollRect.width / screen.width, 535.0f / 1080, 0.01f);
  EXPECT_LE(playRect.xMax(), screen.xMax() + 1);
  // The own sheet's rows top to bottom in row order, left of the opponent's.
  for (std::size_t i = 1; i < Yahtzee_Score_Sheet::kRows; ++i) {
    EXPECT_LT(rect(Yahtzee_Score_Sheet::kCategories[i]).y, rect(Yahtzee_Score_Sheet::kCategories[i - 1]).y) << i;
  }
  EXPECT_LT(rect("chance").xMax(), rect("Opponent_chance").x);
  EXPECT_GT(rect("chance").y, die.y);

  // The capture: a held die's frame, the chosen row and the open row look apart, the roll button
  // unlike the ground.
  tolvi::testkit::TempFolder folder;
  ASSERT_TRUE(world.driver.capturePng(folder.file("mid_round.png")));
  EXPECT_GT(std::filesystem::file_size(folder.file("mid_round.png")), 1000u);
  const auto shot = world.driver.capture();
  ASSERT_GT(shot.width, 0);
  const float pixels = static_cast<float>(shot.width) / screen.width;
  auto colourAt = [&](const tolvi::ui::Rect& r, float dx = 0, float dy = 0) {
    const int x = static_cast<int>((r.x - screen.x + r.width / 2 + dx) * pixels);
    const int y = shot.height - 1 - static_cast<int>((r.y - screen.y + r.height / 2 + dy) * pixels);
    const std::uint8_t* p = shot.pixel(x, y);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  const auto holder1 = rect("DiceHolder1"), holder2 = rect("DiceHolder2");
  EXPECT_NE(colourAt(holder1, holder1.width / 2 - 6), colourAt(holder2, holder2.width / 2 - 6));
  EXPECT_NE(colourAt(rect("sixes"), rect("sixes").width / 2 - 8), colourAt(rect("ones"), rect("ones").width / 2 - 8));
  EXPECT_NE(colourAt(rollRect), colourAt(*world.driver.state("Yahtzee/Background")->screenRect, 0, -900));
}

TEST(YahtzeeTallScreens, TheBoardStretchesByTheAspectRatio) {
  const std::pair<float, float> cases[] = {{0.5625f, 1}, {0.5f, 1.08f}, {0.45f, 1.08f}, {0.43f, 1.2f}, {0.4f, 1.2f}};
  for (auto [aspect, y] : cases) EXPECT_EQ(Yahtzee_AspectRatio_Handler::verticalScale(aspect), y) << aspect;
}

}  // namespace
}  // namespace Yahtzee::testing
