/*
 * Shows the round and match results on a board that slides over the table, and runs the countdown
 * that leads to the next round or game. SetRoundData is the main path: it reads the stored round
 * winner record, clears the board, fills heads, rows and totals, works out whether there is a
 * single winner or a tie, then starts the countdown and slides the board in. When the countdown
 * ends, StatusTick either closes the board or resets the table and signs up again, depending on
 * the shared isGameEnded flag. WinnerFound carries the result of the last fill over to the exit
 * path. Resetting also cancels the countdown, so a timer has to be started after the reset.
 */
#include "callbreak_scoreboard.h"

#include <memory>
#include <optional>

#include "callbreak_all_popup_handler.h"
#include "callbreak_card_deal.h"
#include "callbreak_event_manager.h"
#include "callbreak_game_manager.h"
#include "callbreak_gs.h"
#include "callbreak_host_config.h"
#include "callbreak_player_controller.h"
#include "callbreak_received_records.h"
#include "callbreak_request_sender.h"
#include "callbreak_round_handler.h"
#include "callbreak_show.h"
#include "callbreak_ui_manager.h"
#include "callbreak_wait_extension.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;
using CallBreak_Socketmanager::CallBreak_ReceivedRecords;
namespace {

// The name under which StatusTick is registered; scheduling and cancelling both go through it.
constexpr const char* kStatusTick = "StatusTick";
// World positions. The board is parked 25 units to the right instead of being disabled, so an
// enabled canvas alone does not mean that it is visible.
constexpr core::Vec3 kClosed{25, 0, 0};
constexpr core::Vec3 kOpen{0, 0, 0};
constexpr float kTwoPlayerWidth = 930;
constexpr int kHighlightFontSize = 32;
constexpr std::size_t kTableNumberCharacters = 8;

// Null when the parent, the child or its text component is missing, so callers test the result
// before writing to it.
ui::Text* childText(core::Object* parent, int index) {
  core::Object* child = parent != nullptr ? parent->child(index) : nullptr;
  return child != nullptr ? child->getComponent<ui::Text>() : nullptr;
}

// Without a height the current one is kept and only the width changes.
void setWidth(const core::Ref<ui::RectTransform>& rect, float width, std::optional<float> height = std::nullopt) {
  if (!rect) return;
  ui::Vec2 size = rect->sizeDelta();
  rect->setSizeDelta({width, height.value_or(size.y)});
}

// Children from index 3 on hidden (two columns left besides the label).
void keepTwoColumns(core::Object* holder) {
  // Index 0 is the label and 1 and 2 are the two players. With five children, 4 and 3 are hidden.
  // Nothing is removed, so running it again on the same holder changes nothing.
  if (holder == nullptr) return;
  for (int i = holder->childCount() - 1; i >= 3; --i) holder->child(i)->setActive(false);
}

}  // namespace

// StatusTick is registered before anything can schedule it by name.
void CallBreak_Scoreboard::onWake() {
  registerOperation(kStatusTick, [this] { StatusTick(); });
  FirstSetupScoreBoard();
}

void CallBreak_Scoreboard::onEnable() {
  CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}

// Shows the first MaxPlayer heads, capped at the number of columns the board has; without the game
// state none are shown.
void CallBreak_Scoreboard::onStart() {
  auto* gs = CallBreak_GS::Inst();
  const int players = gs != nullptr ? gs->MaxPlayer : 0;
  for (int k = 0; k < players && k < kColumns; ++k) setScaled(AllPlayer[static_cast<std::size_t>(k)], true);
}

// Pairs with the join in onEnable, so a disabled board no longer reacts to ResetAll.
void CallBreak_Scoreboard::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }

// A snapshot of the current rows, empty without a content holder. The pointers go stale as soon as
// ResetScoreboard destroys the rows, so don't keep them across a reset.
std::vector<core::Object*> CallBreak_Scoreboard::Rows() const {
  std::vector<core::Object*> rows;
  if (scoreboardContent) {
    for (int i = 0; i < scoreboardContent->object().childCount(); ++i) rows.push_back(scoreboardContent->object().child(i));
  }
  return rows;
}

int CallBreak_Scoreboard::RowCount() const { return scoreboardContent ? scoreboardContent->object().childCount() : 0; }

// Needs both the canvas and the arrival at the open position, so it answers false while the board
// is still sliding and after it has been parked, even though closing leaves the canvas enabled.
bool CallBreak_Scoreboard::isOpen() const {
  return boardCanvas && boardCanvas->enabled() && core::Vec3::distance(transform().position(), kOpen) < 1e-3f;
}

