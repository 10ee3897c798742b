// The table rebuilt from a REJOIN snapshot, after the reset: seats, the countdown or the clock,
// the board, the icons, the active power, the bar, the own score, the marks, the balls or the
// finished strip, and the claim button.
#include "bingo_ball_generate.h"
#include "bingo_bingo_button_highlight.h"
#include "bingo_board_handler.h"
#include "bingo_game_manager.h"
#include "bingo_game_start_handler.h"
#include "bingo_golden_ball_pop_up_script.h"
#include "bingo_match_clock.h"
#include "bingo_power_timer.h"
#include "bingo_scene_objects.h"
#include "bingo_scene_table.h"
#include "bingo_score_change.h"
#include "bingo_select_button_click.h"
#include "bingo_socket_event_manager.h"
#include "bingo_super_power_stack.h"
#include "tolvi/core/log.h"

namespace Bingo {

namespace core = tolvi::core;
using RejoinData = RejoinDataClass::RejoinData;

namespace {

GameManager* manager() { return GameManager::Instance(); }

// Calls mark on the cell at each position. A position without a cell is logged under the list's
// name and skipped, so one bad entry does not cost the others their marks; with no board at all,
// each entry is logged this way.
template <class F>
void eachCell(BoardHandler* board, const std::vector<int>& positions, std::string_view list, F mark) {
  for (int position : positions) {
    SelectButtonClick* cell = board != nullptr ? board->cell(position) : nullptr;
    if (cell == nullptr) {
      core::logWarning("SceneTable || ManageTableState || " + std::string(list) + " names no cell at " + std::to_string(position));
      continue;
    }
    mark(*cell);
  }
}

void hideNumber(SelectButtonClick& cell) {
  if (cell.ballNumberText) cell.ballNumberText->object().setActive(false);
}

// The cell stays visible but can no longer be pressed, so a marked cell is not daubed a second
// time.
void disable(SelectButtonClick& cell) {
  if (cell.clickableButton) cell.clickableButton->setInteractable(false);
}

}  // namespace

// The snapshot is stored before it is used, because RejoinSuperPowerHandler reads the power, the
// total time and the golden balls from the stored copy and not from a parameter.
void SceneTable::RejoinDataSet(const RejoinData& data) {
  rejoinResponse = data;
  ManageTableState(rejoinResponse);
}

// The order of the three passes matters, because a cell may be in more than one list and the later
// pass wins. A daubed cell keeps its number in another colour, a starred cell hides it, and a cell
// of a finished line shows the bingo picture alone.
void SceneTable::markRejoinCells(const RejoinDataClass::User& user) {
  eachCell(boardHandlerScript, user.selectedBalls, "selectedBalls", [](SelectButtonClick& cell) {
    if (cell.ballNumberText) cell.ballNumberText->setColor(SelectButtonClick::kDaubedNumber);
    if (cell.selectImage) cell.selectImage->object().setActive(true);
    disable(cell);
  });
  eachCell(boardHandlerScript, user.starBalls, "starBalls", [](SelectButtonClick& cell) {
    if (cell.FreeDaubImge) cell.FreeDaubImge->object().setActive(true);
    hideNumber(cell);
    disable(cell);
  });
  eachCell(boardHandlerScript, user.bingoIndexesArray, "bingoIndexesArray", [](SelectButtonClick& cell) {
    if (cell.bingoImage) {
      cell.bingoImage->object().setActive(true);
      // Moved to the end of its siblings so that the cell's other pictures do not cover it.
      cell.bingoImage->object().setAsLastSibling();
    }
    // Takes back the star or daub mark that the two passes above may have set on this cell.
    if (cell.FreeDaubImge) cell.FreeDaubImge->object().setActive(false);
    if (cell.selectImage) cell.selectImage->object().setActive(false);
    hideNumber(cell);
    disable(cell);
  });
}

// The steps build on each other. The marks come after the board whose cells they change, a power
// may stop the clock that step 3 started, and the finished game comes late so that it can silence
// and close what earlier steps opened. The manager and most of the scripts may be missing; their
// steps are then skipped.
void SceneTable::ManageTableState(const RejoinData& data) {
  auto* m = manager();
  const double totalTime = data.table.totalTime;
  // 1. Seats and profiles, as a JOIN_TABLE.
  JoinTableResoClass::JoinTableResponsedData join;
  join.tableId = data.table.tableId;
  join.totalTime = totalTime;
  join.playersArray = data.table.playersArray;
  join.board = data.table.board;
  JoinTableHandler(join);
  // 2. No time left: no time-up clip.
  if (totalTime == 0) ClearTimeUpClip();
  // 3. The countdown, or the clock.
  Bingo::GameStartHandler* start = m != nullptr ? m->gameStartHandler : nullptr;
  // Handed over in both cases. During a countdown MainTimer is not called here, so the start
  // handler is the one that holds the total.
  if (start != nullptr) start->rejoinTotalTime = totalTime;
  // Any value other than 0 means the match has not begun. Without a start handler the clock is
  // started instead, even if a countdown was due.
  if (data.RemainingGameStartTimer != 0 && start != nullptr) {
    if (m != nullptr) m->ShowGameStartPanel(true);
    sound("stop", "music");
    start->OneTwoThreeTimer(data.RemainingGameStartTimer);
  } else {
    if (start != nullptr) {
      // Ends a countdown that may still be running from before the connection was lost, and hides
      // its texts so that they do not stay over the board.
      start->countDown = 0;
      start->CancelGameStartTimer();
      if (start->goTxt) {
        start->goTxt->transform().setLocalScale({0, 0, 0});
        start->goTxt->setActive(false);
      }
      shown(start->newGameBeginTxt, false);
    }
    MainTimer(totalTime);
  }
  // 4. The board (25 cells; a longer board is logged).
  if (boardHandlerScript != nullptr) boardHandlerScript->BingoBoard(data.table.board);
  // 5. The icons held.
  if (superPowers != nullptr && !data.user.listOfSuperPowers.empty()) superPowers->RejoinSuperPowerGenerate(data.user.listOfSuperPowers);
  // 6. The power in use, or the plain board.
  if (data.superPower.isSuperPower) {
    RejoinSuperPowerHandler(data.superPower.powerName.str());
  } else {
    // Zero is handled apart because TimeUpByClock tests an upper limit only and does not treat a
    // finished clock differently from a nearly finished one.
    if (totalTime != 0) TimeUpByClock(totalTime);
    else ClearTimeUpClip();
    // Presses on the board count as ordinary daubs again, whatever power was in use before the
    // rejoin.
    if (m != nullptr) m->boardNumberEnum = BoardNumberEnum::SELECT_BALL;
    shown(gamePlayPanel, true);
    AllClosePanel();
    shown(secondHeaderObject, true);
    shown(bothUserProfileParent, true);
    shown(footerLeftSideObj, true);
    if (m != nullptr && m->bingoButton) m->bingoButton->object().setActive(true);
  }
  // 7. The centre's star, the music.
  if (boardHandlerScript != nullptr) {
    // The star is shown whether or not starBalls names the centre. If the centre belongs to a
    // finished line, step 10 hides it again in favour of the bingo picture.
    if (SelectButtonClick* centre = boardHandlerScript->cell(BoardHandler::kCentre); centre != nullptr && centre->FreeDaubImge) {
      centre->FreeDaubImge->object().setActive(true);
    }
  }
  BGAudioPlay();
  // 8. The bar.
  shown(fullText, data.isFillBarFull);
  // The bar takes the points of the snapshot, while the full text above follows its own flag and
  // is not worked out from them.
  if (superPowers != nullptr) superPowers->SetBar(data.user.pointsOfSuperPowers);
  // 9. The own score (the opponent's waits for the next USERS_SCORE).
  auto* builder = SocketEventManager::Instance();
  // The score is taken over only if the snapshot's user is the player on this device, as the text
  // it goes to is the player's own.
  if (builder != nullptr && data.user.userId.str() == builder->selfUserID && scoreChange != nullptr) {
    scoreChange->selfUserLastScore = data.user.userScore;
    if (scoreChange->selfUserFinalScoreText) scoreChange->selfUserFinalScoreText->setText(std::to_string(data.user.userScore));
  }
  // 10. The marks, by cell position.
  markRejoinCells(data.user);
  // 11. The own game over, or the balls.
  if (data.user.isGameFinished) {
    // The list of balls goes to a different call than in a running game: it is shown as a finished
    // strip and no ball is left to time.
    if (ballGenerateScript != nullptr) ballGenerateScript->OnGameFinished(data.sendBallList);
    if (timeOverResponseText) {
      timeOverResponseText->setText(data.Message.str(), true);
      timeOverResponseText->object().setActive(true);
    }
    if (m != nullptr) m->SetBingoButtonInteractable(false);
    // Has to come after step 7, which asked for the music.
    sound("stop", "all");
    if (superPowers != nullptr && !superPowers->superPowerCloneList.empty()) superPowers->DisableNewestIcon();
    else StopTimeUp();
    // Step 6 may have started this timer for a power that no longer matters once the game is over.
    if (m != nullptr) m->SuperPowerTimerCancel();
    AllClosePanel();
  } else {
    if (m != nullptr) m->SetBingoButtonInteractable(true);
    if (timeOverResponseText) timeOverResponseText->object().setActive(false);
    // The generator is told whether a power is in use, since the free daub and the golden ball
    // hold the current ball back.
    if (ballGenerateScript != nullptr) ballGenerateScript->OnRejoinGeneratedBall(data.sendBallList, data.superPower.isSuperPower);
  }
  // 12. A line to claim.
  if (data.isBingo && bingoButtonHighlightScript != nullptr) bingoButtonHighlightScript->BingoButtonHighLight(true);
  // 13. The loader.
  if (m != nullptr) m->ShowLoader(false);
}

// Puts back the click mode and the screen of the power that was in use. It runs after step 3 of
// ManageTableState, so a power that halts the match has to cancel the main clock started there.
void SceneTable::RejoinSuperPowerHandler(const std::string& powerNameInRejoin) {
  auto* m = manager();
  const auto& power = rejoinResponse.superPower;
  const double totalTime = rejoinResponse.table.totalTime;
  auto mode = [m](BoardNumberEnum e) {
    if (m != nullptr) m->boardNumberEnum = e;
  };
  switch (SuperPowerStack::powerNamed(powerNameInRejoin)) {
    case SuperPowerStack::Power::FreeDaub: {
      mode(BoardNumberEnum::SELECT_FREE_DAUB);
      // A negative time means the daub has run out. The return comes before the main clock is
      // cancelled, so what step 3 started goes on; a time of exactly 0 is still treated as a daub
      // in progress.
      if (power.powerRemainingTime < 0) {
        StartTimeUp();
        return;
      }
      StopTimeUp();
      // From here on the same picture as after FreeDaubPowerBtnClick, but with the time left in
      // the snapshot and the shorter path through the banner helper.
      CancelMainTimer();
      shown(freeDaubTimerImage, true);
      shown(freeDaubParent, true);
      shown(bothUserProfileParent, false);
      shown(secondHeaderObject, false);
      FreeDaubBanner(kRejoinFreeDaubGrow, kRejoinFreeDaubSettle);
      if (m != nullptr) m->SuperPowerTimer(power.powerRemainingTime, power.isSuperPower);
      return;
    }
    case SuperPowerStack::Power::GoldenBall: {
      if (totalTime <= kTimeUpFrom) StopTimeUp();
      mode(BoardNumberEnum::SELECT_GOLDEN_BALL);
      // The ball had already been picked, so the player returns to the board with that ball in the
      // footer, and no power timer is started. Otherwise the chooser opens again with the time
      // that remains.
      if (power.isGoldenBallSelected) {
        shown(gamePlayPanel, true);
        CancelMainTimer();
        AllObjectsShowOffInGoldenBallAnim();
        const auto& list = rejoinResponse.user.listOfGoldenBall;
        if (list.size() > 1) core::logWarning("SceneTable || a chosen golden ball lists " + std::to_string(list.size()) + " balls");
        for (const auto& entry : list) {
          if (!footerGoldenBall || !noPowerShowBtn) break;
          // Each entry replaces the ball made before it, so if the list holds several, the last
          // one stays in the footer.
          DestroyFooterGoldenBall();
          GoldenBallPopUpScript* ball = footerGoldenBall(noPowerShowBtn.get());
          if (ball == nullptr) break;
          ball->SetBall(entry.ballType.str(), entry.ballNumber,
                        ballGenerateScript != nullptr ? ballGenerateScript->BallSpriteChange(entry.ballType.str()) : nullptr);
          instantiateFooterClone = &ball->object();
        }
        return;
      }
      shown(goldPanel, true);
      shown(gamePlayPanel, false);
      GoldenBallDataPrint(rejoinResponse.user.listOfGoldenBall);
      if (m != nullptr) m->SuperPowerTimer(power.powerRemainingTime, power.isSuperPower);
      CancelMainTimer();
      return;
    }
    case SuperPowerStack::Power::DoubleScore:
      mode(BoardNumberEnum::SELECT_DOUBLE_SCORE);
      TimeUpByClock(totalTime);
      // Go by the branches and not by the field's name: true is the case with a running timer,
      // false the one that shows the top image alone. The main clock is left running in both.
      if (!power.doubleScoreNoTime) {
        shown(doubleScoreTimerParent, false);
        shown(doubleScoreTopImageParent, true);
      } else {
        shown(doubleScoreTimerParent, true);
        shown(doubleScoreTopImageParent, true);
        if (m != nullptr) m->SuperPowerTimer(power.powerRemainingTime, power.isSuperPower);
      }
      return;
    case SuperPowerStack::Power::ExtraTime:
    case SuperPowerStack::Power::None:
      // The name comes from the snapshot, so it is cut to 40 characters to keep the log line
      // short.
      core::logInfo("SceneTable || RejoinSuperPowerHandler || nothing to restore for the power " + powerNameInRejoin.substr(0, 40));
      return;
  }
}

}  // namespace Bingo
