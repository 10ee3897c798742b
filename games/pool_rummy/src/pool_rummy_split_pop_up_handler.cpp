/*
 * Runs the offer to split the prize, from the score board button to the two popups that show the
 * offer and its outcome. Button taps only send requests through the socket connection; the popups
 * open when the two open methods are called with a message, a time and the players' entries. Both
 * popups share one canvas, one countdown and one remaining-seconds value, with isFrom choosing
 * which label the countdown writes to. build has to run first, since the open and close methods
 * use the views it makes without testing them.
 */
#include "pool_rummy_split_pop_up_handler.h"

#include <algorithm>

#include "pool_rummy_game_manager.h"
#include "pool_rummy_score_board.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kPrefix = "PoolRummy_SplitPopUpHandler || ";
// The registration, the repeating call and the cancel all go by this name, so they have to keep
// using the same one.
constexpr const char* kTick = "SplitTimerTick";

// Null is accepted so that callers can pass score board parts without testing each one first.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}
void showText(ui::Text* text, bool on) {
  if (text != nullptr) text->object().setActive(on);
}

std::string decimal(double value) { return core::formatGeneral(value); }

}  // namespace

void PoolRummy_SplitPopUpHandler::onWake() { registerOperation(kTick, [this] { Tick(); }); }

// The handler joins with itself as the key and leaves with the same key, so a disabled handler no
// longer reacts to a game reset.
void PoolRummy_SplitPopUpHandler::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

void PoolRummy_SplitPopUpHandler::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

// Keeps a plain pointer to the board, which therefore has to outlive this handler's use of it.
// Rows are appended to the lists, so build is meant to run once for each handler.
void PoolRummy_SplitPopUpHandler::build(TolviSDK::SceneArt& art, PoolRummy_ScoreBoard& board) {
  board_ = &board;
  core::Object* root = &object();
  splitPopUpCanvas = root->addComponent<ui::Canvas>();
  splitPopUpCanvas->setOverrideSorting(true);
  splitPopUpCanvas->setSortingOrder(12);
  root->addComponent<ui::TouchReceiver>();
  const TolviSDK::TextLook look{.size = 28};
  // Both popups get the same layout from this one lambda. The message and timer labels go back
  // through the pointers passed in, so each call fills a different set of members.
  const auto popup = [&](const char* name, ui::Text** message, ui::Text** timer, std::vector<PoolRummy_SplitUserDataHolder>& rows) {
    core::Object* object = TolviSDK::node(name, root, {{0, 0}, {1300, 800}});
    TolviSDK::picture(art, "Back", object, "Panel", {{0, 0}, {1300, 800}}, core::Color{0.06f, 0.2f, 0.16f, 1}, true);
    *message = TolviSDK::label(art, "Message", object, "", {{0, 300}, {1200, 60}}, {.size = 30, .bold = true});
    *timer = TolviSDK::label(art, "Timer", object, "", {{0, -330}, {800, 56}}, look);
    for (std::size_t i = 0; i < kRows; ++i) {
      PoolRummy_SplitUserDataHolder row;
      // Rows run downwards 80 apart: row 0 is at y 200, row 1 at 120 and row 5, the last of six,
      // at -200. With a height of 70 that leaves a gap of 10.
      const float y = 200 - 80 * static_cast<float>(i);
      row.object = TolviSDK::node("Row" + std::to_string(i), object, {{0, y}, {1200, 70}}, false);
      row.playerNameText = TolviSDK::label(art, "Name", row.object, "", {{-450, 0}, {260, 60}}, look);
      row.playerPrizeText = TolviSDK::label(art, "Prize", row.object, "", {{-180, 0}, {200, 60}}, look);
      row.statusText = TolviSDK::label(art, "Status", row.object, "", {{40, 0}, {200, 60}}, look);
      row.playerStatusText = TolviSDK::label(art, "PlayerStatus", row.object, "", {{260, 0}, {200, 60}}, look);
      row.dropCountText = TolviSDK::label(art, "Drops", row.object, "", {{450, 0}, {120, 60}}, look);
      row.playerStatusImage = TolviSDK::label(art, "Mark", row.object, "", {{560, 0}, {60, 60}}, look);
      rows.push_back(row);
    }
    // A closed popup stays active but has zero width and height. ScaleIn and the close methods
    // change only the scale, so nothing here has to activate the object later.
    object->transform().setLocalScale({0, 0, 1});
    return object;
  };
  splitPopupObject = popup("SplitPopup", &splitPopupMessageText, &splitPopUpTimerText, splitPopUpPlayerDetailHolderList);
  splitResultPopupObject =
      popup("SplitResultPopup", &splitResultPopupMessageText, &splitResultPopUpTimerText, splitResultPopupPlayerDetailHolderList);
  splitResultPopUpMessageHeaderText =
      TolviSDK::label(art, "Header", splitResultPopupObject, "", {{0, 360}, {1200, 60}}, {.size = 34, .bold = true});
  yesButton = TolviSDK::button(art, "Yes", splitPopupObject, "Button", {{-170, -250}, {240, 80}}, "YES", {.size = 30, .bold = true});
  noButton = TolviSDK::button(art, "No", splitPopupObject, "Button", {{170, -250}, {240, 80}}, "NO", {.size = 30, .bold = true});
  yesButton->onClick().addListener([this] { SplitButtonClick(true); });
  noButton->onClick().addListener([this] { SplitButtonClick(false); });
  splitPopUpCanvas->setEnabled(false);
  // The split button lives on the score board's own panel, outside this canvas, so it can show
  // while both popups are closed. Without a panel it stays null, which is why SplitbuttonActivate
  // tests it.
  if (board.scoreBoardPanal != nullptr) {
    splitButtonOnScoreBoard = TolviSDK::button(art, "SplitButton", board.scoreBoardPanal, "Button", {{-650, -450}, {200, 70}},
                                               "SPLIT", {.size = 30});
    splitButtonOnScoreBoard->onClick().addListener([this] { SendSplitPopUpRequest(); });
    splitButtonOnScoreBoard->object().setActive(false);
    board.splitButton = splitButtonOnScoreBoard;
  }
}

