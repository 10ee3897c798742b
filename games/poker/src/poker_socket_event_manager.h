#pragma once
// The request builder of Poker: every request's JSON text, the envelope {"data":{...}} included.
// The sign-up keeps its member order, the repeated "variant" of the all-in-or-fold modes too.

#include <optional>
#include <string>

#include "poker_message_records.h"

namespace Merge_Poker {

class Poker_SocketEventManager {
 public:
  // The outbound envelope around a request's members (an object's text).
  static std::string envelope(const std::string& members);

  static std::string HEART_BEAT();
  // The host-mode sign-up, or in developer mode the developer one; none when the developer
  // sign-up has no user name yet (the user-name panel is shown instead).
  static std::optional<std::string> SignUp();
  static std::string HostSignUp();
  static std::optional<std::string> DeveloperSignUp();
  static std::string CALL(float amount);
  static std::string RAISE(float amount);
  static std::string ALLIN();
  static std::string CHECK();
  static std::string FOLD();
  static std::string LEAVE_TABLE();
  static std::string SWITCH_TABLE();
  static std::string PREVIOUS_GAME_HISTORY();
  static std::string EmojiSend(int number, const std::string& msg, bool isSticker, int receiverSeatIndex,
                               int stickerNumber, const std::string& receiverUserID);
  static std::string AUTO_CHECKMARK(const AutoCheckMarkData& marks);
};

}  // namespace Merge_Poker
