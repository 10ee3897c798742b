// Table talk drawn: each seat's emoji button, its message bubble (growing with a quintic ease-in),
// the emoji over its picture ("Emoji<n>") and the sticker it threw ("Sticker<n>_<frame>"), flying
// 0.7 s from beside the sender to the receiver's picture on its first picture and then showing its
// frames; and the emoji panel with its two tabs.

#include <algorithm>
#include <functional>
#include <string>

#include "poker_scene_views.h"
#include "tolvi/tween/ease.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

// An offset added to the sender's place in syncTalk, not a place on the table.
constexpr ui::Vec2 kStickerFrom{-145, -25};  // beside the sender's seat
constexpr ui::Vec2 kStickerSize{100, 100};

// Accepts null, so callers can pass parts that were not built, and touches the object only on a
// change, which lets the sync methods call it at every update.
void shown(core::Object* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) object->setActive(on);
}

}  // namespace

// Needs seats_ filled with their roots. It creates the parts hidden or at scale 0; syncTalk then
// decides what shows.
void Poker_TableView::buildTalk(core::Object* table) {
  TolviSDK::SceneArt& art = *art_;
  // Above the seats and the flights.
  core::Object* layer = TolviSDK::node("Talk", table, {{0, 0}, {views::kWidth, views::kHeight}});
  for (int p = 0; p < Poker_TableState::kSeats; ++p) {
    views::SeatView& v = seats_[static_cast<std::size_t>(p)];
    // Seat 0 gets no emoji button, which is why syncTalk tests the pointer before using it.
    if (p != 0) {
      v.emojiButton = TolviSDK::button(art, "emojiButton", v.root, "Star", {{80, -20}, {44, 44}});
      // The handler holds the table pointer and the seat number by value, since p is gone by the
      // time of a press.
      v.emojiButton->onClick().addSceneHandler("OnClickEmojiButton",
                                               [t = table_, p] { if (t) t->emojiController.OnClickEmojiButton(p); });
    }
    v.bubble = &TolviSDK::picture(art, "emojiDisplayPopup", v.root, "SeatPlate", {{0, 150}, {260, 70}})->object();
    v.bubbleIcon = TolviSDK::picture(art, "emojiImage", v.bubble, "Emoji11", {{-100, 0}, {50, 50}});
    v.bubbleText = TolviSDK::label(art, "emojiMessage", v.bubble, "", {{25, 0}, {190, 60}}, {.size = 24});
    // The bubble is hidden by its scale, not by its active flag; syncTalk writes that scale at
    // every pass.
    v.bubble->transform().setLocalScale({0, 0, 1});
    v.profileEmojiImage = TolviSDK::picture(art, "profileEmojiImage", v.root, "Emoji11", {{0, 20}, {110, 110}});
    v.profileEmoji = TolviSDK::label(art, "emojiAnimator", &v.profileEmojiImage->object(), "", {{0, -70}, {120, 30}},
                                     {.size = 20, .bold = true});
    // The sticker hangs on the common layer instead of the seat, because it travels from one seat
    // to another and has to lie above both.
    v.sticker = TolviSDK::picture(art, "Sticker" + std::to_string(p), layer, "Sticker0_0", {{0, 0}, kStickerSize});
    shown(&v.profileEmojiImage->object(), false);
    shown(&v.sticker->object(), false);
  }
}

