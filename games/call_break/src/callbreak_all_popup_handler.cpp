/*
 * Shows and hides the popups and toasts of the table, and runs what their buttons ask for. Server
 * popups are routed by their type to a toast, the score board or the common popup, whose buttons
 * carry method names that are looked up in a fixed table. Local trouble such as a lost network
 * goes to one offline popup that is rebuilt for each variant. The toasts keep handles to their
 * timers and moves, which have to be stopped before a new message is shown, or the old ones would
 * close it early. Button actions end in the request sender or in the host's quit call.
 */
#include "callbreak_all_popup_handler.h"

#include <exception>
#include <stdexcept>

#include "callbreak_assets_references.h"
#include "callbreak_event_manager.h"
#include "callbreak_gs.h"
#include "callbreak_host_config.h"
#include "callbreak_request_sender.h"
#include "callbreak_show.h"
#include "callbreak_table_sounds.h"
#include "callbreak_ui_manager.h"
#include "callbreak_wait_extension.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;
using CallBreak_Socketmanager::CallBreak_Server_Popup;
using Self = CallBreak_AllPopupHandler;

namespace {

// These two strings are the keys under which onWake registers the operations. callLater,
// callRepeating and cancel find them by the same key.
constexpr const char* kRtsTick = "RtsTick";
constexpr const char* kCloseTopToast = "CloseTopMsgToast";
constexpr const char* kNotYourTurn = "current turn is not your turn";
constexpr ui::Vec2 kTopToastShown{0, -59};
constexpr float kTopToastHiddenY = 50;
// The waits are in seconds and start when the opening animation has finished. A top toast thus
// begins to leave 0.3 + 6 = 6.3 s after it was asked for, a centre toast after 0.4 + 3 = 3.4 s.
constexpr double kTopToastAutoHide = 6;
constexpr double kCenterToastAutoHide = 3;
constexpr double kScoreBoardPopupAutoHide = 1;

// The toasts keep their label as the first child. Gives null when the element, the child or its
// text component is missing, so callers test the result before they write.
ui::Text* firstChildText(const core::Ref<core::Object>& element) {
  core::Object* e = element.get();
  core::Object* child = e != nullptr ? e->child(0) : nullptr;
  return child != nullptr ? child->getComponent<ui::Text>() : nullptr;
}

void setText(const core::Ref<ui::Text>& text, const std::string& value) {
  if (text) text->setText(value, true);
}

void setActive(const core::Ref<core::Object>& element, bool active) {
  if (element) element->setActive(active);
}

// Variant for references to components such as a canvas or button: it switches the object that
// owns the component, not the component itself.
template <class T>
void setActive(const core::Ref<T>& element, bool active) {
  if (element) element->object().setActive(active);
}

// Does nothing when no game manager exists, for example when the table runs without the host.
void hostQuit() {
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
}

}  // namespace

// The complete set of methods a server button can trigger; a method that is not listed here is not
// registered. The size is part of the type: with fewer entries than 20, the rest would be empty
// and the constructor would still register them, so change the number together with the list.
const std::array<Self::ServerButtonOperation, 20> Self::kServerButtonOperations = {{
    {"HideServer_TopToast", &Self::HideServer_TopToast},
    {"HideServer_CenterToast", &Self::HideServer_CenterToast},
    {"HideScoreBoardToast", &Self::HideScoreBoardToast},
    {"HideServer_CommonPopup", &Self::HideServer_CommonPopup},
    {"HideAllServerPopups", &Self::HideAllServerPopups},
    {"CloseOfflineCommomPopup", &Self::CloseOfflineCommomPopup},
    {"OpenNoInternetPopUp", &Self::OpenNoInternetPopUp},
    {"CloseRejoinToOldGamePopup", &Self::CloseRejoinToOldGamePopup},
    {"OpenExitPopup", &Self::OpenExitPopup},
    {"CloseExitPopup", &Self::CloseExitPopup},
    {"CloseTopMsgToast", &Self::CloseTopMsgToast},
    {"CloseCenterMsgToast", &Self::CloseCenterMsgToast},
    {"CloseBigTopMsgToast", &Self::CloseBigTopMsgToast},
    {"StopRtstimer", &Self::StopRtstimer},
    {"ExitBtnClick", &Self::ExitBtnClick},
    {"CloseScocketErrorPopup", &Self::CloseScocketErrorPopup},
    {"RetryClick", &Self::RetryClick},
    {"Reconnect", &Self::Reconnect},
    {"BackToPlaying", &Self::BackToPlaying},
    {"GameButton", &Self::GameButton},
}};

