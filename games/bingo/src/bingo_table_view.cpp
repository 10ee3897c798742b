// The table's parts: the header's profiles, clock and table id, the totals, the ball launcher and
// strip, the board, the banner and score texts, the footer's power bar and the power panels.
#include "bingo_all_super_power_click.h"
#include "bingo_ball_generate.h"
#include "bingo_bingo_button_highlight.h"
#include "bingo_bingos_anim_script.h"
#include "bingo_board_handler.h"
#include "bingo_game_manager.h"
#include "bingo_game_play_handling.h"
#include "bingo_match_clock.h"
#include "bingo_power_timer.h"
#include "bingo_scene_table.h"
#include "bingo_scene_views.h"
#include "bingo_score_change.h"
#include "bingo_four_golden_button_click.h"
#include "bingo_golden_ball_pop_up_script.h"
#include "bingo_super_power_stack.h"
#include "bingo_text_mesh_shader_loader.h"
#include "tolvi/ui/widgets.h"
#include "bingo_self_user_profile_download.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::filler;
using TolviSDK::label;
using TolviSDK::node;
using TolviSDK::picture;

namespace {

// Cells are 170 wide on a pitch of 180, which leaves 10 units between neighbours. Five columns
// span 4 * 180 + 170 = 890, just inside the 900 wide board node.
constexpr float kCell = 170;
constexpr float kCellStep = 180;
// Shared by the board, the banner, the score texts, the gold panel and the waiting spot, so a
// change here moves them all together and they stay centred on the grid.
constexpr float kBoardY = -60;
// Used for the called balls and for the golden ball choices alike.
constexpr float kBallSize = 150;
constexpr float kStripY = 470;
constexpr float kHeaderY = 820;

// Builds one profile slot and hands back two things: the loader as the result and the slot through
// frame. The loader is added to the managers object and not to the slot, so both players' loaders
// sit on the same object and are told apart only by the pointers returned here.
SelfUserProfileDownload* profile(BingoScene& s, const std::string& name, core::Object* parent, float x,
                                 core::Ref<core::Object>& frame) {
  core::Object* slot = node(name, parent, {{x, 0}, {240, 240}}, false);
  frame = slot;
  picture(s.art, "Frame", slot, "normalProfile", {{0, 0}, {240, 240}});
  auto* loader = s.managers->addComponent<SelfUserProfileDownload>();
  loader->userProfile = picture(s.art, "Picture", slot, "userDeafultSprite", {{0, 0}, {200, 200}});
  loader->userDeafultSprite = s.art.sprite("userDeafultSprite");
  loader->usenameText = words(s, "Name", slot, "", {{0, -150}, {320, 50}}, {.size = 34, .bold = true});
  return loader;
}

// Index 0 is the own player on the left and index 1 the opponent on the right, and the two score
// texts use the same x of -380 and 380. The manager's match clock and the table's score change are
// dereferenced without a test, so both must be set before this runs.
void header(BingoScene& s) {
  SceneTable& t = s.table;
  core::Object* profiles = node("Profiles", s.canvas, {{0, kHeaderY}, {1080, 240}});
  t.bothUserProfileParent = profiles;
  t.profileDownloadScriptList[0] = profile(s, "SelfProfile", profiles, -380, t.selfUserProfile);
  t.profileDownloadScriptList[1] = profile(s, "OpponentProfile", profiles, 380, t.opponentUserProfile);

  core::Object* second = node("SecondHeader", s.canvas, {{0, 640}, {1080, 120}});
  t.secondHeaderObject = second;
  auto& clock = *s.manager.matchClock;
  clock.timeText = words(s, "Time", second, "0:00", {{0, 0}, {260, 90}}, {.size = 64, .colour = kGold, .bold = true});
  t.tableIdText = words(s, "TableId", second, "", {{0, -70}, {400, 44}}, {.size = 28});
  // The header's texts take the shared bundle's font of their name when it has one.
  clock.timeText->object().addComponent<TextMeshShaderLoader>();
  t.tableIdText->object().addComponent<TextMeshShaderLoader>();
  auto& score = *t.scoreChange;
  score.selfUserFinalScoreText = words(s, "SelfScore", second, "", {{-380, 0}, {240, 80}}, {.size = 56, .bold = true});
  score.opponentUserFinalScoreText = words(s, "OpponentScore", second, "", {{380, 0}, {240, 80}}, {.size = 56, .bold = true});

  core::Object* warningPanel = node("Last30SecondsPanel", s.canvas, {{0, 300}, {640, 140}}, false);
  clock.last30SecondsPanel = warningPanel;
  clock.last30Seconds = picture(s.art, "Last30Seconds", warningPanel, "last30SecSprite", {{0, 0}, {640, 140}});
  clock.last30SecSprite = s.art.sprite("last30SecSprite");
  clock.last10SecSprite = s.art.sprite("last10SecSprite");
  // The clock keeps these callbacks after the function has returned, so they hold a plain pointer
  // to the table, and the table must live as long as the clock may call them.
  SceneTable* table = &t;
  clock.playLast30Seconds = [table] { table->PlayEffect("last30SecondsSoundClip"); };
  clock.startTimeUpLoop = [table] { table->StartTimeUp(); };
  clock.stopTimeUpLoop = [table] { table->StopTimeUp(); };
}

// Assembles a ball from nodes each time it is called and returns its component with the sprite,
// letter and number still to be filled in by the caller. The static counter goes on over every
// ball made in the process, so names run Ball1, Ball2 and so on and do not start again with a new
// table.
BallPrefab* makeBall(SceneArt& art, core::Object* parent) {
  static int made = 0;
  core::Object* ball = node("Ball" + std::to_string(++made), parent, {{0, 0}, {kBallSize, kBallSize}});
  auto* prefab = ball->addComponent<BallPrefab>();
  // The ring is 170 across against the ball's 150, so it shows as a rim of 10 units. It is a
  // radial fill, drawn as a part of the circle, and stays off until a ball needs it.
  ui::Image* ring = picture(art, "Ring", ball, "BallRing", {{0, 0}, {kBallSize + 20, kBallSize + 20}});
  ring->setType(ui::Image::Type::Filled);
  ring->setFillMethod(ui::Image::FillMethod::Radial360);
  ring->object().setActive(false);
  prefab->ballFillImage = ring;
  prefab->ballColorImage = picture(art, "Colour", ball, "", {{0, 0}, {kBallSize, kBallSize}});
  TextLook look{.size = 30, .colour = Color::rgb8(40, 40, 60), .bold = true};
  prefab->ballTypeText = label(art, "Letter", ball, "", {{0, 34}, {100, 40}}, look);
  // The same look is reused with a new size, which keeps colour and weight equal for the letter
  // and the number.
  look.size = 52;
  prefab->ballNumberText = label(art, "Number", ball, "", {{0, -8}, {120, 60}}, look);
  return prefab;
}

// Sets up the ball generator with three marker nodes for its positions, five colour sprites and a
// factory in place of a prefab.
void balls(BingoScene& s) {
  auto* balls = s.managers->addComponent<BallGenerate>();
  s.table.ballGenerateScript = balls;
  core::Object* area = node("Balls", s.canvas, {{0, 0}, {1080, 400}});
  balls->ballInstantiateParent = node("Launcher", area, {{430, kStripY + 10}, {kBallSize, kBallSize}});
  balls->ballParent = node("Strip", area, {{-450, kStripY}, {kBallSize, kBallSize}});
  // The exit lies outside the area: the area's right edge is at 540, while a ball centred at 640
  // begins at 640 - 75 = 565, so a ball that has reached it is wholly off to the side.
  balls->destroyTransform = node("Exit", area, {{640, kStripY}, {kBallSize, kBallSize}});
  balls->redBall = s.art.sprite("redBall");
  balls->yellowBall = s.art.sprite("yellowBall");
  balls->greenBall = s.art.sprite("greenBall");
  balls->blueBall = s.art.sprite("blueBall");
  balls->purpleBall = s.art.sprite("purpleBall");
  // The factory is called long after this function has ended, so it captures its own shared
  // pointer to the art and not the scene reference. That keeps the art alive for as long as the
  // generator holds the factory.
  std::shared_ptr<SceneArt> art = s.table.art;
  balls->ballPrefab = [art](core::Object* parent) { return makeBall(*art, parent); };
}

// Builds the grid and everything laid over it. It also stores the play panel and the board handler
// in the table, and footer reads both later, so this has to run first.
void board(BingoScene& s) {
  core::Object* play = node("GamePlay", s.canvas, {{0, 0}, {1080, 1920}});
  s.table.gamePlayPanel = play;
  s.manager.gamePlayPanel = play;
  core::Object* grid = node("Board", play, {{0, kBoardY}, {5 * kCellStep, 5 * kCellStep}});
  auto* boardHandler = s.managers->addComponent<BoardHandler>();
  s.table.boardHandlerScript = boardHandler;
  for (int i = 0; i < BoardHandler::kCells; ++i) {
    // Cells are numbered row by row from the top left. The integer division and remainder are done
    // before the cast: i = 7 gives column 2 and row 1, so x = 0 and y = 180, and i = 24 gives x =
    // 360 and y = -360, the bottom right.
    const float x = (static_cast<float>(i % 5) - 2) * kCellStep;
    const float y = (2 - static_cast<float>(i / 5)) * kCellStep;
    core::Object* cellObject = node("Cell" + std::to_string(i), grid, {{x, y}, {kCell, kCell}});
    auto* cell = cellObject->addComponent<SelectButtonClick>();
    cell->background = picture(s.art, cellObject, "Cell", Color::white(), true);
    cell->selectImage = picture(s.art, "Daub", cellObject, "selectImage", {{0, 0}, {kCell, kCell}});
    cell->FreeDaubImge = picture(s.art, "Star", cellObject, "FreeDaubImge", {{0, 0}, {140, 140}});
    cell->bingoImage = picture(s.art, "BingoMark", cellObject, "bingoImage", {{0, 0}, {kCell, kCell}});
    cell->ballNumberText = label(s.art, "Number", cellObject, "", {{0, 0}, {kCell, kCell}},
                                 {.size = 64, .colour = kNumber, .bold = true});
    auto* press = cellObject->addComponent<ui::Button>();
    press->setTargetGraphic(cell->background.get());
    cell->clickableButton = press;
    // A copy of the pointer is captured by value, so each button keeps its own cell once the loop
    // variable is gone.
    SelectButtonClick* held = cell;
    press->onClick().addSceneHandler("OnButtonClick", [held] { held->OnButtonClick(); });
    // Called after the cell's images, number and button are in place; only the centre cell passes
    // true.
    cell->ResetCell(i == BoardHandler::kCentre);
    // Appended in loop order, so a cell's position in the list matches the number in its node
    // name.
    boardHandler->listOfSelectButtonScript.emplace_back(cell);
  }

  auto* banner = s.managers->addComponent<GamePlayHandling>();
  s.table.gamePlayHandling = banner;
  core::Object* over = node("Banner", play, {{0, kBoardY}, {700, 200}});
  // The field wants the object and not the image, hence the address of the picture's object; the
  // same form is used below for other parts that are only switched on and off.
  banner->glowImage = &picture(s.art, "Glow", over, "", {{0, 0}, {760, 260}}, kGold.withAlpha(0.3f))->object();
  banner->glowImage->setActive(false);
  banner->dotParticleSystem = node("Dots", over, {{0, 0}, {700, 200}}, false);
  banner->daubTypeAnimImage = picture(s.art, "DaubType", over, "perfect", {{0, 0}, {560, 140}});
  banner->daubTypeAnimImage->object().setActive(false);
  banner->perfect = s.art.sprite("perfect");
  banner->good = s.art.sprite("good");
  banner->correct = s.art.sprite("correct");
  banner->oopsText = words(s, "Oops", over, "", {{0, 0}, {700, 140}}, {.size = 80, .colour = Color::rgb8(248, 72, 72), .bold = true});
  banner->oopsText->object().setActive(false);
  // The clock gets the very object the banner holds, so either of them switching it on or off is
  // seen by the other.
  s.manager.matchClock->oopsText = &banner->oopsText->object();

  auto& score = *s.table.scoreChange;
  // The start marker is at the board's centre, the target exactly on the own total: the second
  // header is at y 640 and its SelfScore text at x -380. If the header or that text is moved, the
  // target must be moved with it.
  score.startScorePosition = node("ScoreStart", play, {{0, kBoardY}, {10, 10}});
  score.targetScorePosition = node("ScoreTarget", s.canvas, {{-380, 640}, {10, 10}});
  score.selfUserAddScoreText = words(s, "AddScore", play, "", {{0, kBoardY}, {300, 100}}, {.size = 72, .colour = kGold, .bold = true});
  score.selfUserAddScoreText->object().setActive(false);
  score.removeScoreText = words(s, "RemoveScore", play, "", {{0, kBoardY}, {300, 100}},
                                {.size = 72, .colour = Color::rgb8(248, 72, 72), .bold = true});
  score.removeScoreText->object().setActive(false);

  s.table.timeOverResponseText = words(s, "TimeOver", play, "", {{0, kBoardY}, {900, 160}}, {.size = 72, .bold = true});
  s.table.timeOverResponseText->object().setActive(false);

  // The bingo animation gets a factory that makes a new picture under the given parent at each
  // call, and shares the banner's component instead of having one of its own.
  auto* bigBingo = s.managers->addComponent<BingosAnimScript>();
  s.table.bingoAnimationTextScript = bigBingo;
  bigBingo->bingoAnimationTextParent = node("BingoAnimation", play, {{0, kBoardY}, {700, 200}});
  bigBingo->bingosImageSprite = s.art.sprite("bingosImageSprite");
  bigBingo->gamePlayHandling = banner;
  std::shared_ptr<SceneArt> art = s.table.art;
  bigBingo->bingosAnimImage = [art](core::Object* parent) {
    return picture(*art, "Bingos", parent, "bingosAnimImage", {{0, 0}, {700, 200}});
  };
}

// Builds the power bar, the power stack, the claim button's highlight and the power panels, then
// wires the power timer to them. It needs the footer node, the manager's power timer, and the
// board handler and play panel that board stored in the table.
void footer(BingoScene& s) {
  SceneTable& t = s.table;
  core::Object* left = node("LeftSide", s.footer, {{-240, 130}, {560, 200}});
  t.footerLeftSideObj = left;
  picture(s.art, "BarBack", left, "FillBarBack", {{0, -40}, {520, 44}});
  ui::Image* bar = picture(s.art, "Bar", left, "FillBar", {{0, -40}, {520, 44}});
  bar->setType(ui::Image::Type::Filled);
  bar->setFillMethod(ui::Image::FillMethod::Horizontal);
  // The bar is filled from its horizontal amount; it starts empty, and the full text starts hidden
  // to match.
  bar->setFillAmount(0);
  t.footerFillBar = bar;
  t.fullText = &words(s, "Full", left, "FULL", {{0, 10}, {300, 50}}, {.size = 34, .colour = kGold, .bold = true})->object();
  t.fullText->setActive(false);
  // The power icons: made at the bar's end, flown onto the stack; the glow behind the stack.
  auto* powers = s.managers->addComponent<SuperPowerStack>();
  t.superPowers = powers;
  // The stack works on the same bar and text as the table, not on copies, so both see one state.
  powers->footerFillBar = bar;
  powers->fullText = t.fullText;
  // The stack sits beside the footer's left side, which a golden ball being placed hides.
  powers->superPowerGlowImage = &picture(s.art, "PowerGlow", s.footer, "superPowerGlow", {{-240, 180}, {160, 160}})->object();
  // The glow starts at a fifth of its size, 160 * 0.2 = 32 units across.
  powers->superPowerGlowImage->transform().setLocalScale({0.2f, 0.2f, 0});
  t.noPowerShowBtn = node("Powers", s.footer, {{-240, 180}, {120, 120}});
  powers->noPowerShowBtn = t.noPowerShowBtn;
  // The spawn point follows from the bar: LeftSide is centred at (-240, 130), the bar lies 40
  // below that and reaches 260 to each side, so its right end is at (20, 90). Moving the bar means
  // moving this node too.
  powers->powerIconEmptyObj = node("PowerSpawn", s.footer, {{0, 90}, {120, 120}});
  powers->freeDaub = s.art.sprite("freeDaub");
  powers->doubleScore = s.art.sprite("doubleScore");
  powers->extraTimer = s.art.sprite("extraTimer");
  powers->goldenBall = s.art.sprite("goldenBall");
  {
    std::shared_ptr<SceneArt> art = s.table.art;
    // Each icon carries its click component and its button on one object, so the raw pointer in
    // the handler refers to a component of the same object as the button that calls it. The
    // counter is separate from the one for balls.
    powers->superPowerPrefab = [art](core::Object* parent) {
      static int made = 0;
      core::Object* icon = node("Power" + std::to_string(++made), parent, {{0, 0}, {120, 120}});
      auto* click = icon->addComponent<AllSuperPowerClick>();
      click->superPowerImage = picture(*art, icon, "", Color::white(), true);
      auto* press = icon->addComponent<ui::Button>();
      press->setTargetGraphic(click->superPowerImage.get());
      press->onClick().addSceneHandler("AllPowerButtonClick", [click] { click->AllPowerButtonClick(); });
      return click;
    };
    // A smaller version of the called ball, 120 instead of 150 with smaller texts, and without a
    // button, so it only displays. All such balls share one name.
    t.footerGoldenBall = [art](core::Object* parent) {
      core::Object* ball = node("FooterGoldenBall", parent, {{0, 0}, {120, 120}});
      auto* shown = ball->addComponent<GoldenBallPopUpScript>();
      shown->ballColorImage = picture(*art, ball, "", Color::white(), true);
      TextLook look{.size = 24, .colour = Color::rgb8(40, 40, 60), .bold = true};
      shown->ballTypeText = label(*art, "Letter", ball, "", {{0, 28}, {80, 30}}, look);
      look.size = 40;
      shown->ballNumberText = label(*art, "Number", ball, "", {{0, -6}, {100, 50}}, look);
      return shown;
    };
  }

  auto* claim = s.managers->addComponent<BingoButtonHighlight>();
  t.bingoButtonHighlightScript = claim;
  // Set by board; were the footer built before it, the highlight would get an unset handler.
  claim->board = t.boardHandlerScript;
  claim->bingoYellowSprite = s.art.sprite("bingoYellowSprite");
  claim->greenBingoSprite = s.art.sprite("BingoBtn");
  // The button is optional here. Without it the highlight component still exists, but has no image
  // or particles, and no click leads to it.
  if (s.manager.bingoButton) {
    claim->buttonImage = s.manager.bingoButton->object().getComponent<ui::Image>();
    claim->bingoParticleSystem = node("Particles", &s.manager.bingoButton->object(), {{0, 0}, {400, 160}}, false);
    s.manager.bingoButton->onClick().addSceneHandler("OnBingoButtonClick", [claim] { claim->OnBingoButtonClick(); });
  }

  // The power panels the table opens and closes.
  core::Object* panels = node("PowerPanels", s.canvas, {{0, 0}, {1080, 1920}});
  // Panels overlap by position: the golden ball top and the double score top share y 820, which is
  // also the height of the profiles, and the two timers share y 300 with the last seconds warning.
  t.goldenBallTopImageParent = node("GoldenBallTop", panels, {{0, 820}, {1080, 200}}, false);
  t.doubleScoreTimerParent = node("DoubleScoreTimer", panels, {{0, 300}, {300, 100}}, false);
  t.doubleScoreTopImageParent = node("DoubleScoreTop", panels, {{0, 820}, {1080, 200}}, false);
  t.goldPanel = node("GoldPanel", panels, {{0, kBoardY}, {900, 900}}, false);
  picture(s.art, "Top", t.goldenBallTopImageParent.get(), "goldenBallTop", {{0, 0}, {640, 140}});
  picture(s.art, "Top", t.doubleScoreTopImageParent.get(), "doubleScoreTop", {{0, 0}, {640, 140}});
  picture(s.art, t.goldPanel.get(), "PopupBG");
  words(s, "Title", t.goldPanel.get(), "Pick a golden ball", {{0, 250}, {800, 80}}, {.size = 52, .colour = kGold, .bold = true});
  t.goldenBallInstantiateParent = node("Choices", t.goldPanel.get(), {{0, 0}, {900, 300}});
  {
    std::shared_ptr<SceneArt> art = s.table.art;
    // The choices repeat the size and text layout of makeBall but add a button, so a change to the
    // look of a ball has to be made in both places.
    t.goldenBallPanelPrefab = [art](core::Object* parent) {
      static int made = 0;
      core::Object* choice = node("Choice" + std::to_string(++made), parent, {{0, 0}, {kBallSize, kBallSize}});
      auto* click = choice->addComponent<FourGoldenButtonClick>();
      click->ballImage = picture(*art, choice, "", Color::white(), true);
      TextLook look{.size = 30, .colour = Color::rgb8(40, 40, 60), .bold = true};
      click->ballTypeText = label(*art, "Letter", choice, "", {{0, 34}, {100, 40}}, look);
      look.size = 52;
      click->ballNumberText = label(*art, "Number", choice, "", {{0, -8}, {120, 60}}, look);
      auto* press = choice->addComponent<ui::Button>();
      press->setTargetGraphic(click->ballImage.get());
      press->onClick().addSceneHandler("FourButtonClick", [click] { click->FourButtonClick(); });
      return click;
    };
  }
  t.freeDaubTimerImage = node("FreeDaubTimer", panels, {{0, 300}, {300, 100}}, false);
  t.freeDaubParent = node("FreeDaub", panels, {{0, kBoardY}, {700, 200}}, false);
  t.freeDaubAnim = &picture(s.art, "Banner", t.freeDaubParent.get(), "freeDaubBanner", {{0, 0}, {600, 160}})->object();
  t.addExtraTimerStartPos = node("ExtraTimeStart", panels, {{0, -700}, {10, 10}});
  t.extraAddTimeText = words(s, "ExtraTime", t.addExtraTimerStartPos.get(), "", {{0, 0}, {400, 80}}, {.size = 52, .colour = kGold, .bold = true});
  // The text is created under the start marker to take its place, then moved up to the panels
  // node, where it is the marker's sibling and no longer depends on it.
  t.extraAddTimeText->object().setParent(panels, true);
  t.extraAddTimeText->object().setActive(false);
  // Stays unset when there was no bingo button to hang the particles on.
  if (claim->bingoParticleSystem) t.bingoParticles = claim->bingoParticleSystem;
  auto& timer = *s.manager.powerTimer;
  timer.freeDaubTimerText = words(s, "Text", t.freeDaubTimerImage.get(), "", {{0, 0}, {300, 100}}, {.size = 56});
  timer.doubleScoreTimerText = words(s, "Text", t.doubleScoreTimerParent.get(), "", {{0, 0}, {300, 100}}, {.size = 56});
  timer.goldenBallTimerTxt = words(s, "Timer", t.goldPanel.get(), "", {{0, 380}, {300, 100}}, {.size = 56});
  // The timer refers to the same panels as the table, so either can open or close them.
  timer.doubleScoreTimerParent = t.doubleScoreTimerParent;
  timer.doubleScoreTopImageParent = t.doubleScoreTopImageParent;
  timer.goldPanel = t.goldPanel;
  timer.gamePlayPanel = t.gamePlayPanel;
}

// Places a marker at the board's centre and the panel itself at the table's own start position.
// The panel is a child of the canvas and not of the marker, so the marker serves only as a
// position.
void waiting(BingoScene& s) {
  SceneTable& t = s.table;
  t.waitingPanelParent = node("WaitingSpot", s.canvas, {{0, kBoardY}, {10, 10}});
  core::Object* panel = node("Waiting", s.canvas, {t.waitingStart, {900, 300}});
  picture(s.art, panel, "PopupBG");
  words(s, "Text", panel, "Waiting for an opponent...", {{0, 0}, {820, 200}}, {.size = 48, .bold = true});
  t.waitingForPlayer = panel;
}

}  // namespace

// Adds the parts to the canvas in this order. The clock and score objects must already exist, as
// header and board write straight into them.
void buildTable(BingoScene& s) {
  header(s);
  balls(s);
  board(s);
  waiting(s);
}

// A separate step because footer needs the footer node as well as what buildTable has stored in
// the table.
void buildTableFooter(BingoScene& s) { footer(s); }

}  // namespace Bingo::scene
