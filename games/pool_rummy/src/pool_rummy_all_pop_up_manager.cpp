/*
 * Shows the table's toasts, the server's dialog with its buttons, and the rejoin question with its
 * countdown. A server record enters at ShowServerPopup, which turns its type text into a Type and
 * passes the message to a toast or the whole record to OpenDialog. Toasts share ShowToast and
 * close through named operations registered in onWake, while dialog buttons act through the name
 * table filled in the constructor. The centre toast serves both plain messages and the RTS
 * countdown, so a centre message first stops the countdown. build creates the objects that all of
 * this works on, and the null checks skip those that are not there.
 */
#include "pool_rummy_all_pop_up_manager.h"

#include <algorithm>

#include "pool_rummy_game_manager.h"
#include "pool_rummy_request_records.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/gamenet/server_popup.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;
using Type = PoolRummyCustom_ServerPopupType;

namespace {

constexpr const char* kPrefix = "PoolRummy_AllPopUpManager || ";
// Each of these names is used to register, start and cancel one repeating tick, so the three uses
// must agree.
constexpr const char* kRtsTick = "RTSTick";
constexpr const char* kRejoinTick = "RejoinAgainTick";

// Pairs the text of a popup type with its enum value; PopupType searches by name and memberName by
// value.
struct TypeName {
  const char* name;
  Type type;
};
// The names are matched exactly, case and spelling included, so correcting a spelling here would
// stop the matching text from being recognised. A Type without an entry can still be reached by
// its number.
constexpr TypeName kTypeNames[] = {
    {"centerToastPopup", Type::centerToastPopup},       {"commonPopup", Type::commonPopup},
    {"topToastPopup", Type::topToastPopup},             {"middleToastPopup", Type::middleToastPopup},
    {"commonToastPopup", Type::commonToastPopup},       {"topMiddleTostPopup", Type::topMiddleTostPopup},
    {"downCenterToastPopup", Type::downCenterToastPopup}, {"waitMiddleToastPopup", Type::waitMiddleToastPopup},
    {"none", Type::none},
};

const char* memberName(Type type) {
  for (const TypeName& entry : kTypeNames) {
    if (entry.type == type) return entry.name;
  }
  return "none";
}

// Accepts null, so callers can pass scene objects that have not been created.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

// Starts from zero width and height each time, so reopening an object that is already at full size
// plays the growth again. The z scale stays 1 throughout.
void grow(core::Object* object, double seconds, tween::Ease ease) {
  if (object == nullptr) return;
  object->transform().setLocalScale({0, 0, 1});
  tween::scale(object->transform(), core::Vec3{1, 1, 1}, seconds).setEase(ease);
}

}  // namespace

// Fills the table through which a dialog button's method name, taken from the popup record,
// reaches a member function. The strings are therefore part of the message format: renaming a C++
// method is free, renaming a key is not.
PoolRummy_AllPopUpManager::PoolRummy_AllPopUpManager() {
  methods_.add("PopupNewSignup", [this] { PopupNewSignup(); });
  methods_.add("PopupExitBtnClick", [this] { PopupExitBtnClick(); });
  // This entry and PopupNewLobbySignup run the same sign-up and differ only in the name handed on
  // as its origin.
  methods_.add("PopupReJoinGame", [this] { PopupSignUpAgain("PopupReJoinGame"); });
  methods_.add("PopupNewLobbySignup", [this] { PopupSignUpAgain("PopupNewLobbySignup"); });
  methods_.add("HideServer_CommonPopup", [this] { HideServer_CommonPopup(); });
  methods_.add("HideServer_CenterToast", [this] { HideServer_CenterToast(); });
  methods_.add("HideServer_TopToast", [this] { HideServer_TopToast(); });
  methods_.add("StopRTStimer", [this] { StopRTStimer(); });
  methods_.add("CloseCenterMsgToast", [this] { CloseCenterMsgToast(); });
  methods_.add("CloseBigTopMsgToast", [this] { CloseBigTopMsgToast(); });
  methods_.add("ClickOnRejoinYesbutton", [this] { ClickOnRejoinYesbutton(); });
  methods_.add("ClickOnRejoinNobutton", [this] { ClickOnRejoinNobutton(); });
  methods_.add("ResetAllGame", [this] { ResetAllGame(); });
  methods_.add("AllButtonCLick", [] { core::logInfo(std::string(kPrefix) + "AllButtonCLick"); });
}

