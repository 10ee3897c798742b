/*
 * Shows and hides the game's popups: the round countdown, the turn toast, the extra-move and
 * time-up notices, the leave question and the popup described by the server. Animated popups keep
 * their running tween in a member, which is killed before a new one starts or the popup closes, so
 * that an old animation can't move a popup that has changed state. The countdown's ticks and the
 * toast's closing are named operations, cancelled by name before they are scheduled again. The
 * server popup's button carries a method name, which is looked up among the methods registered in
 * the constructor. A game reset runs the closing method of each popup.
 */
#include "swapfire_all_popup_manager.h"

#include "swapfire_game_manager.h"
#include "swapfire_socket_connection.h"
#include "swapfire_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "Swapfire_AllPopupManager || ";
constexpr const char* kTimer = "Timer";
constexpr const char* kCloseToast = "CloseBottamToast";
constexpr double kToastWait = 1, kToastGrow = 0.1, kToastSlide = 0.3;
constexpr ui::Vec2 kToastSmall{1080, 500}, kToastLarge{1080, 720};

// Sets the scale at once, without a tween, and leaves z at 1. An unset reference is skipped, so
// callers need no check of their own.
void setScale(const core::Ref<core::Object>& o, float s) {
  if (o) o->transform().setLocalScale({s, s, 1});
}

// Moves only the height and keeps the current x; an object without a rect is left alone.
void setAnchoredY(const core::Ref<core::Object>& o, float y) {
  if (!o) return;
  if (auto* r = ui::rectOf(o.get())) r->setAnchoredPosition({r->anchoredPosition().x, y});
}

}  // namespace

Swapfire_AllPopupManager::Swapfire_AllPopupManager() : methods_(*this, "Swapfire_AllPopupManager || PopupButtonClick") {
  // These names are what a server popup's button_methods entry has to match for its button to do
  // something.
  methods_.add("ExitBtnClick", [this] { ExitBtnClick(); });
  methods_.add("HideServer_CommonPopup", [this] { HideServer_CommonPopup(); });
  // Registered under the same constants that cancel, callLater and callRepeating use, so a rename
  // has to go through the constant.
  registerOperation(kTimer, [this] { Timer(); });
  registerOperation(kCloseToast, [this] { CloseBottamToast(); });
}

// Membership follows the enabled state: while disabled, this manager isn't called by the reset
// action.
void Swapfire_AllPopupManager::onEnable() { Swapfire_GameManager::ResetAllGameAction.join(this, [this] { ResetGame(); }); }
void Swapfire_AllPopupManager::onDisable() { Swapfire_GameManager::ResetAllGameAction.leave(this); }

void Swapfire_AllPopupManager::show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

// ---- countdown ----

void Swapfire_AllPopupManager::StartRoundTimer(const std::string& msgText, int timer) {
  core::logInfo(std::string(kPrefix) + "StartRoundTimer || " + msgText + " || " + std::to_string(timer));
  show(roundTimerPopUp, false);
  // Must be set before the popup opens, because the first tick is scheduled with no delay and
  // reads it.
  totalTimer = timer;
  OpenRoundTimerPopUp();
}

void Swapfire_AllPopupManager::OpenRoundTimerPopUp() {
  show(roundTimerPopUp, true);
  if (roundTimerPopUp) {
    // Starts from nothing so that the growth to full size in 0.3 s shows each time, even if the
    // popup was already open.
    setScale(roundTimerPopUp, 0);
    roundTimerScale_.kill();
    roundTimerScale_ = tween::scale(roundTimerPopUp->transform(), 1.0f, 0.3);
    roundTimerScale_.setEase(tween::Ease::Linear);
  }
  // Without the cancel, a countdown started during another would leave two ticks a second running.
  cancel(kTimer);
  callRepeating(kTimer, 0, 1);
}

