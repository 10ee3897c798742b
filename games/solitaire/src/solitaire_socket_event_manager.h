#pragma once
// Solitaire's request builder and the handlers of the sign-up, join, countdown, clock, move,
// rejoin, toast, leave, waiting and popup answers that the event receiver runs. The handlers
// write the game manager's ids, seats and flags and call the table.
//
// Rules:
// - The sign-up is built afresh at every call: in host mode from the shell's configuration at
//   that moment ("acessToken" as the protocol spells it, the entry fee truncated to a whole
//   number, the winning amount as its shortest decimal text, "TOLVI1", "gameModeName" always ""),
//   in developer mode with every member empty.
// - The heartbeat is exactly {"data":{"PlayerAlive":true}}.
// - The table label is "#" and the last eight characters of the table id (the whole id when it
//   is shorter).
// - The emoji preference shows the emoji button only when it is exactly "ON".

#include <string>
#include <string_view>
#include <vector>

#include "solitaire_message_records.h"
#include "solitaire_request_records.h"
#include "solitaire_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/shell/sdk_config.h"

namespace Solitaire {

class SolitarireGameManager;

class SolitaireSocketEventManager
    : public tolvi::core::SingleComponent<SolitaireSocketEventManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SolitaireSocketEventManager* Instance() { return current(); }

  EmojiDataClass::EmojiSendRequest emojiSendRequest;
  ThemeDataClass::ThemeRequest themeRequest;

  SolitaireTable* table = &SolitaireTable::none();

  SolitaireSocketEventManager();

  // The sign-up of the running scene (its host-mode switch).
  static std::string SendSignUpData();
  // The sign-up's data from its sources.
  static SignUpRequestData SignUpData(const TolviSDK::SDKConfigData& config, bool hostMode);
  static std::string HeartBeatRequest();
  std::string SendEmojiRequestOnEmojiClick(std::string_view senderId, int emojiNo);
  std::string ThemeRequestSend(std::string_view userId, int themeNo);

  // "#" and the last eight characters of the id.
  static std::string TableIdLabel(std::string_view tableId);

  void SignUpRes(const SignUpResponse& signUpRicived);
  void ProvidedCardRes(const GameSetUpResponse& answer);
  void JoinTableRes(const std::vector<JoinTableUserData>& playerArray);
  void JoinTableDetailsSet(const JoinTableResponse& joinTableResponse);
  void GameStartCountDown(const ScreenTimerResponse& answer);
  void GamePlayStartTimerRes(const GameTimerResponse& answer);
  void PlayingCardRes(const CardValidationResponse& answer);
  void UserGameRejoined(const RejoinResponse& answer);
  void SetUserDetails(const SignUpResponse& signUpResponse, const RejoinData& rejoinData);
  void ShowToastPopup(const ToastPopupResponse& answer);
  void LeaveGameRes(const LeaveTableResponse& answer);
  void WaitingPlayerTimer(const WaitForOtherPlayerResponse& answer);
  void ShowPopRes(const std::string& message, const std::string& hedarText, const std::string& buttonText);
  void AllCardSetToFoundation();
  // The own picture from `url` into the table's own picture image (when there is one).
  void GetTexture(const std::string& url);

  tolvi::gamenet::PictureLoader ownPicture;

 private:
  // The game manager, or a failure the receiver's guard logs.
  SolitarireGameManager& gm();
};

}  // namespace Solitaire
