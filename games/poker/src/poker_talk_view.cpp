// Table talk drawn: each seat's emoji button, its message bubble (growing with a quintic ease-in),
// the emoji over its picture and the sticker it threw, flying 0.7 s from beside the sender to the
// receiver's picture and then showing its frames. The pictures are stand-ins of the scene's
// pictures: the bubble on the seat plate, the emoji's flag name, the sticker on the star.

#include <algorithm>
#include <string>

#include "poker_scene_views.h"
#include "tolvi/tween/ease.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr ui::Vec2 kStickerFrom{-145, -25};  // beside the sender's seat
constexpr ui::Vec2 kStickerSize{100, 100};

void shown(core::Object* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) object->setActive(on);
}

}  // namespace

void Poker_TableView::buildTalk(core::Object* table) {
  TolviSDK::SceneArt& art = *art_;
  // Above the seats and the flights.
  core::Object* layer = TolviSDK::node("Talk", table, {{0, 0}, {views::kWidth, views::kHeight}});
  for (int p = 0; p < Poker_TableState::kSeats; ++p) {
    views::SeatView& v = seats_[static_cast<std::size_t>(p)];
    if (p != 0) {
      v.emojiButton = TolviSDK::button(art, "emojiButton", v.root, "Star", {{80, -20}, {44, 44}});
      v.emojiButton->onClick().addSceneHandler("OnClickEmojiButton",
                                               [t = table_, p] { if (t) t->emojiController.OnClickEmojiButton(p); });
    }
    v.bubble = &TolviSDK::picture(art, "emojiDisplayPopup", v.root, "SeatPlate", {{0, 150}, {260, 70}})->object();
    v.bubbleText = TolviSDK::label(art, "emojiMessage", v.bubble, "", {{0, 0}, {240, 60}}, {.size = 24});
    v.bubble->transform().setLocalScale({0, 0, 1});
    v.profileEmoji = TolviSDK::label(art, "profileEmojiImage", v.root, "", {{0, 20}, {120, 50}}, {.size = 28, .bold = true});
    v.sticker = TolviSDK::picture(art, "Sticker" + std::to_string(p), layer, "Star", {{0, 0}, kStickerSize});
    v.stickerFrame = TolviSDK::label(art, "Frame", &v.sticker->object(), "", {{0, 0}, kStickerSize}, {.size = 30, .bold = true});
    shown(&v.profileEmoji->object(), false);
    shown(&v.sticker->object(), false);
  }
}

void Poker_TableView::syncTalk() {
  const Poker_TableState& t = *table_;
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
    if (e.bubbleShown && e.bubbleScale == 0 && e.animationTime > 0) {
      const float run = static_cast<float>(std::clamp((now - e.bubbleSince) / e.animationTime, 0.0, 1.0));
      scale = tween::evaluate(tween::Ease::InQuint, run);
    }
    v.bubble->transform().setLocalScale({scale, scale, 1});
    if (v.bubbleText->text() != e.bubbleText || !v.bubbleText->escaped()) v.bubbleText->setText(e.bubbleText, true);
    shown(&v.profileEmoji->object(), e.profileEmojiShown);
    if (e.profileEmojiShown && v.profileEmoji->text() != e.animatorFlag) v.profileEmoji->setText(e.animatorFlag, true);

    const bool sticker = e.stickerActive && e.stickerReceiver >= 0 && e.stickerReceiver < Poker_TableState::kSeats;
    shown(&v.sticker->object(), sticker);
    if (!sticker) continue;
    const ui::Vec2 seat = tablePlace(v.root);
    const ui::Vec2 from{seat.x + kStickerFrom.x, seat.y + kStickerFrom.y};
    const ui::Vec2 to = tablePlace(&seats_[static_cast<std::size_t>(e.stickerReceiver)].avatar->object());
    const float run = e.stickerArrived ? 1.f
                                       : static_cast<float>(std::clamp((now - e.stickerSince) / EmojiController::kStickerFlight, 0.0, 1.0));
    ui::rectOf(&v.sticker->object())->setAnchoredPosition({from.x + (to.x - from.x) * run, from.y + (to.y - from.y) * run});
    v.sticker->setColor(core::Color::white().withAlpha(e.stickerAlpha));
    const std::string frame = e.stickerArrived ? std::to_string(e.stickerNumber) + "." + std::to_string(e.stickerFrame) : "";
    if (v.stickerFrame->text() != frame) v.stickerFrame->setText(frame, true);
  }
}

}  // namespace Merge_Poker