// Registers every operation that this class later schedules or cancels by name. The lambdas look
// up the toast objects when they run, not now, so they also work on toasts that build assigns
// afterwards.
void PoolRummy_AllPopUpManager::onWake() {
  registerOperation(kRtsTick, [this] { RTSTick(); });
  registerOperation(kRejoinTick, [this] { RejoinAgainTick(); });
  registerOperation("HideCenterToast", [this] { show(serverCenterToast.object, false); });
  registerOperation("HideTopToast", [this] { show(serverTopToast.object, false); });
  registerOperation("HideMiddleToast", [this] { show(serverMiddleToast.object, false); });
  registerOperation("HideTopMiddleToast", [this] { show(serverTopMiddleToast.object, false); });
  registerOperation("HideRejoinToast", [this] { show(serverMiddleRejoinToast.object, false); });
  registerOperation("HideDownToast", [this] { show(DownCenterToast.object, false); });
}

// The joined lambda holds a plain `this`, so onDisable has to leave the action again with the same
// key; otherwise a reset would still call into a disabled manager.
void PoolRummy_AllPopUpManager::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

void PoolRummy_AllPopUpManager::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

void PoolRummy_AllPopUpManager::build(TolviSDK::SceneArt& art) {
  // Only the address is kept, so the SceneArt must outlive any later use of art_.
  art_ = &art;
  core::Object* root = &object();
  // Builds one toast as a dark panel with a text 40 units narrower than it; a 1100 wide toast gets
  // a 1060 wide text.
  const auto toast = [&](const char* name, float y, float width) {
    Toast t;
    t.object = TolviSDK::node(name, root, {{0, y}, {width, 90}}, false);
    TolviSDK::picture(art, "Back", t.object, "Panel", {{0, 0}, {width, 90}}, core::Color{0, 0, 0, 0.75f});
    t.text = TolviSDK::label(art, "Text", t.object, "", {{0, 0}, {width - 40, 80}}, {.size = 32, .bold = true});
    return t;
  };
  bigTopToast = toast("BigTopToast", 380, 1100);
  serverTopToast = toast("ServerTopToast", 300, 1000);
  serverTopMiddleToast = toast("ServerTopMiddleToast", 200, 900);
  serverCenterToast = toast("ServerCenterToast", 0, 1000);
  serverMiddleToast = toast("ServerMiddleToast", 60, 900);
  // Has the same place and width as serverMiddleToast, so the two cover each other if both are
  // open.
  serverMiddleRejoinToast = toast("ServerMiddleRejoinToast", 60, 900);
  DownCenterToast = toast("DownCenterToast", -120, 1000);

  rejoinGameAgainPopUp = TolviSDK::node("RejoinGameAgainPopUp", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::backdrop(art, rejoinGameAgainPopUp, "", 0.6f);
  core::Object* box = TolviSDK::node("Content", rejoinGameAgainPopUp, {{0, 0}, {1000, 600}});
  TolviSDK::picture(art, "Box", box, "Panel", {{0, 0}, {1000, 600}}, core::Color{0.1f, 0.25f, 0.2f, 1});
  rejoinGameAgainTitleText = TolviSDK::label(art, "Title", box, "", {{0, 240}, {900, 70}}, {.size = 40, .bold = true});
  rejoinGameAgainMassageText = TolviSDK::label(art, "Message", box, "", {{0, 150}, {900, 70}}, {.size = 30});
  rejoinGameAgainMiddleMassageText = TolviSDK::label(art, "MiddleMessage", box, "", {{0, 80}, {900, 60}}, {.size = 30});
  rejoinGameAgainLastMassageText = TolviSDK::label(art, "LastMessage", box, "", {{0, 15}, {900, 60}}, {.size = 30});
  rejoinGameAgainTimerText = TolviSDK::label(art, "Timer", box, "", {{0, -60}, {900, 60}}, {.size = 30});
  rejoinYesButton = TolviSDK::button(art, "Yes", box, "Button", {{-170, -200}, {260, 90}}, "YES", {.size = 32, .bold = true});
  rejoinNoButton = TolviSDK::button(art, "No", box, "Button", {{170, -200}, {260, 90}}, "NO", {.size = 32, .bold = true});
  rejoinYesButton->onClick().addListener([this] { ClickOnRejoinYesbutton(); });
  rejoinNoButton->onClick().addListener([this] { ClickOnRejoinNobutton(); });

  serverCommonPopup = TolviSDK::node("ServerCommonPopup", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::backdrop(art, serverCommonPopup, "", 0.6f);
  serverCommonPopupContent = TolviSDK::node("Content", serverCommonPopup, {{0, 0}, {1000, 560}});
  TolviSDK::picture(art, "Box", serverCommonPopupContent, "Panel", {{0, 0}, {1000, 560}}, core::Color{0.1f, 0.25f, 0.2f, 1});
  commanPopUpTitleText = TolviSDK::label(art, "Title", serverCommonPopupContent, "", {{0, 210}, {900, 70}}, {.size = 40, .bold = true});
  commanPopUpMsgText = TolviSDK::label(art, "Message", serverCommonPopupContent, "", {{0, 40}, {900, 220}}, {.size = 32});
  for (std::size_t i = 0; i < kDialogButtons; ++i) {
    // The cast comes before the subtraction because `i` is unsigned and 0 - 1 would wrap. Indexes
    // 0, 1 and 2 give x = -300, 0 and 300, which leaves 40 units between buttons 260 wide.
    const float x = (static_cast<float>(i) - 1) * 300;
    ui::Button* b = TolviSDK::button(art, "Button" + std::to_string(i), serverCommonPopupContent, "Button", {{x, -190}, {260, 90}},
                                     " ", {.size = 32, .bold = true});
    b->object().setActive(false);
    serverCommonPopupButtons.push_back(b);
    core::Object* caption = b->object().findChild("Label");
    // A missing caption is stored as null rather than skipped, so that both lists keep the same
    // index for the same button; OpenDialog relies on this.
    serverCommonPopupButtonsText.push_back(caption != nullptr ? caption->getComponent<ui::Text>() : nullptr);
  }
}

// Accepts either a type's name or its number in decimal digits; any other text becomes Type::none,
// which ShowServerPopup logs as undefined.
Type PoolRummy_AllPopUpManager::PopupType(const std::string& text) {
  for (const TypeName& entry : kTypeNames) {
    if (text == entry.name) return entry.type;
  }
  // The empty check is needed because all_of is true for an empty range. Requiring digits alone
  // rejects texts such as "-1" or "1a" before they are parsed.
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // The upper bound takes `none` as the highest enum value. An enumerator placed after it could
    // not be reached by number.
    if (auto value = core::parseInt(text); value && *value >= 0 && *value <= static_cast<int>(Type::none)) {
      return static_cast<Type>(*value);
    }
  }
  return Type::none;
}

// Chooses the display and its duration by type. The centre and down toasts are opened without
// auto-hide and stay until something closes them; the top toast gets 6 seconds, the middle and
// top-middle toasts 1, and the rejoin toast 4.
void PoolRummy_AllPopUpManager::ShowServerPopup(const ServerPopupDataResponse& record) {
  const tolvi::gamenet::ServerPopupData& popup = record.data.popup;
  core::logInfo(std::string(kPrefix) + "ShowServerPopup || " + popup.popupType.str());
  const Type type = PopupType(popup.popupType.str());
  const std::string& message = popup.message.str();
  switch (type) {
    case Type::centerToastPopup: OpenServer_CenterToastPopup(message, false); break;
    case Type::commonPopup: OpenDialog(record); break;
    case Type::topToastPopup: OpenServer_TopToast(message, true, 6); break;
    case Type::middleToastPopup: OpenServer_MiddleToastPopup(message, popup.isPopup, true, 1); break;
    // A known type that displays nothing; it has its own case so that it is not reported as
    // undefined.
    case Type::commonToastPopup: break;
    case Type::topMiddleTostPopup: OpenServer_TopMiddleToastPopup(message, true, 1); break;
    case Type::downCenterToastPopup: OpenServer_DownToastPopup(message, false); break;
    case Type::waitMiddleToastPopup: OpenServer_MiddleToastRejoinPopup(message, true, 4); break;
    case Type::none:
      core::logError("  PoolRummy_PopUpManager ||   OpenServerPopup || This Type Popup Not Define In this scop " +
                     std::string(memberName(type)));
      break;
  }
}

// Fits the record to the buttons that exist, plans them with planButtons, then rewires the shared
// button objects from scratch. A plan with a problem is logged, and the dialog still opens with
// its title and message but without buttons.
void PoolRummy_AllPopUpManager::OpenDialog(const ServerPopupDataResponse& record) {
  // Works on a copy because the count, colours and methods are adjusted below while the record is
  // const.
  tolvi::gamenet::ServerPopupData popup = record.data.popup;
  const int fits = static_cast<int>(std::min(serverCommonPopupButtons.size(), popup.button_text.size()));
  // A count of 3 with only two texts gives fits = 2: the mismatch is logged and two buttons
  // remain. A negative count becomes 0, which also keeps the casts to size_t below from turning it
  // into a huge size.
  if (popup.buttonCounts > fits || popup.buttonCounts < 0) {
    core::logError(std::string(kPrefix) + "ShowServerPopup || " + std::to_string(popup.buttonCounts) +
                   " buttons asked, " + std::to_string(fits) + " shown");
    popup.buttonCounts = std::clamp(popup.buttonCounts, 0, fits);
  }
  // Missing colours and methods are padded: a button without a method does nothing.
  if (popup.button_color && popup.button_color->size() < static_cast<std::size_t>(popup.buttonCounts)) {
    popup.button_color->resize(static_cast<std::size_t>(popup.buttonCounts));
  }
  if (popup.button_methods.size() < static_cast<std::size_t>(popup.buttonCounts)) {
    popup.button_methods.resize(static_cast<std::size_t>(popup.buttonCounts));
  }
  const tolvi::gamenet::PopupButtonPlan plan = tolvi::gamenet::planButtons(popup, serverCommonPopupButtons.size());
  if (commanPopUpTitleText != nullptr) commanPopUpTitleText->setText(popup.title.str(), true);
  if (commanPopUpMsgText != nullptr) commanPopUpMsgText->setText(popup.message.str(), true);
  // The same button objects serve every dialog, so listeners of the previous one are removed
  // first; otherwise a click would run the old action as well. Buttons beyond the new count stay
  // hidden.
  for (ui::Button* b : serverCommonPopupButtons) {
    b->onClick().removeAllListeners();
    b->object().setActive(false);
  }
  if (!plan.ok()) core::logError(std::string(kPrefix) + "ShowServerPopup || " + plan.problem);
  for (std::size_t i = 0; plan.ok() && i < plan.buttons.size() && i < serverCommonPopupButtons.size(); ++i) {
    ui::Button* b = serverCommonPopupButtons[i];
    const tolvi::gamenet::PopupButton& planned = plan.buttons[i];
    b->object().setActive(true);
    if (ui::Text* caption = serverCommonPopupButtonsText[i]) caption->setText(planned.text, true);
    // Without wiring, a button is shown with its caption but gets neither a colour nor a listener.
    if (!plan.wired) continue;
    if (auto* image = b->object().getComponent<ui::Image>()) {
      if (planned.look == "green") image->setColor(core::Color{0.2f, 0.65f, 0.35f, 1});
      if (planned.look == "red") image->setColor(core::Color{0.8f, 0.25f, 0.25f, 1});
    }
    // Copied because `planned` refers into `plan`, which is gone by the time the button is
    // clicked.
    const std::string method = planned.method;
    b->onClick().addListener([this, method] {
      HideServer_CommonPopup();
      methods_.call(method);
    });
  }
  show(serverCommonPopup, true);
  if (serverCommonPopupContent != nullptr) grow(serverCommonPopupContent, 0.5, tween::Ease::OutBack);
}

// Puts the dialog back to its blank state: content scaled to zero, buttons hidden and without
// listeners, texts empty. It runs on a click of a wired button, on a reset, and as a method a
// button can name.
void PoolRummy_AllPopUpManager::HideServer_CommonPopup() {
  core::logInfo(std::string(kPrefix) + "HideServer_CommonPopup");
  if (serverCommonPopupContent != nullptr) serverCommonPopupContent->transform().setLocalScale({0, 0, 1});
  for (ui::Button* b : serverCommonPopupButtons) {
    b->onClick().removeAllListeners();
    b->object().setActive(false);
  }
  if (commanPopUpTitleText != nullptr) commanPopUpTitleText->setText("");
  if (commanPopUpMsgText != nullptr) commanPopUpMsgText->setText("");
  show(serverCommonPopup, false);
}

// Common path of the toasts that show one fixed message. `hideOperation` must be the name
// registered in onWake for this same toast, since it is what gets cancelled and scheduled. The
// `waitTime` parameter is in seconds and hides the member of that name, which belongs to the
// rejoin countdown.
void PoolRummy_AllPopUpManager::ShowToast(Toast& toast, const std::string& message, const char* hideOperation,
                                         bool isAutoHide, float waitTime) {
  if (toast.object == nullptr) return;
  show(toast.object, true);
  grow(toast.object, 0.2, tween::Ease::OutBounce);
  if (toast.text != nullptr) toast.text->setText(message, true);
  // Drops the hide still pending from an earlier message. With a 6 second wait, a toast shown at 0
  // s and again at 4 s closes at 10 s, not at 6 s; without auto-hide it stays open.
  cancel(hideOperation);
  if (isAutoHide) callLater(hideOperation, waitTime);
}

void PoolRummy_AllPopUpManager::OpenServer_CenterToastPopup(const std::string& message, bool isAutoHide) {
  // The countdown writes into this same toast, so a tick left running would replace the message
  // within a second. This has to come before ShowToast, because stopping the countdown also hides
  // the toast.
  StopRTStimer();
  ShowToast(serverCenterToast, message, "HideCenterToast", isAutoHide, 6);
}
void PoolRummy_AllPopUpManager::OpenServer_DownToastPopup(const std::string& message, bool isAutoHide) {
  ShowToast(DownCenterToast, message, "HideDownToast", isAutoHide, 6);
}
void PoolRummy_AllPopUpManager::OpenServer_TopToast(const std::string& message, bool isAutoHide, float waitTime) {
  ShowToast(serverTopToast, message, "HideTopToast", isAutoHide, waitTime);
}
void PoolRummy_AllPopUpManager::OpenServer_MiddleToastPopup(const std::string& message, bool isPopup, bool isAutoHide,
                                                           float waitTime) {
  ShowToast(serverMiddleToast, message, "HideMiddleToast", isAutoHide, waitTime);
  // When the record does not mark the message as a popup, SetDeckInput(true) is called on the
  // table as well; otherwise the deck input is left as it is.
  if (!isPopup) {
    if (auto* gm = PoolRummy_GameManager::instance()) gm->table->SetDeckInput(true);
  }
}
void PoolRummy_AllPopUpManager::OpenServer_TopMiddleToastPopup(const std::string& message, bool isAutoHide, float waitTime) {
  ShowToast(serverTopMiddleToast, message, "HideTopMiddleToast", isAutoHide, waitTime);
}
void PoolRummy_AllPopUpManager::OpenServer_MiddleToastRejoinPopup(const std::string& message, bool isAutoHide,
                                                                 float waitTime) {
  ShowToast(serverMiddleRejoinToast, message, "HideRejoinToast", isAutoHide, waitTime);
}

// Counts down in the centre toast, using `msg` as a pattern whose first '0' marks the place of the
// number. "Starts in 0 s" is split into "Starts in " and " s", so 5 seconds reads "Starts in 5 s".
// Without a '0' a built-in wording is used.
void PoolRummy_AllPopUpManager::StartRTSTimer(int seconds, const std::string& msg) {
  core::logInfo(std::string(kPrefix) + "StartRTSTimer || " + std::to_string(seconds) + " || " + msg);
  // Ends an earlier countdown first, so that its tick does not also lower the new startTimer.
  cancel(kRtsTick);
  startTimer = seconds;
  const std::size_t first = msg.find('0');
  if (first != std::string::npos) {
    rtsTimerFirstString = msg.substr(0, first);
    const std::size_t second = msg.find('0', first + 1);
    // The tail ends before a second '0', if there is one; that character and everything after it
    // are dropped. Both halves leave out the '0' itself.
    rtsTimerLastString = msg.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  } else {
    rtsTimerFirstString = " New ----  Start in ";
    rtsTimerLastString = " Seconds ..";
  }
  show(serverCenterToast.object, true);
  grow(serverCenterToast.object, 0.2, tween::Ease::OutBounce);
  // The first tick runs directly so that the number appears at once; the repeats follow from one
  // second later.
  RTSTick();
  callRepeating(kRtsTick, 1, 1);
}

// Shows the value before lowering it. Starting from 3, the toast reads 3, 2, 1 at seconds 0, 1 and
// 2, and the tick at second 3 finds 0 and closes it, so "0" is never displayed.
void PoolRummy_AllPopUpManager::RTSTick() {
  if (startTimer <= 0) {
    StopRTStimer();
    return;
  }
  if (serverCenterToast.text != nullptr) {
    serverCenterToast.text->setText(rtsTimerFirstString + std::to_string(startTimer) + rtsTimerLastString, true);
  }
  startTimer -= 1;
}

// Ends the countdown and clears its state. It also closes the toasts, so a caller that wants to
// show something in the centre must call this first.
void PoolRummy_AllPopUpManager::StopRTStimer() {
  cancel(kRtsTick);
  CloseCenterMsgToast();
  rtsTimerFirstString.clear();
  rtsTimerLastString.clear();
  startTimer = 0;
}

// Takes DownCenterToast away together with the centre toast. Since StopRTStimer calls this, a new
// centre message closes an open down toast too.
void PoolRummy_AllPopUpManager::CloseCenterMsgToast() {
  show(serverCenterToast.object, false);
  show(DownCenterToast.object, false);
}

// Has no hide operation, so it stays up until CloseBigTopMsgToast is called, directly, by name or
// through ResetAllGame.
void PoolRummy_AllPopUpManager::OpenBigTopMsgToast(const std::string& msg) {
  show(bigTopToast.object, true);
  if (bigTopToast.text != nullptr) bigTopToast.text->setText(msg, true);
  grow(bigTopToast.object, 0.3, tween::Ease::OutBounce);
}

void PoolRummy_AllPopUpManager::CloseBigTopMsgToast() { show(bigTopToast.object, false); }
void PoolRummy_AllPopUpManager::HideServer_CenterToast() { show(serverCenterToast.object, false); }
void PoolRummy_AllPopUpManager::HideServer_TopToast() { show(serverTopToast.object, false); }

void PoolRummy_AllPopUpManager::OpenRejoinGameAgainPopUp(const RejoinGameAgainEventDataRecieved& record) {
  const RejoinGameAgainEventDataRecievedData& d = record.data;
  show(rejoinGameAgainPopUp, true);
  if (rejoinGameAgainTitleText != nullptr) rejoinGameAgainTitleText->setText(d.title, true);
  if (rejoinGameAgainMassageText != nullptr) rejoinGameAgainMassageText->setText(d.message, true);
  if (rejoinGameAgainMiddleMassageText != nullptr) rejoinGameAgainMiddleMassageText->setText(d.middleMessage, true);
  if (rejoinGameAgainLastMassageText != nullptr) rejoinGameAgainLastMassageText->setText(d.lastMessage, true);
  // An earlier countdown is cancelled before waitTime is replaced, so that only one tick lowers
  // it.
  cancel(kRejoinTick);
  waitTime = d.timer;
  RejoinAgainTick();
  // The direct tick above has already lowered waitTime. A timer of 0 shows "0 seconds" and leaves
  // -1, so no repeat is started; its cancel ran too early to stop one started here.
  if (waitTime >= 0) callRepeating(kRejoinTick, 1, 1);
}

// Unlike the RTS countdown, this one displays 0: a timer of 2 reads 2, 1, 0 and then cancels
// itself at -1. Reaching the end only stops the tick; the question stays open until a button or a
// reset closes it.
void PoolRummy_AllPopUpManager::RejoinAgainTick() {
  if (rejoinGameAgainTimerText != nullptr) {
    rejoinGameAgainTimerText->setText(" Time remaining : <color=yellow>" + std::to_string(waitTime) + " seconds </color>");
  }
  --waitTime;
  if (waitTime < 0) cancel(kRejoinTick);
}

namespace {

// Writes the player and table ids as JSON. A non-null `en` wraps them with that event name for
// leaving, while null gives the plain table request used for rejoining. Without a game manager the
// ids keep their default values.
std::string tableRequest(const std::string* en) {
  TableRequestData data;
  if (const auto* gm = PoolRummy_GameManager::instance()) {
    data.userId = gm->playerUniqueId;
    data.tableId = gm->tableUniqueId;
  }
  return en != nullptr ? tolvi::json::write(LeaveEventSender{*en, data}) : tolvi::json::write(TableDataRequest{data});
}

}  // namespace

// Stops the countdown and closes the question before sending, so the popup goes away even when
// there is no connection and nothing can be sent.
void PoolRummy_AllPopUpManager::ClickOnRejoinYesbutton() {
  cancel(kRejoinTick);
  show(rejoinGameAgainPopUp, false);
  if (auto* c = PoolRummy_SocketConnection::instance()) c->SendDataToServer("REJOIN_GAME_AGAIN", tableRequest(nullptr));
}

// Closes the question in the same way as the yes button, but sends LEAVE_TABLE, whose request also
// carries the event name.
void PoolRummy_AllPopUpManager::ClickOnRejoinNobutton() {
  cancel(kRejoinTick);
  show(rejoinGameAgainPopUp, false);
  if (auto* c = PoolRummy_SocketConnection::instance()) c->SendDataToServer("LEAVE_TABLE", tableRequest(&leaveEventName));
}

// Runs on the game manager's reset action and can also be named by a dialog button. The rejoin
// tick is cancelled along with its popup so that it does not go on counting unseen. serverTopToast
// and serverMiddleToast are not closed here.
void PoolRummy_AllPopUpManager::ResetAllGame() {
  core::logInfo("hideserver popup");
  CloseBigTopMsgToast();
  CloseCenterMsgToast();
  HideServer_CommonPopup();
  show(serverTopMiddleToast.object, false);
  show(serverMiddleRejoinToast.object, false);
  cancel(kRejoinTick);
  show(rejoinGameAgainPopUp, false);
}

// Clears the scoreboard flag before the reset, so code run by ResetGame already sees it as false.
void PoolRummy_AllPopUpManager::PopupNewSignup() {
  if (auto* gm = PoolRummy_GameManager::instance()) {
    gm->isFromScoreBord = false;
    gm->ResetGame();
  }
}

void PoolRummy_AllPopUpManager::PopupExitBtnClick() {
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
}

// Sends SIGN_UP again and hands the server's acknowledgement to TestSighUp. `from` names the
// button method that asked and goes into building the request. Both the event manager and the
// connection are needed; if either is absent, nothing is sent.
void PoolRummy_AllPopUpManager::PopupSignUpAgain(const char* from) {
  auto* builder = PoolRummy_SocketEventManager::intance();
  auto* connection = PoolRummy_SocketConnection::instance();
  if (builder == nullptr || connection == nullptr) return;
  connection->SendAckEventData("SIGN_UP", builder->SendSignUpData(from),
                               [connection](const std::string& ack) { connection->TestSighUp(ack); });
}

}  // namespace PoolRummy
