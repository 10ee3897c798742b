/*
 * Draws the tutorial: a dimmed demo table with fixed cards, the screens of popups above it and the
 * buttons that move between them. The view holds no tutorial progress of its own; at each update
 * sync reads FTUEManager and sets visibility, tint and scale from it, while the buttons only call
 * the manager. The fixed parts are made in build, but the screens wait until the panel is first
 * shown, because their names and popups come from the manager. Popups are tied to their looks by
 * name.
 */
#include "poker_tutorial_view.h"

#include <functional>
#include <initializer_list>
#include <string_view>

#include "poker_scene_views.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/object.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Colours multiply the picture, so white leaves it as drawn and this grey brings it to about 43
// percent (110 of 255).
const core::Color kDim = core::Color::rgb8(110, 110, 110);
const core::Color kGold = core::Color::rgb8(242, 193, 78);

void shown(core::Object* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) object->setActive(on);
}

// Lit means white, the picture's own colours. The colour is written only when it differs, as this
// runs at every sync.
void tint(ui::Image* image, bool lit) {
  if (image == nullptr) return;
  const core::Color c = lit ? core::Color::white() : kDim;
  if (image->color() != c) image->setColor(c);
}

// The demo hand: every seat's cards (face up: the tutorial shows them only at its showdown but the
// own ones), the board of the explanation.
constexpr std::array<std::array<const char*, 5>, FTUEManager::kDemoSeats> kSeatCards = {{
    {"AS", "KS", "9D", "4C", "2H"}, {"8C", "8D", "5S", "6H", "2C"}, {"AH", "7C", "4D", "9S", "3C"},
    {"KD", "QC", "6S", "5D", "2D"}, {"9H", "9C", "3S", "4H", "5C"}, {"JD", "TC", "8H", "7D", "6C"}}};
// With the first two cards of seat 0, AS and KS, the first three cards here make an ace-high
// straight flush in spades, so the own seat wins. No card occurs twice among the seats and this
// board; keep that when changing either.
constexpr std::array<const char*, 5> kBoard = {"QS", "JS", "TS", "7H", "3D"};
constexpr std::array<const char*, FTUEManager::kDemoSeats> kNames = {"You", "Meera", "Kabir", "Zoya", "Arjun", "Isha"};

