#pragma once
// One seat of the table (the seat view's state) and its turn ring. The table draws what these
// hold; every rule of what a seat shows lives here, so a headless table shows the same.
//
// Rules:
// - Balances read "₹ " + "0.##" (the plain text when it has at most one decimal).
// - The ring's fill is the time left over the full time; the count text shows whole seconds left
//   (truncated), "0" once the time is out, when the ring also shrinks to scale 0.
// - Card texts are shown by name; the table finds the face of that name or shows none.

#include <string>
#include <vector>

#include "poker_enums.h"

namespace Merge_Poker {

enum class Poker_SeatStatus { Empty = 0, Allowed = 1 };

struct Poker_PlayerTurnRing {
  float scale = 0;
  float fillAmount = 1;
  float dotAngle = 0;
  std::string TimeCountText;
  float profileAlpha = 1;
  bool startCountDown = false;
  float countDownTimer = 0;
  float currentCountDownTimer = 0;

  void StartTimer(float turnTime, float remainTime);
  // One frame of `seconds`.
  void Tick(float seconds);
  void ResetPlayerTurnTimer();
};

// A hole-card image: its face (a card text; empty shows the card back), shown or not, its tint.
struct HoleCard {
  std::string face;
  bool shown = false;
  bool faceUp = false;
  bool enabledTint = true;  // false: the disabled tint of a folded or losing hand
  float scale = 1;
};

// The seat's table talk: the message bubble, the emoji over the picture, the sticker there.
struct SeatEmoji {
  float animationTime = 0.3f;  // the bubble's open and close time; 0 after the first reset
  bool bubbleShown = false;
  float bubbleScale = 0;
  double bubbleSince = 0;  // game time the bubble began to grow
  std::string bubbleText;  // plain text
  int bubbleIcon = -1;     // emoji number of the icon, -1 none
  bool profileEmojiShown = false;
  int profileEmoji = -1;  // emoji number shown over the picture
  std::string animatorFlag;  // the flag set, empty when none
  // The sticker thrown from this seat: flying to `receiver` (a position), then its frames.
  bool stickerActive = false;
  int stickerNumber = -1;
  int stickerReceiver = -1;
  bool stickerArrived = false;
  double stickerSince = 0;  // game time the sticker left
  float stickerAlpha = 1;
  int stickerFrame = 0;
};

struct Poker_Users {
  static constexpr int kCards = 5;

  int SeatIndex = -1;
  int playerSitedWithIndex = -1;
  bool isSitIndexProvided = false;
  Poker_SeatStatus SeatStatus = Poker_SeatStatus::Empty;
  MyPlayingState playingStatus = MyPlayingState::None;
  std::string playerID, Name, ProfilePic;
  float Chips = 0;
  bool isLeft = false;
  float playerChipsAtCurentUsed = 0;
  float PotAddedExistAmount = 0;

  // What the view shows.
  bool active = true;
  std::string playerNameText, chipsText, statusText;
  float alpha = 1;
  bool dealerShown = false;
  std::string blindSprite;  // "" hidden, else "SmallBlind" or "BigBlind"
  bool actionStatusShown = false;  // the bet place
  bool actionImgShown = false;
  bool potAddChipsShown = false;
  std::string PotAddChipsText;
  bool lastActionShown = false;
  std::string lastActionSprite, lastActionText;
  bool emojiButtonShown = false;
  bool emojiButtonInteractable = false;
  bool winnerHighlight = false;
  std::vector<HoleCard> card = std::vector<HoleCard>(kCards);
  bool defaultPicture = true;
  Poker_PlayerTurnRing ring;
  SeatEmoji emoji;

  void UpdateMyBalance(float amount);
  void SetMyCardSprite(const std::vector<std::string>& cards);
  void FoldPlayer();
  void SetPlayerStatus(const std::string& msg);
  void MakeSeatEmpty();
  // The reset hubs' steps for this seat.
  void ResetAllAfterNewGame();
  void ResetNewGame();
  void ClearPlayer();
};

}  // namespace Merge_Poker
