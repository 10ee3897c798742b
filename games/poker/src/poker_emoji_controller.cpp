/*
 * Runs the table's chat: the panel for choosing a message, emoji or sticker, and the display of
 * what arrives. A choice is only sent; what is seen at a seat starts from DisplayMessage, which
 * writes into that seat's SeatEmoji record and starts a timed routine to end it. Routines are kept
 * per seat and per kind, and an older one is stopped before its successor starts. Sending also
 * switches buttons off, and the display routines switch them on again.
 */
#include "poker_emoji_controller.h"

#include <string>

#include "poker_custom_events.h"
#include "poker_game_manager.h"
#include "poker_socket_event_manager.h"
#include "poker_table_state.h"
#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "EmojiController || ";

// Sound counts as on when there is no store or the setting was never saved.
bool musicOn() {
  const auto* store = tolvi::prefs::Store::current();
  return store == nullptr || store->getInt("isMusicPlay", 1) == 1;
}

}  // namespace

void EmojiController::OnClickPanelOpen(EmojiTab content) {
  tab = content;
  const Poker_GameManager* gm = Poker_GameManager::instance();
  // The lines are hidden only for the AIF variant; without a game manager they are shown.
  linesShown = gm == nullptr || gm->gameVariant != GameVariant::AIF;
  panelShown = true;
}

void EmojiController::HidePanel() {
  if (!panelShown) return;
  panelShown = false;
  tab = EmojiTab::Messages;  // both tabs hidden, the list back at its top: the next opening starts there
}

void EmojiController::OnClickEmojiSend(int number) {
  // Messages and emojis share one number range: the first kMessages numbers are text messages, and
  // the kEmojis numbers after them are emojis.
  if (number < 0 || number >= kMessages + kEmojis) {
    core::logWarning(std::string(kPrefix) + "no emoji " + std::to_string(number));
    return;
  }
  // Stays off until a bubble closes, an emoji ends or ResetAll runs.
  panelButtonsInteractable = false;
  // An emoji goes out with an empty text, and the receiving side tells the two kinds apart by
  // exactly that.
  const std::string text = number < kMessages ? messageText[static_cast<std::size_t>(number)] : std::string();
  if (send) send(Poker_SocketEventManager::EmojiSend(number, text, false, 0, 0, ""));
  HidePanel();
}

void EmojiController::OnClickStickerSend(int stickerNumber) {
  if (stickerNumber < 0 || stickerNumber >= kStickers) {
    core::logWarning(std::string(kPrefix) + "no sticker " + std::to_string(stickerNumber));
    return;
  }
  AllEmojiInteractableSet(false);
  // seatIndex and userID are those stored by the last OnClickEmojiButton, so the target seat has
  // to be chosen before a sticker is sent.
  if (send) send(Poker_SocketEventManager::EmojiSend(0, "", true, seatIndex, stickerNumber, userID));
  HidePanel();
}

void EmojiController::OnPointerDown(bool onEmojiContent) {
  if (onEmojiContent || !panelShown) return;
  HidePanel();
  // The panel closes without a sticker being sent, so the button that OnClickEmojiButton switched
  // off has to be given back here.
  AllEmojiInteractableSet(true);
  table_.PlaySound(0);
}

void EmojiController::AllEmojiInteractableSet(bool interactable) {
  for (Poker_Users& u : table_.playerList) {
    // A seat marked "LEFT" is passed over in both directions and keeps the value it had.
    if (u.statusText != "LEFT") u.emojiButtonInteractable = interactable;
  }
}

void EmojiController::OnClickEmojiButton(int position) {
  if (position < 0 || position >= Poker_TableState::kSeats) return;
  Poker_Users& u = table_.playerList[static_cast<std::size_t>(position)];
  // The server seat shown there (the game manager numbers the seats).
  const Poker_GameManager* gm = Poker_GameManager::instance();
  seatIndex = gm != nullptr && position < static_cast<int>(gm->seats.size())
                  ? gm->seats[static_cast<std::size_t>(position)].SeatIndex
                  : u.SeatIndex;
  userID = u.playerID;
  // Only the tapped seat's button goes off while the player chooses; OnClickStickerSend then
  // switches off the rest.
  u.emojiButtonInteractable = false;
  OnClickPanelOpen(EmojiTab::Stickers);
}