// One tick a second: shows the picture for the seconds left, then counts down. From 3, the ticks
// at 0, 1 and 2 s show 3, 2 and 1, and the tick at 3 s finds 0 and closes the popup, so the last
// picture also stays a full second. A start value of 0 or less closes on the first tick.
void Swapfire_AllPopupManager::Timer() {
  if (totalTimer > 0) {
    // The pictures are stored from 1 upwards, so 3 seconds left uses index 2.
    const auto index = static_cast<std::size_t>(totalTimer - 1);
    if (index < timerImage.size() && timerImage[index]) {
      if (roundTimerImage) roundTimerImage->setSprite(timerImage[index]);
    } else {
      core::logWarning(std::string(kPrefix) + "Timer || no countdown picture for " + std::to_string(totalTimer) +
                       " s; none is shown");
      // Cleared so that the previous number doesn't stay up as if it were current; the count still
      // goes on.
      if (roundTimerImage) roundTimerImage->setSprite(nullptr);
    }
    --totalTimer;
    return;
  }
  StopRoundTimer();
  // Marks a countdown that ran out. One stopped early through StopRoundTimer keeps the count it
  // had reached.
  totalTimer = -1;
}

// Null when the popup is hidden, itself or through a parent, as well as when no picture is set.
// The caller gets a plain pointer and no share in the sprite's ownership.
const ui::Sprite* Swapfire_AllPopupManager::countdownPicture() const {
  if (!roundTimerPopUp || !roundTimerPopUp->activeInHierarchy() || !roundTimerImage) return nullptr;
  return roundTimerImage->sprite().get();
}

void Swapfire_AllPopupManager::StopRoundTimer() {
  cancel(kTimer);
  CloseRoundTimerPopUp();
}

void Swapfire_AllPopupManager::CloseRoundTimerPopUp(bool) {
  // Killed before the scale is set, since a tween still growing would overwrite the 0 on its next
  // step.
  roundTimerScale_.kill();
  setScale(roundTimerPopUp, 0);
  show(roundTimerPopUp, false);
}

void Swapfire_AllPopupManager::OpenWaitingForPlayer(const std::string& message) {
  // Uses the same popup object and the same tween member as the countdown, so opening either
  // restarts the other's growth from 0.
  show(roundTimerPopUp, true);
  if (roundTimerText) roundTimerText->setText(message, true);
  if (roundTimerPopUp) {
    setScale(roundTimerPopUp, 0);
    roundTimerScale_.kill();
    roundTimerScale_ = tween::scale(roundTimerPopUp->transform(), 1.0f, 0.3);
  }
}

// Hides by scale alone and leaves the object active; CloseRoundTimerPopUp is what deactivates it.
void Swapfire_AllPopupManager::CloseWaitingForPlayer() {
  roundTimerScale_.kill();
  setScale(roundTimerPopUp, 0);
}

// ---- turn toast ----

void Swapfire_AllPopupManager::OpenBottamToast(bool isMyTurn, int currntRound, bool isNewRound) {
  core::logInfo(std::string(kPrefix) + "OpenBottamToast || round " + std::to_string(currntRound));
  show(bottamToastPopUp, true);
  if (bottamToastPopUp) {
    toastScale_.kill();
    toastScale_ = tween::scale(bottamToastPopUp->transform(), 1.0f, 0.1);
  }
  // A new round's toast unfolds in 1 s of waiting, 0.1 s of growth and 0.3 s of sliding. Round 1
  // and the final round start with the round mark alone and bring in the turn picture later;
  // rounds 2 to 4 show both from the start and set all three times to 0, going straight to the
  // unfolded layout.
  double wait = kToastWait, grow = kToastGrow, slide = kToastSlide;
  if (isNewRound) {
    if (currntRound == 1) {
      HandleBottomToasttoolTips(false, true, false, currntRound);
    } else if (currntRound >= 2 && currntRound <= 4) {
      HandleBottomToasttoolTips(false, true, true, currntRound);
      wait = grow = slide = 0;
    } else {
      HandleBottomToasttoolTips(true, false, false, currntRound);
    }
    expandToast(currntRound, wait, grow, slide);
  } else {
    // A change of turn within a round shows only the turn picture, in the small toast.
    HandleBottomToasttoolTips(false, false, true, currntRound);
    if (bottamToastPopUp) {
      if (auto* r = ui::rectOf(bottamToastPopUp.get())) r->setSizeDelta(kToastSmall);
    }
  }
  if (userTurnImage) userTurnImage->setSprite(isMyTurn ? yourturn : oppTurn);
  // Restarts the closing delay, so a toast opened over another gets its full time.
  cancel(kCloseToast);
  callLater(kCloseToast, kToastCloseAfter);
}