CallBreak_AllPopupHandler::CallBreak_AllPopupHandler()
    : serverMethods_(*this, "CallBreak_AllPopupHandler || PopupButtonClick") {
  for (const auto& op : kServerButtonOperations) {
    // The member pointer is copied into the closure, which then calls it on this handler.
    serverMethods_.add(std::string(op.name), [this, operation = op.operation] { (this->*operation)(); });
  }
}

void CallBreak_AllPopupHandler::onWake() {
  // The names must be registered before the first toast or countdown schedules them, hence in
  // onWake.
  registerOperation(kRtsTick, [this] { RtsTick(); });
  registerOperation(kCloseTopToast, [this] { CloseTopMsgToast(); });
}

void CallBreak_AllPopupHandler::onEnable() {
  // Joined on enable and left on disable under the same key, so the handler takes part in a reset
  // only while it is enabled.
  CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}

void CallBreak_AllPopupHandler::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }

// Clears only three of the server's messages. The score board, the offline, rejoin and exit
// popups, the message toasts and the countdown are left as they are.
void CallBreak_AllPopupHandler::ResetAllAfterNewGame() {
  HideServer_TopToast();
  HideServer_CenterToast();
  HideServer_CommonPopup();
}

// ---- server popups ----

void CallBreak_AllPopupHandler::Show_Server_Popup(const CallBreak_Server_Popup& popup) {
  const std::string& type = popup.data.popupType.str();
  if (type == "topToastPopup") {
    ShowServer_TopToast(popup, true);
  } else if (type == "toastPopup") {
    ShowServer_CenterToast(popup, true);
  } else if (type == "commonPopup") {
    ShowServer_CommonPopup(popup);
  } else if (type == "scoreBoardPopup") {
    ShowScoreBoardPopup(popup, true);
  } else {
    // An unknown type changes nothing on screen; a new type needs a branch above.
    core::logError("CallBreak_AllPopupHandler || Show_Server_Popup || no popup of type " + type);
  }
}

void CallBreak_AllPopupHandler::ShowServer_TopToast(const CallBreak_Server_Popup& popup, bool autoHide) {
  core::Object* toast = serverTopToast.get();
  if (toast == nullptr) return;
  setText(serverTopToastText, popup.data.message.str());
  toast->transform().setLocalScale({1, 1, 1});
  // The pending timer and the running move belong to the previous message. Left alone, the timer
  // would hide the new text too early, and a slide-out under way would switch the toast off at its
  // end.
  stopRoutine(topToastHide_);
  topToastMove_.kill();
  toast->setActive(true);
  auto move = ui::tweenAnchoredPosition(*ui::rectOf(toast), kTopToastShown, 0.3).setEase(tween::Ease::OutBack);
  if (autoHide) {
    // The timer is started from the end of the slide, so the time to read does not depend on the
    // length of the animation.
    move.onComplete([this] {
      topToastHide_ = CallBreak_WaitExtension::WaitforTime(*this, kTopToastAutoHide, [this] { HideServer_TopToast(); });
    });
  }
  topToastMove_ = move;
}

void CallBreak_AllPopupHandler::HideServer_TopToast() {
  core::Object* toast = serverTopToast.get();
  if (toast == nullptr) return;
  stopRoutine(topToastHide_);
  topToastMove_.kill();
  // The toast stays active until it has slid from -59 up to 50. The callback holds its own copy of
  // the reference, and setActive skips it if the object is gone by then.
  topToastMove_ = ui::tweenAnchoredY(*ui::rectOf(toast), kTopToastHiddenY, 0.3).onComplete([toast = serverTopToast] {
    setActive(toast, false);
  });
}