void EmojiController::DisplayMessage(int position, const SEND_MESSAGE_TABLE& message) {
  if (position < 0 || position >= Poker_TableState::kSeats) return;
  // A sticker finds its two seats by user id, so the position serves only messages and emojis.
  if (message.isSticker) {
    DisplayStickers(message);
  } else {
    DisplayMessageAndEmoji(position, message);
  }
}

void EmojiController::DisplayMessageAndEmoji(int position, const SEND_MESSAGE_TABLE& message) {
  const int number = message.emojiNumber;
  const std::string text = message.message.str();
  // Any text makes this a bubble, whatever the number; a number out of range costs only the icon,
  // which becomes -1.
  if (!text.empty()) {
    if (number < 0 || number >= kMessages + kEmojis) {
      core::logWarning(std::string(kPrefix) + "a message with no icon " + std::to_string(number) + ": shown without one");
    }
    SeatEmoji& e = table_.playerList[static_cast<std::size_t>(position)].emoji;
    e.bubbleText = text;
    e.bubbleIcon = number >= 0 && number < kMessages + kEmojis ? number : -1;
    e.bubbleShown = true;
    e.bubbleScale = 0;
    e.bubbleSince = table_.motionNow();
    // Without this stop, the earlier bubble's routine would go on to close the new one and clear
    // its text too soon.
    table_.stopRoutine(bubbles_[static_cast<std::size_t>(position)]);
    bubbles_[static_cast<std::size_t>(position)] = table_.startRoutine(Bubble(position));
    return;
  }
  // With no text only the emoji part of the range is valid. Subtracting kMessages then gives an
  // index from 0, used for both the animator flag and the sound.
  if (number < kMessages || number >= kMessages + kEmojis) {
    core::logWarning(std::string(kPrefix) + "no animated emoji " + std::to_string(number) + ": nothing is shown");
    return;
  }
  SeatEmoji& e = table_.playerList[static_cast<std::size_t>(position)].emoji;
  e.profileEmoji = number;
  e.profileEmojiShown = true;
  e.animatorFlag = keyName[static_cast<std::size_t>(number - kMessages)];
  if (musicOn()) emojiClipsPlayed.push_back(number - kMessages);
  table_.stopRoutine(emojis_[static_cast<std::size_t>(position)]);
  emojis_[static_cast<std::size_t>(position)] = table_.startRoutine(Emoji(position));
}

core::Routine EmojiController::Bubble(int position) {
  SeatEmoji& e = table_.playerList[static_cast<std::size_t>(position)].emoji;
  // With no animation time the wait is skipped altogether, so the bubble opens without a pause.
  if (e.animationTime > 0) co_await core::wait::seconds(e.animationTime);
  e.bubbleScale = 1;
  co_await core::wait::seconds(kBubbleStays);
  co_await PopupClose(position);
}

core::Routine EmojiController::PopupClose(int position) {
  SeatEmoji& e = table_.playerList[static_cast<std::size_t>(position)].emoji;
  // The bubble keeps its text during the closing time and is emptied only afterwards; the panel
  // buttons come back at the same moment.
  if (e.animationTime > 0) co_await core::wait::seconds(e.animationTime);
  e.bubbleScale = 0;
  e.bubbleShown = false;
  panelButtonsInteractable = true;
  e.bubbleText.clear();
  e.bubbleIcon = -1;
}

core::Routine EmojiController::Emoji(int position) {
  const Poker_GameManager* gm = Poker_GameManager::instance();
  // Falls back to 3 seconds without a game manager. The seat's record is fetched after the wait.
  co_await core::wait::seconds(gm != nullptr ? gm->emojiTime : 3);
  SeatEmoji& e = table_.playerList[static_cast<std::size_t>(position)].emoji;
  e.profileEmojiShown = false;
  e.animatorFlag.clear();
  panelButtonsInteractable = true;
}

