#include "tcp_sit_in_or_out.h"

#include "tcp_buy_in.h"
#include "tcp_mono_extension.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace {
void interactable(const tolvi::core::Ref<tolvi::ui::Button>& button, bool on) {
  if (auto* b = button.get()) b->setInteractable(on);
}
void shown(const tolvi::core::Ref<tolvi::ui::Button>& button, bool on) {
  if (auto* b = button.get()) b->object().setActive(on);
}
}  // namespace

void TCP_SitInOrOut::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_SitInOrOut::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_SitInOrOut::ActiveOrDeSitOutButton(bool value) {
  tolvi::core::logInfo(std::string("TCP_SitInOrOut || ActiveOrDeSitOutButton || ") + (value ? "True" : "False"));
  if (!value) {
    if (auto* popup = script_SitOutPopupAnim.get()) popup->FadeOutAnim();
  }
  sitOutInteractable = value;
  interactable(button_SitOut, value);
}

void TCP_SitInOrOut::InteractableReBuyButton(bool value) {
  reBuyInteractable = value;
  interactable(reBuyBtnObj, value);
}

void TCP_SitInOrOut::InteractableAnotherReBuyButton(bool value) {
  anotherReBuyInteractable = value;
  interactable(reBuyBtnObjAnother, value);
}

void TCP_SitInOrOut::ActiveOrHideReBuyButton(bool value) {
  reBuyShown = value;
  shown(reBuyBtnObj, value);
}

void TCP_SitInOrOut::ActiveOrHideAnotherReBuyButton(bool value) {
  if (!value) {
    anotherReBuyShown = false;
    shown(reBuyBtnObjAnother, false);
    return;
  }
  TCP_MonoExtension::TimerWait(*this, 0.3f, [this] {
    anotherReBuyShown = true;
    shown(reBuyBtnObjAnother, true);
  });
}

void TCP_SitInOrOut::ActiveOrDeSitInButton(bool on) {
  sitHereShown = on;
  if (auto* o = sitHereBtnObj.get()) o->transform().setLocalScale(on ? tolvi::core::Vec3{1, 1, 1} : tolvi::core::Vec3{0, 0, 0});
}

void TCP_SitInOrOut::SetSitOutPanelMsg(const std::string& msg) {
  if (auto* popup = script_SitOutPopupAnim.get()) popup->SetPopUpMessage(msg, "SetSitOutPanelMsg");
}

void TCP_SitInOrOut::ResetDataOnRound() {
  sitinReasonMsg.clear();
  enum_GameState = Enum_GameState::GAMEOVER;
  InteractableReBuyButton(true);
  if (auto* popup = script_SitOutPopupAnim.get()) popup->FadeOutAnim();
}

void TCP_SitInOrOut::OnClick_SitInButton(bool value) {
  tolvi::core::logInfo(std::string("TCP_SitInOrOut || OnClick_SitInButton || ") + (value ? "True" : "False"));
  HideSitHereUI();
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  connection->SendDataToSocket(TCP_SocketEventManager::SitIn(value, sitinReasonMsg), [this](const std::string& ack) { Ack_SitIn(ack); },
                               Enum_CustomEvents::SITIN);
}

void TCP_SitInOrOut::Ack_SitIn(const std::string& ack) {
  tolvi::core::logInfo("TCP_SitInOrOut || Ack_SitIn || " + ack.substr(0, 400));
  if (!TCP_SocketEventReceiver::CheckFailureEvent(ack)) return;
  if (auto* buyIn = TCP_BuyIn::instance()) buyIn->SmallBuyInExitBtnInteractable(true);
  ShowSitHereUI();
  InteractableReBuyButton(true);
  InteractableAnotherReBuyButton(true);
}

}  // namespace TeenPatti