// Updates the score board's footer and exit button, then offers the split button if this player
// may use it. Nothing here hides the split button again when a later record has isSplit false.
void PoolRummy_SplitPopUpHandler::OpenSplitButtonOnScoreBoard(const ScoreBoardSplitTimerResponse& record) {
  const ScoreBoardSplitTimerData& d = record.data;
  const auto* gm = PoolRummy_GameManager::instance();
  if (board_ != nullptr) {
    if (gm != nullptr && (gm->rummyType == "POINT_RUMMY" || gm->rummyType == "DEALS_RUMMY") && board_->scoreBordExitButton) {
      board_->scoreBordExitButton->object().setActive(d.isLeaveBtn);
    }
    // A negative timer means there is nothing to count: the message stands still in the
    // declaration text. From 0 up, the footer takes over and the message is handed to the board's
    // own timer, so just one of the two texts is on.
    if (d.timer < 0) {
      show(board_->footerTextObject, false);
      showText(board_->scoreBoardDeclarationText, true);
      if (board_->scoreBoardDeclarationText != nullptr) board_->scoreBoardDeclarationText->setText(d.message, true);
    } else {
      show(board_->footerTextObject, true);
      board_->StartScoreBoardTimer(d.timer, d.message);
      showText(board_->scoreBoardDeclarationText, false);
    }
  }
  if (!d.isSplit || gm == nullptr) return;
  // The button is for players listed in splitUsers. An empty list names nobody, so the button is
  // left as it was.
  const bool named = std::any_of(d.splitUsers.begin(), d.splitUsers.end(),
                                 [&](const SplitUserData& u) { return u.userId == gm->playerUniqueId; });
  if (named) SplitbuttonActivate();
}

void PoolRummy_SplitPopUpHandler::SplitbuttonActivate() {
  if (splitButtonOnScoreBoard != nullptr) splitButtonOnScoreBoard->object().setActive(true);
}

