/*
 * Builds the whole Ludo table in code: the board, four seats with their tokens and dice, the
 * banners, the dialogs and the result panel. One pass creates the objects and stores pointers to
 * them in the game component, the screens manager and the colour, sound and dashboard managers.
 * Input then flows back through lambdas: a button calls a method of the screens manager or
 * dashboard, while tokens and dice call the game component. Order matters within the pass, because
 * seats need the homes, homes need the track squares, and the colours are applied after all the
 * coloured images have been listed.
 */
#include "ludo_scene_table.h"

#include <array>
#include <string>

#include "board_manager.h"
#include "dash_board_manager.h"
#include "emoji_handler.h"
#include "ludo_number_ring_control.h"
#include "game_manager.h"
#include "ludo_board_geometry.h"
#include "ludo_board_rules.h"
#include "ludo_number_gs_new.h"
#include "ludo_number_ui_manager.h"
#include "on_and_off_toggles.h"
#include "partical_effect_matirial_loader.h"
#include "socket_number_evnet_receiver.h"
#include "sound_manager.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using core::Color;
using TolviSDK::Place;
using TolviSDK::SceneArt;

namespace {

// A bundle without the emoji's picture: the button shows the emoji's number.
bool emojiArtMissing(SceneArt& art, int emoji) { return art.sprite("Emoji" + std::to_string(emoji)) == nullptr; }

// The active flag is applied after the picture exists, so a hidden picture is still complete and
// can be stored, given children or shown later.
ui::Image* plain(SceneArt& art, const std::string& name, core::Object* parent, const Place& place, Color colour,
                 bool active = true, std::string_view sprite = "") {
  ui::Image* image = TolviSDK::picture(art, name, parent, sprite, place, colour);
  image->object().setActive(active);
  return image;
}

ui::Text* text(SceneArt& art, const std::string& name, core::Object* parent, const std::string& shown, const Place& place,
               int size) {
  return TolviSDK::label(art, name, parent, shown, place, {.size = size, .bold = true});
}

// An empty onClick registers nothing, so the caller can attach a handler later; the settings
// button and the server popup's buttons are made that way. The scene handler is registered under
// the button's own name.
ui::Button* button(SceneArt& art, const std::string& name, core::Object* parent, const std::string& caption, ui::Vec2 at,
                   std::function<void()> onClick, ui::Vec2 size = {300, 110}) {
  ui::Button* b = TolviSDK::button(art, name, parent, "ButtonGreen", {at, size}, caption, {.size = 40, .bold = true});
  if (onClick) b->onClick().addSceneHandler(name, std::move(onClick));
  return b;
}

// A panel over the whole canvas that stops touches, with a card.
core::Object* panel(SceneArt& art, const std::string& name, core::Object* parent, ui::Vec2 card = {900, 600}) {
  // The dimming picture goes on the panel object itself, which leaves the card as its first child.
  // The settings, leave and help dialogs fetch their box with child(0), so nothing may be added to
  // the panel before the card.
  core::Object* object = TolviSDK::filler(name, parent, false);
  TolviSDK::picture(art, object, "", Color::black().withAlpha(0.6f), true);
  TolviSDK::picture(art, "Card", object, "Popup", {{0, 0}, card}, Color::rgb8(34, 40, 66));
  return object;
}

// A lookup used while the table is being built: the homes pick shared track squares from it, and
// the colouring pass later finds the squares to tint. The squares themselves belong to the scene.
struct Squares {
  std::array<LudoNumbersBoxProperty*, kTrackSquares> track{};
  // Indexed by home, then by step in that home's column, 0 to 5. Entries start as null, so a slot
  // that was never filled can be skipped.
  std::array<std::array<LudoNumbersBoxProperty*, 6>, kHomes> column{};
};

// Cells are measured from the board's centre, since a position is simply cell times size. With a
// size of 64, cell (1, 0) lies 64 units right of the centre and is drawn 62 wide, the missing 2
// units being the gap to its neighbour.
LudoNumbersBoxProperty* square(SceneArt& art, core::Object* board, const std::string& name, Cell cell, float size,
                               Color colour, bool star = false) {
  ui::Image* image = plain(art, name, board, {{cell.x * size, cell.y * size}, {size - 2, size - 2}}, colour, true,
                           star ? "StarSquare" : "Square");
  core::Object* object = &image->object();
  core::Object* anchor = TolviSDK::node("Anchor", object, {{0, 0}, {size, size}});
  TolviSDK::node("Holder", object, {{0, 0}, {size, size}});
  auto* box = object->addComponent<LudoNumbersBoxProperty>();
  // Under the anchor, so the trail is drawn below the tokens standing on the square.
  box->trail = plain(art, "Trail", anchor, {{0, 0}, {size - 2, size - 2}}, Color::white().withAlpha(0));
  // The trail covers its whole square, so it must not catch touches meant for something else
  // there. It starts fully transparent.
  box->trail->setTouchTarget(false);
  return box;
}

}  // namespace

// Lets code outside this file make a square with the same anchor, holder and trail as the board's
// own, always white and without a star.
LudoNumbersBoxProperty* buildLudoSquare(SceneArt& art, core::Object* board, const std::string& name, Cell cell, float size) {
  return square(art, board, name, cell, size, Color::white());
}

