// The table driven by the server's messages, fed straight to the connection on the manual clock:
// tables, the countdown, turns and picks, walks with ladders, snakes and kills, the result, the
// alert, leaving and the rejoin rebuild.

#include <algorithm>

#include <gtest/gtest.h>

#include "duz_box_property.h"
#include "duz_ftue_manager.h"
#include "duz_heart_beat_manager.h"
#include "duz_loading_controller.h"
#include "duz_toast_message_manager.h"
#include "snakes_world.h"
#include "table_messages.h"

namespace DUZ_MARLO_TOLVI::testing {
namespace {

using nlohmann::json;

constexpr const char* kToasts = "DUZ/Toasts/";

bool visible(SnakesWorld& w, const std::string& path) { return w.shown(path); }

std::size_t sent(SnakesWorld& w, const std::string& name) { return w.log.count("SendEventData || " + name + " ||"); }

std::size_t plays(SnakesWorld& w, const std::string& clip) {
  std::size_t n = 0;
  for (const auto& call : w.audio.recorder().calls()) {
    n += call.clip == clip && (call.kind == tolvi::audio::SoundCallKind::Play || call.kind == tolvi::audio::SoundCallKind::PlayOneShot);
  }
  return n;
}

bool tapPawn(SnakesWorld& w, DUZ_MARLO_TOLVI_Token* pawn) {
  auto centre = w.driver.centreOf(pawn->object().find("Body/TokenUI") ? pawn->object().find("Body/TokenUI")->path() : pawn->object().path());
  if (!centre) return false;
  w.driver.tapAt(*centre);
  return true;
}

TEST(SnakesTable, SignUpAndTheTable) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.signUp();
  EXPECT_TRUE(w.gm().toastMessageManager->waitForPlayerMessage->activeSelf()) << "a sign-up before any drop";
  EXPECT_EQ(w.gm().userDetail.userId, kUserId);

  // JOIN_TABLE does not show the waiting toast; mode false shows the number-mode headers.
  w.gm().toastMessageManager->waitForPlayerMessage->setActive(false);
  json rows = json::array({m.player(1), m.player(2)});
  w.send({{"en", "JOIN_TABLE"}, {"Data", m.table(2, rows, false, 1)}});
  EXPECT_FALSE(visible(w, std::string(kToasts) + "WaitForPlayer"));
  EXPECT_TRUE(w.gm().duz2->activeSelf());
  EXPECT_FALSE(w.gm().duz23->activeSelf());
  EXPECT_EQ(w.gm().one->text(), "Dice");
  EXPECT_TRUE(w.gm().boards[1]->activeSelf());
  EXPECT_TRUE(w.gm().twoPlayerProfiles->activeSelf());
  EXPECT_FALSE(w.gm().fourPlayerProfiles->activeSelf());
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/Header/TableId"), "#a7b8c9d0");
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/TwoPlayerProfiles/2/Seat/Data/Name"), "Kabir");

  // CREATE_TABLE does; own seat 3 of three players: the four-player group, its first three places.
  rows = json::array({m.player(2), m.player(3)});
  rows[1]["userId"] = kUserId;
  w.send({{"en", "CREATE_TABLE"}, {"Data", m.table(3, rows)}});
  EXPECT_TRUE(w.gm().toastMessageManager->waitForPlayerMessage->activeSelf());
  EXPECT_EQ(w.gm().thisPlayerSeatIndex, 3);
  EXPECT_TRUE(w.gm().fourPlayerProfiles->activeSelf());
  EXPECT_EQ(w.gm().two->text(), "Next Move");
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/FourPlayerProfiles/1/Seat/Data/Name"), "Meera");
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/FourPlayerProfiles/3/Seat/Data/Name"), "Kabir");
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/MovesLeft/Value"), "");
  EXPECT_EQ(w.pawn(2, 1)->object().name(), "R1");
  w.send({{"en", "NEW_USER"}, {"Data", m.player(1)}});
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/FourPlayerProfiles/2/Seat/Data/Name"), "Asha");