void CallBreak_AllPopupHandler::ShowServer_CenterToast(const CallBreak_Server_Popup& popup, bool autoHide) {
  core::Object* toast = serverCenterToast.get();
  if (toast == nullptr) return;
  // This notice is dropped before anything is touched, so a toast already on screen keeps its text
  // and its timer.
  if (popup.data.message.str().find(kNotYourTurn) != std::string::npos) return;
  setText(serverCenterToastText, popup.data.message.str());
  if (toast->activeSelf()) HideServer_CenterToast();
  stopRoutine(centerToastHide_);
  auto grow = popIn(*toast, 0.4).setEase(tween::Ease::OutElastic);
  if (autoHide) {
    grow.onComplete([this] {
      centerToastHide_ = CallBreak_WaitExtension::WaitforTime(*this, kCenterToastAutoHide, [this] { HideServer_CenterToast(); });
    });
  }
}

void CallBreak_AllPopupHandler::HideServer_CenterToast() {
  core::Object* toast = serverCenterToast.get();
  if (toast == nullptr) return;
  stopRoutine(centerToastHide_);
  shrinkAway(*toast, 0.2);
  toast->setActive(false);
}

void CallBreak_AllPopupHandler::ShowScoreBoardPopup(const CallBreak_Server_Popup& popup, bool autoHide) {
  core::Object* board = serverScoreBoardPopUp.get();
  if (board == nullptr) return;
  setText(scoreBoardPopUpText, popup.data.message.str());
  // The background carries the visible state while the inner board is what grows, so the
  // background is asked whether an earlier popup is still open.
  if (serverScoreBoardPopUpBG && serverScoreBoardPopUpBG->activeSelf()) HideScoreBoardToast();
  stopRoutine(scoreBoardPopupHide_);
  setActive(serverScoreBoardPopUpBG, true);
  auto grow = popIn(*board, 0.4).setEase(tween::Ease::OutElastic);
  if (autoHide) {
    grow.onComplete([this] {
      scoreBoardPopupHide_ = CallBreak_WaitExtension::WaitforTime(*this, kScoreBoardPopupAutoHide, [this] { HideScoreBoardToast(); });
    });
  }
}

void CallBreak_AllPopupHandler::HideScoreBoardToast() {
  stopRoutine(scoreBoardPopupHide_);
  if (core::Object* board = serverScoreBoardPopUp.get()) shrinkAway(*board, 0.1);
  setActive(serverScoreBoardPopUpBG, false);
}

void CallBreak_AllPopupHandler::SetLook(ui::Button& button, std::string_view colour) {
  auto* image = button.getComponent<ui::Image>();
  if (image == nullptr) return;
  // Any other colour, including one in different letter case, leaves the sprite as it is. Buttons
  // are reused between popups, so that may be the look of an earlier one.
  if (colour == "green") image->setSprite(GreenBtn);
  if (colour == "red") image->setSprite(RedBtn);
}

