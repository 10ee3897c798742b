#pragma once
// The score board: after every round and on request, the table's players with their pictures,
// one row per round played with each player's points, each player's total, and at the end of the
// game the winner, the winning amounts and a countdown to the next round or the next game. It is
// the one screen from which the player can leave after a finished game.
//
// Rules:
// - Columns are the server's seats: every entry (users, round scores, totals, winning amounts) goes
//   to the column of its own "seatIndex", never of its place in its list; an entry whose seat is no
//   column is logged and skipped.
// - Numbers are shown in the general form of the double (12, -3, 3.1).
// - Closed is off screen at world (25, 0, 0); open is at the world origin.
// - Leaving after a finished game waits for the LEAVE_TABLE acknowledgement, at most 1 s of real
//   time, before the host quit, so the request is not lost with the connection.
// - The status countdown ticks at once and then every second (game time).
// - The component joins the reset hub while it is enabled.

#include <array>
#include <string>
#include <vector>

#include "callbreak_img_loader.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"

namespace MarloGamesCallBreak {

class CallBreak_Scoreboard
    : public tolvi::core::SingleComponent<CallBreak_Scoreboard, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kColumns = 4;
  static constexpr double kLeaveFlushSeconds = 1.0;

  static CallBreak_Scoreboard* Inst() { return current(); }

  std::array<tolvi::core::Ref<tolvi::core::Object>, kColumns> AllPlayer;
  std::array<tolvi::core::Ref<CallBreak_IMGLoader>, kColumns> players_Profile;
  std::array<tolvi::core::Ref<tolvi::ui::Text>, kColumns> playerStatusList;
  std::array<tolvi::core::Ref<tolvi::ui::Text>, kColumns> AllPlayerTotalScore;
  std::array<tolvi::core::Ref<tolvi::core::Object>, kColumns> scoreRecord_Mask;
  std::vector<tolvi::core::Ref<tolvi::ui::Text>> WinningAmount;
  tolvi::core::Ref<tolvi::ui::Text> scoreBoardGameIdTxt;
  tolvi::core::Ref<tolvi::ui::Text> statusTitletxt, statusTxt;
  tolvi::core::Ref<tolvi::core::Object> gameStausHolder;
  tolvi::core::Ref<tolvi::core::Object> scoreBoardCloseBtn;
  tolvi::core::Ref<tolvi::ui::RectTransform> scoreboardContent;
  tolvi::core::Ref<tolvi::ui::RectTransform> scoreBoardScrolView, playerProfileHolder, totalAmountHolderObj,
      winAmountHolderObj, maskHolderObj;
  tolvi::core::Template round_Data_Prefab;
  // The children of a row, for the two-seat layout (the template builds as many).
  int roundRowChildren = 5;
  tolvi::core::Color WinPlayerTextColor = tolvi::core::Color::rgb8(255, 215, 0);
  int totalScorePanelHeight = 70, winAmountHeight = 70, scoreboardContentint = 70, playerProfileHolderInt = 150;
  // The board's own drawing switch.
  tolvi::core::Ref<tolvi::ui::Canvas> boardCanvas;

  int roundStatusTime = 0;
  bool WinnerFound = false;

  void SetRoundData(const std::string& reason, int timer);
  void Close_Score_Board(float closeTime);
  void OpenScoreBoardForWinner();
  void ScorebaordExitGame();
  void ScorebaordNewGame();
  void StartScoreBoradTimer(int seconds, const std::string& caption);
  void ResetScoreboard();
  void ResetAllGame();
  void FirstSetupScoreBoard();
  void ResetAllAfterNewGame();
  // Round rows on the board.
  int RowCount() const;
  bool isOpen() const;

 protected:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  void StatusTick();
  void MoveBoard(tolvi::core::Vec3 world, double seconds);
  // The column of a seat, or -1 (logged) when the seat is no column.
  int Column(int seatIndex, const char* what) const;
  std::vector<tolvi::core::Object*> Rows() const;
};

}  // namespace MarloGamesCallBreak