  // After a drop during play the sign-up answer shows nothing: the snapshot follows.
  w.gm().toastMessageManager->waitForPlayerMessage->setActive(false);
  w.rejoin().isDisconnected = true;
  m.signUp();
  EXPECT_FALSE(w.gm().toastMessageManager->waitForPlayerMessage->activeSelf());
}

TEST(SnakesTable, LockAndCountdown) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  auto& refs = w.gm().settingReferences;
  w.send({{"en", "TABLE_LOCK"}, {"Data", {{"tableId", "x"}}}});
  EXPECT_FALSE(refs.exitYesButton->interactable());
  EXPECT_FALSE(refs.leaveYesButton->interactable());
  EXPECT_FALSE(w.gm().backButton->interactable());
  EXPECT_FALSE(refs.soundButtonReference.button->interactable());

  // A timer that is no whole number is refused: no countdown.
  w.send(json::parse(R"({"en":"GAME_START","Data":{"timer":5.0}})"));
  EXPECT_FALSE(visible(w, std::string(kToasts) + "GameStartCountDown"));
  EXPECT_TRUE(w.log.contains("GAME_START"));

  w.send({{"en", "GAME_START"}, {"Data", {{"timer", 3}}}});
  EXPECT_FALSE(visible(w, std::string(kToasts) + "WaitForPlayer"));
  EXPECT_TRUE(visible(w, std::string(kToasts) + "GameStartCountDown"));
  EXPECT_TRUE(refs.soundButtonReference.button->interactable());
  EXPECT_EQ(w.text(std::string(kToasts) + "GameStartCountDown/Timer"), "3");
  EXPECT_EQ(plays(w, "backgroundMusic"), 1u);
  // Real time, rounded up each second; the countdown's game time does not count.
  w.engine.advanceGame(10);
  w.run(1.05);
  EXPECT_EQ(w.text(std::string(kToasts) + "GameStartCountDown/Timer"), "2");
  EXPECT_FALSE(refs.exitYesButton->interactable()) << "no leaving until the countdown ends";
  w.run(2.0);
  EXPECT_FALSE(visible(w, std::string(kToasts) + "GameStartCountDown"));
  EXPECT_TRUE(refs.exitYesButton->interactable());
  EXPECT_TRUE(refs.leaveYesButton->interactable());
}

TEST(SnakesTable, TurnsOfferThePawnsThatFit) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  m.place(1, 1, 97);
  m.place(1, 2, 96);

  // Another seat's turn: no pawn of ours moves, but its extra turn shows the extra-move toast.
  m.turn(2, 4, true);
  EXPECT_EQ(w.gm().gamePlayStatus, GamePlayStatus::None);
  EXPECT_FALSE(w.pawn(1, 2)->isMovementAble);
  w.run(0.3);
  EXPECT_GT(w.gm().toastMessageManager->extraMove->transform().localScale().x, 0);

  // Ours with 4: cell 97 may not move, 96 and home may; one move left shows the last-move toast.
  w.gm().totalTurnTaken = 7;
  m.turn(1, 4);
  EXPECT_EQ(w.gm().gamePlayStatus, GamePlayStatus::PlayerMovement);
  EXPECT_FALSE(w.pawn(1, 1)->isMovementAble);
  EXPECT_TRUE(w.pawn(1, 2)->isMovementAble);
  EXPECT_TRUE(w.pawn(1, 3)->isMovementAble);
  EXPECT_EQ(w.pawn(1, 2)->canvas->sortingOrder(), 4);
  EXPECT_EQ(w.pawn(1, 1)->canvas->sortingOrder(), 3);
  EXPECT_EQ(plays(w, "turnPass"), 1u);
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/MovesLeft/Value"), "1");
  w.run(0.3);
  EXPECT_GT(w.gm().toastMessageManager->lastMove->transform().localScale().x, 0);

  // A pawn that may not move sends nothing; the first pick sends MOVE, the second nothing.
  ASSERT_TRUE(tapPawn(w, w.pawn(1, 1)));
  EXPECT_EQ(sent(w, "MOVE"), 0u);
  ASSERT_TRUE(tapPawn(w, w.pawn(1, 3)));
  EXPECT_EQ(sent(w, "MOVE"), 1u);
  EXPECT_TRUE(w.log.contains(R"("pawn":3,"moveNumber":4)"));
  EXPECT_EQ(w.gm().gamePlayStatus, GamePlayStatus::PassTurn);
  ASSERT_TRUE(tapPawn(w, w.pawn(1, 2)));
  EXPECT_EQ(sent(w, "MOVE"), 1u);

  // No last-move toast on an extra turn, even with one move left; extra time offers the pawns again.
  w.run(1);
  w.gm().toastMessageManager->lastMove->transform().setLocalScale({0, 0, 0});
  m.turn(1, 2, true);
  w.run(0.3);
  EXPECT_EQ(w.gm().toastMessageManager->lastMove->transform().localScale().x, 0);
  w.send({{"en", "EXTRA_TIME"}, {"Data", {{"currentTurn", 1}, {"totalTime", 5}, {"remainingTime", 5}, {"diseNumber", 2}, {"diseNumberArray", {2}}}}});
  EXPECT_EQ(w.gm().gamePlayStatus, GamePlayStatus::PlayerMovement);
  EXPECT_TRUE(w.seat(1)->extraTime->activeSelf());
  EXPECT_EQ(w.seat(1)->timerImage->sprite(), w.gm().extraTimerImage);
}