// Waits, grows the toast from 1080x500 to 1080x720, then slides the round mark up and the turn
// picture (shown now) down; all of it on one sequence so a close or a new toast stops it.
void Swapfire_AllPopupManager::expandToast(int round, double wait, double grow, double slide) {
  toastExpansion_.kill();
  auto* toast = bottamToastPopUp ? ui::rectOf(bottamToastPopUp.get()) : nullptr;
  if (toast == nullptr) return;
  // Has to name the mark that HandleBottomToasttoolTips showed, or the slide would move a hidden
  // one.
  const core::Ref<core::Object> mark = round == 5 ? finalRound : roundImage;
  auto* markRect = mark ? ui::rectOf(mark.get()) : nullptr;
  auto* turnRect = userTurnImage ? ui::rectOf(&userTurnImage->object()) : nullptr;
  const core::Ref<ui::Image> turn = userTurnImage;
  toastExpansion_ = tween::sequence(*this);
  toastExpansion_.appendInterval(wait);
  // The callbacks hold references and test them when they run, since they fire later than this
  // call.
  toastExpansion_.appendCallback([object = bottamToastPopUp] {
    if (auto* r = object ? ui::rectOf(object.get()) : nullptr) r->setSizeDelta(kToastSmall);
  });
  toastExpansion_.append(ui::tweenSizeDelta(*toast, kToastLarge, grow));
  // Comes after the growth, so in round 1 and the final round the turn picture appears only once
  // there is room for it.
  toastExpansion_.appendCallback([turn] {
    if (turn) turn->object().setActive(true);
  });
  if (markRect != nullptr) toastExpansion_.append(ui::tweenAnchoredY(*markRect, 80, slide));
  if (turnRect != nullptr) {
    // Joining makes the picture slide together with the mark. With no mark there is no slide to
    // join, so it is appended and still follows the growth.
    if (markRect != nullptr) {
      toastExpansion_.join(ui::tweenAnchoredY(*turnRect, -80, slide));
    } else {
      toastExpansion_.append(ui::tweenAnchoredY(*turnRect, -80, slide));
    }
  }
}

void Swapfire_AllPopupManager::HandleBottomToasttoolTips(bool isFinalRound, bool isRoundImage, bool isUserTurnImage,
                                                         int currntRound) {
  show(finalRound, isFinalRound);
  show(roundImage, isRoundImage);
  if (userTurnImage) userTurnImage->object().setActive(isUserTurnImage);
  if (!roundNoImage) return;
  // The number pictures are keyed by the round as text, "3" for round 3. The last match wins, and
  // a round without a picture clears the image rather than keeping the previous number.
  const std::string name = std::to_string(currntRound);
  std::shared_ptr<ui::Sprite> sprite;
  for (const auto& [n, s] : roundNoList) {
    if (n == name) sprite = s;
  }
  roundNoImage->setSprite(sprite);
}

