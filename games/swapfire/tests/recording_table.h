/*
 * Stands in for the game table and turns the calls it receives into short texts, so that a test
 * can check what was asked, with which arguments and in which order, without building a scene.
 * Apart from the move cancel, which is only counted, each override appends one text to a shared
 * list, and the query methods compare against those texts. The format is therefore a contract with
 * the tests: another separator or word makes an exact match fail. Whole boards and piece values
 * would make the lines unwieldy, so the latest ones are kept beside the list.
 */
#pragma once
// A table that records what the network side asks of it, one line a call, for the tests of the
// receiver, the popups, the screens and the connection.

#include <algorithm>
#include <string>
#include <vector>

#include "swapfire_table.h"
#include "tolvi/core/format.h"

namespace Swapfire::testing {

// The colon keeps a cell one token inside a comma-separated call: row 2, column 4 gives 2:4.
inline std::string cell(const MoveData& m) { return std::to_string(m.row) + ":" + std::to_string(m.column); }

// Joins one row with single spaces, so the values 3, 5 and 1 become "3 5 1".
inline std::string rowText(const Board& board, std::size_t row) {
  std::string out;
  // An empty board has no row 0, yet it still has to be recorded, as SetUpGameBoard().
  if (row >= board.size()) return out;
  for (int v : board[row]) out += (out.empty() ? "" : " ") + std::to_string(v);
  return out;
}

class RecordingTable final : public SwapfireTable {
 public:
  std::vector<std::string> calls;
  // Overwritten by both SetUpGameBoard and RemoveMatchingPieces, so it holds the board of
  // whichever came last.
  Board lastBoard;
  std::vector<int> lastValues;