TEST(SnakesTable, TheTurnTimerTicksOnlyOnTheOwnTurn) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  const auto ticks = [&] {
    std::size_t n = 0;
    for (const auto& call : w.audio.recorder().callsOf("DUZ_Managers/Sounds/TimeOut")) n += call.kind == tolvi::audio::SoundCallKind::Play;
    return n;
  };
  m.turn(2, 3, false, 4);
  w.run(1);
  EXPECT_EQ(ticks(), 0u) << "another seat's turn never ticks";
  w.audio.recorder().clear();
  m.turn(1, 3, false, 4);
  EXPECT_TRUE(w.gm().sounds.timeOutSource->isPlaying()) << "4 s left: the tick starts in the first frame";
  w.run(4.1);
  EXPECT_FALSE(w.gm().sounds.timeOutSource->isPlaying()) << "the timer's end stops it";
  m.turn(1, 3, false, 0);
  EXPECT_FALSE(w.gm().sounds.timeOutSource->isPlaying());
  EXPECT_TRUE(w.seat(1)->turnSlider->object().activeSelf());
  EXPECT_EQ(w.seat(1)->turnSlider->value(), 0);
  m.turn(1, 3, false, 4.5f);
  EXPECT_TRUE(w.gm().sounds.timeOutSource->isPlaying());
  m.turn(2, 3);
  EXPECT_FALSE(w.gm().sounds.timeOutSource->isPlaying()) << "the turn reset stops it";
}