void Swapfire_AllPopupManager::CloseBottamToast() {
  // Needed when the toast is closed early, as by a reset; otherwise the pending call would later
  // close a newer toast.
  cancel(kCloseToast);
  toastExpansion_.kill();
  show(bottamToastPopUp, false);
  toastScale_.kill();
  if (bottamToastPopUp) toastScale_ = tween::scale(bottamToastPopUp->transform(), 0.0f, 0.1);
  if (userTurnImage) {
    core::Ref<core::Object> o(&userTurnImage->object());
    // Undoes the slides to 80 and -80, so that the next toast starts with its pictures at height
    // 0. The expansion has to be killed first, or it would go on moving them.
    setAnchoredY(o, 0);
  }
  setAnchoredY(roundImage, 0);
  setAnchoredY(finalRound, 0);
}

// ---- notices ----

void Swapfire_AllPopupManager::OpenExtraMovePopUp() {
  // Closing first stops a running notice and returns the scale to 0, so a second extra move plays
  // from the beginning.
  ClosedExtraMovePopUp();
  show(extraMoveImage, true);
  if (!extraMoveImage) return;
  core::Transform& t = extraMoveImage->transform();
  extraMove_ = tween::scale(t, 1.0f, 0.5);
  // The shrink is stored in the same member as the growth, so one kill stops whichever half is
  // running. Together they take 2 s, after which the image stays active at scale 0 until it is
  // closed.
  extraMove_.setEase(tween::Ease::OutBounce).onComplete([this, &t] {
    extraMove_ = tween::scale(t, 0.0f, 1.5);
    extraMove_.setEase(tween::Ease::InBounce);
  });
}

void Swapfire_AllPopupManager::ClosedExtraMovePopUp() {
  extraMove_.kill();
  show(extraMoveImage, false);
  setScale(extraMoveImage, 0);
}

void Swapfire_AllPopupManager::OpenTimeUpPopup() {
  // Resets the scale to 0 for the growth. Unlike the extra-move notice, this one doesn't shrink by
  // itself and stays until it is closed.
  ClosedTimeUpPopUp();
  show(timeUpPopUp, true);
  if (!timeUpPopUp) return;
  timeUp_ = tween::scale(timeUpPopUp->transform(), 1.0f, 0.2);
  timeUp_.setEase(tween::Ease::OutBounce);
}

void Swapfire_AllPopupManager::ClosedTimeUpPopUp() {
  timeUp_.kill();
  show(timeUpPopUp, false);
  setScale(timeUpPopUp, 0);
}

// ---- leave ----

void Swapfire_AllPopupManager::OpenLeavePopUp() { show(leavePopUp, true); }
void Swapfire_AllPopupManager::CloseLeavePopUp() { show(leavePopUp, false); }

void Swapfire_AllPopupManager::LeaveTableYesButtonClick() {
  core::logInfo(std::string(kPrefix) + "LeaveTableYesButtonClick");
  CloseLeavePopUp();
  // The question closes even without a connection; the request is then not sent.
  if (auto* connection = Swapfire_SocketConnection::intance()) {
    connection->SendDataWithOutAck(Swapfire_SocketEventManager::SendLeaveTableRequest(), Swapfire_CustomEvents::LEAVE_TABLE);
  }
}

// ---- server popup ----

