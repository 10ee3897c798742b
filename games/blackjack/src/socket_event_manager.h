#pragma once
// The request builder: each builder returns the JSON text of one request and sends nothing; the
// caller sends it through `SocketConnection::SendDataToServer` with the event's member name.
//
// Rules:
// - `tableId` is `GameMaster::TableID` and `userId` is `GameMaster::myUserId`.
// - The sign-up takes every value from the host configuration in host mode and the built-in
//   sample values in developer mode (the device's id, "Min Player :- 2" / "Max Player :- 6"); it
//   also writes the two player-count labels of `UIMaster`. Its location fields are decimal texts.

#include <string>

namespace Blackjack {

class SocketEventManager {
 public:
  // Developer mode's sample lobby record id (26 hexadecimal digits) and placeholder token.
  static constexpr const char* kSampleLobbyId = "5f3c9a1b7d2e4f6a8b0c1d2e3f";
  static constexpr const char* kSampleAccessToken = "x";
  static constexpr const char* kSampleProfilePic = "https://example.com/blackjack/sample-avatar.png";

  static std::string SendSignUpRequestData();
  static std::string ShowCardRequest(const std::string& cardName);
  static std::string FeatureRequest();
  static std::string PingPong();
  static std::string PreviousHistoryRequest();
  static std::string EmojiRequestEvent(int emojiNum);

  // The sign-up of either mode, without the labels (the tests read it).
  static std::string SignUpText(bool hostMode);
};

}  // namespace Blackjack