// Guards the fixed column arrays against seat numbers from the received record. A seat outside 0
// to kColumns - 1 is logged with what was being shown and gives -1, which callers must check
// before indexing.
int CallBreak_Scoreboard::Column(int seatIndex, const char* what) const {
  if (seatIndex >= 0 && seatIndex < kColumns) return seatIndex;
  core::logError(std::string("CallBreak_Scoreboard || ") + what + " of seat " + std::to_string(seatIndex) +
                 " has no column; it is not shown");
  return -1;
}

// Fits the layout to the view and, for two players, hides the spare columns and narrows the
// holders. It runs on wake and again for each result, since MaxPlayer may not be known yet on
// wake; repeating it is harmless because it sets fixed values.
void CallBreak_Scoreboard::FirstSetupScoreBoard() {
  if (scoreboardContent) {
    // The view is two levels above the content. Its height becomes the content's minimum, so that
    // a few rows still fill the visible area.
    core::Object* view = scoreboardContent->object().parent() != nullptr ? scoreboardContent->object().parent()->parent() : nullptr;
    if (auto* element = scoreboardContent->getComponent<ui::LayoutElement>(); element != nullptr && view != nullptr) {
      element->minHeight = ui::rectOf(view)->size().y;
    }
  }
  auto* gs = CallBreak_GS::Inst();
  if (gs != nullptr && gs->MaxPlayer == 2) {
    if (winAmountHolderObj) keepTwoColumns(&winAmountHolderObj->object());
    if (totalAmountHolderObj) keepTwoColumns(&totalAmountHolderObj->object());
    if (maskHolderObj) keepTwoColumns(&maskHolderObj->object());
    if (playerProfileHolder) keepTwoColumns(&playerProfileHolder->object());
    for (core::Object* row : Rows()) keepTwoColumns(row);
    setWidth(playerProfileHolder, kTwoPlayerWidth, static_cast<float>(playerProfileHolderInt));
    setWidth(scoreBoardScrolView, kTwoPlayerWidth);
    if (scoreboardContent) {
      if (auto* grid = scoreboardContent->getComponent<ui::GridLayoutGroup>()) {
        grid->cellSize = {kTwoPlayerWidth, static_cast<float>(scoreboardContentint)};
      }
    }
    setWidth(winAmountHolderObj, kTwoPlayerWidth, static_cast<float>(winAmountHeight));
    setWidth(totalAmountHolderObj, kTwoPlayerWidth, static_cast<float>(totalScorePanelHeight));
  }
  // A countdown left from an earlier result must not run on into the new one.
  cancel(kStatusTick);
}

// Returns the board to its empty state: no rows, heads hidden, winner colours and masks off,
// pictures unloaded, countdown stopped. It does not touch WinnerFound or the board's position.
void CallBreak_Scoreboard::ResetScoreboard() {
  if (scoreboardContent) {
    // The loop ends only because destroyImmediate takes the child out at once; a deferred destroy
    // would leave the count unchanged and never finish.
    core::Object& content = scoreboardContent->object();
    while (content.childCount() > 0) core::destroyImmediate(content.child(0));
  }
  for (std::size_t k = 0; k < kColumns; ++k) {
    core::Object* head = AllPlayer[k].get();
    setScaled(head, false);
    if (playerStatusList[k]) playerStatusList[k]->object().setActive(false);
    // Child 1 of a head is the mark that SetRoundData shows for a single winner; child 2 is the
    // name.
    if (head != nullptr) setScaled(head->child(1), false);
    if (ui::Text* name = childText(head, 2)) name->setColor(core::Color::white());
    if (AllPlayerTotalScore[k]) AllPlayerTotalScore[k]->setColor(core::Color::white());
    if (scoreRecord_Mask[k]) scoreRecord_Mask[k]->setActive(false);
    if (players_Profile[k]) players_Profile[k]->UnLoadIMG();
  }
  setScaled(scoreBoardCloseBtn, true);
  if (gameStausHolder) gameStausHolder->setActive(false);
  cancel(kStatusTick);
}