void PoolRummy_SplitPopUpHandler::SendSplitPopUpRequest() {
  auto* builder = PoolRummy_SocketEventManager::intance();
  auto* connection = PoolRummy_SocketConnection::instance();
  if (builder != nullptr && connection != nullptr) connection->SendDataToServer("MANUAL_SPLIT_AMOUNT", builder->SendSplitPopUpRequest());
}

// Sends the answer and leaves the popup open with its countdown running. If the builder or the
// connection is absent, the tap does nothing.
void PoolRummy_SplitPopUpHandler::SplitButtonClick(bool accept) {
  auto* builder = PoolRummy_SocketEventManager::intance();
  auto* connection = PoolRummy_SocketConnection::instance();
  if (builder != nullptr && connection != nullptr) {
    connection->SendDataToServer("SPLIT_AMOUNT", builder->SendSplitButtonClickRequest(accept));
  }
}

// The open argument is the state before this call. Any running tween is killed first, otherwise a
// close still shrinking the popup would work against the new size.
void PoolRummy_SplitPopUpHandler::ScaleIn(core::Object* popup, bool open) {
  tween::killTarget(popup);
  if (open) {
    popup->transform().setLocalScale({1, 1, 1});
    return;
  }
  popup->transform().setLocalScale({0, 0, 1});
  tween::scale(popup->transform(), core::Vec3{1, 1, 1}, 0.3);
}

void PoolRummy_SplitPopUpHandler::OpenAndSetSplitPopupData(const std::string& message, int timer,
                                                           const std::vector<PlayersSplitAmountDetail>& entries) {
  // Closing the other popup also disables the shared canvas and hides the rows of both lists, so
  // it has to come before the canvas is enabled and the rows are filled. It also means that an
  // offer for 2 players after one for 4 shows just 2 rows.
  CloseSplitResultPopup();
  splitPopUpCanvas->setEnabled(true);
  // The flag is read here and set further down. Setting it earlier would make a first opening jump
  // to full size.
  ScaleIn(splitPopupObject, isManualSplitPopUpOpen);
  // Has to be set before the timer starts, because the first tick writes to the label at once.
  isFrom = true;
  splitPopupMessageText->setText(message, true);
  StartSplitPopupTimer(timer);
  isManualSplitPopUpOpen = true;
  if (entries.size() > splitPopUpPlayerDetailHolderList.size()) {
    core::logError(std::string(kPrefix) + "OpenAndSetSplitPopupData || " + std::to_string(entries.size()) + " players for " +
                   std::to_string(splitPopUpPlayerDetailHolderList.size()) + " rows");
  }
  // Stops at the shorter of the two lists: 8 entries for 6 rows fill 6, and 3 entries leave the
  // other 3 rows hidden.
  for (std::size_t i = 0; i < entries.size() && i < splitPopUpPlayerDetailHolderList.size(); ++i) {
    PoolRummy_SplitUserDataHolder& row = splitPopUpPlayerDetailHolderList[i];
    show(row.object, true);
    row.playerNameText->setText(entries[i].userName, true);
    row.playerPrizeText->setText(decimal(entries[i].amount), true);
    row.statusText->setText(entries[i].splitStatus, true);
    showText(row.playerStatusText, false);
    showText(row.dropCountText, false);
  }
}

