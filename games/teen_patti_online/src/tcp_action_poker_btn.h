#pragma once
// The own betting presses and every seat's betting broadcast.
//
// Rules:
// - A press stores its event, then sends one request acknowledged by `Ack_ActionButton`: MATCH
//   and FOLD {"accepted":true}, RAISE {"amount": "F2"}, ALLIN {}, SEE_CARD {"accepted":true}. The
//   tutorial refuses all but ALLIN. Only the SEE_CARD acknowledgement is read: a failure shows SEE
//   again; one arriving after a later press changed the stored event is ignored.
// - Broadcasts: FOLD packs the seat and sets pot and seat at once; the others set the seat's
//   chips, then throw the bet to the pot; the seat's bubble shows the action. An own all-in locks
//   sit-out, exit and switch table.

#include <string>
#include <string_view>

#include "tcp_custom_events.h"
#include "tcp_message_records.h"
#include "tcp_player_action_msg.h"
#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_ActionPokerBTN
    : public tolvi::core::SingleComponent<TCP_ActionPokerBTN, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_ActionPokerBTN* instance() { return current(); }

  Enum_CustomEvents enum_ActionButtonPerformedString = Enum_CustomEvents::None;
  std::string text_NeedToCallMatch;

  void OnClick_MatchButton();
  void OnClick_RaiseButton();
  void OnClick_AllInButton();
  void OnClick_FoldButton();
  void OnClick_SeeCardsButton();
  void SetMatchAmount(const AllowedActionMatch& match);
  void Ack_ActionButton(const std::string& ack, Enum_CustomEvents sent);
  void ShowActionButtonMSG(std::string_view json, Enum_ActionText playerAction);
  void SeeCardResponse(std::string_view json);
  void UpdateCurrentActionButton(std::string_view json);
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void send(Enum_CustomEvents event, const std::string& body);
};

}  // namespace TeenPatti