// Fills the board from the stored record, not from its arguments: `reason` and `timer` only steer
// the countdown, the win amount row and the table reset. If the record, game state or table is
// missing, the board stays as it was.
void CallBreak_Scoreboard::SetRoundData(const std::string& reason, int timer) {
  auto* received = CallBreak_ReceivedRecords::Inst();
  auto* gs = CallBreak_GS::Inst();
  auto* table = CallBreak_UIManager::Inst();
  if (received == nullptr || gs == nullptr || table == nullptr) return;
  const auto& record = received->getRoundWinnerData.data;
  const auto& history = record.roundScoreHistory;

  const std::string& roundTable = record.roundTableId.str();
  if (scoreBoardGameIdTxt) {
    // Shows the last eight characters of the id. A 24 character id is cut from index 16; one of 5
    // characters starts at 0 and is shown whole, since the min keeps the unsigned subtraction from
    // wrapping.
    scoreBoardGameIdTxt->setText(roundTable.substr(roundTable.size() - std::min(kTableNumberCharacters, roundTable.size())), true);
  }
  FirstSetupScoreBoard();
  ResetScoreboard();
  tween::killTarget(object());
  table->SetPlayingHeader(record.nextRound);

  for (const auto& user : history.users) {
    const int c = Column(user.seatIndex, "a player");
    if (c < 0) continue;
    core::Object* head = AllPlayer[static_cast<std::size_t>(c)].get();
    if (ui::Text* name = childText(head, 2)) name->setText(user.username.str(), true);
    setScaled(head, true);
    if (players_Profile[static_cast<std::size_t>(c)]) players_Profile[static_cast<std::size_t>(c)]->LoadIMG(user.profilePicture.str());
    // Any status other than "playing" is shown as text over the head; the reset above has already
    // hidden the old ones.
    if (user.userStatus.str() != "playing" && playerStatusList[static_cast<std::size_t>(c)]) {
      playerStatusList[static_cast<std::size_t>(c)]->object().setActive(true);
      playerStatusList[static_cast<std::size_t>(c)]->setText(user.userStatus.str(), true);
    }
  }

  std::vector<CallBreak_RoundHandler*> rows;
  if (scoreboardContent && round_Data_Prefab) {
    for (std::size_t i = 0; i < history.scores.size(); ++i) {
      core::Object* row = core::instantiate(round_Data_Prefab, &scoreboardContent->object());
      row->setName("ROUND " + std::to_string(i + 1));
      // The setup above ran before these rows existed, so each new row needs its spare columns
      // hidden here.
      if (gs->MaxPlayer == 2) keepTwoColumns(row);
      auto* handler = row->getComponent<CallBreak_RoundHandler>();
      rows.push_back(handler);
      if (handler == nullptr) continue;
      if (handler->roundTxt) handler->roundTxt->setText(history.scores[i].title.str(), true);
      for (const auto& point : history.scores[i].score) {
        const int c = Column(point.seatIndex, "a round point");
        // Two limits apply: the board's columns, and the number of texts this row's prefab really
        // has.
        if (c < 0 || static_cast<std::size_t>(c) >= handler->player_Round_Total.size()) continue;
        if (auto* text = handler->player_Round_Total[static_cast<std::size_t>(c)].get()) text->setText(core::formatGeneral(point.roundPoint));
      }
    }
  }

  // Matches the winner list against the seats in the score history. Winners {2} mark column 2 and
  // set WinnerFound; winners {1, 3} only set the tie breaker flag and leave WinnerFound false.
  // With no scored rounds neither happens. A seat matches once per round, which merely repeats the
  // same writes.
  WinnerFound = false;
  const std::vector<int>& winners = record.winner;
  for (const auto& round : history.scores) {
    for (const auto& entry : round.score) {
      for (int w : winners) {
        if (w != entry.seatIndex) continue;
        if (winners.size() != 1) {
          table->isTieBreakerRound = true;
          continue;
        }
        const int c = Column(w, "the winner");
        if (c < 0) continue;
        WinnerFound = true;
        if (core::Object* head = AllPlayer[static_cast<std::size_t>(c)].get()) setScaled(head->child(1), true);
        if (AllPlayerTotalScore[static_cast<std::size_t>(c)]) AllPlayerTotalScore[static_cast<std::size_t>(c)]->setColor(WinPlayerTextColor);
        if (scoreRecord_Mask[static_cast<std::size_t>(c)]) scoreRecord_Mask[static_cast<std::size_t>(c)]->setActive(true);
        for (const auto& amount : record.winningAmount) {
          const int a = Column(amount.seatIndex, "a winning amount");
          if (a >= 0 && static_cast<std::size_t>(a) < WinningAmount.size() && WinningAmount[static_cast<std::size_t>(a)]) {
            WinningAmount[static_cast<std::size_t>(a)]->setText(amount.winningAmount.str(), true);
          }
        }
      }
    }
  }

  if (!history.scores.empty()) {
    auto* manager = CallBreak_GameManager::Inst();
    for (const auto& total : history.total) {
      const std::string points = core::formatGeneral(total.totalPoint);
      // The panel on the table is looked up by the raw seat, before the column check, so its score
      // is updated even when the board has no column for that seat.
      if (CallBreak_Users* panel = manager != nullptr ? manager->GetPlayerSeatIndex(total.seatIndex) : nullptr) {
        if (panel->MyScore) panel->MyScore->setText(points);
      }
      const int c = Column(total.seatIndex, "a total");
      if (c >= 0 && AllPlayerTotalScore[static_cast<std::size_t>(c)]) AllPlayerTotalScore[static_cast<std::size_t>(c)]->setText(points);
    }
  }

  auto* popups = CallBreak_AllPopupHandler::Instance();
  // Only the undecided cases start a countdown here, on the board and in the popup together. A
  // decided game starts its own further down, once the end flags are set.
  if (reason == "WinnerData" && timer != 0) {
    if (!WinnerFound && !table->isTieBreakerRound) {
      StartScoreBoradTimer(timer, " Next round start in ");
      if (popups != nullptr) popups->StartRTSTimer(timer, " Next round start in  ");
    } else if (table->isTieBreakerRound && !WinnerFound) {
      StartScoreBoradTimer(timer, " Next tie breaker round start In ");
      if (popups != nullptr) popups->StartRTSTimer(timer, " Next tie breaker round start In ");
    }
  }

  // Unlike the heads, the round columns are highlighted for a tie too: winners {1, 3} colour
  // columns 1 and 3 in all rows.
  const std::size_t highlighted = winners.size() >= 2 ? 2 : winners.size();
  for (CallBreak_RoundHandler* row : rows) {
    if (row == nullptr) continue;
    for (std::size_t w = 0; w < highlighted; ++w) {
      const int c = Column(winners[w], "a winner");
      if (c < 0 || static_cast<std::size_t>(c) >= row->player_Round_Total.size()) continue;
      if (auto* text = row->player_Round_Total[static_cast<std::size_t>(c)].get()) {
        text->setColor(WinPlayerTextColor);
        text->setFontSize(kHighlightFontSize);
        text->setBold(true);
      }
    }
  }

  if (WinnerFound) {
    if (winAmountHolderObj) winAmountHolderObj->object().setActive(true);
    setScaled(scoreBoardCloseBtn, false);
    if (auto* manager = CallBreak_GameManager::Inst()) {
      if (CallBreak_Users* own = manager->GetPlayerSeatIndex(gs->userinfo.Player_Seat)) own->MakeActive();
    }
    gs->canDisplayPreloader = false;
    // Must be set before the timer starts: the first StatusTick runs inside that call and reads
    // this flag when the count runs out.
    gs->isGameEnded = true;
    gs->isWinnerDeclared = true;
    table->StopTurnTimer();
    if (timer != 0) {
      StartScoreBoradTimer(timer, " New game start in ");
      gs->fromBack = false;
    }
    table->isTieBreakerRound = false;
    if (scoreBoardCloseBtn) tween::scale(scoreBoardCloseBtn->transform(), 0.0f, 0.2);
  } else {
    // A "RoundData" refresh leaves the win amount row as it is; other reasons without a winner
    // hide it.
    if (reason != "RoundData" && winAmountHolderObj) winAmountHolderObj->object().setActive(false);
    setScaled(scoreBoardCloseBtn, true);
  }
  if (reason == "WinnerData") table->GamePlayReset(true);
  if (boardCanvas) boardCanvas->setEnabled(true);
  MoveBoard(kOpen, 0.3);
}

