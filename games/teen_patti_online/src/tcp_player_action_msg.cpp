/*
 * Shows what a seat just did, as a short-lived bubble or a lasting status label.
 * ShowPlayerActionOnMSG picks the widget and then restarts one shared hide timer; showBubble
 * clears the old bubble before it scales up the new one, so one at most is visible. Bubbles are
 * hidden by a zero scale.
 */
#include "tcp_player_action_msg.h"

#include "tcp_mono_extension.h"
#include "tcp_player_profile_data.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace core = tolvi::core;

namespace {
void setText(tolvi::ui::Text* text, const std::string& value) {
  if (text) text->setText(value);
}
void scale(core::Object* o, bool shown) {
  if (o) o->transform().setLocalScale(shown ? core::Vec3{1, 1, 1} : core::Vec3{0, 0, 0});
}
}  // namespace

void TCP_PlayerActionMsg::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }

void TCP_PlayerActionMsg::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_PlayerActionMsg::showBubble(core::Object* which, tolvi::ui::Text* text, const std::string& msg) {
  // HideMSG empties `bubble` and the three texts, so it has to run before the new values are
  // written.
  HideMSG();
  bubble = msg;
  setText(text, msg);
  scale(which, true);
}

void TCP_PlayerActionMsg::ShowPlayerActionOnMSG(Enum_ActionText kind, const std::string& msg) {
  switch (kind) {
    case Enum_ActionText::MATCH: showBubble(matchUI.get(), text_MatchMSG.get(), std::string(TCP_Constants::IN_Chaal)); break;
    case Enum_ActionText::RAISE: showBubble(raiseUI.get(), text_RaiseMSG.get(), "RAISE"); break;
    case Enum_ActionText::ALLIN: showBubble(raiseUI.get(), text_RaiseMSG.get(), "ALL-IN"); break;
    case Enum_ActionText::COMMONMSG: showBubble(commonUI.get(), text_CommonMSG.get(), msg); break;
    case Enum_ActionText::PACK:
      // The 1 stands in the position where the seat list's hideStatus passes 0.
      if (profileData) profileData->SetProfileUI(-1, -1, 1, -1, -1);
      CardStatusMSG(std::string(TCP_Constants::IN_Pack));
      break;
    case Enum_ActionText::PLAYERSTATUS:
      if (profileData) profileData->SetProfileUI(-1, -1, 1, -1, -1);
      CardStatusMSG(msg);
      break;
    default: break;
  }
  // The old timer is stopped first: a bubble shown at 0 s and another at 1.5 s would otherwise
  // lose the second at 2 s instead of 3.5 s. PACK and PLAYERSTATUS restart it too, so a bubble
  // still showing then stays 2 s more. An inactive object gets no new timer.
  stopRoutine(hide_);
  if (object().activeInHierarchy()) hide_ = TCP_MonoExtension::TimerWait(*this, 2, [this] { HideMSG(); });
}

void TCP_PlayerActionMsg::CardStatusMSG(const std::string& msg) {
  cardStatus = msg;
  setText(text_CardStatus.get(), msg);
}

// Leaves the status label alone; ResetDataOnRound empties that separately.
void TCP_PlayerActionMsg::HideMSG() {
  bubble.clear();
  for (auto* o : {matchUI.get(), raiseUI.get(), commonUI.get()}) scale(o, false);
  for (auto* t : {text_MatchMSG.get(), text_RaiseMSG.get(), text_CommonMSG.get()}) setText(t, "");
}

void TCP_PlayerActionMsg::ResetDataOnRound() {
  CardStatusMSG("");
  HideMSG();
}

}  // namespace TeenPatti
