// The table's movements drawn: the table holds each motion as a wait of its length on game time;
// here a small pool of sprites follows them (deal flights, bet chips, the pot collection, pot
// chips to the winners) and the seats' and board's own pictures turn, grow and pulse along them.
// Positions come from the motion's start and length, so a frame at any game time draws the same.

#include <algorithm>
#include <cmath>

#include "poker_scene_views.h"
#include "tolvi/tween/ease.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr ui::Vec2 kCardSize{62, 87};
constexpr ui::Vec2 kChipSize{44, 44};
constexpr ui::Vec2 kAmountPlace{0, 36}, kAmountSize{160, 30};  // above the chip
constexpr float kPulseScale = 1.2f;
constexpr float kCollectAlpha = 0.7f, kBetAlpha = 0.5f;
constexpr double kBetFade = 0.5;

void shown(core::Object* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) object->setActive(on);
}

ui::Vec2 lerp(ui::Vec2 a, ui::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The pulse's scale after `elapsed` seconds: to 1.2 and back, one way per loop, then 1.
float pulseScale(double elapsed) {
  const double loops = elapsed / Poker_TableState::kPulseTime;
  if (elapsed < 0 || loops >= Poker_TableState::kPulseLoops) return 1;
  const int loop = static_cast<int>(loops);
  const float part = tween::evaluate(tween::Ease::OutQuad, static_cast<float>(loops - loop));
  const float up = loop % 2 == 0 ? part : 1 - part;
  return 1 + (kPulseScale - 1) * up;
}

}  // namespace

ui::Vec2 Poker_TableView::tablePlace(const core::Object* object) const {
  ui::Vec2 at{0, 0};
  for (const core::Object* o = object; o != nullptr && o != tableRoot_; o = o->parent()) {
    const ui::RectTransform* rect = ui::rectOf(const_cast<core::Object*>(o));
    if (rect == nullptr) break;
    const ui::Vec2 p = rect->anchoredPosition();
    at = {at.x + p.x, at.y + p.y};
  }
  return at;
}

void Poker_TableView::buildMotions(core::Object* table) {
  tableRoot_ = table;
  // Above the seats and the board, under the furniture and the bar.
  core::Object* layer = TolviSDK::node("Motions", table, {{0, 0}, {views::kWidth, views::kHeight}});
  for (int i = 0; i < kMotionSprites; ++i) {
    views::MotionSprite& sprite = motionSprites_[static_cast<std::size_t>(i)];
    sprite.image = TolviSDK::picture(*art_, "Motion" + std::to_string(i), layer, "CardBack", {{0, 0}, kCardSize});
    sprite.amount = TolviSDK::label(*art_, "Amount", &sprite.image->object(), "", {kAmountPlace, kAmountSize},
                                    {.size = 22, .bold = true});
    shown(&sprite.amount->object(), false);
    shown(&sprite.image->object(), false);
  }
}

