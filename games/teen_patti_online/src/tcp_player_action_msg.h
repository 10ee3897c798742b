#pragma once
// A seat's status label and its three action bubbles.
//
// Rules:
// - MATCH shows the match bubble with "CHAAL" whatever the text; RAISE "RAISE" and ALLIN "ALL-IN"
//   in the raise bubble; COMMONMSG the text in the common bubble; PACK the status label "PACK";
//   PLAYERSTATUS the status label with the text; the other kinds show nothing.
// - Every call (re)starts the hide of the bubbles 2 s of real time later: a newer bubble is never
//   cut short by an older one's hide. The status label stays until hidden or changed.
// - The reset empties the status and hides the bubbles.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"

namespace tolvi::ui {
class Text;
}

namespace TeenPatti {

enum class Enum_ActionText { NONE, MATCH, RAISE, ALLIN, COMMONMSG, SEE_CARDS, PACK, PLAYERSTATUS, SIDEPOT, CREDIT_SIDEPOT };

class TCP_PlayerProfileData;

class TCP_PlayerActionMsg : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::core::Object> matchUI, raiseUI, commonUI, cardStatusImgObj;
  tolvi::core::Ref<tolvi::ui::Text> text_MatchMSG, text_RaiseMSG, text_CommonMSG, text_CardStatus;
  TCP_PlayerProfileData* profileData = nullptr;

  // What a headless table reads: the status text and the bubble shown ("" when none).
  std::string cardStatus;
  std::string bubble;

  void ShowPlayerActionOnMSG(Enum_ActionText kind, const std::string& msg);
  void CardStatusMSG(const std::string& msg);
  void HideMSG();
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void showBubble(tolvi::core::Object* which, tolvi::ui::Text* text, const std::string& msg);
  tolvi::core::RoutineHandle hide_;
};

}  // namespace TeenPatti