void Poker_TableView::syncTalk() {
  const Poker_TableState& t = *table_;
  // Read once, so that the bubbles and stickers of all seats are drawn for the same moment.
  const double now = t.motionNow();
  for (int p = 0; p < Poker_TableState::kSeats; ++p) {
    const Poker_Users& u = t.playerList[static_cast<std::size_t>(p)];
    const SeatEmoji& e = u.emoji;
    views::SeatView& v = seats_[static_cast<std::size_t>(p)];
    if (v.emojiButton != nullptr) {
      shown(&v.emojiButton->object(), u.emojiButtonShown);
      v.emojiButton->setInteractable(u.emojiButtonInteractable);
    }
    // The bubble: the scale the table reached, or its growth since it opened.
    float scale = e.bubbleScale;
    // A shown bubble with scale 0 is still growing, so its size is worked out from the clock; a
    // scale set by the table wins over that. The test on animationTime also keeps the division
    // below from dividing by zero.
    if (e.bubbleShown && e.bubbleScale == 0 && e.animationTime > 0) {
      // The clamp holds the bubble at full size once its time is over. With an animationTime of
      // 0.5 s, 0.25 s after opening gives a run of 0.5, and the quintic ease-in makes that a scale
      // of 0.5^5, about 0.03.
      const float run = static_cast<float>(std::clamp((now - e.bubbleSince) / e.animationTime, 0.0, 1.0));
      scale = tween::evaluate(tween::Ease::InQuint, run);
    }
    v.bubble->transform().setLocalScale({scale, scale, 1});
    // The text is set again even when it is equal, as long as the label doesn't report it as
    // escaped.
    if (v.bubbleText->text() != e.bubbleText || !v.bubbleText->escaped()) v.bubbleText->setText(e.bubbleText, true);
    const bool icon = e.bubbleIcon >= 0 && e.bubbleIcon < EmojiController::kMessages + EmojiController::kEmojis;
    shown(&v.bubbleIcon->object(), icon);
    // Emoji pictures are numbered from kMessages up. The remainder brings any icon index in range
    // onto one of the kEmojis pictures, so index kEmojis shows the same picture as index 0.
    if (icon) setPicture(v.bubbleIcon, "Emoji" + std::to_string(EmojiController::kMessages + e.bubbleIcon % EmojiController::kEmojis));
    // Here the state holds the picture number itself, not an index to wrap, so numbers below
    // kMessages, which belong to the text messages, show no emoji.
    const bool emoji = e.profileEmojiShown && e.profileEmoji >= EmojiController::kMessages &&
                       e.profileEmoji < EmojiController::kMessages + EmojiController::kEmojis;
    shown(&v.profileEmojiImage->object(), emoji);
    if (emoji) {
      setPicture(v.profileEmojiImage, "Emoji" + std::to_string(e.profileEmoji));
      if (v.profileEmoji->text() != e.animatorFlag) v.profileEmoji->setText(e.animatorFlag, true);
    }

    // The receiver's range is checked here because it indexes seats_ below, and the sticker's
    // number because it becomes part of a picture name.
    const bool sticker = e.stickerActive && e.stickerReceiver >= 0 && e.stickerReceiver < Poker_TableState::kSeats &&
                         e.stickerNumber >= 0 && e.stickerNumber < EmojiController::kStickers;
    shown(&v.sticker->object(), sticker);
    // The sticker is the last part drawn for a seat, so nothing else of this seat is skipped.
    if (!sticker) continue;
    // Both ends of the flight are worked out anew at each pass, so the path follows the seats if
    // they are moved.
    const ui::Vec2 seat = tablePlace(v.root);
    const ui::Vec2 from{seat.x + kStickerFrom.x, seat.y + kStickerFrom.y};
    const ui::Vec2 to = tablePlace(&seats_[static_cast<std::size_t>(e.stickerReceiver)].avatar->object());
    // Share of the flight done, from 0 to 1. Half of kStickerFlight after the start gives 0.5, so
    // a sticker going from x 100 to x 300 is at 200. Arrival in the state puts it at the end
    // whatever the clock says.
    const float run = e.stickerArrived ? 1.f
                                       : static_cast<float>(std::clamp((now - e.stickerSince) / EmojiController::kStickerFlight, 0.0, 1.0));
    ui::rectOf(&v.sticker->object())->setAnchoredPosition({from.x + (to.x - from.x) * run, from.y + (to.y - from.y) * run});
    v.sticker->setColor(core::Color::white().withAlpha(e.stickerAlpha));
    // The clamp keeps the frame number within the pictures of one sticker, including when the
    // state's counter runs past the last.
    const int frame = e.stickerArrived ? std::clamp(e.stickerFrame, 0, EmojiController::kStickerFrames - 1) : 0;
    setPicture(v.sticker, "Sticker" + std::to_string(e.stickerNumber) + "_" + std::to_string(frame));
  }
}

// Compares by name to spare the art lookup and the sprite change while the picture stays the same,
// which is the usual case in a sync at every update.
void Poker_TableView::setPicture(ui::Image* image, const std::string& name) {
  if (image->sprite() != nullptr && image->sprite()->name() == name) return;
  image->setSprite(art_->sprite(name));
}