void Poker_TableView::syncMotions() {
  const Poker_TableState& t = *table_;
  const double now = t.motionNow();
  const ui::Vec2 pile = tablePlace(&pile_->object());
  const auto seatAt = [&](int p) { return tablePlace(seats_[static_cast<std::size_t>(p)].root); };
  // The last pot marker shown, else the main pot holder.
  const auto potAt = [&](int marker) {
    if (marker >= 0 && marker < static_cast<int>(sidePots_.size())) {
      return tablePlace(sidePots_[static_cast<std::size_t>(marker)]->object().parent());
    }
    return tablePlace(potHolder_);
  };

  // The seats' and the board's own pictures at rest, then what the motions change.
  for (views::SeatView& v : seats_) v.glow->transform().setLocalScale({1, 1, 1});
  for (std::size_t i = 0; i < board_.size(); ++i) {
    ui::rectOf(&board_[i]->object())->setAnchoredPosition({views::kBoardStep * (static_cast<float>(i) - 2), 0});
  }

  std::size_t used = 0;
  const auto fly = [&](const TableMotion& m, std::string_view sprite, ui::Vec2 size, ui::Vec2 from, ui::Vec2 to, float progress,
                       float alpha) {
    if (used >= motionSprites_.size()) return;  // more at once than the pool: they land unseen
    views::MotionSprite& s = motionSprites_[used++];
    s.motion = m.id;
    if (!s.image->sprite() || s.image->sprite()->name() != sprite) s.image->setSprite(art_->sprite(sprite));
    ui::RectTransform* rect = ui::rectOf(&s.image->object());
    if (rect->sizeDelta().x != size.x || rect->sizeDelta().y != size.y) rect->setSizeDelta(size);
    rect->setAnchoredPosition(lerp(from, to, progress));
    s.image->setColor(core::Color::white().withAlpha(alpha));
    // Server amounts are shown as they stand, never read as markup.
    if (s.amount->text() != m.text || !s.amount->escaped()) s.amount->setText(m.text, true);
    s.amount->setColor(core::Color::white().withAlpha(alpha));
    shown(&s.amount->object(), !m.text.empty());
    shown(&s.image->object(), true);
  };

  for (const TableMotion& m : t.motions) {
    const float p = t.motionProgress(m);
    const bool seated = m.position >= 0 && m.position < Poker_TableState::kSeats;
    switch (m.kind) {
      case TableMotion::Kind::Deal: {
        if (!seated || m.index < 0 || m.index >= Poker_Users::kCards) break;
        const ui::Image* card = seats_[static_cast<std::size_t>(m.position)].cards[static_cast<std::size_t>(m.index)];
        const float eased = tween::evaluate(tween::Ease::OutSine, p);
        // The back takes the seat's card size on the way from the pile.
        const ui::Vec2 cardSize = ui::rectOf(const_cast<core::Object*>(&card->object()))->sizeDelta();
        const ui::Vec2 size = lerp(ui::rectOf(&pile_->object())->sizeDelta(), cardSize, eased);
        fly(m, "CardBack", size, pile, tablePlace(&card->object()), eased, 1);
        break;
      }
      case TableMotion::Kind::Bet: {
        if (!seated) break;
        const views::SeatView& v = seats_[static_cast<std::size_t>(m.position)];
        const float fade = static_cast<float>(std::clamp((now - m.start) / kBetFade, 0.0, 1.0));
        fly(m, "ChipRed", kChipSize, seatAt(m.position), tablePlace(v.bet), tween::evaluate(tween::Ease::OutSine, p),
            1 - (1 - kBetAlpha) * fade);
        break;
      }
      case TableMotion::Kind::Collect: {
        if (!seated) break;
        const views::SeatView& v = seats_[static_cast<std::size_t>(m.position)];
        fly(m, "ChipRed", kChipSize, tablePlace(v.bet), potAt(m.index), tween::evaluate(tween::Ease::OutQuad, p),
            1 - (1 - kCollectAlpha) * p);
        break;
      }
      case TableMotion::Kind::WinnerChip: {
        if (!seated) break;
        const views::SeatView& v = seats_[static_cast<std::size_t>(m.position)];
        fly(m, "ChipRed", kChipSize, potAt(m.index), tablePlace(&v.chips->object()), tween::evaluate(tween::Ease::OutQuad, p),
            1 - (1 - kCollectAlpha) * p);
        break;
      }
      case TableMotion::Kind::BoardCard: {
        if (m.index < 0 || m.index >= static_cast<int>(board_.size())) break;
        ui::Image* card = board_[static_cast<std::size_t>(m.index)];
        ui::RectTransform* rect = ui::rectOf(&card->object());
        const ui::Vec2 slot = rect->anchoredPosition();
        const ui::Vec2 parent = tablePlace(card->object().parent());
        rect->setAnchoredPosition(lerp({pile.x - parent.x, pile.y - parent.y}, slot, p));
        card->transform().setLocalScale({p, p, 1});
        break;
      }
      case TableMotion::Kind::Flip: {
        if (!seated) break;
        // The backs shrink to nothing, then the faces grow back.
        const Poker_Users& u = t.playerList[static_cast<std::size_t>(m.position)];
        views::SeatView& v = seats_[static_cast<std::size_t>(m.position)];
        for (int c = 0; c < t.cardCount && c < Poker_Users::kCards; ++c) {
          ui::Image* image = v.cards[static_cast<std::size_t>(c)];
          if (!image->object().activeSelf()) continue;
          const float width = p < 0.5f ? 1 - 2 * p : 2 * p - 1;
          const core::Vec3 scale = image->transform().localScale();
          image->transform().setLocalScale({scale.x * width, scale.y, 1});
          const std::string& face = u.card[static_cast<std::size_t>(c)].face;
          if (p >= 0.5f && !face.empty()) showCard(image, face, true);
        }
        break;
      }
      case TableMotion::Kind::Pulse: {
        if (!seated) break;
        const float s = pulseScale(now - m.start);
        views::SeatView& v = seats_[static_cast<std::size_t>(m.position)];
        v.glow->transform().setLocalScale({s, s, 1});
        const Poker_Users& u = t.playerList[static_cast<std::size_t>(m.position)];
        for (int c = 0; c < t.cardCount && c < Poker_Users::kCards; ++c) {
          if (u.card[static_cast<std::size_t>(c)].enabledTint) {
            v.cards[static_cast<std::size_t>(c)]->transform().setLocalScale({s, s, 1});
          }
        }
        for (const PlacedCard& card : t.CardsPlaced) {
          if (card.enabledTint && card.landed && card.slot >= 0 && card.slot < static_cast<int>(board_.size())) {
            board_[static_cast<std::size_t>(card.slot)]->transform().setLocalScale({s, s, 1});
          }
        }
        break;
      }
    }
  }
  for (std::size_t i = used; i < motionSprites_.size(); ++i) {
    motionSprites_[i].motion = 0;
    shown(&motionSprites_[i].image->object(), false);
  }
}

}  // namespace Merge_Poker