void CallBreak_AllPopupHandler::ShowServer_CommonPopup(const CallBreak_Server_Popup& popup) {
  const auto& data = popup.data;
  try {
    // Comes before anything that can fail, so the request sender is told even when the popup is
    // refused below.
    requests().SignUpAnswered();
    setText(serverCommonPopupTitle, data.title.str());
    setText(serverCommonPopupMessage, data.message.str());
    // Listeners add up on the reused buttons. Without the removal, one tap would also run the
    // method of the popup shown before. Hiding them all lets the plan switch on just the ones it
    // needs.
    for (const auto& button : serverCommonPopupButtons) {
      if (!button) continue;
      button->onClick().removeAllListeners();
      button->object().setActive(false);
    }
    // The plan is given the number of buttons in the scene, and the loop below indexes the button
    // list by the plan's entries, so it relies on the plan staying within that number.
    const tolvi::gamenet::PopupButtonPlan plan = tolvi::gamenet::planButtons(data, serverCommonPopupButtons.size());
    if (!plan.ok()) {
      core::logError("CallBreak_AllPopupHandler || ShowServer_CommonPopup || " + plan.problem);
      return;
    }
    for (std::size_t i = 0; i < plan.buttons.size(); ++i) {
      const tolvi::gamenet::PopupButton& planned = plan.buttons[i];
      ui::Button* button = serverCommonPopupButtons[i].get();
      if (button != nullptr) button->object().setActive(true);
      if (i < serverCommonPopupButtonsText.size()) setText(serverCommonPopupButtonsText[i], planned.text);
      // A plan that is not wired still shows its buttons with their texts, but they get neither a
      // look nor a listener.
      if (!plan.wired || button == nullptr) continue;
      SetLook(*button, planned.look);
      // The name is captured by value, because the plan ends with this call and the tap comes
      // later.
      button->onClick().addListener([this, method = planned.method] { PopupButtonClick(method); });
    }
  } catch (const std::exception& e) {
    core::logError(std::string("CallBreak_AllPopupHandler || ShowServer_CommonPopup || ") + e.what());
    return;
  }
  setActive(serverCommonPopup, true);
  // The server's popup replaces the offline one, so the two are not left open together.
  CloseOfflineCommomPopup();
  if (core::Object* content = serverCommonPopupContent.get()) {
    // The loader appears only after the content has grown. Its flag is copied, as the popup data
    // is merely a reference and need not live that long.
    popIn(*content, 0.5).setEase(tween::Ease::OutBack).onComplete([this, loader = data.showLoader] {
      setActive(serverCommonPopupLoader, loader);
    });
  }
}

void CallBreak_AllPopupHandler::PopupButtonClick(const std::string& name) {
  PlayTableSound("ButtonClick");
  HideServer_CommonPopup();
  serverMethods_.call(name);
}

void CallBreak_AllPopupHandler::HideServer_CommonPopup() {
  setActive(serverCommonPopupLoader, false);
  if (core::Object* content = serverCommonPopupContent.get()) {
    // A growth still running would go on writing the scale after the content has been set small,
    // so it is stopped first.
    tween::killTarget(*content);
    setScaled(content, false);
  }
  for (const auto& button : serverCommonPopupButtons) {
    if (!button) continue;
    button->onClick().removeAllListeners();
    button->object().setActive(false);
  }
  setText(serverCommonPopupTitle, "");
  setText(serverCommonPopupMessage, "");
  setActive(serverCommonPopup, false);
}

void CallBreak_AllPopupHandler::HideAllServerPopups() {
  HideServer_TopToast();
  HideServer_CenterToast();
  HideScoreBoardToast();
  HideServer_CommonPopup();
}

// ---- offline popup ----

std::string CallBreak_AllPopupHandler::MessageText(const tolvi::json::Value& message, std::string_view key) {
  // A missing key gives an empty string. Otherwise the value becomes text and loses, at both ends
  // only, the characters listed in trim_char_arry; the same characters inside the text remain.
  const tolvi::json::Value value = message["data"][key];
  if (!value.exists()) return {};
  std::string text = value.asText();
  while (!text.empty() && trim_char_arry.find(text.front()) != std::string_view::npos) text.erase(0, 1);
  while (!text.empty() && trim_char_arry.find(text.back()) != std::string_view::npos) text.pop_back();
  return text;
}

void CallBreak_AllPopupHandler::ShowOfflineButton(const core::Ref<ui::Button>& button, void (Self::*action)(),
                                                  const char* text) {
  ui::Button* b = button.get();
  if (b == nullptr) return;
  b->object().setActive(true);
  // Needed because the exit and socket error actions make their button unusable on a tap;
  // otherwise it would still be dead the next time the popup opens.
  b->setInteractable(true);
  // A null text keeps the button's own sprite and label, as for the exit button. A given text also
  // brings the common sprite and the colour tint.
  if (text != nullptr) {
    auto* assets = CallBreak_AssetsReferences::Inst();
    if (auto* image = b->getComponent<ui::Image>(); image != nullptr && assets != nullptr) image->setSprite(assets->btn_Common_enable);
    b->setTransition(ui::Selectable::Transition::ColorTint);
    if (b->object().childCount() > 0) {
      if (auto* label = b->object().child(0)->getComponent<ui::Text>()) label->setText(text);
    }
  }
  // Adds a listener without removing older ones; OpenOfflineCommonPopup has cleared them just
  // before.
  b->onClick().addListener([this, action] {
    PlayTableSound("ButtonClick");
    (this->*action)();
  });
}