// What each popup of the screens is, where it stands and what it says (scene content).
enum class Kind { Text, Title, Board, Line, Winner };
// One popup's look, found by its name. The views point to string literals, so they stay valid for
// the whole run.
struct PopupLook {
  std::string_view name;
  Kind kind;
  ui::Vec2 at;
  std::string_view text = {};  // a text popup's words; a board's number of cards as "3"
};
// The names have to match those in the manager's popups lists, since a name without a row here is
// not drawn. The order of the rows doesn't matter, but the names must stay unique: lookOf takes
// the first match.
constexpr PopupLook kLooks[] = {
    {"gameStartTextImage", Kind::Title, {0, 215}, "Welcome to the Poker table!"},
    {"displayPopup1", Kind::Text, {0, 60}, "The game mode and its blinds"},
    {"displayPopup2", Kind::Text, {0, -60}, "Your chips: what you can bet"},
    {"profilePopup", Kind::Text, {-420, -20}, "The ring shows whose turn it is"},
    {"dealerPopup", Kind::Text, {-360, 210}, "The dealer: the button moves each hand"},
    {"SBPopup", Kind::Text, {-300, 330}, "Small blind: half the boot, paid first"},
    {"BBPopup", Kind::Text, {300, 330}, "Big blind: the whole boot"},
    {"communityCards", Kind::Board, {0, 40}, "3"},
    {"holeCardPopup", Kind::Text, {-420, -200}, "Your hole cards: only you see them"},
    {"upperLine", Kind::Line, {0, 150}},
    {"communityCardPopup", Kind::Text, {0, 222}, "Community cards: shared by everybody"},
    {"lowerLine", Kind::Line, {0, -50}},
    {"flopPopup", Kind::Text, {0, -100}, "The flop: the first three cards"},
    {"communityCardsParent", Kind::Board, {0, 40}, "3"},
    {"potPopup", Kind::Text, {0, 222}, "Every bet goes into the pot"},
    {"foldPopup", Kind::Text, {-450, -390}, "Fold: give up the hand"},
    {"callPopup", Kind::Text, {0, -390}, "Call: match the highest bet"},
    {"raisePopup", Kind::Text, {450, -390}, "Raise: bet more than the others"},
    {"communityCards5thScreen", Kind::Board, {0, 40}, "4"},
    {"lowerLine5thScreen", Kind::Line, {0, -50}},
    {"turnPopup", Kind::Text, {0, -100}, "The turn: the fourth card"},
    {"communityCards6thScreen", Kind::Board, {0, 40}, "5"},
    {"lowerLine6thScreen", Kind::Line, {0, -50}},
    {"riverPopup", Kind::Text, {0, -100}, "The river: the fifth and last card"},
    {"winnerImage", Kind::Winner, {0, -120}},
    {"communityCards7thScreen", Kind::Board, {0, 40}, "5"},
    {"showDownPopup", Kind::Text, {0, 222}, "Showdown: the best five-card hand wins"},
    {"AIFFoldPopup", Kind::Text, {-300, -390}, "Fold: give up the hand"},
    {"AIFAllInPopup", Kind::Text, {300, -390}, "All in: bet every chip you have"},
    {"communityCardsParentAIF4th", Kind::Board, {0, 40}, "5"},
    {"AIF4thPotPopup", Kind::Text, {0, 222}, "The pot goes to the best hand"},
    {"AIF4thFoldPopup", Kind::Text, {-450, -110}, "Who folds is out of the hand"},
    {"AIF4thAllInPopup", Kind::Text, {450, -110}, "Who is all in plays to the showdown"},
};

// Returns a pointer into the constant table, or null for an unknown name, which buildScreens
// passes over.
const PopupLook* lookOf(std::string_view name) {
  for (const PopupLook& l : kLooks) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

// A row of action buttons on a footer bar (their captions only: the tutorial's table plays nothing).
core::Object* footerRow(TolviSDK::SceneArt& art, const std::string& name, core::Object* parent,
                        std::initializer_list<const char*> captions) {
  core::Object* row = TolviSDK::node(name, parent, {{0, -480}, {1920, 120}});
  // Starts half the row's width to the left so that the buttons are centred at 210 units apart:
  // four captions stand at -315, -105, 105 and 315, two at -105 and 105.
  float x = -210.0f * static_cast<float>(captions.size() - 1) / 2;
  for (const char* caption : captions) {
    TolviSDK::picture(art, caption, row, "ButtonBlue", {{x, 0}, {190, 76}});
    TolviSDK::label(art, std::string(caption) + "Text", row, caption, {{x, 0}, {190, 60}}, {.size = 28, .bold = true});
    x += 210;
  }
  return row;
}

}  // namespace

