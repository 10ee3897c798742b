/*
 * Builds the on-screen objects of the seats once and then copies the table's player data into
 * them. buildSeats creates a tree of nodes for each seat under the table and keeps the pointers in
 * seats_; syncSeat reads one entry of playerList and brings that seat's objects in line with it,
 * so buildSeats has to run first. Data goes one way, from table state to view. Many writes are
 * skipped when the value on screen already matches, and seats_ also remembers which profile
 * picture was last requested.
 */
#include <cmath>

#include "poker_scene_views.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::Place;

namespace {

using views::kSeatPlace;
using views::kTableCentre;

const core::Color kDimmed = core::Color::rgb8(120, 120, 120);
const core::Color kGold = core::Color::rgb8(242, 193, 78);

// Accepts null, and calls setActive just when the object's own flag differs, so repeated syncs
// with unchanged data cause no activation work.
void shown(core::Object* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) object->setActive(on);
}

}  // namespace

// Exactly one rank followed by one suit: "TS" passes, while "10S" fails on its length and "ST"
// fails because S is no rank. Ten is therefore written T.
bool views::isCardText(const std::string& text) {
  static constexpr std::string_view kRanks = "23456789TJQKA";
  static constexpr std::string_view kSuits = "SHDC";
  return text.size() == 2 && kRanks.find(text[0]) != std::string_view::npos &&
         kSuits.find(text[1]) != std::string_view::npos;
}

// The art is asked for a sprite only after the text has passed the check; other text, the empty
// one included, gives null.
std::shared_ptr<ui::Sprite> Poker_TableView::face(const std::string& text) {
  if (!views::isCardText(text)) return nullptr;
  return art_->sprite(text);
}

// A face-up card whose text is no card gets a null sprite here, not the back. The sprite is
// replaced only when it differs from the current one.
void Poker_TableView::showCard(ui::Image* image, const std::string& text, bool faceUp) {
  if (image == nullptr) return;
  std::shared_ptr<ui::Sprite> sprite = faceUp ? face(text) : back_;
  if (image->sprite() != sprite) image->setSprite(sprite);
}

