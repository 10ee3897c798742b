// The game panel: the header (table id, exit, settings, chat, network indicator), both players'
// seats with their turn-timer rings, the quick mode's moves and scores, the classic mode's
// clocks, the missed-turn indicators and popups, and the two capture rows.
#include <string>

#include "chess_game_panel.h"
#include "chess_internet_handler.h"
#include "chess_kill_player_team_color_name.h"
#include "chess_miss_turn_popup_2.h"
#include "chess_miss_turn_popup_self_user.h"
#include "chess_player_info_controller.h"
#include "chess_scene_views.h"
#include "chess_setting_panel_handler.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// The capture rows' kinds, in the counters' order.
constexpr int kRowTypes[5] = {Pawn, Knight, Bishop, Queen, Rook};

// The pieces of one seat that buildGamePanel later hands to the manager and the game panel. The
// pointers only refer to objects in the scene tree; the struct owns none of them.
struct SeatParts {
  PlayerInfoController* info = nullptr;
  ui::Image* fill = nullptr;
  ui::Text* middle = nullptr;
  core::Object* movesParent = nullptr;
  ui::Text* moves = nullptr;
  core::Object* scoreParent = nullptr;
  ui::Text* score = nullptr;
  core::Object* clockParent = nullptr;
  ui::Text* clock = nullptr;
  core::Object* missButton = nullptr;
};

// One player's seat at height `y` (the opponent above the board, the local player below).
SeatParts buildSeat(ChessScene& s, core::Object* panel, const std::string& name, float y) {
  // Both seats are built by the same steps and differ only in name and height, so a layout change
  // here moves the local player's and the opponent's parts alike.
  SceneArt& art = *s.art;
  SeatParts p;
  core::Object* seat = TolviSDK::node(name, panel, {{0, y}, {1040, 220}});
  ui::Image* ring = TolviSDK::picture(art, "TimerFill", seat, "TimerRing", {{-420, 0}, {150, 150}});
  // The ring is a radial picture whose fill amount, from 0 to 1, is the share of the turn still
  // left. It starts empty and hidden, so nothing shows before the first turn timer runs.
  ring->setType(ui::Image::Type::Filled);
  ring->setFillMethod(ui::Image::FillMethod::Radial360);
  ring->setFillOrigin(2);
  ring->setFillClockwise(false);
  ring->setFillAmount(0);
  SetShown(&ring->object(), false);
  p.fill = ring;
  // The avatar shares the ring's centre but is 120 wide against 150, which leaves a band of 15
  // units of ring outside it on each side.
  ui::Image* avatar = TolviSDK::picture(art, "Avatar", seat, "DefaultAvatar", {{-420, 0}, {120, 120}});
  p.info = seat->addComponent<PlayerInfoController>();
  p.info->userprofile = avatar;
  // The controller's field is called selfUserName in both seats; for the opponent's seat it holds
  // the opponent's name label.
  p.info->selfUserName = TolviSDK::label(art, "Name", seat, "", {{-140, 30}, {400, 50}},
                                         {.size = 36, .colour = kPale, .alignment = ui::Alignment::MiddleLeft, .bold = true});
  p.middle = TolviSDK::label(art, "Seconds", seat, "", {{-420, -95}, {120, 44}}, {.size = 32, .bold = true});

  p.movesParent = TolviSDK::node("MovesLeft", seat, {{170, -30}, {200, 110}});
  TolviSDK::label(art, "Caption", p.movesParent, "Moves", {{0, 25}, {200, 40}}, {.size = 26, .colour = kPale});
  p.moves = TolviSDK::label(art, "Count", p.movesParent, "", {{0, -20}, {200, 50}}, {.size = 40, .colour = kGold, .bold = true});
  p.scoreParent = TolviSDK::node("Score", seat, {{380, -30}, {200, 110}});
  TolviSDK::label(art, "Caption", p.scoreParent, "Score", {{0, 25}, {200, 40}}, {.size = 26, .colour = kPale});
  p.score = TolviSDK::label(art, "Total", p.scoreParent, "", {{0, -20}, {200, 50}}, {.size = 40, .colour = kGold, .bold = true});
  // The clock spans x 200 to 460 and so overlaps the moves box (70 to 270) and the score box (280
  // to 480). It starts hidden, and whoever shows it must hide the other two.
  p.clockParent = TolviSDK::node("Clock", seat, {{330, -30}, {260, 90}});
  TolviSDK::picture(art, "ClockBG", p.clockParent, "Row", {{0, 0}, {240, 80}}, core::Color{0, 0, 0, 0.5f});
  p.clock = TolviSDK::label(art, "Time", p.clockParent, "", {{0, 0}, {240, 80}}, {.size = 48, .bold = true});
  SetShown(p.clockParent, false);
  return p;
}