void CallBreak_AllPopupHandler::OpenOfflineCommonPopup(const std::string& name, const tolvi::json::Value& message) {
  // The starting value is what "I Am Back" uses. The connection variants raise it to 10 and the
  // missing network to 20, which puts that one above the others.
  int order = 8;
  try {
    // All four buttons are hidden and emptied first, since each variant switches on at most one
    // and the previous one may have used another.
    for (const auto* button : {&ExitButton, &NewGameButton, &retrylogicExitBtn, &EmptyButton}) {
      if (!*button) continue;
      (*button)->object().setActive(false);
      (*button)->onClick().removeAllListeners();
    }
    setActive(noInternetImage, false);
    // The key is spelled this way in the lookup. The text prefers "reason" and falls back to
    // "msg"; variants with fixed wording overwrite both.
    std::string title = MessageText(message, "tital");
    std::string text = message["data"].has("reason") ? MessageText(message, "reason") : MessageText(message, "msg");
    auto* gs = CallBreak_GS::Inst();
    if (name == "NoInternet") {
      title = "Alert";
      text = "Please check your internet connectivity and try again!";
      order = 20;
    } else if (name == "SocketError") {
      title = "Alert";
      text = " There is some issue in server connection , please try after some time ";
      ShowOfflineButton(EmptyButton, &Self::CloseScocketErrorPopup, "OK");
      order = 10;
    } else if (name == "Retry") {
      title = "Alert";
      text = " Oops! Something went wrong with this table, please exit and rejoin the lobby ";
      ShowOfflineButton(ExitButton, &Self::ExitBtnClick, nullptr);
      order = 10;
    } else if (name == "DisconnectOnWaitingState") {
      // Title and text stay those of the message here, unlike in the variants above.
      ShowOfflineButton(ExitButton, &Self::ExitBtnClick, nullptr);
      order = 10;
      if (gs != nullptr) gs->canDisplayPreloader = false;
    } else if (name == "IAmBack") {
      ShowOfflineButton(EmptyButton, &Self::BackToPlaying, "I Am Back");
      if (gs != nullptr) gs->isSelfUserInactive = true;
    } else {
      // An unknown name is only logged: the popup still opens below, with the message's own text
      // and no button.
      core::logError("CallBreak_AllPopupHandler || OpenOfflineCommonPopup || no popup variant " + name);
    }
    setText(titleText, title);
    setText(MsgText, text);
    if (name == "NoInternet") OpenNoInternetPopUp();
  } catch (const std::exception& e) {
    core::logError(std::string("CallBreak_AllPopupHandler || OpenOfflineCommonPopup || ") + e.what());
  }
  // Outside the try block on purpose of order: even after an exception the reconnection panel is
  // taken away and the popup opens.
  if (auto* table = CallBreak_UIManager::Inst()) table->SetReconnectionPanel(false);
  if (offlineCommomPopup) {
    offlineCommomPopup->object().setActive(true);
    offlineCommomPopup->setSortingOrder(order);
  }
}

void CallBreak_AllPopupHandler::CloseOfflineCommomPopup() { setActive(offlineCommomPopup, false); }

// Fills in the content but does not open the popup itself; OpenOfflineCommonPopup does that. It
// writes its own texts because it can also be reached by name from a server button.
void CallBreak_AllPopupHandler::OpenNoInternetPopUp() {
  board->Close_Score_Board(0);
  if (titleText) titleText->setText("Alert");
  if (MsgText) MsgText->setText("Please check your internet connectivity and try again!");
  if (auto* table = CallBreak_UIManager::Inst(); table != nullptr && table->BidSelectPopup) table->BidSelectPopup->setEnabled(false);
  setActive(noInternetImage, true);
}

// ---- rejoin popup ----

