#pragma once
// Dominoes's request builder: the table's identifiers from the sign-up answer and every request
// the client sends, each as the whole envelope {"data": {...}} in compact JSON, members in the
// protocol's order.
//
// Rules:
// - The host sign-up reads the configuration when it is built (21 members); the developer one
//   (15 members) uses the preferences "lobby", "userName", "userId" and the developer values of
//   the scene. Decimal texts are the numbers' plain decimal forms.
// - `tovik` is the one three-digit text that the heartbeat carries and that developer mode
//   sends as its handshake token.
// - "connectPile" is written only when the play joined a chosen value; the round's first tile
//   goes as "Middle" with its own name in "oldPile" and "newPile".

#include <string>
#include <string_view>

#include "tolvi/core/single_component.h"

namespace Dominoes {

// The developer-mode sign-up's fixed values, set in the scene.
struct DeveloperSignUp {
  std::string gameId = "64a7c1e2f0b3d4a5c6e7f809";
  std::string deviceId = "3f2a9c4e-7b1d-4e8a-9c6f-2d5b8e1a7c30";
};

// USER_THROW_PILE's envelope: "connectPile" only with `isConnectSend`.
std::string throwPileRequest(std::string_view oldPile, std::string_view newPile, std::string_view position, int connectPile,
                             bool isConnectSend);

class DominoesSocketEventManger
    : public tolvi::core::SingleComponent<DominoesSocketEventManger, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static DominoesSocketEventManger* instance() { return current(); }

  bool isPlayer2 = false;
  std::string tableId;
  std::string userId;
  std::string entryFee;
  int currentRound = 0;
  int winningPoints = 0;

  bool isGameRunOnSDK = true;
  std::string tovik = "123";
  DeveloperSignUp developerSignUp;

  std::string SIGNUP(bool fromBack) const;
  std::string USER_THROW_PILE(std::string_view oldPile, std::string_view newPile, std::string_view position,
                              int connectPile, bool isConnectSend) const;
  std::string USER_PICK_PILE(int index) const;
  std::string LEAVE_TABLE() const;
  std::string HEART_BEAT() const;
};

}  // namespace Dominoes