TEST(SnakesTable, MovesWalkThePawnCellByCell) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  auto* pawn = w.pawn(2, 1);

  // Another seat's walk: 0.12 s a cell, then the pawn stands on its cell; the own turns are not counted.
  m.turn(2, 3);
  w.send(m.move(2, 1, 3, {{"allUserScore", {{{"seatIndex", 2}, {"score", 3}}, {{"seatIndex", -1}, {"score", 99}}}}}));
  EXPECT_TRUE(pawn->walking());
  w.run(0.2);
  EXPECT_EQ(pawn->tokenCurrentPosition, 1);
  w.run(0.3);
  EXPECT_EQ(pawn->tokenCurrentPosition, 3);
  w.run(0.5);
  EXPECT_FALSE(pawn->walking());
  EXPECT_EQ(&pawn->object().parent()->transform(), &w.gm().CellAt(3)->transform());
  EXPECT_EQ(w.gm().totalTurnTaken, 0);
  EXPECT_EQ(plays(w, "tokenMovement"), 3u);
  w.run(1.5);
  EXPECT_EQ(w.seat(2)->scoreText->text(), "3");

  // Our own move counts a turn, an extra one does not.
  m.turn(1, 2);
  w.send(m.move(1, 1, 2));
  EXPECT_EQ(w.gm().totalTurnTaken, 1);
  w.run(1);
  m.turn(1, 2, true);
  w.send(m.move(1, 1, 4));
  EXPECT_EQ(w.gm().totalTurnTaken, 1);
  w.run(1);

  // The walk stops at cell 100; a walk that ends off "pawnPosition" snaps there.
  m.place(2, 2, 97);
  m.turn(2, 6);
  w.send(m.move(2, 2, 100, {{"bonusPoint", 20}}));
  w.run(1.5);
  EXPECT_EQ(w.pawn(2, 2)->tokenCurrentPosition, 100);
  EXPECT_EQ(w.gm().toastMessageManager->plus50Points->transform().localScale().x, 0) << "the bonus shows on the mover's screen only";
  m.turn(2, 2);
  w.send(m.move(2, 1, 9));
  w.run(1.5);
  EXPECT_EQ(pawn->tokenCurrentPosition, 9);
  EXPECT_TRUE(w.log.contains("the walk ended on 5"));

  // A pawn the seat does not have, or no seat at all: logged, nothing moves.
  w.send(m.move(2, 5, 9));
  w.send(m.move(9, 1, 9));
  w.send(m.move(2, 0, 9));
  EXPECT_TRUE(w.log.contains("seat 2 has no pawn 5"));
  EXPECT_TRUE(w.log.contains("no seat view for seat 9"));
  EXPECT_FALSE(pawn->walking());
}

// Moves arrive while other pawns still walk (a new walk every 7 frames, about four at once, as on
// a busy four-seat table): every walk keeps its own steps, and each pawn ends on its own cell,
// listed there once and by no other cell.
TEST(SnakesTable, OverlappingWalksEachEndOnTheirCell) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  const auto start = [](int seat, int pawn) { return 3 + seat * 11 + pawn * 5; };
  for (int seat = 1; seat <= 4; ++seat) {
    for (int pawn = 1; pawn <= 4; ++pawn) m.place(seat, pawn, start(seat, pawn));
  }
  m.turn(2, 4);
  int mostWalking = 0;
  for (int next = 0; next < 16; ++next) {
    const int seat = 1 + next % 4, pawn = 1 + next / 4;
    w.send(m.move(seat, pawn, start(seat, pawn) + 4));
    int walking = 0;
    for (int s = 1; s <= 4; ++s) {
      for (int p = 1; p <= 4; ++p) walking += w.pawn(s, p)->walking() ? 1 : 0;
    }
    mostWalking = std::max(mostWalking, walking);
    for (int f = 0; f < 7; ++f) w.frame();
  }
  EXPECT_GE(mostWalking, 4);
  w.run(1.5);
  std::size_t listed = 0;
  for (int cell = 1; cell <= 100; ++cell) listed += w.gm().BoxAt(cell)->tokensOnThisBox.size();
  EXPECT_EQ(listed, 16u);
  for (int seat = 1; seat <= 4; ++seat) {
    for (int pawn = 1; pawn <= 4; ++pawn) {
      auto* token = w.pawn(seat, pawn);
      const int end = start(seat, pawn) + 4;
      EXPECT_FALSE(token->walking());
      EXPECT_EQ(token->tokenCurrentPosition, end) << "seat " << seat << " pawn " << pawn;
      const auto& onCell = w.gm().BoxAt(end)->tokensOnThisBox;
      EXPECT_EQ(std::count_if(onCell.begin(), onCell.end(), [&](const auto& r) { return r.get() == token; }), 1);
    }
  }
  EXPECT_FALSE(w.log.contains("the walk ended on"));
}

