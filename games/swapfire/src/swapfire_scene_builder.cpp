/*
 * Builds the whole game scene in code: one root canvas with a stack of drawing layers, and one
 * managers object carrying the components that run the game. buildSwapfireScene is the way in and
 * registerSwapfireScene hands it to the scene manager. It creates the components, applies the
 * settings, then lets the builder functions make the visible objects and store pointers to them in
 * the components' fields. Button clicks go back to the components through captured pointers.
 * Cells, pieces and effects are not made here but left with the board as templates, which share
 * ownership of the art. The order matters: settings come before the screens, and the screens
 * before the board receives their canvases.
 */
#include "swapfire_scene_builder.h"

#include <memory>

#include "swapfire/swapfire_scene.h"
#include "swapfire_all_popup_manager.h"
#include "swapfire_board.h"
#include "swapfire_box_manager.h"
#include "swapfire_canvas_manager.h"
#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "swapfire_internet_handler.h"
#include "swapfire_match_making.h"
#include "swapfire_partical_controller.h"
#include "swapfire_cell_item.h"
#include "swapfire_player_controller.h"
#include "swapfire_scene_panels.h"
#include "swapfire_scene_settings.h"
#include "swapfire_scene_tools.h"
#include "swapfire_setting_panal_handler.h"
#include "swapfire_sign_up.h"
#include "swapfire_socket_connection.h"
#include "swapfire_socket_event_receiver.h"
#include "swapfire_spalsh_screen.h"
#include "swapfire_winner_screen.h"
#include "swapfre_log_sever.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/texture.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::button;
using TolviSDK::filler;
using TolviSDK::label;
using TolviSDK::layer;
using TolviSDK::node;
using TolviSDK::picture;
using TolviSDK::Place;
using TolviSDK::SceneArt;
using tolvi::core::Color;
using tolvi::ui::Vec2;