void CallBreak_Scoreboard::MoveBoard(core::Vec3 world, double seconds) {
  // Drops a slide still in progress, which would otherwise keep pulling the board towards its old
  // target. Zero or negative seconds jump there without a tween.
  tween::killTarget(object());
  if (seconds <= 0) {
    transform().setPosition(world);
    return;
  }
  tween::move(transform(), world, seconds).setEase(tween::Ease::InOutFlash);
}

void CallBreak_Scoreboard::StartScoreBoradTimer(int seconds, const std::string& caption) {
  roundStatusTime = seconds;
  if (gameStausHolder) gameStausHolder->setActive(true);
  if (statusTitletxt) statusTitletxt->setText(caption);
  cancel(kStatusTick);
  // The first tick runs at once so the number appears without a second's delay. With 3 the board
  // shows 3 immediately, 2 after one second and 1 after two, and that last tick also ends the
  // countdown. The repeat is scheduled only if the first tick has not already finished it.
  StatusTick();
  if (roundStatusTime > 0) callRepeating(kStatusTick, 1, 1);
}

void CallBreak_Scoreboard::StatusTick() {
  if (statusTxt) statusTxt->setText(std::to_string(roundStatusTime));
  roundStatusTime -= 1;
  if (roundStatusTime > 0) return;
  cancel(kStatusTick);
  auto* gs = CallBreak_GS::Inst();
  if (gs != nullptr && gs->isGameEnded) {
    ScorebaordNewGame();
    return;
  }
  if (gameStausHolder) gameStausHolder->setActive(false);
  Close_Score_Board(0);
}