void EmojiController::DisplayStickers(const SEND_MESSAGE_TABLE& message) {
  const int number = message.stickerNumber;
  if (number < 0 || number >= kStickers) {
    core::logWarning(std::string(kPrefix) + "no sticker " + std::to_string(number) + ": nothing is shown");
    return;
  }
  int sender = -1, receiver = -1;
  for (int p = 0; p < Poker_TableState::kSeats; ++p) {
    const std::string& id = table_.playerList[static_cast<std::size_t>(p)].playerID;
    // Empty seats are passed over, so a message with an empty id cannot match one of them.
    if (id.empty()) continue;
    if (id == message.senderUserId.str()) sender = p;
    if (id == message.receiverUserID.str()) receiver = p;
  }
  if (sender < 0 || receiver < 0) {
    core::logWarning(std::string(kPrefix) + "a sticker between seats no player holds: nothing is shown");
    return;
  }
  // Each sender has one sticker at a time: a new one ends the old routine and starts its flight
  // again from the beginning.
  table_.stopRoutine(stickers_[static_cast<std::size_t>(sender)]);
  SeatEmoji& e = table_.playerList[static_cast<std::size_t>(sender)].emoji;
  e.stickerActive = true;
  e.stickerNumber = number;
  e.stickerReceiver = receiver;
  e.stickerArrived = false;
  e.stickerSince = table_.motionNow();
  e.stickerAlpha = 1;
  e.stickerFrame = 0;
  stickers_[static_cast<std::size_t>(sender)] = table_.startRoutine(Sticker(sender, receiver, number));
}

core::Routine EmojiController::Sticker(int sender, int receiver, int number) {
  (void)number;
  co_await core::wait::seconds(kStickerFlight);
  SeatEmoji& e = table_.playerList[static_cast<std::size_t>(sender)].emoji;
  // Read on arrival, not at the start, so a receiver who folds during the flight still gets the
  // half-transparent sticker.
  const MyPlayingState r = table_.playerList[static_cast<std::size_t>(receiver)].playingStatus;
  e.stickerArrived = true;
  if (r == MyPlayingState::watching || r == MyPlayingState::fold) e.stickerAlpha = 0.5f;
  const Poker_GameManager* gm = Poker_GameManager::instance();
  const double frame = gm != nullptr ? gm->animationTime : 0.1;
  // Each frame stays for the manager's animationTime, or 0.1 seconds without a manager; the
  // sticker is cleared after the last one.
  for (int f = 0; f < kStickerFrames; ++f) {
    e.stickerFrame = f;
    co_await core::wait::seconds(frame);
  }
  e.stickerActive = false;
  e.stickerArrived = false;
  e.stickerNumber = -1;
  e.stickerReceiver = -1;
  // The sticker is already gone by now; the seat buttons return only after this further delay.
  co_await core::wait::realSeconds(kButtonsBack);
  AllEmojiInteractableSet(true);
}

void EmojiController::ResetSeat(int position) {
  if (position < 0 || position >= Poker_TableState::kSeats) return;
  const std::size_t p = static_cast<std::size_t>(position);
  // The routines must stop before the record is replaced, or they would resume later and write
  // into the fresh one.
  table_.stopRoutine(bubbles_[p]);
  table_.stopRoutine(emojis_[p]);
  table_.stopRoutine(stickers_[p]);
  SeatEmoji& e = table_.playerList[p].emoji;
  const SeatEmoji fresh;
  e = fresh;
  e.animationTime = 0;  // not raised again: later bubbles open and close at once
}

void EmojiController::ResetAll() {
  for (int p = 0; p < Poker_TableState::kSeats; ++p) ResetSeat(p);
  // A stopped routine no longer reaches the line that gives the panel buttons back, so it is done
  // here for the whole table.
  panelButtonsInteractable = true;
}

}  // namespace Merge_Poker