// Builds both tabs at once, on the same panel; syncEmojiPanel later shows the one chosen in the
// controller. Presses only call the controller, and the panel follows its state at the next sync.
void Poker_TableView::buildEmojiPanel(core::Object* root) {
  TolviSDK::SceneArt& art = *art_;
  views::EmojiPanelView& v = emojiPanel_;
  // Null without a table: the message buttons then get empty captions, and the handlers do nothing
  // when pressed.
  EmojiController* controller = table_ ? &table_->emojiController : nullptr;
  // Wraps a controller call as a button handler. It looks up the controller through the table at
  // the press and keeps its own copy of the call, so nothing refers to this function's locals
  // afterwards.
  const auto bind = [&](ui::Button* button, const char* handler, std::function<void(EmojiController&)> call) {
    button->onClick().addSceneHandler(handler, [t = table_, call = std::move(call)] {
      if (t) call(t->emojiController);
    });
  };
  v.open = TolviSDK::button(art, "EmojiPanelButton", root, "Emoji11", {{-150, -250}, {76, 76}});
  bind(v.open, "OnClickPanelOpen", [](EmojiController& c) { c.OnClickPanelOpen(EmojiTab::Messages); });

  // A press anywhere but on the panel's content closes it.
  v.behind = &TolviSDK::backdrop(art, root, "", 0, true)->object();
  v.behind->setName("EmojiPanelBehind");
  // Passes false for a press outside the content. The backdrop is created before the panel, so it
  // lies behind it.
  bind(v.behind->addComponent<ui::Button>(), "OnPointerDown", [](EmojiController& c) { c.OnPointerDown(false); });
  v.panel = &TolviSDK::picture(art, "EmojiContent", root, "Popup", {{-560, -80}, {700, 600}}, core::Color::white(), true)->object();
  const char* tabNames[] = {"Messages", "Stickers"};
  for (int k = 0; k < 2; ++k) {
    v.tabButtons[static_cast<std::size_t>(k)] = TolviSDK::button(art, std::string(tabNames[k]) + "Tab", v.panel, "ButtonBlue",
                                                                 {{-165.0f + 330.0f * k, 250}, {300, 64}}, tabNames[k], {.size = 28, .bold = true});
    const EmojiTab tab = k == 0 ? EmojiTab::Messages : EmojiTab::Stickers;
    // The tabs use the same controller call as the button that opens the panel; only the tab
    // differs.
    bind(v.tabButtons[static_cast<std::size_t>(k)], "OnClickPanelOpen", [tab](EmojiController& c) { c.OnClickPanelOpen(tab); });
  }
  v.line1 = &TolviSDK::picture(art, "line1", v.panel, "Row", {{0, 205}, {640, 4}})->object();
  v.line2 = &TolviSDK::picture(art, "line2", v.panel, "Row", {{0, -150}, {640, 4}})->object();

  v.messageTab = TolviSDK::node("emojiAndMEssageContent", v.panel, {{0, 0}, {700, 600}});
  for (int m = 0; m < EmojiController::kMessages; ++m) {
    // Two columns, filled row by row with 52 units between rows: message 5 is in the right column,
    // x 165, on row 2, y 165 - 104 = 61.
    const float x = m % 2 == 0 ? -165.0f : 165.0f, y = 165.0f - 52.0f * static_cast<float>(m / 2);
    // The captions are copied once, here; syncEmojiPanel doesn't write them again.
    const std::string text = controller != nullptr ? controller->messageText[static_cast<std::size_t>(m)] : "";
    v.messages[static_cast<std::size_t>(m)] = TolviSDK::button(art, "Message" + std::to_string(m), v.messageTab, "ButtonGrey",
                                                               {{x, y}, {310, 46}}, text, {.size = 24});
    bind(v.messages[static_cast<std::size_t>(m)], "OnClickEmojiSend", [m](EmojiController& c) { c.OnClickEmojiSend(m); });
  }
  for (int e = 0; e < EmojiController::kEmojis; ++e) {
    // Emojis share one number range with the messages, starting right after them, so
    // OnClickEmojiSend can tell the two apart by the number alone.
    const int number = EmojiController::kMessages + e;
    v.emojis[static_cast<std::size_t>(e)] = TolviSDK::button(art, "Emoji" + std::to_string(number), v.messageTab,
                                                             "Emoji" + std::to_string(number), {{-280.0f + 80.0f * e, -215}, {72, 72}});
    bind(v.emojis[static_cast<std::size_t>(e)], "OnClickEmojiSend", [number](EmojiController& c) { c.OnClickEmojiSend(number); });
  }
  v.stickerTab = TolviSDK::node("stickerContent", v.panel, {{0, 0}, {700, 600}});
  for (int n = 0; n < EmojiController::kStickers; ++n) {
    // Three stickers to a row: number 4 stands at x 0 on the lower row. There are places for 0 to
    // 5 only, so a larger set needs a new layout.
    const float x = -210.0f + 210.0f * static_cast<float>(n % 3), y = n < 3 ? 90.0f : -110.0f;
    v.stickers[static_cast<std::size_t>(n)] = TolviSDK::button(art, "Sticker" + std::to_string(n), v.stickerTab,
                                                               "Sticker" + std::to_string(n) + "_0", {{x, y}, {160, 160}});
    bind(v.stickers[static_cast<std::size_t>(n)], "OnClickStickerSend", [n](EmojiController& c) { c.OnClickStickerSend(n); });
  }
  // Hidden until the controller's panelShown is seen by syncEmojiPanel.
  shown(v.behind, false);
  shown(v.panel, false);
}

void Poker_TableView::syncEmojiPanel() {
  const EmojiController& c = table_->emojiController;
  views::EmojiPanelView& v = emojiPanel_;
  shown(v.behind, c.panelShown);
  shown(v.panel, c.panelShown);
  // A closed panel's contents are left as they were; they are brought up to date in the same pass
  // that shows it again.
  if (!c.panelShown) return;
  shown(v.messageTab, c.tab == EmojiTab::Messages);
  shown(v.stickerTab, c.tab == EmojiTab::Stickers);
  shown(v.line1, c.linesShown);
  shown(v.line2, c.linesShown);
  for (ui::Button* b : v.messages) b->setInteractable(c.panelButtonsInteractable);
  for (ui::Button* b : v.emojis) b->setInteractable(c.panelButtonsInteractable);
}

}  // namespace Merge_Poker
