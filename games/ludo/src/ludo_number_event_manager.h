#pragma once
// The request builder of Ludo: every request's JSON text, from the configuration, the stored
// sign-up answer and the arguments.
//
// Rules:
// - Metrics: HEART_BEAT a fresh UUID and the send time per ping; LEAVE_TABLE and RECONNECTION fixed
//   texts; SCORE_CHECK and DICE_ANIMATION_STARTED nothing filled (texts empty, `apkVersion` 0).
// - The host sign-up carries `entryFee` and `winningAmount` as the shortest decimal text, the
//   player counts as numbers, and stores `userId` as the game manager's `selfUserID`. The
//   developer sign-up always says "CLASSIC" with 0 money and `maxPlayer` from the label text.
// - RECONNECTION names the stored answer's `data.roomName` when it may reconnect, else its `tableId`.

#include <cstdint>
#include <string>

#include "tolvi/core/single_component.h"

namespace LudoClassic {

class LudoNumberEventManager
    : public tolvi::core::SingleComponent<LudoNumberEventManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static LudoNumberEventManager* instance() { return current(); }

  // Developer mode: the label whose integer is the sign-up's `maxPlayer`, the fixed lobby id and avatar.
  std::string lableText = "2";
  std::string developerLobbyId = "64a7f0c2b9e4d1a3c5f60718";
  std::string sampleAvatar = "https://example.com/avatars/sample.png";

  std::string SignUpRequstData();
  std::string Reconnect() const;
  std::string SendLeaveTable() const;
  std::string SendDiceAnimation() const;
  std::string MoveTokenCoockie(int coockieIndex) const;
  std::string Score(int seat) const;
  std::string EmojiSendReq(const std::string& sendID, int emojiNumber, const std::string& tableId) const;
  std::string HeartBeat(int nid, std::int64_t sendTimeMs) const;

  static constexpr const char* kLeaveUuid = "3f2b8c1e-7d4a-4e9b-a6c5-1b2d3e4f5a60";
  static constexpr const char* kReconnectUuid = "9a8b7c6d-5e4f-4a3b-9c2d-1e0f2a3b4c5d";
};

}  // namespace LudoClassic