// Adds the missed-turn button and its popup to a seat. Popup must be a component with a `marks`
// array of at least three object pointers; the button's object comes back through `button`, the
// popup as the result.
template <class Popup>
Popup* missTurns(ChessScene& s, core::Object* seat, core::Object*& button, const std::function<void(Popup*)>& click) {
  SceneArt& art = *s.art;
  ui::Button* b = TolviSDK::button(art, "MissTurnButton", seat, "IconInfo", {{-300, -40}, {56, 56}});
  button = &b->object();
  core::Object* popupObject = TolviSDK::node("MissTurnPopUp", seat, {{-160, -40}, {200, 60}}, false);
  TolviSDK::picture(art, "BG", popupObject, "Toast", {{0, 0}, {200, 60}});
  auto* popup = popupObject->addComponent<Popup>();
  for (int i = 0; i < 3; ++i) {
    // For i = 0, 1, 2 the marks stand at x = -50, 0 and 50. Each filled mark lies exactly on its
    // empty one and starts hidden, so a missed turn is shown by revealing a mark, with no change
    // to the empty one.
    TolviSDK::picture(art, "Empty" + std::to_string(i), popupObject, "MissMarkEmpty", {{-50.0f + 50 * i, 0}, {28, 28}});
    ui::Image* mark = TolviSDK::picture(art, "Mark" + std::to_string(i), popupObject, "MissMark", {{-50.0f + 50 * i, 0}, {28, 28}});
    SetShown(&mark->object(), false);
    popup->marks[static_cast<std::size_t>(i)] = &mark->object();
  }
  // The click function is copied into the handler because the parameter is a reference that may be
  // gone by the time of the first tap.
  b->onClick().addSceneHandler("MissTurnClick", [popup, click] { click(popup); });
  return popup;
}

// A capture row: five icons with their counters and highlights.
void buildKillRow(ChessScene& s, core::Object* panel, const std::string& name, float y, bool self) {
  // Each list gets its entries in kRowTypes order, so one index means the same kind of piece in
  // the highlights, icons and counters. The icons start at x = -360 and stand 180 apart, ending at
  // 360.
  ChessGameManager& gm = *s.gm;
  SceneArt& art = *s.art;
  core::Object* row = TolviSDK::node(name, panel, {{0, y}, {900, 80}});
  for (int i = 0; i < 5; ++i) {
    const float x = -360.0f + 180.0f * static_cast<float>(i);
    ui::Image* highlight = TolviSDK::picture(art, "Highlight" + std::to_string(i), row, "greenDot", {{x - 20, 0}, {90, 90}},
                                             core::Color{1, 0.85f, 0.3f, 0.8f});
    auto* glow = highlight->object().addComponent<KillPlayerTeamColorName>();
    // Just the piece type is set here; teamColor keeps the component's default, kWhite, at this
    // point, and the highlight's test compares both.
    glow->pieceType = kRowTypes[i];
    SetShown(&highlight->object(), false);
    // This list collects the highlights of both rows, while the self and opponent lists below hold
    // one row each.
    gm.killPlayerTeamColorNames.push_back(glow);
    (self ? gm.selfBgList : gm.opponentBgList).push_back(glow);
    ui::Image* icon = TolviSDK::picture(art, "Icon" + std::to_string(i), row, "", {{x - 20, 0}, {64, 64}});
    (self ? gm.selfKillList : gm.opponentKillList).push_back(icon);
    // The counter's list is chosen by seat, not by piece colour: the local player's row goes to
    // whiteKillTexts and the opponent's to blackKillTexts.
    ui::Text* count = TolviSDK::label(art, "Count" + std::to_string(i), row, "X0", {{x + 40, 0}, {80, 50}},
                                      {.size = 30, .colour = kPale, .alignment = ui::Alignment::MiddleLeft});
    (self ? gm.whiteKillTexts : gm.blackKillTexts)[static_cast<std::size_t>(i)] = count;
  }
}

}  // namespace