void CallBreak_AllPopupHandler::ShowRejoinToOldGamePopup(const CallBreak_Socketmanager::RejoinResponseHandler& popup) {
  // Remembers which connection the offer came over. If the count was 3 then and a reconnect makes
  // it 4, RejoinOfferIsCurrent turns false and the offer is outdated.
  rejoinOfferConnection_ = requests().ConnectCount();
  setActive(rejoinCommonPopup, true);
  if (core::Object* content = rejoinCommonPopupContent.get()) popIn(*content, 0.4).setEase(tween::Ease::OutBounce);
  setText(rejoinCommonPopupMsgText, popup.data.message.str());
  setText(rejoinCommonPopupTitleText, popup.data.title.str());
  // Stops at the shorter of the two lists: surplus texts are ignored, and labels without a new
  // text keep their old one.
  for (std::size_t i = 0; i < popup.data.button_text.size() && i < rejoinCommonPopupButtonTextList.size(); ++i) {
    setText(rejoinCommonPopupButtonTextList[i], popup.data.button_text[i].str());
  }
}

void CallBreak_AllPopupHandler::CloseRejoinToOldGamePopup() {
  // -1 stands for no open offer. It is set before the popup shrinks, so the offer is void at once
  // and not only when the animation ends.
  rejoinOfferConnection_ = -1;
  core::Object* content = rejoinCommonPopupContent.get();
  if (content == nullptr) {
    setActive(rejoinCommonPopup, false);
    return;
  }
  shrinkAway(*content, 0.2).setEase(tween::Ease::OutBounce).onComplete([popup = rejoinCommonPopup] {
    setActive(popup, false);
  });
}

bool CallBreak_AllPopupHandler::RejoinOfferIsCurrent() const {
  if (rejoinOfferConnection_ < 0) return false;
  return requests().IsConnectionOpen() && requests().ConnectCount() == rejoinOfferConnection_;
}

// ---- exit popup ----

void CallBreak_AllPopupHandler::OpenExitPopup() {
  setActive(ExitPopupPanelBg, true);
  if (core::Object* popup = ExitPopup.get()) popIn(*popup, 0.2);
}

void CallBreak_AllPopupHandler::CloseExitPopup() {
  core::Object* popup = ExitPopup.get();
  // Shared by the animated and the direct way out. The Yes button becomes usable again only after
  // the popup is gone, so one that was disabled by a tap stays so during the 0.1 s shrink.
  auto done = [bg = ExitPopupPanelBg, yes = ExitPopupYesButton] {
    setActive(bg, false);
    if (yes) yes->setInteractable(true);
  };
  if (popup == nullptr) {
    done();
    return;
  }
  shrinkAway(*popup, 0.1).onComplete(done);
}

// ---- message toasts ----

void CallBreak_AllPopupHandler::OpenTopMsgToast(const std::string& message) {
  core::Object* toast = TopMsgBG.get();
  if (toast == nullptr) return;
  toast->setActive(true);
  if (ui::Text* text = firstChildText(TopMsgBG)) text->setText(message, true);
  // Stops a closing animation of the previous message, whose end would switch this toast off. The
  // scale then grows on from its present value.
  tween::killTarget(*toast);
  tween::scale(toast->transform(), 1.0f, 0.3);
  // Restarts the wait for each message: with one at 0 s and another at 2 s, the toast closes at
  // 4.5 s and not at 2.5 s.
  cancel(kCloseTopToast);
  callLater(kCloseTopToast, 2.5);
}

void CallBreak_AllPopupHandler::CloseTopMsgToast() {
  cancel(kCloseTopToast);
  core::Object* toast = TopMsgBG.get();
  if (toast == nullptr) return;
  shrinkAway(*toast, 0.3).onComplete([ref = TopMsgBG] { setActive(ref, false); });
}

void CallBreak_AllPopupHandler::OpenCenterMsgToast(const std::string& message) {
  // The countdown writes to the same centre toast, so its next tick would replace this message.
  // Stopping it also hides the toast, which is why it comes before the toast is switched on.
  StopRtstimer();
  core::Object* toast = CenterMsgBG.get();
  if (toast == nullptr) return;
  tween::killTarget(*toast);
  toast->setActive(true);
  setScaled(toast, true);
  if (ui::Text* text = firstChildText(CenterMsgBG)) text->setText(message, true);
}