// Places inside a seat are relative to its root, which sits at the seat's place on the table. What
// starts hidden here waits for syncSeat to show it.
void Poker_TableView::buildSeats(core::Object* table) {
  TolviSDK::SceneArt& art = *art_;
  for (int p = 0; p < Poker_TableState::kSeats; ++p) {
    views::SeatView& v = seats_[static_cast<std::size_t>(p)];
    const ui::Vec2 at = kSeatPlace[static_cast<std::size_t>(p)];
    v.root = TolviSDK::node("Player" + std::to_string(p), table, {at, {240, 240}});
    const bool own = p == 0;
    // Seats right of x = 0 have their cards on the left, so that the cards lie on the side facing
    // the middle; x = 0 itself counts as a left seat.
    const bool cardsLeft = at.x > 0;

    // The bet place toward the middle of the table.
    const ui::Vec2 toCentre{(kTableCentre.x - at.x) * 0.32f, (kTableCentre.y - at.y) * 0.42f};
    // The bet is a child of the seat, so the offset counts from the seat: if the centre lies (500,
    // -200) away, the bet lands at (160, -84).
    v.bet = TolviSDK::node("ActionStatus", v.root, {toCentre, {160, 50}}, false);
    TolviSDK::picture(art, "Chip", v.bet, "ChipRed", {{-55, 0}, {44, 44}});
    v.betText = TolviSDK::label(art, "PotAddChipsText", v.bet, "", {{25, 0}, {130, 44}}, {.size = 26, .bold = true});

    // Hole cards: the own ones large beside the seat, the others small at its inner side.
    const float cw = own ? 100 : 62, ch = own ? 140 : 87;
    // The step is smaller than the card width, so the cards overlap: own cards by 100 - 70 = 30,
    // the others by 62 - 26 = 36.
    const float step = own ? 70 : 26;
    // Further cards go to the right of the first. On a right-hand seat the first is at -150 and
    // the second at -124, nearer to the avatar.
    const float startX = own ? 150 : (cardsLeft ? -150 : 110);
    core::Object* cards = TolviSDK::node("Cards", v.root, {{startX, own ? 10.0f : 20.0f}, {cw, ch}});
    for (int c = 0; c < Poker_Users::kCards; ++c) {
      v.cards[static_cast<std::size_t>(c)] = TolviSDK::picture(art, "Card" + std::to_string(c), cards, "CardBack",
                                                              {{step * static_cast<float>(c), 0}, {cw, ch}});
      shown(&v.cards[static_cast<std::size_t>(c)]->object(), false);
    }

    v.glow = TolviSDK::picture(art, "WinnerGlow", v.root, "WinnerGlow", {{0, 20}, {190, 190}});
    shown(&v.glow->object(), false);
    v.ring = TolviSDK::picture(art, "TurnRing", v.root, "TurnRing", {{0, 20}, {150, 150}});
    v.ring->setType(ui::Image::Type::Filled);
    v.ring->setFillMethod(ui::Image::FillMethod::Radial360);
    v.ring->setFillOrigin(2);
    // The dot sits 72 from the pivot's centre, just inside the ring's radius of 75, so turning the
    // pivot moves the dot along the ring. As a child of the ring it also takes the ring's scale.
    v.dotPivot = TolviSDK::node("DotPivot", &v.ring->object(), {{0, 0}, {150, 150}});
    TolviSDK::picture(art, "Dot", v.dotPivot, "TurnDot", {{0, 72}, {24, 24}});
    // The ring is hidden by zero scale instead of being deactivated; syncSeat writes its scale on
    // each pass.
    v.ring->transform().setLocalScale({0, 0, 0});

    v.avatar = TolviSDK::picture(art, "playerProfile", v.root, "Avatar", {{0, 20}, {120, 120}});
    ui::Image* spinner = TolviSDK::picture(art, "Loader", &v.avatar->object(), "Loader", {{0, 0}, {64, 64}});
    v.picture = v.avatar->object().addComponent<Poker_IMGLoader>();
    v.picture->icon = v.avatar;
    v.picture->preloader = spinner;
    v.picture->defaultSprite = defaultAvatar_;
    // The loader gets a function instead of a value, so the winner flag is read at the moment of
    // the call. The captured table is tested for null there.
    v.picture->winnerShowing = [t = table_] { return t && t->isWinnerReceived; };
    v.picture->ShowPreLoader(false);
    v.timeText = TolviSDK::label(art, "TimeCountText", v.root, "", {{0, 20}, {120, 60}}, {.size = 44, .bold = true});

    TolviSDK::picture(art, "Plate", v.root, "SeatPlate", {{0, -82}, {230, 84}});
    v.name = TolviSDK::label(art, "playerNameText", v.root, "", {{0, -64}, {210, 36}}, {.size = 26});
    v.chips = TolviSDK::label(art, "chipsText", v.root, "", {{0, -100}, {210, 36}}, {.size = 26, .colour = kGold, .bold = true});
    v.status = TolviSDK::label(art, "statusText", v.root, "", {{0, 20}, {200, 50}}, {.size = 30, .bold = true});

    // The dealer mark goes on the same side as the cards and the blind mark opposite: on a
    // right-hand seat at -95 and 95.
    const float side = cardsLeft ? -95 : 95;
    v.dealer = TolviSDK::picture(art, "Dealer", v.root, "Dealer", {{side, 75}, {46, 46}});
    v.blind = TolviSDK::picture(art, "Blind", v.root, "SmallBlind", {{-side, 75}, {46, 46}});
    v.lastAction = TolviSDK::picture(art, "LastAction", v.root, "Call", {{0, 108}, {140, 40}});
    v.lastActionText = TolviSDK::label(art, "Text", &v.lastAction->object(), "", {{0, 0}, {136, 36}}, {.size = 22, .bold = true});
    v.star = TolviSDK::picture(art, "Star", v.root, "Star", {{-70, 80}, {56, 56}});
    v.banner = TolviSDK::picture(art, "WinnerBanner", v.root, "WinnerBanner", {{0, -130}, {200, 48}});
    for (core::Object* o : {&v.dealer->object(), &v.blind->object(), &v.lastAction->object(), &v.star->object(),
                            &v.banner->object()}) {
      shown(o, false);
    }
    shown(v.root, false);
  }
}

