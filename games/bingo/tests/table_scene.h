/*
 * Lets a test play the server's part without a connection: each helper builds a JSON message and
 * feeds it to the scene's receiver. TableScene loads the scene and sets the own user id when
 * constructed; a test then usually calls seatAndStart, followed by ball and answer for each turn.
 * The results are read through the component accessors or through the object paths below. Board
 * numbers come from one formula, so a test can work out which number any cell holds.
 */
#pragma once
// The scene with its own table, offline (no connection): messages fed to the receiver as the
// server would send them, the table read through its components and the test driver.

#include <string>

#include <nlohmann/json.hpp>

#include "bingo_ball_generate.h"
#include "bingo_bingo_button_highlight.h"
#include "bingo_bingos_anim_script.h"
#include "bingo_board_handler.h"
#include "bingo_game_play_handling.h"
#include "bingo_winner_screen_handler.h"
#include "bingo_match_clock.h"
#include "bingo_scene_table.h"
#include "bingo_score_board_generate.h"
#include "bingo_score_change.h"
#include "bingo_world.h"

namespace Bingo::testing {

// Wraps the data in the envelope with the event name under "en" and returns it as text, since the
// receiver is given strings.
inline std::string message(const std::string& en, const nlohmann::json& data) {
  return nlohmann::json{{"en", en}, {"data", data}}.dump();
}

// A board of 25 numbers: column c holds c * 15 + 1 ... c * 15 + 5 (cell = row * 5 + column).
inline nlohmann::json sampleBoard() {
  nlohmann::json board = nlohmann::json::array();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) board.push_back(c * 15 + r + 1);
  return board;
}
// The number sampleBoard puts in a cell: cell 7 is row 1, column 2, so 2 * 15 + 1 + 1 = 32. Both
// formulas must change together.
inline int boardNumber(int cell) { return (cell % 5) * 15 + cell / 5 + 1; }

namespace path {
inline std::string cell(int i) { return "Bingo/GamePlay/Board/Cell" + std::to_string(i); }
inline constexpr const char* kWinner = "Bingo/Winner";
inline constexpr const char* kScoreBoard = "Bingo/ScoreBoard";
inline constexpr const char* kHowToPlay = "Bingo/HowToPlay";
inline constexpr const char* kTime = "Bingo/SecondHeader/Time";
inline constexpr const char* kTableId = "Bingo/SecondHeader/TableId";
inline constexpr const char* kSelfScore = "Bingo/SecondHeader/SelfScore";
inline constexpr const char* kOpponentScore = "Bingo/SecondHeader/OpponentScore";
inline constexpr const char* kAddScore = "Bingo/GamePlay/AddScore";
inline constexpr const char* kRemoveScore = "Bingo/GamePlay/RemoveScore";
inline constexpr const char* kOops = "Bingo/GamePlay/Banner/Oops";
inline constexpr const char* kDaubType = "Bingo/GamePlay/Banner/DaubType";
inline constexpr const char* kTimeOver = "Bingo/GamePlay/TimeOver";
inline constexpr const char* kWaiting = "Bingo/Waiting";
}  // namespace path

class TableScene {
 public:
  TableScene() {
    world.loadOffline(nullptr);
    // The same id seatAndStart gives to seat 0, so it has to be set before the players arrive.
    world.builder().selfUserID = kUserId;
  }
  void receive(const std::string& en, const nlohmann::json& data) { world.receive(message(en, data)); }
  // The own seat 0 and a rival at seat 1, the board dealt, the countdown run out.
  void seatAndStart(const std::string& tableId = "bingo-table-000123ab") {
    receive("JOIN_TABLE", {{"tableId", tableId}, {"totalTime", 120},
                           {"playersArray", {{{"userId", kUserId}, {"userName", "Meera"}, {"seatIndex", 0}},
                                             {{"userId", "bot-1"}, {"userName", "Rival"}, {"seatIndex", 1}}}},
                           {"board", sampleBoard()}});
    receive("GAME_START", {{"timer", 0}});
  }
  void ball(int number, float total = 6, float remaining = 6) {
    // The letter follows from the number: 22 gives 21 / 15 = 1, an "I", and 75 gives 4, an "O".
    // The % 5 keeps larger numbers inside the array.
    static const char* letters[] = {"B", "I", "N", "G", "O"};
    receive("SEND_BALL", {{"ballNumber", number}, {"ballType", letters[(number - 1) / 15 % 5]}, {"totalTime", total},
                          {"remainingTime", remaining}});
  }
  // The server's reply to an own daub, always for seat 0 and with the power bar at 40; a test that
  // needs other values there calls receive itself.
  void answer(int number, int add, int remove = 0, const std::string& type = "PERFECT", bool isBingo = false) {
    receive("SELECT_BALL", {{"seatIndex", 0}, {"selectedBall", number}, {"addScore", add}, {"removeScore", remove},
                            {"daubType", type}, {"isBingo", isBingo}, {"superPowerFillBar", 40}});
  }

  // The accessors look the component up on each call, so after another load they should be called
  // again rather than a reference kept.
  SceneTable& table() { return *world.manager().sceneTable; }
  BoardHandler& board() { return *table().boardHandlerScript; }
  SelectButtonClick& cell(int i) { return *board().cell(i); }
  BallGenerate& balls() { return *table().ballGenerateScript; }
  ScoreChange& score() { return *table().scoreChange; }
  BingoButtonHighlight& claim() { return *table().bingoButtonHighlightScript; }
  MatchClock& clock() { return *world.manager().matchClock; }
  bool buttonOn() { return world.manager().bingoButton->interactable(); }

  BingoWorld world;
};

}  // namespace Bingo::testing