TEST(SnakesTable, LaddersSnakesAndKills) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  auto* own = w.pawn(1, 1);
  auto* other = w.pawn(2, 1);

  // Our walk onto a ladder's foot (4): the climb to 14 with its gain shown.
  m.turn(1, 4);
  w.send(m.move(1, 1, 14, {{"isLadder", true}, {"scoreDifference", 10}}));
  w.run(0.75);
  EXPECT_EQ(own->tokenCurrentPosition, 14);
  EXPECT_EQ(w.gm().toastMessageManager->plus79PointsText->text(), "+10 POINTS");
  EXPECT_EQ(plays(w, "ladderClimb"), 1u);
  w.run(0.5);
  EXPECT_EQ(&own->object().parent()->transform(), &w.gm().CellAt(14)->transform());

  // Another seat's snake (17 -> 7) that also kills our pawn standing on 7.
  m.place(1, 2, 7);
  m.place(2, 1, 13);
  m.turn(2, 4);
  w.send(m.move(2, 1, 7, {{"isSnake", true}, {"scoreDifference", 10}, {"isKill", true}, {"killSeatIndex", 1},
                           {"killPawnNumber", 2}, {"killScore", 10}}));
  w.run(0.6);
  EXPECT_EQ(other->tokenCurrentPosition, 7);
  EXPECT_EQ(plays(w, "snakeBite"), 1u);
  w.run(1.2);
  EXPECT_EQ(w.pawn(1, 2)->tokenCurrentPosition, 0);
  EXPECT_EQ(plays(w, "tokenKill"), 1u);
  EXPECT_EQ(w.gm().toastMessageManager->plus50PointsText->text(), "-10 POINTS");
  EXPECT_EQ(w.gm().toastMessageManager->plus79PointsText->text(), "+10 POINTS") << "another seat's snake shows no score toast";
  EXPECT_TRUE(w.gm().killEffectBackground->object().activeSelf());
  w.run(2.5);
  EXPECT_FALSE(w.gm().killEffectBackground->object().activeSelf()) << "the flash fades in 2 s";
  EXPECT_EQ(w.pawn(1, 2)->object().parent(), w.seat(1)->tokenHomePositions[1]);

  // A snake flag where the board has no snake: straight to the cell, with a line.
  m.turn(2, 1);
  w.send(m.move(2, 1, 3, {{"isSnake", true}}));
  w.run(1);
  EXPECT_EQ(other->tokenCurrentPosition, 3);
  EXPECT_TRUE(w.log.contains("is no snake head"));

  // A kill between two other seats: no toast, no flash.
  m.place(3, 1, 5);
  w.gm().toastMessageManager->plus50PointsText->setText("");
  m.turn(2, 2);
  w.send(m.move(2, 1, 5, {{"isKill", true}, {"killSeatIndex", 3}, {"killPawnNumber", 1}, {"killScore", 10}}));
  w.run(1.5);
  EXPECT_EQ(w.pawn(3, 1)->tokenCurrentPosition, 0);
  EXPECT_EQ(w.gm().toastMessageManager->plus50PointsText->text(), "");
  EXPECT_FALSE(w.gm().killEffectBackground->object().activeSelf());
}

TEST(SnakesTable, AMoveWeDidNotSendLeavesThePickOpen) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  m.turn(1, 3);
  w.send(m.move(2, 1, 3));
  EXPECT_EQ(w.gm().gamePlayStatus, GamePlayStatus::PlayerMovement);
  ASSERT_TRUE(tapPawn(w, w.pawn(1, 1)));
  EXPECT_EQ(sent(w, "MOVE"), 1u);
}