// The position indexes playerList and seats_ without a range check, so callers must pass 0 to
// kSeats - 1.
void Poker_TableView::syncSeat(int position) {
  const Poker_Users& u = table_->playerList[static_cast<std::size_t>(position)];
  views::SeatView& v = seats_[static_cast<std::size_t>(position)];
  shown(v.root, u.active);
  // An inactive seat keeps its old contents under the hidden root; they are brought up to date
  // when the seat is active again.
  if (!u.active) return;
  const bool seated = u.SeatStatus == Poker_SeatStatus::Allowed || !u.playerID.empty();

  if (v.name->text() != u.playerNameText) v.name->setText(u.playerNameText, true);
  if (v.chips->text() != u.chipsText) v.chips->setText(u.chipsText, true);
  if (v.status->text() != u.statusText) v.status->setText(u.statusText, true);
  shown(&v.status->object(), !u.statusText.empty());
  // The two fades multiply: a seat alpha of 0.5 with a ring profile alpha of 0.8 draws the avatar
  // at 0.4.
  v.avatar->setColor(core::Color::white().withAlpha(u.alpha * u.ring.profileAlpha));

  // The profile picture: the default one, or the player's link once per link.
  if (u.defaultPicture || u.ProfilePic.empty() || !seated) {
    if (!v.showedDefault) {
      v.picture->LoadIMG(defaultAvatar_);
      v.showedDefault = true;
      // Forgetting the link makes the same picture load again when its player returns after the
      // default was shown.
      v.loadedPicture.clear();
    }
  } else if (v.loadedPicture != u.ProfilePic) {
    // The link is noted at the request, not at its end, so syncs that run while the picture loads
    // do not start it again.
    v.loadedPicture = u.ProfilePic;
    v.showedDefault = false;
    v.picture->LoadIMG(u.ProfilePic);
  }

  // The turn ring.
  const float ringScale = u.ring.scale;
  v.ring->transform().setLocalScale({ringScale, ringScale, 1});
  v.ring->setFillAmount(u.ring.fillAmount);
  v.dotPivot->transform().setLocalEulerAngles({0, 0, u.ring.dotAngle});
  // The countdown needs both a visible ring and a text; text left from the last turn stays hidden
  // at scale 0.
  const bool timing = ringScale > 0 && !u.ring.TimeCountText.empty();
  shown(&v.timeText->object(), timing);
  if (timing && v.timeText->text() != u.ring.TimeCountText) v.timeText->setText(u.ring.TimeCountText);

  // Markers, the bet and the last action.
  shown(&v.dealer->object(), u.dealerShown);
  shown(&v.blind->object(), !u.blindSprite.empty());
  if (!u.blindSprite.empty() && (!v.blind->sprite() || v.blind->sprite()->name() != u.blindSprite)) {
    v.blind->setSprite(art_->sprite(u.blindSprite));
  }
  const bool betShown = u.actionStatusShown && u.potAddChipsShown && !u.PotAddChipsText.empty();
  shown(v.bet, betShown);
  if (betShown && v.betText->text() != u.PotAddChipsText) v.betText->setText(u.PotAddChipsText);
  shown(&v.lastAction->object(), u.lastActionShown && !u.lastActionSprite.empty());
  if (u.lastActionShown && !u.lastActionSprite.empty()) {
    if (!v.lastAction->sprite() || v.lastAction->sprite()->name() != u.lastActionSprite) {
      v.lastAction->setSprite(art_->sprite(u.lastActionSprite));
    }
    if (v.lastActionText->text() != u.lastActionText) v.lastActionText->setText(u.lastActionText, true);
  }

  // Cards: backs until turned, faces by their text, the disabled tint of a folded or losing hand.
  for (int c = 0; c < Poker_Users::kCards; ++c) {
    const HoleCard& card = u.card[static_cast<std::size_t>(c)];
    ui::Image* image = v.cards[static_cast<std::size_t>(c)];
    // Cards at or beyond the table's cardCount stay hidden even if their own shown flag is set.
    const bool on = card.shown && c < table_->cardCount;
    shown(&image->object(), on);
    if (!on) continue;
    showCard(image, card.face, card.faceUp);
    image->setColor(card.enabledTint ? core::Color::white() : kDimmed);
    image->transform().setLocalScale({card.scale, card.scale, 1});
  }

  // The showdown.
  shown(&v.glow->object(), u.winnerHighlight);
  shown(&v.banner->object(), u.winnerHighlight);
  // The star needs the table-wide flag as well, so a winner can have the glow and banner without
  // it.
  shown(&v.star->object(), u.winnerHighlight && table_->starShown);
}

}  // namespace Merge_Poker