// Clears the old game before asking for a new one, so the reset cannot wipe anything that the
// sign-up brings in.
void CallBreak_Scoreboard::ScorebaordNewGame() {
  ResetAllGame();
  if (auto* table = CallBreak_UIManager::Inst(); table != nullptr && table->FTUEPanel) table->FTUEPanel->setEnabled(false);
  hostConfig().gameData.isPlay = true;
  requests().ConnectionSignUp();
}

// Clears the own cards, panels, menus, thrown cards, bid popup, board and messages. Each part is
// looked up separately, so a missing one does not stop the rest.
void CallBreak_Scoreboard::ResetAllGame() {
  auto* table = CallBreak_UIManager::Inst();
  if (table != nullptr && table->MyCardsParent) {
    core::Object& row = table->MyCardsParent->object();
    while (row.childCount() > 0) core::destroyImmediate(row.child(0));
  }
  if (auto* controller = CallBreak_PlayerController::Inst()) {
    for (CallBreak_Users* panel : controller->Panels()) panel->ResetAllAfterNewGame();
  }
  if (table != nullptr) {
    table->CloseHelpInfo();
    table->CloseInfo();
    table->CloseSideMenu();
  }
  if (auto* dealer = CallBreak_CardDeal::Inst()) dealer->DisCardedCardDestroyImmediate();
  if (table != nullptr) {
    setScaled(table->BidSelectPopupContent, false);
    if (table->BidSelectPopup) table->BidSelectPopup->setEnabled(false);
  }
  // Drops pending calls on this component, not only the countdown that ResetScoreboard cancels.
  cancelAll();
  ResetScoreboard();
  Close_Score_Board(0);
  if (auto* popups = CallBreak_AllPopupHandler::Instance()) {
    popups->StopRtstimer();
    popups->CloseCenterMsgToast();
    popups->CloseExitPopup();
    popups->CloseTopMsgToast();
  }
}

// The contents are cleared at once, not at the end of the slide, so with a closeTime above zero an
// emptied board moves out. The reset also stops a running countdown.
void CallBreak_Scoreboard::Close_Score_Board(float closeTime) {
  MoveBoard(kClosed, closeTime);
  ResetScoreboard();
}

// Only slides the board in; it shows whatever the last SetRoundData left there.
void CallBreak_Scoreboard::OpenScoreBoardForWinner() {
  if (auto* table = CallBreak_UIManager::Inst()) table->isScoreBoardOpen = true;
  if (boardCanvas) boardCanvas->setEnabled(true);
  MoveBoard(kOpen, 0.3);
}

void CallBreak_Scoreboard::ScorebaordExitGame() {
  // Copied now because a later SetRoundData can change WinnerFound before the acknowledgement
  // arrives.
  const bool quitAfter = WinnerFound;
  // Once: the acknowledgement or the flush limit, whichever comes first.
  auto quit = std::make_shared<bool>(false);
  // Both the acknowledgement and the timeout hold their own copy of this lambda, so the flag has
  // to be shared by pointer; a bool captured by value would be separate in each copy.
  auto hostQuit = [quit] {
    if (*quit) return;
    *quit = true;
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
  };
  requests().LEAVE_TABLE(WinnerFound, [quitAfter, hostQuit](const std::string& ack) {
    core::logInfo("CallBreak_ScoreBoard || LeaveTable Acknowledged || ackData : " + ack);
    if (quitAfter) hostQuit();
  });
  // After a decided game the host is told to quit even if no acknowledgement comes within
  // kLeaveFlushSeconds. Without a winner only the leave request is sent and the acknowledgement is
  // just logged.
  if (quitAfter) CallBreak_WaitExtension::WaitforTime(*this, static_cast<float>(kLeaveFlushSeconds), hostQuit);
}

void CallBreak_Scoreboard::ResetAllAfterNewGame() { Close_Score_Board(0); }

}  // namespace MarloGamesCallBreak