namespace {

// The reference size for the canvas scaler and the unit of the layout numbers below. The game
// header, for example, is centred at y 880 and is 160 high, so it ends at 960, half of 1920.
constexpr Vec2 kCanvas{1080, 1920};
constexpr Color kGround = Color::rgb8(24, 20, 58);

// What the builder functions share while the scene is being put together. It lives on
// buildSwapfireScene's stack and only refers to the art, so nothing that runs later, such as a
// click handler or a template, may capture it; those capture a component pointer or the shared art
// instead.
struct Scene {
  SceneArt& art;
  core::Object* root;
  core::Object* managers;
};

// The name serves both as the object's name and as the name its click handler is registered under.
// An empty onClick registers nothing and leaves a button without an action.
ui::Button* actionButton(Scene& s, const std::string& name, core::Object* parent, std::string_view sprite, const Place& place,
                         const std::string& caption, std::function<void()> onClick) {
  ui::Button* b = button(s.art, name, parent, sprite, place, caption, {.size = 40, .bold = true});
  if (onClick) b->onClick().addSceneHandler(name, std::move(onClick));
  return b;
}

// For text that is filled in at run time, such as user names, scores, the table id and popup
// messages. Rich text is off so that markup characters inside such a value are shown as they are
// instead of changing the look. The text starts empty.
ui::Text* plainText(Scene& s, const std::string& name, core::Object* parent, const Place& place, int size = 40) {
  ui::Text* t = label(s.art, name, parent, "", place, {.size = size});
  t->setRichText(false);
  return t;
}

// The same for the piece template, which runs after the Scene record is gone and therefore has
// only the art to work with.
ui::Text* plainTextOn(SceneArt& art, core::Object* parent) {
  ui::Text* t = label(art, "Value", parent, "", {{0, 0}, {100, 60}}, {.size = 36});
  t->setRichText(false);
  return t;
}

// Makes one player panel with its own controller. Match-making, splash and winner screens each
// build a separate pair, so a name or score set on one panel does not reach the others and has to
// be set on each.
Swapfire_PlayerController* panel(Scene& s, const std::string& name, core::Object* parent, Vec2 at) {
  core::Object* o = node(name, parent, {at, {420, 140}});
  picture(s.art, o, "PlayerFrame", Color::white());
  auto* p = o->addComponent<Swapfire_PlayerController>();
  p->profileImage = picture(s.art, "Profile", o, "", {{-150, 0}, {110, 110}});
  // A plain coloured square stands in for the profile picture, so the frame is not empty before a
  // real picture is set.
  p->profileImage->setSprite(ui::Sprite::create(ui::Texture::solid(Color::rgb8(70, 62, 120)), "EmptyProfile"));
  p->userNameText = plainText(s, "Name", o, {{50, 30}, {300, 60}});
  p->scoreText = plainText(s, "Score", o, {{-20, -35}, {160, 50}}, 34);
  p->winningAmount = plainText(s, "Winning", o, {{120, -35}, {160, 50}}, 34);
  return p;
}

// A screen: its own drawing layer over the game canvas, hidden until shown.
core::Object* screen(Scene& s, const std::string& name, int order, bool shown) {
  // The order number decides which layer covers which. The game is at 0, match-making at 30,
  // splash at 35, sign-up at 40, winner at 45, popups at 60 and the connection notices at 80, so a
  // new screen needs a number that fits this stack.
  ui::Canvas* c = layer(name, s.root, order, true);
  TolviSDK::picture(s.art, filler("Ground", &c->object()), "", kGround, true);
  c->object().setActive(shown);
  return &c->object();
}

// Returns the inner box, where the caller puts its contents, not the popup itself. To show or hide
// the popup use the box's parent(), which also holds the backdrop; switching only the box would
// leave the backdrop on screen.
core::Object* popupBox(Scene& s, const std::string& name, core::Object* parent, Vec2 size) {
  core::Object* root = filler(name, parent, false);
  TolviSDK::backdrop(s.art, root, "", 0.6f);
  core::Object* box = node("Content", root, {{0, 0}, size});
  picture(s.art, box, "Popup", Color::white(), true);
  return box;
}

// Gives one entry per name in the order of the settings, so an index into the result means the
// same as an index into the settings list.
std::vector<std::shared_ptr<ui::Sprite>> sprites(SceneArt& art, const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<ui::Sprite>> out;
  for (const std::string& n : names) out.push_back(art.sprite(n));
  return out;
}

// Adds the screens' components to the managers object and wires each to its canvas.
// buildSwapfireScene looks these components up straight afterwards, so each of the four must be
// added here even if its screen changes.
void buildScreens(Scene& s, const SwapfireSceneSettings& settings, ui::Canvas* game, bool hostMode) {
  auto* signUp = s.managers->addComponent<Swapfire_SignUp>();
  // The one screen that starts shown. The other three are built hidden.
  core::Object* signUpCanvas = screen(s, "SignUp", 40, true);
  signUp->myCanvas = signUpCanvas;
  label(s.art, "Title", signUpCanvas, "SWAPFIRE", {{0, 300}, {900, 160}}, {.size = 110, .bold = true});
  // With a host there is no PLAY button, so no click on this screen can call ClickOnStart. The
  // flag is the connection's gameRunOnSDK, taken after the settings were applied.
  if (!hostMode) {
    actionButton(s, "Start", signUpCanvas, "GreenButton", {{0, -200}, {360, 120}}, "PLAY", [signUp] { signUp->ClickOnStart(); });
  }

  auto* matchMaking = s.managers->addComponent<Swapfire_MatchMaking>();
  core::Object* mm = screen(s, "MatchMaking", 30, false);
  matchMaking->myCanvas = mm;
  // Sign-up gets the same canvas object that match-making owns, so either component can switch it
  // and both act on one state.
  signUp->matchMakingPanal = mm;
  matchMaking->selfPlayer = panel(s, "SelfPlayer", mm, {0, -400});
  matchMaking->opponentPlayer = panel(s, "OpponentPlayer", mm, {0, 400});
  matchMaking->profileAnimationObject = node("ProfileAnimation", mm, {{0, 400}, {200, 200}});
  matchMaking->findAnimationObject = &label(s.art, "Searching", mm, "Finding an opponent...", {{0, 0}, {900, 80}}, {.size = 44})
                                          ->object();
  matchMaking->particalGamobject = node("Particles", mm, {{0, 0}, {1080, 1920}}, false);
  matchMaking->cancleButton = &actionButton(s, "Cancel", mm, "RedButton", {{0, -800}, {360, 120}}, "CANCEL",
                                            [matchMaking] { matchMaking->ClickOnCancel(); })
                                   ->object();

  auto* splash = s.managers->addComponent<Swapfire_SpalshScreen>();
  core::Object* sp = screen(s, "Splash", 35, false);
  splash->myCanvas = sp;
  splash->mainCanvas = game;
  splash->firstBg = node("FirstBg", sp, {{-656, 1326}, {1080, 700}});
  splash->secondBg = node("SecondBg", sp, {{632, -1300}, {1080, 700}});
  splash->firstLine = node("FirstLine", sp, {{-650, 1200}, {1080, 20}});
  splash->secondLine = node("SecondLine", sp, {{650, -1200}, {1080, 20}});
  splash->mainLine = node("MainLine", sp, {{0, 0}, {1080, 20}}, false);
  splash->vsImage = &picture(s.art, "Versus", sp, "Versus", {{0, 0}, {220, 220}})->object();
  splash->vsImage->setActive(false);
  splash->particalObject = node("Particles", sp, {{0, 0}, {1080, 1920}}, false);
  // Both player rectangles start outside the canvas. This one is centred at x -915 and is 420
  // wide, so its right edge is at -705, beyond the canvas edge at -540; the opponent's mirrors it
  // on the right. The panels sit at 0, 0 inside them, so moving a rectangle brings its whole panel
  // along.
  auto* selfRect = node("SelfPlayerRect", sp, {{-915, 1635}, {420, 140}});
  auto* oppRect = node("OpponentPlayerRect", sp, {{915, -1535}, {420, 140}});
  splash->selfPlayerRect = selfRect;
  splash->oppnentPlayerRect = oppRect;
  splash->selfPlayer = panel(s, "SelfPlayer", selfRect, {0, 0});
  splash->opponentPlayer = panel(s, "OpponentPlayer", oppRect, {0, 0});

  auto* winner = s.managers->addComponent<Swapfire_WinnerScreen>();
  core::Object* w = screen(s, "Winner", 45, false);
  winner->myCanvas = w;
  winner->mainCanvas = game;
  winner->winstatus = picture(s.art, "Status", w, "", {{0, 650}, {700, 160}});
  winner->star = picture(s.art, "Star", w, "Stars0", {{0, 420}, {420, 140}});
  winner->starSpritesList = sprites(s.art, settings.starSpritesList);
  // The three results are loaded while the scene is built, and the status picture starts with no
  // sprite until one of them is put in.
  winner->winSprite = s.art.sprite("Won");
  winner->lossSprite = s.art.sprite("Lost");
  winner->tieSprite = s.art.sprite("Tie");
  winner->selfPlayer = panel(s, "SelfPlayer", w, {0, 150});
  winner->opponentPlayer = panel(s, "OpponentPlayer", w, {0, -100});
  actionButton(s, "Continue", w, "GreenButton", {{-220, -600}, {360, 120}}, "CONTINUE", [winner] { winner->ClickOnContinueButton(); });
  actionButton(s, "Home", w, "RedButton", {{220, -600}, {360, 120}}, "HOME", [winner] { winner->ClickOnHomebutton(); });
}

// A cell: its background and the input that turns taps and drags into moves.
core::Template cellTemplate(std::shared_ptr<SceneArt> art) {
  // The art is captured by value as a shared pointer because the board keeps this template and
  // calls it after buildSwapfireScene has returned. A reference to the local pointer would dangle
  // by then.
  return [art](core::Object* parent) {
    core::Object* o = node("Box", parent, {{0, 0}, {128, 128}});
    auto* cell = o->addComponent<Swapfire_BoxManager>();
    // Opaque, the look of a faint white over the board: the reshuffle fades it out and back to 1.
    cell->boardBoxData.myImage = picture(*art, o, "", Color::rgb8(74, 67, 118), true);
    cell->boardBoxData.myRect = ui::rectOf(o);
    return o;
  };
}

// A piece filling its cell: the moving rectangle, the shaking picture and the value as text
// (hidden; the picture shows the value).
core::Template pieceTemplate(std::shared_ptr<SceneArt> art) {
  return [art](core::Object* parent) {
    // The piece stretches over its parent, so the size delta below is measured against the cell:
    // in a cell of 128 by 128 the piece rests at 118 by 118, five units in on each side.
    core::Object* o = filler("Piece", parent);
    // At rest a little inside its cell; the pop grows it past the cell and back.
    ui::rectOf(o)->setSizeDelta({-10, -10});
    auto* holder = o->addComponent<Swapfire_PieceDataHolder>();
    // The picture is a child so that it can shake by itself. Its offsets stay apart from the
    // position of the outer rectangle, which carries the piece across the board; with both on one
    // object the two movements would overwrite each other.
    core::Object* shape = filler("Picture", o);
    holder->mydata.myBoxImage = picture(*art, shape, "", Color::white(), false);
    holder->mydata.myPiece = shape;
    holder->mydata.myRect = ui::rectOf(o);
    ui::Text* value = plainTextOn(*art, o);
    value->object().setActive(false);
    holder->mydata.valueText = value;
    return o;
  };
}

// A red burst in a cell whose move the server refused; it removes itself once it has faded.
core::Object* invalidMoveBurst(core::Object* parent) {
  core::Object* o = filler("InvalidMoveBurst", parent);
  auto* burst = o->addComponent<ui::ParticleSystem>();
  burst->main.duration = 0.3f;
  burst->main.loop = false;
  burst->main.startLifetime = 0.5f;
  burst->main.startSpeed = 260;
  burst->main.startSize = 16;
  burst->main.startColor = Color::rgb8(236, 64, 72);
  // Nothing is emitted over time: the 24 particles all come from the single burst at time 0. At
  // speed 260 for 0.5 seconds they travel about 130 units, roughly the width of one 128 unit cell.
  burst->emission.rateOverTime = 0;
  burst->emission.bursts = {{0, 24}};
  burst->shape.kind = ui::ParticleSystem::Shape::Kind::Circle;
  burst->shape.radius = 20;
  // The particles live 0.5 seconds from the start, so removal after 1.0 second comes when nothing
  // is left to see.
  core::destroy(o, 1.0);
  return o;
}

// A board effect: one particle layer in the effect's colour, a picture for the piece-shaped
// ones. `lifetime` > 0: it removes itself then (bursts); otherwise the board destroys it when it
// lands (sparks and rockets).
struct EffectLook {
  // Keep the order of these fields: the board's effects use designated initialisers, which must
  // follow the order of declaration. The name is a bare pointer that the template holds on to, so
  // pass a string literal or something else that lives as long.
  const char* name;
  Color colour;
  float speed = 200;
  int count = 16;
  bool loop = false;
  bool picture = false;
  double lifetime = 1.0;
};

// The look is copied into the template and the art is shared, so each effect made later starts
// from the same values, whatever happened to the caller's own copies.
core::Template effectTemplate(std::shared_ptr<SceneArt> art, EffectLook look) {
  return [art, look](core::Object* parent) {
    core::Object* o = node(look.name, parent, {{0, 0}, {64, 64}});
    auto* effect = o->addComponent<Swapfire_ParticalController>();
    auto* layer = o->addComponent<ui::ParticleSystem>();
    layer->main.duration = 0.4f;
    layer->main.loop = look.loop;
    layer->main.startLifetime = 0.5f;
    layer->main.startSpeed = look.speed;
    layer->main.startSize = 14;
    layer->main.startColor = look.colour;
    // A looping effect keeps emitting to leave a trail: 40 particles a second, each living 0.5
    // seconds, is about 20 alive at a time besides the burst. A one-shot effect has a rate of 0
    // and shows its burst alone.
    layer->emission.rateOverTime = look.loop ? 40.0f : 0.0f;
    layer->emission.bursts = {{0, look.count}};
    layer->shape.kind = ui::ParticleSystem::Shape::Kind::Circle;
    layer->shape.radius = 10;
    effect->layers.emplace_back(layer);
    effect->partical = ui::rectOf(o);
    // Only the piece-shaped effects get a picture, and it starts without a sprite. For the others
    // the controller's picture field is not set here, so code using it has to allow for that.
    if (look.picture) effect->picture = picture(*art, "Picture", o, "", {{0, 0}, {64, 64}});
    if (look.lifetime > 0) core::destroy(o, look.lifetime);
    return o;
  };
}

// Builds the board's background, header, grid and lock under the game canvas and hands the board
// its sprites and templates. No cells or pieces are made at this point. The returned component is
// needed by the table panels, the tools and the screens' canvases, which are wired to it
// afterwards.
Swapfire_Board* buildBoard(Scene& s, const SwapfireSceneSettings& settings, std::shared_ptr<SceneArt> art, ui::Canvas* game) {
  auto* board = s.managers->addComponent<Swapfire_Board>();
  board->mainGameCanvas = game;
  core::Object* bg = node("AllBoxHolderBg", &game->object(), {{0, -60}, {1006, 1006}});
  picture(s.art, bg, "", Color::rgb8(44, 36, 96), true);
  board->allBoxHolderBg = bg;
  core::Object* header = node("BoardHeader", bg, {{0, 1026}, {1006, 90}, {0.5f, 0}, {0.5f, 0}});
  picture(s.art, header, "", Color::rgb8(60, 48, 128), true);
  board->boardHeader = header;
  board->tableId = plainText(s, "TableId", header, {{0, 0}, {600, 60}}, 36);
  core::Object* holder = node("AllBoxHolder", bg, {{0, 0}, {996, 996}});
  auto* grid = holder->addComponent<ui::GridLayoutGroup>();
  // One setting serves both directions; without it the gap is 10.
  grid->spacing = {settings.boxSpacing.value_or(10), settings.boxSpacing.value_or(10)};
  grid->childAlignment = ui::Alignment::MiddleCenter;
  board->allBoxHolder = holder;
  board->diseblePieceHolder = node("DisablePieceHolder", bg, {{0, 0}, {128, 128}});
  // The lock swallows touches on the board while shown.
  core::Object* lock = filler("NonClickableBoard", bg, false);
  picture(s.art, lock, "", Color::rgb8(0, 0, 0, 0), true);
  board->nonClickbleBoard = lock;
  board->allPieceSpriteList = sprites(s.art, settings.allPieceSpriteList);
  board->hand = [art](core::Object* parent) {
    return &picture(*art, "Hand", parent, "Hand", {{20, -20}, {72, 96}})->object();
  };
  board->inValidMoveParticalPrefab = [](core::Object* parent) { return invalidMoveBurst(parent); };
  board->particalPrefab = effectTemplate(art, {.name = "ColourBurst", .colour = Color::white()});
  board->rocketParticalPrefab = effectTemplate(art, {.name = "ScoreSpark", .colour = Color::white(), .speed = 40, .count = 6,
                                                     .loop = true, .lifetime = 0});
  board->pieceParticalPrefab = effectTemplate(art, {.name = "PieceBurst", .colour = Color::white(), .picture = true});
  board->rocketPieceParticalPrefab = effectTemplate(art, {.name = "BoosterSpark", .colour = Color::white(), .speed = 40,
                                                          .count = 6, .loop = true, .picture = true, .lifetime = 0});
  board->arrowRocketParticalPrefab = effectTemplate(art, {.name = "ArrowRocket", .colour = Color::white(), .speed = 60,
                                                          .count = 8, .loop = true, .picture = true, .lifetime = 0});
  board->bombParticalPrefab = effectTemplate(art, {.name = "BombBurst", .colour = Color::rgb8(255, 170, 60), .speed = 420,
                                                   .count = 40});
  board->sparkParticalPrefab = effectTemplate(art, {.name = "SparkRocket", .colour = Color::rgb8(255, 240, 160), .speed = 60,
                                                    .count = 8, .loop = true, .lifetime = 0});
  // The list is indexed by piece value minus 11, so places without a sprite must still be filled.
  // Values 11 to 16 and 21 to 26 load a picture, while 17 to 20 push a null. Value 21 thus sits at
  // index 10; skipping the nulls would move it to 6. A reader of the list must expect the null
  // entries.
  for (int v = 11; v <= 26; ++v) {
    board->arrowRocketSpriteList.push_back(v % 10 >= 1 && v % 10 <= 6 ? s.art.sprite("Piece" + std::to_string(v)) : nullptr);
  }
  // Where score and booster sparks land: the panels' places.
  board->selfPlayerScorePosition = node("SelfScorePosition", &game->object(), {{-300, 640}, {10, 10}});
  board->oppPlayerScorePosition = node("OppScorePosition", &game->object(), {{300, 640}, {10, 10}});
  board->selfPlayerBoosterPosition = node("SelfBoosterPosition", &game->object(), {{-300, -760}, {10, 10}});
  board->oppPlayerBoosterPosition = node("OppBoosterPosition", &game->object(), {{300, -760}, {10, 10}});
  board->boxPrefab = cellTemplate(art);
  board->piecePrefab = pieceTemplate(art);
  return board;
}

// The popups have two parents. Those under the layer at 60 show above every screen, while the
// toast and the LEAVE button belong to the game canvas and are covered whenever a screen is shown.
void buildPopups(Scene& s, const SwapfireSceneSettings& settings, Swapfire_AllPopupManager& popups, core::Object* game) {
  core::Object* over = &layer("Popups", s.root, 60, true)->object();

  core::Object* countdown = node("RoundTimer", over, {{0, 0}, {400, 400}}, false);
  popups.roundTimerPopUp = countdown;
  popups.roundTimerImage = picture(s.art, "Picture", countdown, "", {{0, 0}, {260, 260}});
  popups.roundTimerText = plainText(s, "Text", countdown, {{0, -200}, {800, 60}});
  popups.timerImage = sprites(s.art, settings.timerImage);

  core::Object* toast = node("Toast", game, {{0, -560}, {1080, 500}}, false);
  popups.bottamToastPopUp = toast;
  popups.roundImage = node("RoundMark", toast, {{0, 0}, {300, 140}}, false);
  // A child of the round mark, so hiding the mark hides the number with it.
  popups.roundNoImage = picture(s.art, "RoundNo", popups.roundImage.get(), "", {{0, 0}, {120, 120}});
  // Each sprite is stored under its round number as text, counted from one: the first sprite in
  // the settings gets the key "1", the second "2".
  for (std::size_t i = 0; i < settings.roundNoList.size(); ++i) {
    popups.roundNoList.emplace_back(std::to_string(i + 1), s.art.sprite(settings.roundNoList[i]));
  }
  popups.finalRound = &label(s.art, "FinalRound", toast, "FINAL ROUND", {{0, 0}, {600, 120}}, {.size = 70, .bold = true})
                           ->object();
  popups.finalRound->setActive(false);
  popups.userTurnImage = picture(s.art, "Turn", toast, "YourTurn", {{0, 0}, {600, 140}});
  popups.yourturn = s.art.sprite("YourTurn");
  popups.oppTurn = s.art.sprite("OppTurn");

  popups.extraMoveImage = &picture(s.art, "ExtraMove", over, "ExtraMove", {{0, 200}, {600, 140}})->object();
  popups.extraMoveImage->setActive(false);
  popups.timeUpPopUp = &picture(s.art, "TimeUp", over, "TimeUp", {{0, 200}, {600, 140}})->object();
  popups.timeUpPopUp->setActive(false);

  core::Object* leave = popupBox(s, "Leave", over, {860, 520});
  // The popup to show and hide is the box's parent, so that the backdrop goes with it.
  popups.leavePopUp = leave->parent();
  label(s.art, "Question", leave, "Leave the table?", {{0, 100}, {760, 100}}, {.size = 50});
  // The click handlers below keep this pointer, so the popup manager has to live as long as the
  // buttons do.
  Swapfire_AllPopupManager* manager = &popups;
  actionButton(s, "Yes", leave, "GreenButton", {{-200, -150}, {300, 110}}, "YES", [manager] { manager->LeaveTableYesButtonClick(); });
  actionButton(s, "No", leave, "RedButton", {{200, -150}, {300, 110}}, "NO", [manager] { manager->CloseLeavePopUp(); });
  actionButton(s, "LeaveButton", game, "RedButton", {{-420, 880}, {200, 90}}, "LEAVE", [manager] { manager->OpenLeavePopUp(); });

  core::Object* server = popupBox(s, "ServerPopup", over, {860, 560});
  popups.serverCommonPopup = server->parent();
  popups.serverCommonPopupContent = server;
  popups.commanPopUpTitleText = plainText(s, "Title", server, {{0, 190}, {760, 80}}, 50);
  popups.commanPopUpMsgText = plainText(s, "Message", server, {{0, 40}, {760, 200}}, 38);
  // One button is built for the server popup, hidden and without a caption. Its button, image and
  // caption go into three lists that run in parallel: index 0 in each belongs to this button.
  // Another button would need an entry in all three.
  ui::Button* b = button(s.art, "Button0", server, "RedButton", {{0, -190}, {360, 110}}, "", {.size = 40, .bold = true});
  b->object().setActive(false);
  popups.serverCommonPopupButtons.emplace_back(b);
  popups.serverCommonPopupButtinsImage.emplace_back(b->getComponent<ui::Image>());
  // The caption is looked up by the child name "Label". If the button has no such child, a new
  // text is added instead, so the caption list still gets its entry and stays in step with the
  // other two.
  if (core::Object* caption = b->object().findChild("Label")) {
    popups.serverCommonPopupButtonsText.emplace_back(caption->getComponent<ui::Text>());
  } else {
    popups.serverCommonPopupButtonsText.emplace_back(plainText(s, "Label", &b->object(), {{0, 0}, {340, 100}}));
  }
  popups.greenBtnSprite = s.art.sprite("GreenButton");
  popups.redBtnSprite = s.art.sprite("RedButton");
}

// This layer is at 80, above the popups at 60, so a lost connection is visible even while another
// popup is open.
void buildConnectionParts(Scene& s, Swapfire_SocketConnection& connection, Swapfire_InternetHandler& heart) {
  core::Object* top = &layer("Connection", s.root, 80, true)->object();
  core::Object* connecting = filler("Connecting", top, false);
  TolviSDK::backdrop(s.art, connecting, "", 0.6f);
  label(s.art, "Text", connecting, "Connecting...", {{0, 0}, {800, 100}}, {.size = 56});
  connection.connectingCanvas = connecting;
  core::Object* noInternet = popupBox(s, "NoInternet", top, {860, 480});
  label(s.art, "Text", noInternet, "No internet connection", {{0, 40}, {760, 100}}, {.size = 48});
  // The connection and the internet handler point to the same popup. If one of them hides it, it
  // is gone for the other as well.
  connection.noInternetPopup = noInternet->parent();
  heart.noInternetPopup = noInternet->parent();
}

// An optional setting overwrites a component's field only when it is present; otherwise the
// component keeps its own default. Two settings are the exception and are copied in every case:
// ALLServerURL and PongTimer.
void applySettings(const SwapfireSceneSettings& s, Swapfire_SocketConnection& connection, Swapfire_InternetHandler& heart,
                   Swapfre_LogSever& saver, Swapfire_SocketEventReceiver& receiver) {
  if (s.gameRunOnSDK) connection.gameRunOnSDK = *s.gameRunOnSDK;
  // The number is checked before the cast because a cast would accept any value. With 0, 1 or 2
  // the type is set; 3 or -1 is ignored and the default stays.
  if (s.serverType && *s.serverType >= 0 && *s.serverType <= 2) connection.serverType = static_cast<ServerType>(*s.serverType);
  connection.ALLServerURL = s.ALLServerURL;
  if (s.singUpRetryTime) connection.singUpRetryTime = *s.singUpRetryTime;
  if (s.firstCheckConnectionDelay) connection.firstCheckConnectionDelay = *s.firstCheckConnectionDelay;
  if (s.checkInternetWithAPI) heart.checkInternetWithAPI = *s.checkInternetWithAPI;
  if (s.checkInternetWithHeartBeat) heart.checkInternetWithHeartBeat = *s.checkInternetWithHeartBeat;
  // A present but empty address counts as absent, so it cannot wipe out the default.
  if (s.pingUrlForInternet.present() && !s.pingUrlForInternet.empty()) heart.pingUrlForInternet = s.pingUrlForInternet.str();
  if (s.firstRequestDelay) heart.firstRequestDelay = *s.firstRequestDelay;
  if (s.PING_INTERVAL) heart.PING_INTERVAL = *s.PING_INTERVAL;
  if (s.totalErrorCounter) heart.totalErrorCounter = *s.totalErrorCounter;
  if (s.totalbadDelayCounter) heart.totalbadDelayCounter = *s.totalbadDelayCounter;
  heart.PongTimer = s.PongTimer;
  if (s.writeLogToFile) saver.writeToFile = *s.writeLogToFile;
  if (s.maxBoardSize) receiver.maxBoardSize = *s.maxBoardSize;
}

}  // namespace