// Works without a manager: the final sync then finds nothing to show, and the screens are built
// later. The component is put on the panel itself, so the panel object has to stay active for
// updates to go on.
Poker_TutorialView* Poker_TutorialView::build(core::Object* root, std::shared_ptr<TolviSDK::SceneArt> art) {
  core::Object* panel = TolviSDK::filler("FTUEPanel", root);
  auto* view = panel->addComponent<Poker_TutorialView>();
  view->art_ = std::move(art);
  view->panel_ = panel;
  TolviSDK::SceneArt& a = *view->art_;
  // The panel takes every touch while it shows: nothing reaches the table below.
  TolviSDK::fill(&TolviSDK::picture(a, "Background", panel, "TableBG", {}, core::Color::white(), true)->object());
  // The demo table is a child of its own under the panel, created before the screens, so the
  // popups come to lie above it.
  view->table_ = TolviSDK::filler("DemoTable", panel);
  view->felt_ = TolviSDK::picture(a, "PokerTable", view->table_, "PokerTable", {views::kTableCentre, {1500, 720}});
  view->modeText_ = TolviSDK::label(a, "modeText", view->table_, "", {{0, 140}, {600, 50}}, {.size = 34, .colour = kGold, .bold = true});
  view->aifLogo_ = TolviSDK::label(a, "AIFLogoImage", view->table_, "ALL IN OR FOLD", {{-430, 150}, {400, 50}},
                                   {.size = 36, .colour = core::Color::rgb8(235, 80, 70), .bold = true});
  view->buildSeats();
  // Hangs on seat 1, so buildSeats has to run first. It starts at scale 0, and sync switches it
  // between 0 and 1.
  view->player1Timer_ = TolviSDK::picture(a, "player1Timer", view->seats_[1].root, "TurnRing", {{0, 20}, {150, 150}});
  view->player1Timer_->transform().setLocalScale({0, 0, 1});

  view->footerObject_ = &TolviSDK::picture(a, "footerObject", panel, "Toast", {{0, -330}, {560, 64}})->object();
  TolviSDK::label(a, "footerText", view->footerObject_, "Tap Next to go on", {{0, 0}, {520, 56}}, {.size = 28});
  // The manager is looked up at the press instead of being stored here, so a press without one
  // does nothing and no old pointer is kept.
  const auto bind = [](ui::Button* button, const char* handler, std::function<void(FTUEManager&)> call) {
    button->onClick().addSceneHandler(handler, [call = std::move(call)] {
      if (FTUEManager* f = FTUEManager::instance()) call(*f);
    });
  };
  view->next_ = TolviSDK::button(a, "nextButton", panel, "ButtonGreen", {{800, -480}, {230, 80}}, "NEXT", {.size = 32, .bold = true});
  view->previous_ = TolviSDK::button(a, "PreviousButton", panel, "ButtonBlue", {{-800, -480}, {230, 80}}, "PREVIOUS",
                                     {.size = 30, .bold = true});
  view->skip_ = TolviSDK::button(a, "skipButton", panel, "ButtonGrey", {{820, 480}, {200, 70}}, "SKIP", {.size = 30, .bold = true});
  view->play_ = TolviSDK::button(a, "playButton", panel, "ButtonGold", {{0, -480}, {300, 90}}, "PLAY", {.size = 38, .bold = true});
  // Next and previous share one manager call and differ only in the step, 1 or -1.
  bind(view->next_, "OnClickBackAndNext", [](FTUEManager& f) { f.OnClickBackAndNext(1); });
  bind(view->previous_, "OnClickBackAndNext", [](FTUEManager& f) { f.OnClickBackAndNext(-1); });
  bind(view->skip_, "OnClickPlayOrSkip", [](FTUEManager& f) { f.OnClickPlayOrSkip(); });
  bind(view->play_, "OnClickPlayOrSkip", [](FTUEManager& f) { f.OnClickPlayOrSkip(); });
  view->sync();
  return view;
}