TEST(SnakesTable, TheResult) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  json rows = json::array();
  for (int seat : {3, 1, 2, 4}) {
    rows.push_back({{"userName", "P" + std::to_string(seat)}, {"seatIndex", seat}, {"score", 50 - seat}, {"isWinner", seat == 3}, {"userProfile", ""}});
  }
  w.send({{"en", "WINNER_DECLARE"}, {"Data", {{"winAmount", "36.5"}, {"lossAmount", 0}, {"isDraw", false}, {"WinningArray", rows}}}});
  EXPECT_EQ(sent(w, "WIN_CONFIRMATION"), 1u);
  EXPECT_EQ(w.gm().gameProgressStatus, GameProgressStatus::WINNINGSCREEN);
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/MovesLeft/Value"), "0");
  EXPECT_TRUE(w.shown("DUZ/Result/BG/Lose"));
  EXPECT_FALSE(w.shown("DUZ/Result/BG/Win"));
  // The banner: in over 0.4 s, 2 s, out over 0.1 s; the result screen 0.2 s later.
  w.run(1.0);
  EXPECT_FLOAT_EQ(w.gm().winAnimation.bg->transform().localScale().x, 1);
  w.run(1.45);
  EXPECT_TRUE(w.gm().winAnimation.result->activeSelf());
  w.run(0.2);
  EXPECT_FALSE(w.gm().winAnimation.result->activeSelf());
  EXPECT_FALSE(w.gm().winnerScreen->activeSelf());
  w.run(0.25);
  ASSERT_TRUE(w.gm().winnerScreen->activeSelf());
  EXPECT_TRUE(w.gm().allTokensOnBoard.empty());
  EXPECT_EQ(w.text("DUZ/WinnerScreen/FourPlayers/Row1/Name"), "P3");
  EXPECT_EQ(w.text("DUZ/WinnerScreen/FourPlayers/Row1/Amount"), "36.5");
  EXPECT_EQ(w.text("DUZ/WinnerScreen/FourPlayers/Row2/Amount"), "0");
  EXPECT_EQ(w.text("DUZ/WinnerScreen/FourPlayers/Row2/Score"), "49");
  EXPECT_TRUE(w.shown("DUZ/WinnerScreen/FourPlayers/Row1/Crown"));
  EXPECT_EQ(plays(w, "loss"), 1u);

  // The screen's button leaves the table; the server's answer for the own seat quits.
  ASSERT_TRUE(w.driver.tap("DUZ/WinnerScreen/ExitButton"));
  EXPECT_EQ(sent(w, "LEAVE_TABLE"), 1u);
  w.send({{"en", "LEAVE_TABLE"}, {"Data", {{"seatIndex", 1}, {"userId", kUserId}, {"playerChooseToExit", true}}}});
  w.frame();
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
}

TEST(SnakesTable, DrawsThreePlayersAndNoOwnRow) {
  struct Case {
    const char* name;
    int players;
    bool draw;
    bool ownRow;
  };
  for (const Case& c : {Case{"draw of two", 2, true, true}, Case{"three players", 3, false, true}, Case{"no own row", 4, false, false}}) {
    SCOPED_TRACE(c.name);
    SnakesWorld w;
    w.load();
    TableMessages m(w);
    m.signUp();
    json players = json::array();
    for (int s = 1; s <= c.players; ++s) players.push_back(m.player(s));
    w.send({{"en", "CREATE_TABLE"}, {"Data", m.table(c.players, players)}});
    json rows = json::array();
    for (int s = c.ownRow ? 1 : 2; s <= c.players; ++s) {
      const bool winner = c.draw || s == (c.ownRow ? 1 : 2);
      rows.push_back({{"userName", "P" + std::to_string(s)}, {"seatIndex", s}, {"score", 30}, {"isWinner", winner}, {"userProfile", ""}});
    }
    w.send({{"en", "WINNER_DECLARE"}, {"Data", {{"winAmount", "12"}, {"lossAmount", 3}, {"isDraw", c.draw}, {"WinningArray", rows}}}});
    w.run(c.ownRow ? 3.0 : 0.3);
    ASSERT_TRUE(w.gm().winnerScreen->activeSelf());
    const std::string group = c.players == 2 ? "DUZ/WinnerScreen/TwoPlayers/" : "DUZ/WinnerScreen/FourPlayers/";
    EXPECT_EQ(w.shown(group + "Row1/Crown"), !c.draw);
    EXPECT_EQ(w.text(group + "Row1/Amount"), "12");
    if (c.players == 3) {
      EXPECT_TRUE(w.shown(group + "Row3"));
      EXPECT_FALSE(w.shown(group + "Row4"));
    }
    EXPECT_EQ(plays(w, "win"), c.ownRow ? 1u : 0u);
  }
}