  // Compares the whole text, arguments included: asking for "SetRemainMoves" does not find
  // "SetRemainMoves(2)"; use starting() for that.
  bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  std::size_t count(const std::string& call) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }
  // The calls whose text begins with `prefix`.
  std::size_t starting(const std::string& prefix) const {
    // With position 0, rfind can match only at the start of the text. The prefix "SetPlayer" takes
    // in SetPlayerDeatails, SetPlayerBoosterDeatails and SetPlayerMoves alike.
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
  // Empties only the list; lastBoard, lastValues and cancelledMoves keep what earlier calls left
  // in them.
  void clear() { calls.clear(); }

  void SetUpGameBoard(const Board& board) override {
    lastBoard = board;
    // Only the top row goes into the text; a test that cares about the other rows reads lastBoard.
    calls.push_back("SetUpGameBoard(" + rowText(board, 0) + ")");
  }
  void MakeBoardClickeble(bool c) override { calls.push_back(std::string("MakeBoardClickeble(") + (c ? "true" : "false") + ")"); }
  void TurnChangeDoFadeAnimation() override { calls.push_back("TurnChangeDoFadeAnimation"); }
  void SetCanvasAtRejoin() override { calls.push_back("SetCanvasAtRejoin"); }
  // Counted apart: every connection attempt cancels, which would crowd the call lists.
  int cancelledMoves = 0;
  void CancelMoveRequest() override { ++cancelledMoves; }
  void SwapAutoMove(const MoveData& from, const MoveData& to) override {
    calls.push_back("SwapAutoMove(" + cell(from) + "," + cell(to) + ")");
  }
  // The flag here is true for the opponent, the reverse of the "own" flag in the panel calls
  // below, but the words recorded are the same: a move from 2:4 to 2:5 with false gives
  // MovePiece(2:4,2:5,own).
  void MovePiece(const MoveData& from, const MoveData& to, bool isOpponent) override {
    calls.push_back("MovePiece(" + cell(from) + "," + cell(to) + "," + (isOpponent ? "opponent" : "own") + ")");
  }
  // Records how many pieces go, not which ones. The second position list is dropped, so a test
  // cannot check it here.
  void RemoveMatchingPieces(const Board& updatedBoard, const std::vector<CellPosition>& pieces, const std::vector<int>& values,
                            std::string_view userId, const std::vector<CellPosition>&, double wait) override {
    lastBoard = updatedBoard;
    lastValues = values;
    calls.push_back("RemoveMatchingPieces(" + std::string(userId) + "," + std::to_string(pieces.size()) + "," +
                    tolvi::core::formatGeneral(wait) + ")");
  }
  // The three booster calls use short names and record only the new values; positions and the
  // delay are left out. Values 12 and 21 give Arrow(12 21).
  void GetANewPieceForBooster(const ArrowData& d, double) override { calls.push_back("Arrow(" + values(d.value) + ")"); }
  void GetANewPieceForBomb(const BombData& d, double) override { calls.push_back("Bomb(" + values(d.value) + ")"); }
  void GetANewPieceForSpark(const SparkData& d, double) override { calls.push_back("Spark(" + values(d.value) + ")"); }
  void HideReShuffleBG() override { calls.push_back("HideReShuffleBG"); }
  void HideHintLine() override { calls.push_back("HideHintLine"); }
  void SetPlayerDeatails(const std::vector<PlayerDetails>& seats) override {
    calls.push_back("SetPlayerDeatails(" + std::to_string(seats.size()) + ")");
  }
  void SetPlayerBoosterDeatails(const std::vector<PlayerDetails>& seats) override {
    calls.push_back("SetPlayerBoosterDeatails(" + std::to_string(seats.size()) + ")");
  }
  void SetRemainMoves(const std::vector<PlayerDetails>& seats) override {
    calls.push_back("SetRemainMoves(" + std::to_string(seats.size()) + ")");
  }
  void SetCurrentRound(int round) override { calls.push_back("SetCurrentRound(" + std::to_string(round) + ")"); }
  // The last argument becomes "new" or "same", which tells a turn that opens a round from one
  // within it.
  void StartUserTurn(int seat, double seconds, int round, int moves, bool isNewRound) override {
    calls.push_back("StartUserTurn(" + std::to_string(seat) + "," + tolvi::core::formatGeneral(seconds) + "," + std::to_string(round) +
                    "," + std::to_string(moves) + "," + (isNewRound ? "new" : "same") + ")");
  }
  void StopAllUserTimer() override { calls.push_back("StopAllUserTimer"); }
  void StopUserTurn() override { calls.push_back("StopUserTurn"); }
  void SetPlayerMoves(int seat, int remaining, int total, int previous) override {
    calls.push_back("SetPlayerMoves(" + std::to_string(seat) + "," + std::to_string(remaining) + "," + std::to_string(total) +
                    "," + std::to_string(previous) + ")");
  }
  void SetPlayBoosterDetails(bool own, int current, int total) override {
    calls.push_back(std::string("SetPlayBoosterDetails(") + (own ? "own" : "opponent") + "," + std::to_string(current) + "," +
                    std::to_string(total) + ")");
  }
  void SetBoosterButton(bool own, bool active) override {
    calls.push_back(std::string("SetBoosterButton(") + (own ? "own" : "opponent") + "," + (active ? "true" : "false") + ")");
  }
  void SetHidePanal(bool active, bool msg) override {
    calls.push_back(std::string("SetHidePanal(") + (active ? "true" : "false") + "," + (msg ? "true" : "false") + ")");
  }
  void StartHammerAnimation(bool own, bool shown) override { calls.push_back(panelCall("StartHammerAnimation", own, shown)); }
  void SetHummerButton(bool own, bool isUse) override { calls.push_back(panelCall("SetHummerButton", own, isUse)); }
  void SetReshuffleButton(bool own, bool isUse) override { calls.push_back(panelCall("SetReshuffleButton", own, isUse)); }
  void ScoreAnimation(bool own, int total, int previous) override {
    calls.push_back(std::string("ScoreAnimation(") + (own ? "own" : "opponent") + "," + std::to_string(total) + "," +
                    std::to_string(previous) + ")");
  }
  void HandleHammerAnimation(const HammerPosition& at) override { calls.push_back("HandleHammerAnimation(" + cell(at) + ")"); }
  // The two cells are printed as value lists, so row and column are parted by a space and not by
  // the colon of cell(): HandleHintAnimation(2,3 4,3 5).
  void HandleHintAnimation(int remaining, const CellPosition& from, const CellPosition& to) override {
    calls.push_back("HandleHintAnimation(" + std::to_string(remaining) + "," + values(from) + "," + values(to) + ")");
  }
  void BoosterAnimationHandle(const std::vector<CellPosition>& targets) override {
    calls.push_back("BoosterAnimationHandle(" + std::to_string(targets.size()) + ")");
  }
  void RemoveOldPiece(tolvi::tween::Ease) override { calls.push_back("RemoveOldPiece"); }
  void GatherAfterShuffle(tolvi::tween::Ease) override { calls.push_back("GatherAfterShuffle"); }
  void ExitToSignUp() override { calls.push_back("ExitToSignUp"); }

 private:
  // Shared by the calls that take a side and a switch, so their texts keep one form, such as
  // SetHummerButton(own,true).
  static std::string panelCall(const char* what, bool own, bool on) {
    return std::string(what) + "(" + (own ? "own" : "opponent") + "," + (on ? "true" : "false") + ")";
  }
  // A template because it serves both the boosters' value lists and single cell positions; it
  // needs only something that iterates over numbers.
  template <class List>
  static std::string values(const List& v) {
    std::string out;
    for (int x : v) out += (out.empty() ? "" : " ") + std::to_string(x);
    return out;
  }
};

}  // namespace Swapfire::testing