// Gives every seat a dealer button, a blind and a bet, whether it needs them or not; syncSeats
// shows those that the manager's demoSeats ask for.
void Poker_TutorialView::buildSeats() {
  TolviSDK::SceneArt& a = *art_;
  for (int p = 0; p < FTUEManager::kDemoSeats; ++p) {
    views::TutorialSeat& s = seats_[static_cast<std::size_t>(p)];
    const ui::Vec2 at = views::kSeatPlace[static_cast<std::size_t>(p)];
    const bool own = p == 0;
    // Seats right of the middle have their cards on the left, so that the cards lie towards the
    // table. The own seat has its own place for them.
    const bool cardsLeft = at.x > 0;
    s.root = TolviSDK::node("FTUEPlayer" + std::to_string(p), table_, {at, {240, 240}});
    s.avatar = TolviSDK::picture(a, "playerProfile", s.root, "Avatar", {{0, 20}, {120, 120}});
    s.plate = TolviSDK::picture(a, "Plate", s.root, "SeatPlate", {{0, -82}, {230, 84}});
    s.name = TolviSDK::label(a, "playerNameText", s.root, kNames[static_cast<std::size_t>(p)], {{0, -64}, {210, 36}}, {.size = 26});
    s.chips = TolviSDK::label(a, "chipsText", s.root, "\u20B9 100", {{0, -100}, {210, 36}}, {.size = 26, .colour = kGold, .bold = true});
    // The step is smaller than the card's width, so the cards overlap: the own ones cover 30 of
    // 100 units of the card before, the others 36 of 62. This keeps a hand of five beside its
    // seat.
    const float cw = own ? 100 : 62, ch = own ? 140 : 87, step = own ? 70 : 26;
    const float startX = own ? 150 : (cardsLeft ? -150 : 110);
    core::Object* cards = TolviSDK::node("card", s.root, {{startX, own ? 10.0f : 20.0f}, {cw, ch}});
    for (std::size_t c = 0; c < s.cards.size(); ++c) {
      s.cards[c] = TolviSDK::picture(a, "Card" + std::to_string(c), cards, kSeatCards[static_cast<std::size_t>(p)][c],
                                     {{step * static_cast<float>(c), 0}, {cw, ch}});
    }
    // The dealer button and the blind take opposite sides, so a seat can show both.
    const float side = cardsLeft ? -95 : 95;
    s.dealer = TolviSDK::picture(a, "deal", s.root, "Dealer", {{side, 75}, {46, 46}});
    // Only the picture is chosen here, small blind for seat 2 and big blind for the rest; whether
    // it is seen depends on the seat's blind flag.
    s.blind = TolviSDK::picture(a, "Blind", s.root, p == 2 ? "SmallBlind" : "BigBlind", {{-side, 75}, {46, 46}});
    // The bet is placed relative to its seat, part of the way to the table's centre: a seat 500
    // units left of and 300 below the centre gets an offset of 160 and 126.
    const ui::Vec2 toCentre{(views::kTableCentre.x - at.x) * 0.32f, (views::kTableCentre.y - at.y) * 0.42f};
    s.bet = TolviSDK::node("ActionStatus", s.root, {toCentre, {160, 50}});
    TolviSDK::picture(a, "Chip", s.bet, "ChipRed", {{-55, 0}, {44, 44}});
    TolviSDK::label(a, "PotAddChipsText", s.bet, p == 2 ? "\u20B9 0.5" : "\u20B9 1", {{25, 0}, {130, 44}}, {.size = 26, .bold = true});
  }
}