TEST(SnakesTable, AlertLeaveAndServerPopup) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  // Another seat leaves: its sign, score 0, its pawns gone. Our own seat without the choice too.
  w.send({{"en", "LEAVE_TABLE"}, {"Data", {{"seatIndex", 3}, {"userId", "bot-3"}, {"playerChooseToExit", true}}}});
  w.send({{"en", "LEAVE_TABLE"}, {"Data", {{"seatIndex", 1}, {"userId", kUserId}, {"playerChooseToExit", false}}}});
  for (int seat : {1, 3}) {
    EXPECT_TRUE(w.seat(seat)->leftSign->activeSelf()) << seat;
    EXPECT_TRUE(w.seat(seat)->allTokensForThisPlayer.empty()) << seat;
    EXPECT_EQ(w.seat(seat)->scoreText->text(), "0");
  }
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  EXPECT_EQ(w.gm().allTokensOnBoard.size(), 8u);

  // The server popup stops the heartbeat's checks; its button is the host quit.
  w.send({{"en", "SHOW_POPUP"}, {"Data", {{"isPopup", true}, {"title", "Maintenance"}, {"message", "Back soon"}, {"buttonCounts", 1}}}});
  EXPECT_FALSE(w.gm().heartBeatManager->needToCheckInternet);
  EXPECT_EQ(w.gm().commanPopUpTitileText->text(), "Maintenance");
  w.run(0.3);

  // ALERT: WIN_CONFIRMATION first, the message shown; OK is the host quit.
  w.send({{"en", "ALERT"}, {"Data", {{"seatIndex", 1}, {"Message", "You missed 3 turns."}}}});
  EXPECT_EQ(sent(w, "WIN_CONFIRMATION"), 1u);
  EXPECT_EQ(w.gm().gameProgressStatus, GameProgressStatus::KICKOUT);
  EXPECT_EQ(w.gm().alertPopup.alertMessageText->text(), "You missed 3 turns.");
  w.run(0.5);
  ASSERT_TRUE(w.driver.tap("DUZ/AlertPopup/Panel/OK"));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
}

TEST(SnakesTable, RejoinRebuildsTheTable) {
  SnakesWorld w;
  w.load();
  TableMessages m(w);
  m.fourSeats();
  w.rejoin().isDisconnected = true;
  w.gm().loadingController->OpenLoadingScreen("Reconnecting...");
  json rows = json::array({m.player(1, {0, 14, 55, 100}), m.player(2, {3, 3, 0, 0}), m.player(3), m.player(4, {9, 0, 0, 0})});
  rows[0]["moveLeft"] = 3;
  rows[0]["score"] = 189;
  rows[2]["isLeave"] = true;
  rows[3]["timeOut"] = 2;
  json snapshot = m.table(4, rows, true, 1);
  snapshot.erase("mode");
  w.send({{"en", "REJOIN_TABLE"}, {"Data", snapshot}});
  w.frame();
  EXPECT_FALSE(w.rejoin().isDisconnected);
  EXPECT_FALSE(w.gm().loadingController->open());
  EXPECT_EQ(w.gm().totalTurnTaken, 5);
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/MovesLeft/Value"), "3");
  EXPECT_TRUE(w.gm().boards[1]->activeSelf());
  // Pawns on their cells (home at 0), two of one seat together; the seat that left has none.
  EXPECT_EQ(w.pawn(1, 1)->object().parent(), w.seat(1)->tokenHomePositions[0]);
  EXPECT_EQ(w.pawn(1, 3)->object().parent(), w.gm().CellAt(55));
  EXPECT_EQ(w.gm().CellAt(3)->getComponent<DUZ_MARLO_TOLVI_BoxProperty>()->tokensOnThisBox.size(), 2u);
  EXPECT_TRUE(w.seat(3)->allTokensForThisPlayer.empty());
  EXPECT_TRUE(w.seat(3)->leftSign->activeSelf());
  EXPECT_EQ(w.seat(3)->lives[2]->sprite(), w.gm().liveGrey);
  EXPECT_EQ(w.seat(4)->lives[1]->sprite(), w.gm().liveGrey);
  EXPECT_EQ(w.seat(4)->lives[2]->sprite(), w.gm().liveRed);
  w.run(1.2);
  EXPECT_EQ(w.seat(1)->scoreText->text(), "189");
  EXPECT_EQ(w.seat(3)->scoreText->text(), "0");
}

