#pragma once
// Table talk: the emoji panel sends a message (numbers 0 to 10), an animated emoji (11 on) or a
// sticker thrown at another seat; the server's SEND_MESSAGE_TABLE broadcast shows it at the
// sender's seat: the bubble, the emoji over the picture, or the sticker flying to the receiver and
// playing its frames.
//
// Rules:
// - Numbers from the server are checked against the panel's content before they name anything; a
//   number out of range, or a sticker whose sender or receiver no seat holds, is logged and shown
//   nowhere. Message texts are plain text (the views never read them as markup).
// - The bubble grows in the seat's `animationTime` (quintic ease-in), closes after 3 s in the same
//   time; an emoji plays for the game manager's `emojiTime`; a sticker flies 0.7 s, shows each
//   frame for the game manager's `animationTime`, and 1.5 s of real time after its end the seats'
//   emoji buttons are clickable again. A new sticker at a seat replaces the one playing there.
// - A press outside the panel's content closes it (sound 0) and makes the seat buttons clickable.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "poker_message_records.h"
#include "tolvi/core/routine.h"

namespace Merge_Poker {

class Poker_TableState;

enum class EmojiTab { Messages, Stickers };

class EmojiController {
 public:
  static constexpr int kMessages = 11;  // numbers 0 to 10
  static constexpr int kEmojis = 8;     // numbers 11 to 18
  static constexpr int kStickers = 6;
  static constexpr int kStickerFrames = 4;
  static constexpr float kBubbleOpen = 0.3f;  // a seat's bubble time until the first reset
  static constexpr double kBubbleStays = 3;
  static constexpr double kStickerFlight = 0.7;
  static constexpr double kButtonsBack = 1.5;  // real time after a sticker

  // The panel's text messages, by emoji number (scene content).
  std::array<std::string, kMessages> messageText{{"Hello!", "Good luck!", "Well played!", "Nice hand!", "Hurry up!",
                                                  "Thank you!", "Oops!", "All in!", "Good game!", "Bye!", "Wow!"}};
  // The animator flags of the animated emojis, by emoji number - 11.
  std::array<std::string, kEmojis> keyName{{"Laugh", "Love", "Angry", "Cry", "Cool", "Wink", "Shock", "Clap"}};

  bool panelShown = false;
  EmojiTab tab = EmojiTab::Messages;
  bool panelButtonsInteractable = true;
  bool linesShown = true;  // line1 and line2, hidden on all-in-or-fold tables
  // The next sticker's target.
  int seatIndex = -1;
  std::string userID;
  // The emojis' clips played (emoji number - 11) while "isMusicPlay" is 1, newest last.
  std::vector<int> emojiClipsPlayed;

  // Sends one SEND_MESSAGE_TABLE body (the table's connection).
  std::function<void(const std::string&)> send;

  explicit EmojiController(Poker_TableState& table) : table_(table) {}

  void OnClickPanelOpen(EmojiTab content);
  void OnClickEmojiSend(int number);
  void OnClickStickerSend(int stickerNumber);
  // A press on the table; `onEmojiContent` when it is on the panel's content.
  void OnPointerDown(bool onEmojiContent);
  void AllEmojiInteractableSet(bool interactable);
  void HidePanel();
  // The seat's emoji button: the next sticker goes to the player there.
  void OnClickEmojiButton(int position);

  // SEND_MESSAGE_TABLE at the sender's seat.
  void DisplayMessage(int position, const SEND_MESSAGE_TABLE& message);
  // A seat's emoji reset (the table's reset).
  void ResetSeat(int position);
  void ResetAll();

 private:
  void DisplayMessageAndEmoji(int position, const SEND_MESSAGE_TABLE& message);
  void DisplayStickers(const SEND_MESSAGE_TABLE& message);
  tolvi::core::Routine Bubble(int position);
  tolvi::core::Routine PopupClose(int position);
  tolvi::core::Routine Emoji(int position);
  tolvi::core::Routine Sticker(int sender, int receiver, int number);

  Poker_TableState& table_;
  std::array<tolvi::core::RoutineHandle, 6> bubbles_, emojis_, stickers_;
};

}  // namespace Merge_Poker