void CallBreak_AllPopupHandler::CloseCenterMsgToast() {
  if (core::Object* toast = CenterMsgBG.get()) hideAtOnce(*toast);
}

void CallBreak_AllPopupHandler::OpenBigTopMsgToast(const std::string& message) {
  core::Object* toast = TopMsgBGBig.get();
  if (toast == nullptr) return;
  popIn(*toast, 0.3).setEase(tween::Ease::OutBounce);
  if (ui::Text* text = firstChildText(TopMsgBGBig)) text->setText(message, true);
}

void CallBreak_AllPopupHandler::CloseBigTopMsgToast() {
  if (core::Object* toast = TopMsgBGBig.get()) hideAtOnce(*toast);
}

// ---- countdown ----

void CallBreak_AllPopupHandler::StartRTSTimer(int seconds, const std::string& caption) {
  cancel(kRtsTick);
  rtsTimerString = caption;
  rtsTimer = seconds;
  if (core::Object* toast = CenterMsgBG.get()) popIn(*toast, 0.2).setEase(tween::Ease::OutBounce);
  // Read before the first tick, because the tick lowers the counter. With 1 second the tick leaves
  // 0, yet the repeat is still needed to close the toast a second later.
  const bool endsNow = rtsTimer <= 0;
  RtsTick();
  if (!endsNow) callRepeating(kRtsTick, 1, 1);
}

// Started with 3, it writes 3 at once, 2 after one second and 1 after two, and the tick after
// three seconds closes the toast. The counter falls even without a label, so the countdown still
// ends.
void CallBreak_AllPopupHandler::RtsTick() {
  if (rtsTimer > 0) {
    if (ui::Text* text = firstChildText(CenterMsgBG)) {
      text->setText(rtsTimerString + std::to_string(rtsTimer) + " SECONDS", true);
    }
    rtsTimer -= 1;
    return;
  }
  StopRtstimer();
}

void CallBreak_AllPopupHandler::StopRtstimer() {
  cancel(kRtsTick);
  CloseCenterMsgToast();
  rtsTimerString.clear();
  rtsTimer = 0;
}

// ---- button actions ----

void CallBreak_AllPopupHandler::ExitBtnClick() {
  // Keeps a second tap from asking the host to quit again; ShowOfflineButton makes the button
  // usable when the popup is next built.
  if (ExitButton) ExitButton->setInteractable(false);
  hostQuit();
}

void CallBreak_AllPopupHandler::CloseScocketErrorPopup() {
  if (EmptyButton) EmptyButton->setInteractable(false);
  hostQuit();
}

void CallBreak_AllPopupHandler::RetryClick() {
  CloseOfflineCommomPopup();
  requests().StartConnection();
}

// Unlike RetryClick, this leaves the offline popup as it is and only starts the connection.
void CallBreak_AllPopupHandler::Reconnect() {
  core::logInfo("Going for Socket Connection from Reconnect");
  requests().StartConnection();
}

void CallBreak_AllPopupHandler::BackToPlaying() {
  // The answer arrives later, when the handler may be gone, so the callback holds a reference it
  // can test instead of the bare pointer.
  requests().BACK_IN_GAME_PLAYING([ref = core::Ref<Self>(this)](const std::string& ack) {
    if (auto* self = ref.get()) self->BackInGamePlayingAcknowledgement(ack);
  });
}

void CallBreak_AllPopupHandler::BackInGamePlayingAcknowledgement(const std::string& ackData) {
  core::logInfo("CallBreak_PopupHandler-> BackInGamePlaying Acknowledged || ackData : " + ackData);
}

void CallBreak_AllPopupHandler::GameButton() {
  if (auto* gs = CallBreak_GS::Inst()) {
    // The old table state is cleared and play is set before the connection starts, so that
    // whatever the start reads already finds the values for a new game.
    gs->CurrentTableState = CurrentTableState::none;
    gs->fromBack = false;
  }
  hostConfig().gameData.isPlay = true;
  requests().StartConnection();
}

}  // namespace MarloGamesCallBreak