void buildSwapfireScene(core::SceneContext& context, const SwapfireSceneOptions& options) {
  const SwapfireSceneSettings settings = SwapfireSceneSettings::read(context.settings);
  // Shared because the templates given to the board and the tools' builder take the art too; it
  // stays alive until the last holder lets go.
  auto art = std::make_shared<SceneArt>(tolvi::bundle::sceneBundleFor(context.name), "Swapfire");
  // The game configuration is static and outlives a scene, so it is emptied before any component
  // exists that could read values from an earlier run.
  Swapfire_GameConfig::Clear();

  core::Object* root = core::Object::create("Swapfire");
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kCanvas);
  root->addComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution(kCanvas);
  root->addComponent<Swapfire_CanvasManager>();
  root->addComponent<ui::TouchReceiver>();

  // One object for the module's components, in the order they wake.
  core::Object* managers = core::Object::create("SwapfireManagers");
  Scene s{*art, root, managers};
  auto* saver = managers->addComponent<Swapfre_LogSever>();
  auto* manager = managers->addComponent<Swapfire_GameManager>();
  auto* receiver = managers->addComponent<Swapfire_SocketEventReceiver>();
  auto* heart = managers->addComponent<Swapfire_InternetHandler>();
  auto* popups = managers->addComponent<Swapfire_AllPopupManager>();
  auto* connection = managers->addComponent<Swapfire_SocketConnection>();
  // Has to wait until the four components exist, and has to come before buildScreens, which
  // depends on the final gameRunOnSDK.
  applySettings(settings, *connection, *heart, *saver, *receiver);

  ui::Canvas* game = layer("Game", root, 0, true);
  TolviSDK::picture(*art, filler("Ground", &game->object()), "", kGround, true);
  core::Object* header = node("Header", &game->object(), {{0, 880}, {1080, 160}});
  auto* settingsHandler = managers->addComponent<Swapfire_SettingPanalHandler>();
  // Set the flag before the panel's scale is decided below. The panel is closed by a scale of 0
  // and not by being switched off, so flag and scale must agree or the first click would do the
  // opposite of what the player sees.
  if (settings.isclickOnSettingButton) settingsHandler->isclickOnSettingButton = *settings.isclickOnSettingButton;
  core::Object* settingPanel = node("SettingPanel", &game->object(), {{300, 600}, {420, 400}});
  picture(*art, settingPanel, "Popup", Color::white());
  settingsHandler->settingPanal = settingPanel;
  // The flag says the next click opens the panel, so the panel starts closed when it is set.
  if (settingsHandler->isclickOnSettingButton) settingPanel->transform().setLocalScale({0, 0, 1});
  actionButton(s, "SettingButton", header, "GreenButton", {{420, 0}, {200, 90}}, "SET",
               [settingsHandler] { settingsHandler->ClickOnSettingButton(); });

  Swapfire_Board* board = buildBoard(s, settings, art, game);
  buildTablePanels(*art, &game->object(), *board, settings);
  buildTools(art, &game->object(), *board, *receiver, settings);
  // A table given in the options takes the board's place for the game manager. The board is built
  // all the same, since the panels, tools and screen canvases are wired to it.
  manager->table = options.table != nullptr ? options.table : static_cast<SwapfireTable*>(board);

  buildScreens(s, settings, game, connection->gameRunOnSDK);
  // These four lookups use their results unchecked and find the components only because
  // buildScreens has just added them. Moving them above that call would read through null.
  board->SignUpCanvas = managers->getComponent<Swapfire_SignUp>()->myCanvas;
  board->matchMakingCanvas = managers->getComponent<Swapfire_MatchMaking>()->myCanvas;
  board->splashCanvas = managers->getComponent<Swapfire_SpalshScreen>()->myCanvas;
  board->winnerCanvas = managers->getComponent<Swapfire_WinnerScreen>()->myCanvas;
  buildPopups(s, settings, *popups, &game->object());
  buildConnectionParts(s, *connection, *heart);
}

// The scene is built when the scene manager calls the lambda, not at registration. No options are
// passed, so the defaults declared for buildSwapfireScene apply.
void registerSwapfireScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kSwapfireScene), [](core::SceneContext& context) { buildSwapfireScene(context); });
}

}  // namespace Swapfire