// Builds the panel and wires it up by filling the manager's and the game panel's fields. The
// scene's manager, art and root must be set beforehand, as they are used without a check.
void buildGamePanel(ChessScene& s) {
  ChessGameManager& gm = *s.gm;
  SceneArt& art = *s.art;
  core::Object* panel = TolviSDK::filler("GamePanel", s.root, false);
  auto* gamePanel = panel->addComponent<GamePanel>();
  gm.gamePanel = gamePanel;

  // The header.
  core::Object* header = TolviSDK::node("Header", panel, {{0, 900}, {1080, 110}});
  TolviSDK::picture(art, "BG", header, "Row", {{0, 0}, {1080, 110}}, core::Color{0, 0, 0, 0.45f});
  ui::Button* exit = TolviSDK::button(art, "ExitButton", header, "IconExit", {{-470, 0}, {80, 80}});
  exit->onClick().addSceneHandler("ExitButtonClick", [gamePanel] { gamePanel->ExitButtonClick(); });
  gamePanel->exitButton = exit;
  gm.tableIdText = TolviSDK::label(art, "TableId", header, "", {{-180, 0}, {360, 60}},
                                   {.size = 30, .colour = kPale, .alignment = ui::Alignment::MiddleLeft});
  ui::Button* chat = TolviSDK::button(art, "ChatButton", header, "IconChat", {{270, 0}, {80, 80}});
  // The capture takes the manager's address, not the local reference, so the manager has to
  // outlive the button.
  chat->onClick().addSceneHandler("ChatButtonClick", [gm = &gm] { gm->ChatButtonClick(); });
  ui::Button* settings = TolviSDK::button(art, "SettingsButton", header, "IconSettings", {{370, 0}, {80, 80}});
  // The settings panel is looked up at the tap, not now, so it may be built after this header; a
  // tap without one does nothing.
  settings->onClick().addSceneHandler("SettingButtonClick", [gm = &gm] {
    if (gm->settingPanel) gm->settingPanel->SettingButtonClick();
  });
  ui::Image* network = TolviSDK::picture(art, "NetworkIcon", header, "Signal4", {{470, 0}, {56, 44}});
  // The monitor has to exist by now to receive the icon and its pictures; without them its looks
  // change nothing on screen. The bars run from Signal4 for good down to Signal0 for bad.
  if (auto* monitor = Chess_InternetHandler::Inst()) {
    monitor->networkIcon = network;
    monitor->goodSprite = art.sprite("Signal4");
    monitor->normal1Sprite = art.sprite("Signal3");
    monitor->normal2Sprite = art.sprite("Signal2");
    monitor->lowSprite = art.sprite("Signal1");
    monitor->badSprite = art.sprite("Signal0");
    monitor->noInternetSprite = art.sprite("IconNoWifi");
  }

  // The seats: the opponent above the board, the local player below.
  SeatParts opponent = buildSeat(s, panel, "Opponent", kSeatY);
  SeatParts self = buildSeat(s, panel, "Self", -kSeatY);
  // Index 0 is the local player and 1 the opponent, the same numbering as the `side` argument of
  // the game panel's methods. Keep this order although the opponent's seat is built first.
  gm.playerInfoControllers = {self.info, opponent.info};
  gamePanel->selfUserName = self.info->selfUserName;
  gamePanel->opponentUserName = opponent.info->selfUserName;
  gm.selfFillImage = self.fill;
  gm.opponentFillImage = opponent.fill;
  gm.selfGreenFillImageMiddleText = self.middle;
  gm.oppoGreenFillImageMiddleText = opponent.middle;
  gm.selfMovesLeftParent = self.movesParent;
  gm.oppoMovesLeftParent = opponent.movesParent;
  gm.selfMovesCountText = self.moves;
  gm.oppoMovesLeftText = opponent.moves;
  gm.selfScoreParent = self.scoreParent;
  gm.opponentScoreParent = opponent.scoreParent;
  gm.selfUserTotalScoreText = self.score;
  gm.opponentUserTotalScoreText = opponent.score;
  gm.selfTimerParentClassic = self.clockParent;
  gm.oppoTimerParentClassic = opponent.clockParent;
  gamePanel->selfTimerTextClassic = self.clock;
  gamePanel->opponentTimerTextClassic = opponent.clock;
  // missTurns writes the button objects into these two locals through its reference parameter, so
  // they are copied to the manager after both calls.
  core::Object* selfMiss = nullptr;
  core::Object* oppoMiss = nullptr;
  // The seats are found again by the node names given to buildSeat, so renaming "Self" or
  // "Opponent" there means changing these lookups too.
  gm.missTurnPopUpSelf = missTurns<MissTurnPopUpSelfUser>(s, panel->findChild("Self"), selfMiss,
                                                          [](MissTurnPopUpSelfUser* p) { p->MissTurnSelfClick(); });
  gm.missTurnPopUpOppo = missTurns<MissTurnPopUp_2>(s, panel->findChild("Opponent"), oppoMiss,
                                                    [](MissTurnPopUp_2* p) { p->MissTurnClick(); });
  gm.selfMissTurnButton = selfMiss;
  gm.oppoMissTurnButton = oppoMiss;
  // The tap button sits on the seat object itself, next to its PlayerInfoController. Capturing
  // `seat` by value gives each handler its own player.
  for (PlayerInfoController* seat : gm.playerInfoControllers) {
    ui::Button* tap = seat->object().addComponent<ui::Button>();
    tap->onClick().addSceneHandler("PlayerInfoClick", [seat] { seat->PlayerInfoClick(); });
  }

  // The capture rows and their icons.
  buildKillRow(s, panel, "SelfCaptures", -kSeatY - 150, true);
  buildKillRow(s, panel, "OpponentCaptures", kSeatY + 150, false);
  // Sprites follow the rows' order, so index 3 is the queen in both lists. The names do not match
  // the colours: yellowPlayer receives the kBlack sprites and blackPlayerSprites the kWhite ones.
  for (int type : kRowTypes) {
    gm.yellowPlayer.push_back(gm.pieceSprite(kBlack, type));
    gm.blackPlayerSprites.push_back(gm.pieceSprite(kWhite, type));
  }

  // The capture-score popup shown on the square of a capture in quick mode.
  std::shared_ptr<SceneArt> art_ = s.art;
  // The factory runs long after this function returns, so it holds its own shared pointer to the
  // art instead of the local reference. The badge comes back with an empty "Points" label as its
  // child, for the caller to fill.
  gm.scoreAnimationObj = [art_](core::Object* parent) {
    ui::Image* badge = TolviSDK::picture(*art_, "ScorePopup", parent, "ScoreBadge", {{0, 60}, {140, 56}});
    TolviSDK::label(*art_, "Points", &badge->object(), "", {{0, 0}, {140, 56}}, {.size = 32, .bold = true});
    return &badge->object();
  };

  // The last-seconds picture (nothing in the game shows it).
  ui::Text* last = TolviSDK::label(art, "LastSeconds", panel, "Hurry!", {{0, -kSeatY + 100}, {400, 80}},
                                   {.size = 56, .colour = core::Color{1, 0.3f, 0.3f, 1}, .bold = true});
  // Zero scale and hidden are separate states: showing the object is not enough, its scale must be
  // raised as well.
  last->transform().setLocalScale({0, 0, 0});
  SetShown(&last->object(), false);
  gamePanel->lastSecondsImage = &last->object();
}

}  // namespace Quick_Classic::scene