// Called once, from the first sync with the panel shown, since it needs the manager's screen names
// and popup lists. Each screen is kept even if it has no popups, because sync matches screens_ and
// screenScale by index.
void Poker_TutorialView::buildScreens(const FTUEManager& f) {
  TolviSDK::SceneArt& a = *art_;
  for (int k = 0; k < f.screens(); ++k) {
    views::TutorialScreen screen;
    screen.root = TolviSDK::node(f.ScreenName(k), panel_, {{0, 0}, {1920, 1080}});
    const std::string name = f.ScreenName(k);
    // Kept in footerBG so that sync can show and hide it by the manager's flag.
    if (name == "FifthPhase") screen.footerBG = &TolviSDK::picture(a, "footerBG", screen.root, "FooterBar", {{0, -480}, {1920, 120}})->object();
    if (name == "SixthPhase") {
      // This bar is not stored, so it comes and goes with its screen alone. The two rows below
      // share its place; the manager's flags choose between them.
      TolviSDK::picture(a, "footerBG", screen.root, "FooterBar", {{0, -480}, {1920, 120}});
      screen.footerButtons = footerRow(a, "footerButtons", screen.root, {"FOLD", "CHECK", "CALL", "RAISE"});
      screen.aifButtons = footerRow(a, "AIFButtons", screen.root, {"FOLD", "ALL IN"});
    }
    for (const std::string& popupName : f.popups[static_cast<std::size_t>(k)]) {
      const PopupLook* look = lookOf(popupName);
      // A popup without a look gets no object and no entry in the screen's list.
      if (look == nullptr) continue;
      core::Object* popup = nullptr;
      switch (look->kind) {
        case Kind::Title:
          popup = &TolviSDK::picture(a, popupName, screen.root, "Popup", {look->at, {700, 90}})->object();
          TolviSDK::label(a, "Text", popup, std::string(look->text), {{0, 0}, {660, 76}}, {.size = 40, .colour = kGold, .bold = true});
          break;
        case Kind::Text:
          popup = &TolviSDK::picture(a, popupName, screen.root, "Toast", {look->at, {560, 76}})->object();
          TolviSDK::label(a, "Text", popup, std::string(look->text), {{0, 0}, {530, 66}}, {.size = 26});
          break;
        case Kind::Board: {
          popup = TolviSDK::node(popupName, screen.root, {look->at, {640, 160}});
          // The first character is the number of cards, so "4" gives 4; no text means the whole
          // board. The loop also stops at five, the size of kBoard.
          const int count = look->text.empty() ? 5 : look->text[0] - '0';
          for (int c = 0; c < count && c < 5; ++c) {
            // Places are counted from the middle of a five-card board, so three cards stand at -2,
            // -1 and 0 steps. The turn and the river then join at 1 and 2 without moving the
            // others.
            TolviSDK::picture(a, "Card" + std::to_string(c), popup, kBoard[static_cast<std::size_t>(c)],
                              {{views::kBoardStep * static_cast<float>(c - 2), 0}, {110, 154}});
          }
          break;
        }
        case Kind::Line:
          popup = &TolviSDK::picture(a, popupName, screen.root, "Row", {look->at, {6, 30}}, kGold)->object();
          break;
        case Kind::Winner:
          popup = &TolviSDK::picture(a, popupName, screen.root, "WinnerBanner", {look->at, {260, 62}})->object();
          break;
      }
      // All popups start invisible at scale 0, whatever their kind; sync brings them to full size
      // once the manager reports them as grown.
      popup->transform().setLocalScale({0, 0, 1});
      screen.popups.emplace_back(popupName, popup);
    }
    screens_.push_back(screen);
  }
  // Stops sync from building a second set when the panel is opened again.
  screensBuilt_ = true;
}

// Finds a popup by name, the first match over the screens in order. Gives null for an unknown name
// and also before the screens are built.
core::Object* Poker_TutorialView::popup(const std::string& name) const {
  for (const views::TutorialScreen& s : screens_) {
    for (const auto& [n, o] : s.popups) {
      if (n == name) return o;
    }
  }
  return nullptr;
}

void Poker_TutorialView::onUpdate(const core::FrameTime&) { sync(); }

