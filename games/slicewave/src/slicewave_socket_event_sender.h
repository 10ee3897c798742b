#pragma once
// The request builder: each builder returns one request's JSON text and sends nothing; the caller
// hands it to `AllAction::DataSendToServer`. Members go out in each request's own order ("data"
// first in the heartbeat, the cut and the miss reports).
//
// Sign-up: host mode from the shell's configuration ("moneyMode" always "RealMoney", "isUseBot"
// false, "totalRound" 0, the entry fee and coordinates as decimal texts); developer mode the
// device's identity, `developerLobbyId`, "1", "10", `developerPicture` and empty texts. Its log
// line leaves the token out; the heartbeat is never logged.

#include <string>
#include <vector>

#include "tolvi/core/single_component.h"

namespace Slicewave {

class SocketEventSender
    : public tolvi::core::SingleComponent<SocketEventSender, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SocketEventSender* Inst() { return current(); }

  // Developer mode's fixed values (scene settings).
  std::string developerLobbyId = "64f1c2a9e4b0d3a5c7e9f102";
  std::string developerPicture = "https://cdn.tolvi.test/slicewave/sample_profile.png";

  std::string SendSignupData() const;
  std::string SendHeartBeatEvent() const;
  std::string SendCutFruitData(int fruitIndex) const;
  std::string ComboFruitSend(const std::vector<int>& list) const;
  std::string SendMissFruit(int index) const;
  std::string SendLEAVEEvent() const;
};

}  // namespace Slicewave