// Mirrors the offer popup, but the columns carry other values: the prize text shows the game score
// and the status text shows the amount. The drop count, hidden in the offer, is shown here.
void PoolRummy_SplitPopUpHandler::OpenSplitResultPopup(const std::string& message, int timer,
                                                       const std::vector<PlayersSplitAmountDetail>& entries,
                                                       const std::string& headerText) {
  CloseSplitPopup();
  splitPopUpCanvas->setEnabled(true);
  ScaleIn(splitResultPopupObject, isResultSplitPopUpOpen);
  isFrom = false;
  splitResultPopupMessageText->setText(message, true);
  splitResultPopUpMessageHeaderText->setText(headerText, true);
  StartSplitPopupTimer(timer);
  isResultSplitPopUpOpen = true;
  if (entries.size() > splitResultPopupPlayerDetailHolderList.size()) {
    core::logError(std::string(kPrefix) + "OpenSplitResultPopup || " + std::to_string(entries.size()) + " players for " +
                   std::to_string(splitResultPopupPlayerDetailHolderList.size()) + " rows");
  }
  for (std::size_t i = 0; i < entries.size() && i < splitResultPopupPlayerDetailHolderList.size(); ++i) {
    PoolRummy_SplitUserDataHolder& row = splitResultPopupPlayerDetailHolderList[i];
    const PlayersSplitAmountDetail& e = entries[i];
    show(row.object, true);
    showText(row.playerStatusText, false);
    // The comparison is exact, so case matters: "Yes" gives the mark "yes", which is drawn as "Y".
    if (e.splitStatus == "Waiting") row.mark = "waiting";
    if (e.splitStatus == "Yes") row.mark = "yes";
    if (e.splitStatus == "No") row.mark = "no";
    row.playerStatusImage->setText(row.mark == "yes" ? "Y" : row.mark == "no" ? "N" : row.mark == "waiting" ? "..." : "");
    row.playerNameText->setText(e.userName, true);
    row.playerPrizeText->setText(std::to_string(e.gameScore));
    row.playerStatusText->setText(e.splitStatus, true);
    row.dropCountText->setText(std::to_string(e.remainDrops));
    row.statusText->setText(decimal(e.amount), true);
    showText(row.statusText, true);
    showText(row.dropCountText, true);
  }
}

// Ticks once at once so that the label doesn't wait a second for its first value. Starting at 3
// shows 3 now, then 2, 1 and 0 at one-second steps. Starting at 0 shows 0 and schedules nothing,
// and a negative start leaves the label's text alone.
void PoolRummy_SplitPopUpHandler::StartSplitPopupTimer(int seconds) {
  StopSplitPopupTimer();
  waitTime = seconds;
  Tick();
  if (waitTime >= 0) callRepeating(kTick, 1, 1);
}

void PoolRummy_SplitPopUpHandler::Tick() {
  if (waitTime < 0) {
    StopSplitPopupTimer();
    return;
  }
  if (isFrom) {
    splitPopUpTimerText->setText(" Time remaining : <color=yellow>" + std::to_string(waitTime) + " seconds </color>");
  } else {
    splitResultPopUpTimerText->setText(std::to_string(waitTime));
  }
  --waitTime;
  // waitTime is already the next value to show. After 0 is written it becomes -1, and the repeat
  // ends here without a further empty tick.
  if (waitTime < 0) StopSplitPopupTimer();
}

void PoolRummy_SplitPopUpHandler::StopSplitPopupTimer() { cancel(kTick); }

// Clears the rows of both popups, whichever one is closing, so the open methods fill their rows
// only after their close call.
void PoolRummy_SplitPopUpHandler::HideRows() {
  for (auto* list : {&splitPopUpPlayerDetailHolderList, &splitResultPopupPlayerDetailHolderList}) {
    for (PoolRummy_SplitUserDataHolder& row : *list) show(row.object, false);
  }
}

// The canvas goes off at once while the shrink still has 0.1 s to run. The countdown isn't touched
// here; opening the other popup restarts it for that popup.
void PoolRummy_SplitPopUpHandler::CloseSplitPopup() {
  HideRows();
  tween::killTarget(splitPopupObject);
  tween::scale(splitPopupObject->transform(), core::Vec3{0, 0, 1}, 0.1);
  splitPopUpCanvas->setEnabled(false);
  isManualSplitPopUpOpen = false;
}

void PoolRummy_SplitPopUpHandler::CloseSplitResultPopup() {
  isResultSplitPopUpOpen = false;
  HideRows();
  tween::killTarget(splitResultPopupObject);
  tween::scale(splitResultPopupObject->transform(), core::Vec3{0, 0, 1}, 0.1);
  splitPopUpCanvas->setEnabled(false);
}

// The countdown is stopped separately because neither close method does it. Closing a popup that
// is already closed just scales it to zero again.
void PoolRummy_SplitPopUpHandler::ResetAllGame() {
  StopSplitPopupTimer();
  CloseSplitPopup();
  CloseSplitResultPopup();
}

}  // namespace PoolRummy