// Board, seats and banners go under display; the full-canvas dialogs go under root. The handlers
// keep a plain pointer to screens, so it must live as long as the buttons made here. The result is
// the game component on the new "LudoTable" object, with its views already filled in.
LudoNumberGsNew* buildLudoTable(SceneArt& art, core::Object* display, core::Object* root, const LudoSceneSettings& settings,
                                LudoNumberUiManager& screens) {
  const LudoTableLook& look = settings.table;
  // Board, squares, tokens and path lines all scale with this one value. Seats, banners and
  // dialogs use fixed positions, so a much larger cell would push the board into them.
  const float cell = look.cellSize;
  core::Object* managers = core::Object::create("LudoTable");
  auto* gs = managers->addComponent<LudoNumberGsNew>();
  auto* boardColours = managers->addComponent<BoardManager>();
  auto* sound = managers->addComponent<SoundManager>();
  const char* sources[5] = {"Music", "Sound", "Time", "TokenKill", "Emoji"};
  // Addresses of the sound manager's fields, in the same order as the names above. Entry i of both
  // arrays describes one source, so they must be changed together.
  tolvi::audio::AudioSource** slots[5] = {&sound->musicAudioSource, &sound->soundAudioSource, &sound->timeAudioSource,
                                          &sound->tokenKillAudioSource, &sound->emojiSoundAudio};
  for (int i = 0; i < 5; ++i) *slots[i] = core::Object::create(sources[i], managers)->addComponent<tolvi::audio::AudioSource>();
  // Each clip is stored under its own bundle name, and that name is the key the token hooks below
  // pass to SoundPlay. Renaming one here means renaming it there too.
  for (const char* name : {"tokenMoveAudio", "trunAudio", "timerAudio", "killAudio", "winAudio", "loseAudio", "tokenEnterHomeAudio",
                           "tokenEnterSafeZoneAudio", "diceAnimationAudio"}) {
    sound->clips[name] = art.clip(name);
  }
  // Emoji sounds are keyed by number, "emoji0" to "emoji11" with the default count of 12.
  for (int e = 0; e < look.emojiCount; ++e) sound->clips["emoji" + std::to_string(e)] = art.clip("emoji" + std::to_string(e));
  // The music is prepared and set to loop, but it is not started here.
  sound->musicAudioSource->setClip(art.clip("bgMusic"));
  sound->musicAudioSource->setLoop(true);

  // ---- Board ----
  core::Object* board = TolviSDK::node("Board", display, {{0, 0}, {15 * cell, 15 * cell}});
  TolviSDK::picture(art, board, "", Color::rgb8(236, 236, 240));
  gs->board = board;
  // The track is built once, before the homes, because the four paths run over the same track
  // squares and must share their objects.
  Squares squares;
  for (int t = 0; t < kTrackSquares; ++t) {
    squares.track[static_cast<std::size_t>(t)] =
        square(art, board, "Track" + std::to_string(t), trackCell(t), cell, Color::white(), isStarSquare(t));
    // The star picture and the box type come from the same test, so what the player sees and what
    // the rules read cannot differ.
    squares.track[static_cast<std::size_t>(t)]->boxType = isStarSquare(t) ? BoxType::Star : BoxType::None;
    squares.track[static_cast<std::size_t>(t)]->index = t;
  }
  std::array<LudoNumbersPlayerHome*, kHomes> homes{};
  for (int h = 0; h < kHomes; ++h) {
    // Home objects are named "1" to "4" while their index runs from 0 to 3. Each has the board's
    // centre and size, so board positions can be used inside it unchanged.
    core::Object* homeObject = TolviSDK::node(std::to_string(h + 1), board, {{0, 0}, {15 * cell, 15 * cell}});
    auto* home = homeObject->addComponent<LudoNumbersPlayerHome>();
    home->playerIndex = h;
    homes[static_cast<std::size_t>(h)] = home;
    boardColours->homes[static_cast<std::size_t>(h)] = home;
    // Fills the home's path so that way_Point[i] is the square at path index i. A shared square
    // adds the existing track object; a square of the home's own column is created here. Each
    // index must add exactly one entry, or all later steps would shift.
    for (int i = 0; i <= kHomeIndex; ++i) {
      const int track = trackIndexOf(h, i);
      if (track >= 0) {
        home->way_Point.push_back(squares.track[static_cast<std::size_t>(track)]);
        continue;
      }
      // Turns a path index into a column step: the index equal to kTrackBeforeHomeColumn gives 0,
      // the next gives 1. The result must stay below 6, the size of a column's array.
      const int c = i - kTrackBeforeHomeColumn;
      LudoNumbersBoxProperty* box = square(art, board, "Home" + std::to_string(h) + "_" + std::to_string(c), pathCell(h, i), cell, Color::white());
      squares.column[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)] = box;
      // The last square of the path is the finish. Homes 0 and 2 mark it red, homes 1 and 3 green.
      if (i == kHomeIndex) {
        box->isHome = true;
        (h % 2 == 0 ? box->red : box->green) = true;
      }
      home->way_Point.push_back(box);
    }
    // The line follows the home's full path in local space, so it moves and scales with the board.
    // Lines and point lists are added once per home, which keeps homeLines[h] and linePoints[h] a
    // pair.
    ui::LineRenderer* line = homeObject->addComponent<ui::LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 6;
    gs->homeLines.push_back(line);
    std::vector<core::Vec3> points;
    for (int i = 0; i <= kHomeIndex; ++i) {
      const Cell c = pathCell(h, i);
      // The same cell-times-size sum that places the squares, so each point falls on the centre of
      // its square.
      points.push_back({c.x * cell, c.y * cell, 0});
    }
    gs->linePoints.push_back(std::move(points));
  }

  // ---- Seat views ----
  const std::array<ui::Vec2, 4> seatPlaces{{{-270, -640}, {-270, 640}, {270, 640}, {270, -640}}};
  for (int v = 0; v < kHomes; ++v) {
    const std::size_t vi = static_cast<std::size_t>(v);
    core::Object* seatObject = TolviSDK::node("Seat" + std::to_string(v), display, {seatPlaces[vi], {500, 260}}, false);
    ui::Image* seatBack = TolviSDK::picture(art, seatObject, "Panel", Color::rgb8(34, 40, 66));
    // The seat's background is the first image in its colour list; the home column and one track
    // square are added after the seats are done.
    boardColours->homeImages[vi].push_back(seatBack);
    auto* view = seatObject->addComponent<LudoNumberPlayerControl>();
    // Seat v is tied to home v, and this name matches that home's object name on the board: seat 0
    // is "1".
    view->homeName = std::to_string(v + 1);
    LudoNumbersUserData& d = view->ludoNumbersUserData;
    d.ludoNumbersPlayerHome = homes[vi];
    d.userNameText = text(art, "Name", seatObject, "", {{-60, 70}, {320, 60}}, 34);
    d.userImage = TolviSDK::picture(art, "Picture", seatObject, "Avatar", {{-200, -30}, {90, 90}});
    d.Logo = TolviSDK::node("Logo", seatObject, {{-200, 70}, {60, 60}});
    d.scoreBox = TolviSDK::node("ScoreBox", seatObject, {{-60, 10}, {320, 50}}, false);
    d.scoreText = text(art, "Score", d.scoreBox, "0", {{0, 0}, {320, 50}}, 30);
    d.smallRoundImage = &plain(art, "SmallRound", seatObject, {{-200, 10}, {30, 30}}, Color::white(), false)->object();
    d.leaveTableImage = &text(art, "Left", seatObject, "LEFT", {{0, -80}, {200, 50}}, 30)->object();
    d.leaveTableImage->setActive(false);
    d.turnProfileBlink = &plain(art, "TurnBlink", seatObject, {{0, 0}, {500, 260}}, Color::white().withAlpha(0.15f), false)->object();
    d.animatorOnTurn = TolviSDK::node("OnTurn", seatObject, {{0, 0}, {10, 10}}, false);
    d.extraTimerImage = &plain(art, "ExtraTime", seatObject, {{200, 100}, {30, 30}}, Color::rgb8(214, 69, 69), false)->object();
    d.turnTimeShowArrow = &text(art, "YourTurn", seatObject, "YOUR TURN", {{0, 150}, {300, 40}}, 28)->object();
    d.turnTimeShowArrow->setActive(false);
    {
      using Op = void (LudoNumberUiManager::*)();
      // The order is seat order, the same as the info texts: green, yellow, blue, red. The lambda
      // copies the chosen method pointer, so the button does not depend on this local array after
      // the loop ends.
      const Op infoOps[4] = {&LudoNumberUiManager::GreenInfoBtn, &LudoNumberUiManager::YellowInfoBtn, &LudoNumberUiManager::BlueInfoBtn,
                             &LudoNumberUiManager::RedInfoBtn};
      LudoNumberUiManager* panels = &screens;
      const Op op = infoOps[vi];
      ui::Button* info = button(art, "Info", seatObject, "i", {220, -100}, [panels, op] { (panels->*op)(); }, {50, 50});
      d.infoBtn = &info->object();
    }
    d.emojiTransform = TolviSDK::node("EmojiPlace", seatObject, {{0, 0}, {100, 100}});
    d.numberView = TolviSDK::node("NumberView", seatObject, {{0, 0}, {10, 10}}, false);
    // Three life marks, at x -200, -160 and -120. The list keeps the pale outer mark; the red fill
    // is its child "Filled", which starts hidden.
    for (int k = 0; k < 3; ++k) {
      ui::Image* mark = plain(art, "Life" + std::to_string(k), seatObject, {{-200.0f + 40 * k, -100}, {30, 30}}, Color::white().withAlpha(0.3f));
      plain(art, "Filled", &mark->object(), {{0, 0}, {30, 30}}, Color::rgb8(214, 69, 69), false);
      d.lives.push_back(&mark->object());
    }
    // The turn ring under the dice; not inside the dice holder, which NUMBER mode never shows and
    // the other modes show only after the ring has started.
    ui::Image* ring = plain(art, "TimerRing", seatObject, {{170, 10}, {120, 120}}, Color(0, 1, 0, 1), false, "TimerRing");
    // A radial fill lets one picture show any part of the circle. The seat data and the timer
    // component share this same image, so a change through either is visible to both.
    ring->setType(ui::Image::Type::Filled);
    ring->setFillMethod(ui::Image::FillMethod::Radial360);
    d.timeImage = ring;
    view->timer = ring->object().addComponent<UserTimer>();
    view->timer->AllPlayerTimerImage = ring;
    core::Object* diceHolder = TolviSDK::node("Dice", seatObject, {{170, 10}, {120, 120}}, false);
    d.dice = diceHolder;
    ui::Image* diceImage = plain(art, "DiceImage", diceHolder, {{0, 0}, {82, 82}}, Color::white(), true, "Dice1");
    diceImage->setTouchTarget(false);
    auto* dice = diceHolder->addComponent<DiceAnimation>();
    dice->dice = diceImage;
    // Face n is stored at index n - 1. A missing picture still adds a null entry, so the positions
    // hold.
    for (int face = 1; face <= 6; ++face) dice->diceList.push_back(art.sprite("Dice" + std::to_string(face)));
    // The roll has six pictures, which repeat until kFrames entries exist: frame 6 uses DiceRoll0
    // again and frame 7 uses DiceRoll1.
    for (int frame = 0; frame < DiceAnimation::kFrames; ++frame) dice->diceAnimtion.push_back(art.sprite("DiceRoll" + std::to_string(frame % 6)));
    // Without the dice pictures the dice shows its number.
    if (dice->diceList[0] == nullptr) {
      // Face 1 stands for the whole set in this test: if its picture is there, no number label is
      // made.
      dice->faceText = TolviSDK::label(art, "Face", &diceImage->object(), "", {{0, 0}, {82, 82}}, {.size = 48, .colour = Color::black(), .bold = true});
    }
    // The dice knows nothing of the game component; these three callbacks are its link. A press
    // goes out, the announced value is read, and the shown value is handed over with its seat.
    dice->pressed = [gs] { gs->DicePressed(); };
    // The receiver is looked up at each call, so it may be created after the table or be gone by
    // then. Without one the value is 0, which is no dice face.
    dice->announcedValue = [] {
      auto* receiver = SocketNumberEvnetReceiver::instance();
      return receiver != nullptr ? receiver->diceValue : 0;
    };
    dice->handOver = [gs](int value, int seat) { gs->DiceRollShown(value, seat); };
    auto* dicePress = diceImage->object().addComponent<ui::PointerEvents>();
    dicePress->click = [dice](ui::PointerEvent&) { dice->OnPress(); };
    d.diceAnimation = dice;
    // A white card with a black number, in the same place as the dice and as large as its picture.
    d.diceNumber = TolviSDK::node("MoveNumber", seatObject, {{170, 10}, {82, 82}}, false);
    plain(art, "Back", d.diceNumber, {{0, 0}, {82, 82}}, Color::white());
    d.diceNumberText = text(art, "Text", d.diceNumber, "", {{0, 0}, {82, 82}}, 44);
    d.diceNumberText->setColor(Color::black());

    // Both token sets: the plain one (DICE, NUMBER) and the classic one, each in its yard place.
    const auto yard = baseCells(v);
    // Both sets are built for each seat whatever the mode, eight tokens in all, because the mode
    // can still change after the table is built. They stand on separate spots at the same four
    // yard cells.
    for (bool classic : {false, true}) {
      std::vector<CoockieMovement*> set;
      for (int k = 0; k < 4; ++k) {
        const std::string suffix = std::to_string(v) + "_" + std::to_string(k);
        // The spot is the token's fixed place in the yard and is kept as its tokenParent. Seat 2's
        // second token gets "Base2_1" in the plain set and "ClassicBase2_1" in the classic one.
        core::Object* spot = TolviSDK::node((classic ? "ClassicBase" : "Base") + suffix, board,
                                            {{yard[static_cast<std::size_t>(k)].x * cell, yard[static_cast<std::size_t>(k)].y * cell}, {cell, cell}});
        // Tokens start hidden. At a cell of 64 the picture is 44.8 wide and sits 20 units below
        // the middle of its spot.
        ui::Image* tokenImage = plain(art, (classic ? "ClassicToken" : "Token") + suffix, spot, {{0, -20}, {cell * 0.7f, cell * 0.7f}}, Color::white(), false, "Token");
        tokenImage->setTouchTarget(false);
        core::Object* tokenObject = &tokenImage->object();
        ui::Image* ringImage = plain(art, "Ring", tokenObject, {{0, 0}, {cell * 0.95f, cell * 0.95f}}, Color::white().withAlpha(0.8f), false, "TokenRing");
        ringImage->setTouchTarget(false);
        ringImage->object().addComponent<LudoNumberRingControl>();
        plain(art, "Marker", &ringImage->object(), {{0, cell * 0.55f}, {16, 16}}, Color::black(), true)->setTouchTarget(false);
        // A canvas of its own: the token draws by its sorting order (a crowded square, a lift).
        tokenObject->addComponent<ui::Canvas>()->setOverrideSorting(true);
        tokenObject->addComponent<ui::TouchReceiver>();
        auto* token = tokenObject->addComponent<CoockieMovement>();
        // Both indexes start as the token's place in its own set, 0 to 3, so a plain and a classic
        // token of one seat can carry the same number. The set has to be known as well to tell
        // them apart.
        token->cookieStaticIndex = k;
        token->tokenIndex = k;
        token->ludoNumbersPlayerHome = homes[vi];
        token->tokenParent = spot;
        // A classic token starts at the yard index and still has to enter the track. A plain token
        // counts as standing on path index 0 from the start, although its object also begins in
        // the yard.
        token->myLastBoxIndex = classic ? kBaseIndex : 0;
        token->jumpPower = look.jumpPower;
        token->jumpnumber = look.jumpnumber;
        token->moveTime = look.moveTime;
        token->movedelay = look.movedelay;
        // The label exists twice, one cell to the left and one cell to the right of the token, so
        // that either side can be used.
        token->tokenAwayBG = TolviSDK::node("AwayLeft", tokenObject, {{-cell, 0}, {cell, cell * 0.6f}}, false);
        token->tokenAwayText = text(art, "Text", token->tokenAwayBG, "", {{0, 0}, {cell, cell * 0.6f}}, 24);
        token->tokenAwayBGRight = TolviSDK::node("AwayRight", tokenObject, {{cell, 0}, {cell, cell * 0.6f}}, false);
        token->tokenAwayTextRight = text(art, "Text", token->tokenAwayBGRight, "", {{0, 0}, {cell, cell * 0.6f}}, 24);
        // The hooks carry the token's events to the game component and the sounds. They hold gs as
        // a plain pointer, so the game component must outlive the tokens.
        token->hooks.pressed = [gs](CoockieMovement& t) { gs->TokenPressed(t); };
        token->hooks.landed = [gs](CoockieMovement& t) { gs->CoockieKill(t); };
        // The timer sound is stopped before the step sound is played. The sound manager is fetched
        // at each call, and without one the step is silent.
        token->hooks.stepLanded = [](CoockieMovement&) {
          if (auto* s = SoundManager::instance()) {
            s->TimeSoundStop("timerAudio");
            s->SoundPlay("tokenMoveAudio");
          }
        };
        token->hooks.enteredSafeZone = [](CoockieMovement&) {
          if (auto* s = SoundManager::instance()) s->SoundPlay("tokenEnterSafeZoneAudio");
        };
        // The particle effect and the points panel do not exist yet at this point of the build.
        // The hook reads them from gs when it runs, so they are found then, and a null one is
        // skipped.
        token->hooks.reachedHome = [gs](CoockieMovement&) {
          if (auto* s = SoundManager::instance()) s->SoundPlay("tokenEnterHomeAudio");
          if (gs->homePartical != nullptr) gs->homePartical->play();
          if (!LudoNumberGsNew::classicMode() && gs->pointPanel != nullptr) {
            // The second tween starts half a second later, when the panel may already be
            // destroyed. The Ref then gives null and nothing is touched; a plain pointer would
            // dangle.
            core::Ref<core::Object> points(gs->pointPanel);
            gs->pointPanel->setActive(true);
            tolvi::tween::scale(gs->pointPanel->transform(), 1.0f, 0.5).onComplete([points] {
              if (core::Object* p = points.get()) tolvi::tween::scale(p->transform(), 0.0f, 0.5);
            });
          }
        };
        // Asked again at each call instead of being stored, since the dashboard can pick the mode
        // after the tokens are built.
        token->hooks.classic = [] { return LudoNumberGsNew::classicMode(); };
        auto* press = tokenObject->addComponent<ui::PointerEvents>();
        // The token reacts as soon as the finger goes down, without waiting for the release.
        press->down = [token](ui::PointerEvent&) { token->OnPress(); };
        set.push_back(token);
        // Takes both sets, so a home's colour list holds eight tokens, and d.ring likewise holds
        // eight rings: 0 to 3 plain, 4 to 7 classic.
        boardColours->homeTokens[vi].push_back(token);
        d.ring.push_back(&ringImage->object());
      }
      // Runs after the inner loop because each token gets a copy of the whole set, itself
      // included. Done earlier, the first tokens would miss the later ones.
      for (CoockieMovement* token : set) token->playerCoockie = set;
      (classic ? d.playerCoockieForClassicMode : d.playerCoockie) = set;
    }
    d.tokenParent = board;
    d.tokenParentForClassicMode = board;
    gs->ludoNumberPlayerControl[vi] = view;
  }
  // Adds the squares that carry a home's colour: its column and the track square at 13 times its
  // index, which is 0, 13, 26 and 39. This needs both the finished squares and the seats' images
  // already in the lists.
  for (int h = 0; h < kHomes; ++h) {
    for (LudoNumbersBoxProperty* box : squares.column[static_cast<std::size_t>(h)]) {
      if (box != nullptr) boardColours->homeImages[static_cast<std::size_t>(h)].push_back(box->object().getComponent<ui::Image>());
    }
    boardColours->homeImages[static_cast<std::size_t>(h)].push_back(squares.track[static_cast<std::size_t>(13 * h)]->object().getComponent<ui::Image>());
  }
  gs->tokenKill = TolviSDK::node("TokenKill", display, {{0, 0}, {10, 10}}, false);
  // The capture and home bursts, on the shared particle material when the resource bundle has it.
  auto burst = [&](const std::string& name, Color colour, int count) {
    core::Object* effect = TolviSDK::node(name, display, {{0, 0}, {10, 10}});
    auto* particles = effect->addComponent<ui::ParticleSystem>();
    // The effect stays still until play() is called. With a rate of 0, its particles all come from
    // the single burst at time 0, so count is the full number shown.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.6f;
    particles->main.startLifetime = 0.6f;
    particles->main.startSpeed = 260;
    particles->main.startSize = 16;
    particles->main.startColor = colour;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, count}};
    particles->shape.kind = ui::ParticleSystem::Shape::Kind::Circle;
    particles->shape.radius = 10;
    particles->material = ui::Material::make("Particle (Instance)");
    effect->addComponent<ParticalEffectMatirialLoader>()->myParticalsRendarer = particles;
    return particles;
  };
  gs->killPratical = burst("KillPartical", Color::rgb8(240, 196, 40), 24);
  gs->homePartical = burst("HomePartical", Color::rgb8(255, 240, 170), 40);
  // Must stay below the loops that fill homes, homeImages and homeTokens; an image added after
  // this call would miss this colouring.
  boardColours->ColourFromPreference();

  // ---- Header, clocks and banners ----
  gs->headerText = text(art, "Header", display, "", {{0, 880}, {600, 70}}, 48);
  gs->winAmt = text(art, "Prize", display, "", {{-380, 880}, {260, 60}}, 40);
  gs->timerView = TolviSDK::node("TimerView", display, {{0, 800}, {300, 60}}, false);
  gs->timerText = text(art, "Clock", gs->timerView, "", {{0, 0}, {300, 60}}, 44);
  gs->MoveLeftView = TolviSDK::node("MoveLeftView", display, {{0, 800}, {300, 60}}, false);
  gs->moveText = text(art, "MovesLeft", gs->MoveLeftView, "", {{0, 0}, {300, 60}}, 44);
  // The move-number strip of NUMBER mode: the current numbers in view, scrolled a turn at a time.
  gs->numberViewScreen = TolviSDK::node("NumberViewScreen", display, {{0, -860}, {880, 120}}, false);
  core::Object* strip = TolviSDK::node("ViewPort", gs->numberViewScreen, {{0, 0}, {880, 120}}, true);
  // Anchors and pivot are at the left middle, so the strip's x is the place of its left edge in
  // the view. It is 24 * 115 = 2760 units wide in a view of 880, which shows a little over seven
  // and a half steps of 115 at a time.
  ui::rectOf(strip)->setGeometry({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24 * 115, 120});
  screens.viewPort = strip;
  screens.perFabParent = TolviSDK::node("Numbers", strip, {{0, 0}, {24 * 115, 120}});
  screens.perFabParents = TolviSDK::node("AllNumbers", gs->numberViewScreen, {{0, 240}, {880, 340}}, false);
  gs->firstSix = &text(art, "Six1", display, "6", {{-60, 520}, {50, 50}}, 36)->object();
  gs->secondSix = &text(art, "Six2", display, "6", {{0, 520}, {50, 50}}, 36)->object();
  gs->lastSix = &text(art, "Six3", display, "6", {{60, 520}, {50, 50}}, 36)->object();
  // Called after the three marks are stored, so that it has them to work on.
  gs->OffSixNumberShow();
  gs->plusPoint = TolviSDK::node("PlusPoint", display, {{0, 0}, {10, 10}}, false);
  gs->lastMove = &text(art, "LastMove", display, "LAST MOVE", {{0, 0}, {500, 90}}, 60)->object();
  // Hidden by a scale of 0 while the object stays active, so it appears by scaling up. The points
  // and start banners below are switched off as objects instead.
  gs->lastMove->transform().setLocalScale({0, 0, 0});
  gs->pointPanel = &text(art, "Points", display, "+56", {{0, 0}, {300, 90}}, 60)->object();
  gs->pointPanel->setActive(false);
  gs->startPanel = &text(art, "StartBanner", display, look.startText, {{0, 0}, {700, 100}}, 64)->object();
  gs->startPanel->setActive(false);
  gs->waitingToast = TolviSDK::node("WaitingToast", display, {{0, -820}, {800, 80}}, false);
  plain(art, "Back", gs->waitingToast, {{0, 0}, {800, 80}}, Color::black().withAlpha(0.6f));
  text(art, "Text", gs->waitingToast, look.waitingText, {{0, 0}, {800, 80}}, 36);
  // Moves the toast from its build position to its hidden x. The y of -820 repeats the one it was
  // created with, so a later slide is purely sideways.
  tolvi::ui::rectOf(gs->waitingToast)->setAnchoredPosition({LudoNumberTostMessage::kHiddenX, -820});
  gs->tostMessage = gs->waitingToast->addComponent<LudoNumberTostMessage>();
  gs->tostMessage->WaitingForPlayerMessage = gs->waitingToast;
  gs->extraScore = TolviSDK::node("ExtraScore", display, {{0, 300}, {900, 90}}, false);
  gs->extraScoreText = text(art, "Text", gs->extraScore, "", {{0, 0}, {900, 90}}, 48);
  gs->tokenHome = &plain(art, "TokenHome", display, {{0, 200}, {600, 90}}, Color::rgb8(240, 196, 40), false)->object();
  gs->tieBreakerBackground = &plain(art, "TieBreaker", display, {{0, 0}, {15 * cell, 15 * cell}}, Color::black().withAlpha(0.3f), false)->object();
  // This shade covers the whole board, so it must let touches through to the tokens below it.
  gs->tieBreakerBackground->getComponent<ui::Image>()->setTouchTarget(false);
  // An emoji: its picture "Emoji<n>" of the bundle, or its number where the bundle has none.
  auto emojiArt = std::make_shared<SceneArt>(art.bundle(), "LudoClassicMode");
  // Both emoji callbacks run long after this function has returned, when the caller's art object
  // may be gone. They therefore share ownership of their own copy, made from the same bundle.
  gs->emojiPrefab = [emojiArt](core::Object* parent) {
    core::Object* emoji = TolviSDK::node("Emoji", parent, {{0, 0}, {110, 110}});
    TolviSDK::picture(*emojiArt, "Face", emoji, "", {{0, 0}, {110, 110}}, Color::white().withAlpha(0));
    TolviSDK::label(*emojiArt, "Number", emoji, "", {{0, 0}, {110, 110}}, {.size = 48, .bold = true});
    return emoji;
  };
  // Finds the parts by the names "Face" and "Number" given in the prefab above, so the names must
  // match. The face starts transparent: with a picture it turns opaque white, without one it stays
  // unseen and the number is written instead.
  gs->emojiShows = [emojiArt](core::Object& copy, int number) {
    auto* face = copy.findChild("Face") != nullptr ? copy.findChild("Face")->getComponent<ui::Image>() : nullptr;
    auto* label = copy.findChild("Number") != nullptr ? copy.findChild("Number")->getComponent<ui::Text>() : nullptr;
    std::shared_ptr<ui::Sprite> picture = emojiArt->sprite("Emoji" + std::to_string(number));
    if (face != nullptr && picture != nullptr) {
      face->setSprite(picture);
      face->setColor(Color::white());
    } else if (label != nullptr) {
      label->setText(std::to_string(number));
    }
  };
  gs->emojiCount = look.emojiCount;
  // Made without a handler, because the screens pointer its lambda needs is declared further down.
  // The handler is added near the end of this function.
  gs->settingBtn = button(art, "SettingButton", display, look.leaveText, {420, 880}, {}, {200, 80});

  // ---- Panels ----
  gs->timerCountScreen = panel(art, "TimerCountScreen", root);
  gs->timerMessageText = text(art, "Text", gs->timerCountScreen, "", {{0, 0}, {860, 120}}, 48);
  // The settings dialog (the toggles, help, leave and close) and the leave confirmation over it;
  // a dialog's contents sit on its box, which is what opens and closes.
  core::Object* settingPanel = panel(art, "SettingPanel", root, {900, 900});
  core::Object* settingBox = settingPanel->child(0);
  // Only the box is scaled to 0, not the panel, so opening can switch on the dark background and
  // let the box grow. The leave and help dialogs are prepared in the same way.
  settingBox->transform().setLocalScale({0, 0, 0});
  screens.settingPanel = settingPanel;
  text(art, "Title", settingBox, look.settingsTitle, {{0, 360}, {800, 90}}, 56);
  LudoNumberUiManager* panels = &screens;
  button(art, "Help", settingBox, look.helpText, {-200, -220}, [panels] { panels->Help(); }, {300, 100});
  // Leaving takes two steps: this button calls ExitYesBtn, while LeaveTable is called by the yes
  // button of the leave dialog.
  button(art, "Leave", settingBox, look.leaveText, {200, -220}, [panels] { panels->ExitYesBtn(); }, {300, 100});
  button(art, "Close", settingBox, look.closeText, {0, -360}, [panels] { panels->ExitNoBtn(); }, {300, 100});
  core::Object* leave = panel(art, "LeavePanel", root);
  core::Object* leaveBox = leave->child(0);
  leaveBox->transform().setLocalScale({0, 0, 0});
  text(art, "Text", leaveBox, look.leaveQuestion, {{0, 100}, {860, 120}}, 44);
  button(art, "LeaveYes", leaveBox, look.leaveText, {-180, -150}, [panels] { panels->LeaveTable(); });
  button(art, "LeaveNo", leaveBox, look.stayText, {180, -150}, [panels] { panels->LeaveNoBtn(); });
  screens.leavePanel = leave;
  // The settings toggles: an on and an off icon each.
  auto toggle = [&](OnAndOffToggle* t, const std::string& name, float y, std::function<void()> onPressed,
                    std::function<void()> offPressed) {
    // Both icons lie in the same place and one is visible at a time, starting with on. The
    // handlers are moved into the buttons, so each is used once.
    t->onImage = &button(art, name + "On", settingBox, name + " ON", {0, y}, std::move(onPressed), {360, 90})->object();
    t->offImage = &button(art, name + "Off", settingBox, name + " OFF", {0, y}, std::move(offPressed), {360, 90})->object();
    t->offImage->setActive(false);
  };
  // The toggles live on the managers object, not in the dialog, so they stay active while the
  // settings are closed.
  auto* music = managers->addComponent<MusicOnAndOff>();
  auto* effects = managers->addComponent<SoundOnAndOff>();
  auto* vibrate = managers->addComponent<VibrateOnAndOff>();
  toggle(music, "Music", 200, [music] { music->MusicOnBtn(); }, [music] { music->MusicOffBtn(); });
  toggle(effects, "Sound", 90, [effects] { effects->SoundOnBtn(); }, [effects] { effects->SoundOffBtn(); });
  toggle(vibrate, "Vibrate", -20, [vibrate] { vibrate->VibrateOnBtn(); }, [vibrate] { vibrate->VibrateOffBtn(); });
  // Help: its content scrolls inside the box and starts at the top each time.
  core::Object* help = panel(art, "HelpPanel", root, {900, 1200});
  core::Object* helpBox = help->child(0);
  helpBox->transform().setLocalScale({0, 0, 0});
  screens.helpPanel = help;
  text(art, "Title", helpBox, look.helpText, {{0, 520}, {800, 90}}, 56);
  screens.helpPanelContant = TolviSDK::node("Content", helpBox, {{0, 0}, {820, 900}});
  // The text is aligned to the upper left, so reading begins at the top of the content, which is
  // the part that scrolls.
  TolviSDK::label(art, "Text", screens.helpPanelContant, look.helpContent, {{0, 0}, {800, 880}}, {.size = 36, .alignment = ui::Alignment::UpperLeft});
  button(art, "Close", helpBox, look.closeText, {0, -520}, [panels] { panels->HelpCloseBtn(); }, {300, 100});
  // The colour info panels, flat (scale 0) until their seat's info button opens them.
  using Op = void (LudoNumberUiManager::*)();
  const char* infoNames[4] = {"greenInfoPanel", "yellowInfoPanel", "blueInfoPanel", "redInfoPanel"};
  // Addresses of the screens' four panel fields. Names, fields, close methods and places are
  // matched by position, with 0 green, 1 yellow, 2 blue and 3 red, so a change of order must be
  // made in all four.
  core::Object** infoPanels[4] = {&screens.greenInfoPanel, &screens.yellowInfoPanel, &screens.blueInfoPanel, &screens.redInfoPanel};
  const Op closeOps[4] = {&LudoNumberUiManager::GreenCloseBtn, &LudoNumberUiManager::YellowCloseBtn, &LudoNumberUiManager::BLueCloseBtn,
                          &LudoNumberUiManager::RedCloseBtn};
  // Each panel has its seat's x and lies 220 units nearer the middle: seat 0 at y -640 has its
  // panel at -420.
  const std::array<ui::Vec2, 4> infoPlaces{{{-270, -420}, {-270, 420}, {270, 420}, {270, -420}}};
  for (std::size_t k = 0; k < 4; ++k) {
    core::Object* info = TolviSDK::node(infoNames[k], display, {infoPlaces[k], {500, 160}});
    plain(art, "Back", info, {{0, 0}, {500, 160}}, Color::rgb8(34, 40, 66).withAlpha(0.95f));
    // The settings may hold fewer than four texts; a panel without one stays blank instead of
    // reading past the end.
    text(art, "Text", info, k < look.infoTexts.size() ? look.infoTexts[k] : "", {{0, 10}, {470, 120}}, 28);
    const Op close = closeOps[k];
    button(art, "Close", info, "x", {220, 55}, [panels, close] { (panels->*close)(); }, {50, 50});
    info->transform().setLocalScale({0, 0, 0});
    *infoPanels[k] = info;
  }
  // The info area's big and small views.
  core::Object* infoArea = TolviSDK::node("InfoArea", display, {{0, 740}, {900, 120}});
  screens.bigViewPart = TolviSDK::node("BigView", infoArea, {{0, 0}, {900, 120}}, false);
  plain(art, "Back", screens.bigViewPart, {{0, 0}, {900, 120}}, Color::rgb8(34, 40, 66).withAlpha(0.9f));
  // The wide view shows the first info text, or nothing when the list is empty.
  text(art, "Text", screens.bigViewPart, look.infoTexts.empty() ? "" : look.infoTexts[0], {{-40, 0}, {780, 100}}, 28);
  button(art, "Small", screens.bigViewPart, "-", {410, 0}, [panels] { panels->BigToSmall(); }, {60, 60});
  screens.smallViewPart = TolviSDK::node("SmallView", infoArea, {{410, 0}, {60, 60}});
  button(art, "Big", screens.smallViewPart, "+", {0, 0}, [panels] { panels->SmallToBig(); }, {60, 60});
  // The emoji panel (flat until opened), its close button and the game's emoji button.
  screens.emojiPanel = TolviSDK::node("EmojiPanel", display, {{0, -560}, {900, 260}});
  plain(art, "Back", screens.emojiPanel, {{0, 0}, {900, 260}}, Color::rgb8(34, 40, 66).withAlpha(0.95f));
  screens.emojiPanel->transform().setLocalScale({0, 0, 0});
  for (int e = 0; e < look.emojiCount; ++e) {
    // Lays the emojis out seven to a row. Emoji 0 is at (-375, 60) and emoji 8, second in the
    // second row, at (-250, -60). A third row would lie at y -180, below the panel's edge at -130,
    // so the panel has room for 14.
    const ui::Vec2 at{-375.0f + 125.0f * static_cast<float>(e % 7), 60.0f - 120.0f * static_cast<float>(e / 7)};
    ui::Button* emojiButton = TolviSDK::button(art, "Emoji" + std::to_string(e), screens.emojiPanel, "Emoji" + std::to_string(e), {at, {100, 100}});
    // The number is added when the picture is missing and the button helper has not already made a
    // label, so two texts never overlap.
    if (emojiButton->object().findChild("Label") == nullptr && emojiArtMissing(art, e)) {
      TolviSDK::label(art, "Label", &emojiButton->object(), std::to_string(e), {{0, 0}, {100, 100}}, {.size = 40, .colour = Color::black(), .bold = true});
    }
    // The handler component is added further down, so it is looked up at the click. If there is
    // none, the click does nothing.
    emojiButton->onClick().addSceneHandler("Emoji", [e] {
      if (auto* sender = EmojiHandler::instance()) sender->InsidePopUpEmojiClick(e);
    });
  }
  // The open and close buttons share one place, and the close button starts hidden, so the same
  // corner serves both actions.
  screens.emojiBtn = &button(art, "EmojiButton", display, ":)", {-420, -860}, [panels] { panels->EmojiOpen(); }, {120, 100})->object();
  screens.emojiCloseBtn = &button(art, "EmojiCloseButton", display, "x", {-420, -860}, [panels] { panels->EmojiClose(); }, {120, 100})->object();
  screens.emojiCloseBtn->setActive(false);
  managers->addComponent<EmojiHandler>();

  // The developer dashboard (developer mode, when the scene shows it): the mode, then Play.
  auto* dashboard = managers->addComponent<DashBoardManager>();
  dashboard->dashBordPanal = panel(art, "DashBoard", root, {900, 700});
  // Needs both settings: host mode off and the dashboard switched on. With the defaults,
  // gameRunOnSdk true and showDashboard false, it stays hidden.
  dashboard->dashBordPanal->setActive(!settings.gameRunOnSdk && settings.showDashboard);
  // The dashboard keeps the button's image instead of the button, so it can change the look of the
  // mode buttons.
  dashboard->classicButton = button(art, "Classic", dashboard->dashBordPanal, "CLASSIC", {0, 200}, [dashboard] { dashboard->ClickOnClassicButton(); })
                                 ->object().getComponent<ui::Image>();
  dashboard->numberButton = button(art, "Number", dashboard->dashBordPanal, "NUMBER", {0, 60}, [dashboard] { dashboard->ClickOnNumberButton(); })
                                ->object().getComponent<ui::Image>();
  dashboard->diceButton = button(art, "Dice", dashboard->dashBordPanal, "DICE", {0, -80}, [dashboard] { dashboard->ClickOnDiceButton(); })
                              ->object().getComponent<ui::Image>();
  // Has to follow the three image assignments above, so that the reset finds all three buttons.
  dashboard->ResetButton();
  button(art, "Play", dashboard->dashBordPanal, look.playText, {0, -240}, [dashboard] { dashboard->ClickOnPLayButton(); });
  gs->settingBtn->onClick().addSceneHandler("OpenSettings", [panels] { panels->OnClickBackBtn(); });
  gs->alertPanel = panel(art, "AlertPanel", root);
  gs->alertText = text(art, "Text", gs->alertPanel, "", {{0, 80}, {860, 200}}, 40);
  button(art, "AlertExit", gs->alertPanel, look.exitText, {0, -160}, [panels] { panels->HideOnServerExitPanel(); });
  gs->serverCommonPopup = panel(art, "ServerCommonPopup", root);
  gs->serverCommonPopupTitle = text(art, "Title", gs->serverCommonPopup, "", {{0, 200}, {860, 80}}, 48);
  gs->serverCommonPopupMessage = text(art, "Message", gs->serverCommonPopup, "", {{0, 40}, {860, 200}}, 36);
  gs->serverCommonPopupLoader = TolviSDK::node("Loader", gs->serverCommonPopup, {{0, -60}, {60, 60}}, false);
  for (int b = 0; b < 3; ++b) {
    ui::Button* popupButton = button(art, "Button" + std::to_string(b), gs->serverCommonPopup, "", {150.0f * b, -163.6f}, {}, {260, 100});
    // The popup's buttons start hidden, with no caption and no handler; whoever shows the popup
    // has to supply these for the ones it uses.
    popupButton->object().setActive(false);
    gs->serverCommonPopupButtons.push_back(popupButton);
    // A button without a label still adds a null entry, which keeps both lists the same length, so
    // index b means the same button in each. Users of the text list must test for null.
    gs->serverCommonPopupButtonsText.push_back(popupButton->object().findChild("Label") != nullptr
                                                    ? popupButton->object().findChild("Label")->getComponent<ui::Text>()
                                                    : nullptr);
  }
  gs->waitPanel = &text(art, "WaitPanel", root, look.waitingResultText, {{0, 0}, {800, 100}}, 48)->object();
  gs->waitPanel->setActive(false);
  gs->winPanel = panel(art, "WinPanel", root, {900, 1100});
  gs->winPanalHeader = text(art, "Header", gs->winPanel, "", {{0, 440}, {800, 100}}, 64);
  gs->youWin = TolviSDK::node("YouWin", gs->winPanel, {{0, 0}, {10, 10}}, false);
  gs->youLose = TolviSDK::node("YouLose", gs->winPanel, {{0, 0}, {10, 10}}, false);
  gs->gameTie = TolviSDK::node("GameTie", gs->winPanel, {{0, 0}, {10, 10}}, false);
  // Both result layouts are built up front, one with two rows and one with four, because the
  // number of players is not an input here.
  for (bool four : {false, true}) {
    core::Object* layout = TolviSDK::node(four ? "FourPlayer" : "TwoPlayer", gs->winPanel, {{0, 60}, {860, 640}}, false);
    (four ? gs->fourPlayer : gs->twoPlayer) = layout;
    for (int i = 0; i < (four ? 4 : 2); ++i) {
      LudoNumberResultPlayerData row;
      // Rows are 150 apart, going down from 240: 240, 90, -60 and -210. At a height of 130 that
      // leaves 20 units between them.
      row.boxImage = plain(art, "Row" + std::to_string(i), layout, {{0, 240.0f - 150 * i}, {840, 130}}, Color::rgb8(60, 70, 100));
      row.row = &row.boxImage->object();
      // A row stays hidden until it is switched on, so a place without a player shows no empty
      // row.
      row.row->setActive(false);
      row.profilePic = TolviSDK::picture(art, "Picture", row.row, "Avatar", {{-330, 0}, {100, 100}});
      row.userName = text(art, "Name", row.row, "", {{-140, 0}, {260, 60}}, 36);
      row.score = text(art, "Score", row.row, "", {{80, 0}, {160, 60}}, 36);
      row.winAmount = text(art, "Prize", row.row, "", {{280, 0}, {220, 60}}, 36);
      // The crown is made for each row, so any of them can be marked as the winner's.
      row.crown = TolviSDK::node("Crown", row.row, {{-400, 0}, {50, 50}}, false);
      TolviSDK::picture(art, row.crown, "Crown");
      (four ? gs->fourPlayerDataList : gs->twoPlayerDataList).push_back(row);
    }
  }
  button(art, "QuitButton", gs->winPanel, look.exitText, {0, -440}, [panels] { panels->QuitButton(); });
  return gs;
}

}  // namespace LudoClassic