void Swapfire_AllPopupManager::OpenServer_CommanPopup(const ShowPopUpRecieverdData& popupData) {
  try {
    // A copy, because the button count is overwritten while the caller's data is const.
    ShowPopUpRecieverdData data = popupData;
    data.buttonCounts = 1;  // one button, whatever the server sent
    // Checked before anything on screen changes, because the first text and the first method are
    // read by index below.
    if (data.button_text.empty() || data.button_methods.empty()) {
      core::logError(std::string(kPrefix) + "OpenServer_CommanPopup || the popup names no button text or method; not shown");
      return;
    }
    if (commanPopUpTitleText) commanPopUpTitleText->setText(data.title.str(), true);
    if (commanPopUpMsgText) commanPopUpMsgText->setText(data.message.str(), true);
    for (auto& button : serverCommonPopupButtons) {
      if (!button) continue;
      // Listeners add up, so without this one click would also run the methods of earlier popups.
      button->onClick().removeAllListeners();
      button->object().setActive(false);
    }
    core::logInfo(std::string(kPrefix) + "OpenServer_CommanPopup || buttons " + std::to_string(data.buttonCounts));
    if (serverCommonPopupButtons.empty() || !serverCommonPopupButtons[0]) {
      core::logError(std::string(kPrefix) + "OpenServer_CommanPopup || the scene has no popup button");
      return;
    }
    ui::Button& button = *serverCommonPopupButtons[0];
    button.object().setActive(true);
    if (!serverCommonPopupButtonsText.empty() && serverCommonPopupButtonsText[0]) {
      serverCommonPopupButtonsText[0]->setText(data.button_text[0].str(), true);
    }
    // A missing or empty colour list falls back to red.
    const std::string colour = data.button_color && !data.button_color->empty() ? data.button_color->front().str() : "red";
    if (!serverCommonPopupButtinsImage.empty() && serverCommonPopupButtinsImage[0]) {
      SetButtonSprite(*serverCommonPopupButtinsImage[0], colour);
    }
    // Copied into the listener because the local data is gone by the time the button is clicked.
    const std::string method = data.button_methods[0].str();
    button.onClick().addListener([this, method] { PopupButtonClick(method); });
    show(serverCommonPopup, true);
    if (serverCommonPopupContent) {
      setScale(serverCommonPopupContent, 0);
      serverScale_.kill();
      serverScale_ = tween::scale(serverCommonPopupContent->transform(), 1.0f, 0.5);
      serverScale_.setEase(tween::Ease::OutBack);
    }
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "OpenServer_CommanPopup || " + e.what());
  }
}

// Any other colour name leaves the button with the sprite it already has.
void Swapfire_AllPopupManager::SetButtonSprite(ui::Image& image, const std::string& colour) {
  if (colour == "green") image.setSprite(greenBtnSprite);
  else if (colour == "red") image.setSprite(redBtnSprite);
}

void Swapfire_AllPopupManager::PopupButtonClick(const std::string& method) {
  HideServer_CommonPopup();
  methods_.call(method);
}

void Swapfire_AllPopupManager::HideServer_CommonPopup() {
  core::logInfo(std::string(kPrefix) + "HideServer_CommonPopup");
  serverScale_.kill();
  // Scaled to nothing at once; the popup is cleared as that ends.
  setScale(serverCommonPopupContent, 0);
  clearServerPopup();
}

// Takes the listeners off along with the texts, so a hidden button keeps no action. The content's
// scale is left as it is, since opening the popup grows it from 0 again.
void Swapfire_AllPopupManager::clearServerPopup() {
  for (auto& button : serverCommonPopupButtons) {
    if (!button) continue;
    button->onClick().removeAllListeners();
    button->object().setActive(false);
  }
  if (commanPopUpTitleText) commanPopUpTitleText->setText("");
  if (commanPopUpMsgText) commanPopUpMsgText->setText("");
  show(serverCommonPopup, false);
}

void Swapfire_AllPopupManager::ExitBtnClick() {
  if (auto* connection = Swapfire_SocketConnection::intance()) connection->ShowConnecting(false);
  if (auto* manager = Swapfire_GameManager::Inst()) manager->HandleExitPlayerGameData();
  core::logInfo(std::string(kPrefix) + "ExitBtnClick");
}

// ---- reset ----

void Swapfire_AllPopupManager::ResetGame() {
  // Each closing method also works on a popup that is already closed, so a reset can come at any
  // moment. Through them the pending tick and toast closing are cancelled too, and neither fires
  // into the next game.
  core::logInfo("Swapfire_AllPopupManager || resetGame || Start");
  show(leavePopUp, false);
  CloseBottamToast();
  StopRoundTimer();
  ClosedExtraMovePopUp();
  CloseLeavePopUp();
  CloseWaitingForPlayer();
  ClosedTimeUpPopUp();
  HideServer_CommonPopup();
  core::logInfo("Swapfire_AllPopupManager || resetGame || end");
}

}  // namespace Swapfire