TEST(SnakesToasts, PopupsAndTheirSequences) {
  SnakesWorld w;
  w.load();
  auto& toasts = *w.gm().toastMessageManager;
  EXPECT_EQ(DUZ_MARLO_TOLVI_ToastMessageManager::PointsText(false, 10), "+10 POINTS");
  toasts.ShowScoreDifference(12, true);
  EXPECT_EQ(toasts.plus79PointsText->text(), "-12 POINTS");
  w.run(0.4);
  EXPECT_GT(toasts.plus79Points->transform().localScale().x, 0);
  // An extra turn stops a running score popup and leaves it at alpha 1, scale 0.
  toasts.ShowToastMessage(ToastMessage::EXTRAMOVE);
  EXPECT_EQ(toasts.plus79Points->transform().localScale().x, 0);
  EXPECT_EQ(toasts.plus79Points->getComponent<tolvi::ui::CanvasGroup>()->alpha(), 1);
  // The extra move: in after 0.1 s over 0.7 s, 0.5 s, out over 1 s; then back to scale 0.
  w.run(0.85);
  EXPECT_FLOAT_EQ(toasts.extraMove->transform().localScale().x, 1);
  w.run(1.4);
  EXPECT_LT(toasts.extraMove->getComponent<tolvi::ui::CanvasGroup>()->alpha(), 0.3f);
  w.run(0.3);
  EXPECT_EQ(toasts.extraMove->transform().localScale().x, 0);
  // The last move stays active but fades away.
  toasts.ShowToastMessage(ToastMessage::LASTMOVE);
  w.run(3.2);
  EXPECT_TRUE(toasts.lastMove->activeSelf());
  EXPECT_FLOAT_EQ(toasts.lastMove->getComponent<tolvi::ui::CanvasGroup>()->alpha(), 0);
}

TEST(SnakesSettings, SwitchesWriteTheirPreferences) {
  SnakesWorld w;
  w.store.setInt("Music", 1);
  w.load();
  auto& gm = w.gm();
  gm.loadingController->CloseLoadingScreen();  // no server: nothing would close it
  auto& refs = gm.settingReferences;
  EXPECT_EQ(refs.musicButtonReference.switchImage->sprite(), refs.switchOffImage);
  EXPECT_EQ(refs.soundButtonReference.switchImage->sprite(), refs.switchOnImage) << "absent means on";
  gm.SetSettingButtonsInteractable();
  gm.OnSettingButtonClick();
  w.run(0.4);
  ASSERT_TRUE(w.driver.tap("DUZ/SettingScreen/Panel/Music/Switch"));
  EXPECT_EQ(w.store.getInt("Music"), 0);
  EXPECT_TRUE(gm.sounds.backgroundSource->isPlaying());
  ASSERT_TRUE(w.driver.tap("DUZ/SettingScreen/Panel/Music/Switch"));
  EXPECT_FALSE(gm.sounds.backgroundSource->isPlaying());
  ASSERT_TRUE(w.driver.tap("DUZ/SettingScreen/Panel/Sound/Switch"));
  EXPECT_EQ(w.store.getInt("Sound"), 1);
  gm.PlaySound(gm.sounds.turnPass);
  EXPECT_EQ(plays(w, "turnPass"), 0u);
  ASSERT_TRUE(w.driver.tap("DUZ/SettingScreen/Panel/Vibrate/Switch"));
  EXPECT_EQ(w.store.getInt("Vibrate"), 1);
  EXPECT_EQ(w.scope.device.vibrations().pulses, 0) << "the game never vibrates";
}

}  // namespace
}  // namespace DUZ_MARLO_TOLVI::testing