// Copies the manager's state onto the panel. It can be called at any time after build has made the
// fixed parts, and repeating it without a change in state gives the same picture.
void Poker_TutorialView::sync() {
  const FTUEManager* f = FTUEManager::instance();
  // Without a manager the panel counts as hidden.
  const bool on = f != nullptr && f->panelShown;
  // Hidden, it still runs its updates: the component sits on the panel's own object, so its
  // children are shown and hidden (only when that changes).
  if (on != shown_) {
    // Showing turns on all children at once, including those that the state wants hidden; the
    // lines below put them right in the same pass.
    for (core::Object* child : panel_->children()) shown(child, on);
    shown_ = on;
  }
  // While hidden, nothing more is written, so the parts may hold old values until the next
  // showing.
  if (!on) return;
  // Has to come before the loop over screens_ below, so that a new screen gets its scale and flags
  // in the same pass in which it is made.
  if (!screensBuilt_) buildScreens(*f);
  if (modeText_->text() != f->modeText) modeText_->setText(f->modeText, true);
  shown(&aifLogo_->object(), f->aifLogoShown);
  tint(felt_, false);
  // The first screen's elements: the mode text and the own chips, lifted or dimmed.
  modeText_->setColor(f->Lifted("modeTextCanvas") ? kGold : kGold * kDim);
  syncSeats(*f);
  const float timer = f->player1TimerShown ? 1.f : 0.f;
  player1Timer_->transform().setLocalScale({timer, timer, 1});
  shown(footerObject_, f->footerObjectShown);

  // The index of the last screen, where the play button appears.
  const int last = f->screens() - 1;
  for (int k = 0; k < static_cast<int>(screens_.size()); ++k) {
    views::TutorialScreen& s = screens_[static_cast<std::size_t>(k)];
    // A screen for which the manager has no scale yet counts as 0, and so is hidden.
    const float scale = k < static_cast<int>(f->screenScale.size()) ? f->screenScale[static_cast<std::size_t>(k)] : 0.f;
    shown(s.root, scale > 0);
    s.root->transform().setLocalScale({scale, scale, 1});
    for (auto& [name, popup] : s.popups) {
      // A popup is either fully there or not: the view draws no growth in between, only the result
      // of Grown.
      const float grown = f->Grown(name) ? 1.f : 0.f;
      popup->transform().setLocalScale({grown, grown, 1});
    }
    // Most screens have no footer parts, so these pointers can be null, which shown accepts.
    shown(s.footerBG, f->footerBGShown);
    shown(s.footerButtons, f->footerButtonsShown);
    shown(s.aifButtons, f->aifButtonsShown);
  }
  shown(&next_->object(), f->nextShown);
  shown(&previous_->object(), f->previousShown);
  shown(&skip_->object(), f->skipShown);
  shown(&play_->object(), f->count == last);
  next_->setInteractable(f->buttonsInteractable);
  previous_->setInteractable(f->buttonsInteractable);
}

// Sets the demo seats from the manager: flags in demoSeats decide what is shown, and the names for
// which Lifted is true decide what is lit. A part can therefore be visible but dim.
void Poker_TutorialView::syncSeats(const FTUEManager& f) {
  for (int p = 0; p < FTUEManager::kDemoSeats; ++p) {
    const FTUEDemoSeat& d = f.demoSeats[static_cast<std::size_t>(p)];
    views::TutorialSeat& s = seats_[static_cast<std::size_t>(p)];
    // Prefix of the seat's names in the manager, so seat 2's dealer button is asked for as
    // "seat2.dealer".
    const std::string seat = "seat" + std::to_string(p) + ".";
    tint(s.avatar, false);
    tint(s.plate, p == 0 && f.Lifted("playerChipCanvas"));
    // "myPlayercardParent" lights the cards of seat 0 only; "myCardsHolder" lights those of all
    // seats, as the test in the loop shows.
    const bool ownLifted = p == 0 && (f.Lifted("myPlayercardParent") || f.Lifted("myCardsHolder"));
    for (std::size_t c = 0; c < s.cards.size(); ++c) {
      // A card needs both the seat's flag and a place within cardCount: with a count of 4, indexes
      // 0 to 3 show and the fifth stays hidden.
      shown(&s.cards[c]->object(), d.cards && static_cast<int>(c) < f.cardCount);
      // Out of play on the showdown: the third card on when a seat holds more than three.
      const bool outOfPlay = f.cardsTinted && c >= 2;
      // With cardsTinted set, only the cards at indexes 0 and 1 can be lit; the rest stay dim even
      // when their holder is lifted.
      tint(s.cards[c], (ownLifted || f.Lifted("myCardsHolder")) && !outOfPlay);
    }
    shown(&s.dealer->object(), d.dealer);
    tint(s.dealer, f.Lifted(seat + "dealer"));
    shown(&s.blind->object(), d.blind);
    tint(s.blind, f.Lifted(seat + "blind"));
    shown(s.bet, d.bet);
  }
}

}  // namespace Merge_Poker
