// The tutorial screen: a pictured table (scores, board cells and pawns, profiles, the move, a snake
// example, the timer, lives and moves left), each part on a drawing layer of its own under a dimmed
// background, and above it the nine pages with their dots, "NEXT" and skip.

#include "duz_ftue_manager.h"
#include "duz_scene_views.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace ui = tolvi::ui;

namespace {

constexpr Color kMuted = Color::rgb8(190, 198, 214);
// Parts are built with orders 0 to 3 and so lie under the shade; a part has to be raised above 4
// to stand out. The frames use 6, and the pages at 7 stay above both.
constexpr int kDimOrder = 4;
constexpr int kPageOrder = 7;

// A part of the pictured table on its own layer, placed like a box.
ui::Canvas* part(const std::string& name, Object* parent, const Box& box, int order) {
  // Overriding the sorting gives the part its own place in the drawing order, so it can later be
  // lifted over the shade without being moved to another parent.
  Object* object = node(name, parent, box);
  auto* canvas = object->addComponent<ui::Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
  return canvas;
}

Object* frame(Art& art, const std::string& name, Object* parent, const Box& box) {
  Object* object = node(name, parent, box, false);
  object->addComponent<ui::Canvas>()->setOverrideSorting(true);
  // Order 6 puts the gold outline over the shade but under the page bubble and buttons.
  object->getComponent<ui::Canvas>()->setSortingOrder(6);
  picture(art, object, "Highlight", kGold);
  return object;
}

}  // namespace

void buildTutorial(SceneParts& parts) {
  // Each part is built under the screen and then handed to the tutorial manager, either as a
  // single pointer or at the end of a list. The push order is therefore the index order the
  // manager sees. parts.manager must be set, since it is dereferenced at once.
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  Object* screen = filler("FTUEScreen", parts.root, false);
  gm.ftueScreen = screen;
  auto* ftue = screen->addComponent<DUZ_MARLO_TOLVI_FTUEManager>();
  gm.ftueManager = ftue;

  ui::Canvas* ground = part("Ground", screen, {{0, 0}, {1080, 1920}}, 0);
  picture(art, filler("Background", &ground->object()), "PlayScreenBG");

  // Scores.
  for (int i = 0; i < 2; ++i) {
    // The two panels are centred on x -270 and 270; at 440 wide they leave a gap of 100 between
    // them.
    ui::Canvas* score = part("Score" + std::to_string(i + 1), screen, {{-270.0f + 540 * i, 760}, {440, 160}}, 1);
    picture(art, filler("Background", &score->object()), "SeatFrame");
    label(art, "Name", &score->object(), i == 0 ? "You" : "Rohan", {{0, 35}, {400, 50}}, {30});
    label(art, "Score", &score->object(), i == 0 ? "48" : "35", {{0, -25}, {400, 60}}, {44, kGold});
    ftue->scoreBgs.push_back(score);
  }
  ftue->scoreBoarder = frame(art, "ScoreBoarder", screen, {{0, 760}, {1040, 190}});
  // This outline surrounds the left panel alone, with a margin of 15 on each side, while the one
  // above spans both panels.
  ftue->blueScoreBoarder = frame(art, "BlueScoreBoarder", screen, {{-270, 760}, {470, 190}});

  // Profiles with their pawns' colours.
  ui::Canvas* profiles = part("Profiles", screen, {{0, 590}, {860, 130}}, 3);
  picture(art, filler("Background", &profiles->object()), "SeatFrame");
  // The same sprite names are used again for the pawns on the board, so profile and pawn colours
  // agree.
  const char* pawns[] = {"PawnYellow", "PawnRed"};
  for (int i = 0; i < 2; ++i) {
    picture(art, "Avatar" + std::to_string(i + 1), &profiles->object(), "Avatar", {{-330.0f + 430 * i, 0}, {96, 96}});
    picture(art, "Pawn" + std::to_string(i + 1), &profiles->object(), pawns[i], {{-220.0f + 430 * i, 0}, {64, 64}});
  }
  ftue->tokensProfile.push_back(profiles);
  ftue->tokenBoarder = frame(art, "TokenBoarder", screen, {{0, 590}, {900, 160}});

  // Board cells, their numbers and two pawns (under the cells until the page lifts them).
  const int numbers[3][5] = {{60, 59, 58, 57, 56}, {41, 42, 43, 44, 45}, {40, 39, 38, 37, 36}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 5; ++c) {
      // Cells are 110 apart and 108 wide, which leaves a line of 2 between them. Columns run from
      // x -220 to 220 and rows from y 360 down to 140.
      const Vec2 at{-220.0f + 110 * c, 360.0f - 110 * r};
      ui::Canvas* tile = part("Tile" + std::to_string(r * 5 + c), screen, {at, {108, 108}}, 1);
      picture(art, filler("Cell", &tile->object()), "", (r + c) % 2 == 0 ? Color::rgb8(236, 188, 110) : Color::rgb8(250, 240, 214));
      ftue->tiles.push_back(tile);
      // The number has a canvas of its own, one order above its cell, so the two can be lifted
      // separately. Both lists are filled in the same pass and share indices: entry 7 is row 1,
      // column 2, the cell numbered 43.
      ui::Canvas* number = part("Number" + std::to_string(r * 5 + c), screen, {{at.x - 30, at.y + 30}, {50, 40}}, 2);
      label(art, "Text", &number->object(), std::to_string(numbers[r][c]), {{0, 0}, {50, 40}}, {22, kInk});
      ftue->tilesNumber.push_back(number);
    }
  }
  // These must match cell centres: (-110, 250) is the cell numbered 42 and (110, 140) the one
  // numbered 37.
  const Vec2 pawnAt[] = {{-110, 250}, {110, 140}};
  for (int i = 0; i < 2; ++i) {
    ui::Canvas* token = part("Token" + std::to_string(i + 1), screen, {pawnAt[i], {72, 72}}, 0);
    picture(art, filler("Pawn", &token->object()), pawns[i]);
    ftue->tokens.push_back(token);
  }

  // The move: the dice value of the turn.
  ftue->moveCanvas = part("Move", screen, {{-300, 0}, {300, 150}}, 3);
  picture(art, filler("Background", &ftue->moveCanvas->object()), "SeatFrame");
  label(art, "Caption", &ftue->moveCanvas->object(), "YOUR MOVE", {{-40, 0}, {180, 60}}, {24, kMuted});
  picture(art, "Dice", &ftue->moveCanvas->object(), "DiceBG", {{90, 0}, {80, 80}});
  label(art, "Value", &ftue->moveCanvas->object(), "4", {{90, 0}, {80, 80}}, {48, kInk});
  ftue->moveBoarder = frame(art, "MoveBoarder", screen, {{-300, 0}, {330, 180}});

  // A snake example: its head and tail cells, the snake, a pawn and the points it costs.
  for (int i = 0; i < 2; ++i) {
    // The head cell, 54, is at (140, 40) and the tail cell, 34, at (320, -40). The difference of
    // 20 is what the points text below shows.
    ui::Canvas* tile = part("Step5Tile" + std::to_string(i + 1), screen, {{140.0f + 180 * i, 40.0f - 80 * i}, {108, 108}}, 1);
    picture(art, filler("Cell", &tile->object()), "", i == 0 ? Color::rgb8(236, 188, 110) : Color::rgb8(250, 240, 214));
    label(art, "Number", &tile->object(), i == 0 ? "54" : "34", {{-30, 30}, {50, 40}}, {22, kInk});
    ftue->step5Tiles.push_back(tile);
  }
  ui::Canvas* snake = part("Step5Snake", screen, {{230, 0}, {260, 200}}, 1);
  for (int d = 0; d < 8; ++d) {
    // Dividing by 7 makes t run from 0 to exactly 1 over the eight discs. Around the canvas centre
    // (230, 0) the body goes from (-90, 40) to (90, -40), which are the two cell centres, and the
    // discs shrink from 30 to 18.
    const float t = d / 7.0f;
    picture(art, "Disc" + std::to_string(d), &snake->object(), "HardDisc", {{-90 + 180 * t, 40 - 80 * t}, {30 - 12 * t, 30 - 12 * t}},
            Color::rgb8(64, 160, 72));
  }
  picture(art, "Head", &snake->object(), "SnakeHead", {{-90, 40}, {52, 52}}, Color::rgb8(64, 160, 72));
  // The snake goes into the tile list as its third entry, after the head and tail cells, so code
  // walking that list handles it along with them.
  ftue->step5Tiles.push_back(snake);
  // The pawn stands on the head cell but starts at order 0, hidden beneath it like the pawns on
  // the board above.
  ui::Canvas* snakePawn = part("Step5Token", screen, {{140, 40}, {64, 64}}, 0);
  picture(art, filler("Pawn", &snakePawn->object()), "PawnYellow");
  ftue->step5Tokens.push_back(snakePawn);
  ui::Canvas* snakeText = part("Step5Text", screen, {{230, -110}, {300, 50}}, 2);
  label(art, "Text", &snakeText->object(), "-20 POINTS", {{0, 0}, {300, 50}}, {30, Color::rgb8(255, 77, 77)});
  ftue->step5Texts.push_back(snakeText);

  // Timer, lives and moves left.
  ftue->timerCanvas = part("Timer", screen, {{-200, -170}, {440, 60}}, 3);
  picture(art, filler("Track", &ftue->timerCanvas->object()), "TimerTrack");
  // The fill is 300 wide and centred on -70, so its left edge is at -220, flush with the 440 wide
  // track; about two thirds of the time appears to be left.
  picture(art, "Fill", &ftue->timerCanvas->object(), "TimerFill", {{-70, 0}, {300, 18}});
  ftue->timerBoarder = frame(art, "TimerBoarder", screen, {{-200, -170}, {480, 90}});
  ftue->livesCanvas = part("Lives", screen, {{310, -170}, {180, 60}}, 3);
  for (int i = 0; i < 3; ++i) {
    // The third heart is grey, so the example shows one life lost out of three.
    picture(art, "Life" + std::to_string(i + 1), &ftue->livesCanvas->object(), i == 2 ? "LifeGrey" : "LifeRed",
            {{-50.0f + 50 * i, 0}, {40, 40}});
  }
  ftue->livesBoarder = frame(art, "LivesBoarder", screen, {{310, -170}, {210, 90}});
  ftue->movesLeftCanvas = part("MovesLeft", screen, {{0, -310}, {320, 140}}, 3);
  picture(art, filler("Background", &ftue->movesLeftCanvas->object()), "ToastBG");
  label(art, "Caption", &ftue->movesLeftCanvas->object(), parts.settings.texts.movesLeft.str(), {{0, 30}, {320, 40}}, {24, kMuted});
  label(art, "Value", &ftue->movesLeftCanvas->object(), "7", {{0, -20}, {320, 70}}, {56, kGold});
  ftue->movesLeftBoarder = frame(art, "MovesLeftBoarder", screen, {{0, -310}, {360, 170}});

  // The dimmed background between the parts' own orders and the lifted ones.
  ui::Canvas* dim = part("Dim", screen, {{0, 0}, {1080, 1920}}, kDimOrder);
  picture(art, filler("Shade", &dim->object()), "", Color::black().withAlpha(0.72f));

  // The pages.
  ui::Canvas* pages = part("Pages", screen, {{0, 0}, {1080, 1920}}, kPageOrder);
  pages->object().addComponent<ui::TouchReceiver>();
  Object* pagesObject = &pages->object();
  const auto& texts = parts.settings.tutorial;
  for (int i = 0; i < DUZ_MARLO_TOLVI_FTUEManager::kPages; ++i) {
    // All pages share one spot, and only page 0 is created with true as the last argument.
    Object* page = node("Page" + std::to_string(i), pagesObject, {{0, -570}, {920, 300}}, i == 0);
    picture(art, filler("Bubble", page), "TutorialBubble");
    // The settings may hold fewer texts than there are pages. With six texts, the pages from index
    // 6 on get empty strings instead of a read past the end.
    const bool known = i < static_cast<int>(texts.size());
    label(art, "Title", page, known ? texts[static_cast<std::size_t>(i)].title.str() : "", {{0, 100}, {840, 60}}, {38, kInk});
    label(art, "Text", page, known ? texts[static_cast<std::size_t>(i)].text.str() : "", {{0, -30}, {840, 180}},
          {30, kInk, ui::Alignment::MiddleCenter, false});
    ftue->steps.push_back(page);
  }
  ftue->selectImage = art.sprite("DotOn");
  ftue->deselectImage = art.sprite("DotOff");
  for (int i = 0; i < DUZ_MARLO_TOLVI_FTUEManager::kPages; ++i) {
    // The dots belong to the pages canvas and not to a single page, so they stay when the page
    // changes. Nine of them at a spacing of 40 run from -160 to 160, centred. All start as
    // "DotOff"; marking the current one is left to the manager, which holds both sprites.
    ftue->pagination.push_back(picture(art, "Dot" + std::to_string(i), pagesObject, "DotOff", {{-160.0f + 40 * i, -760}, {24, 24}}));
  }
  ui::Button* next = button(art, "NextButton", pagesObject, "ButtonGreen", {{220, -860}, {300, 100}}, "NEXT",
                            [ftue] { ftue->NextStep(); }, {40});
  // This relies on button() giving its text child the name "Label".
  ftue->nextButtonText = next->object().findChild("Label")->getComponent<ui::Text>();
  ftue->skipButton = &button(art, "SkipButton", pagesObject, "ButtonBlue", {{-220, -860}, {300, 100}}, "SKIP",
                             [ftue] { ftue->OnSkipButtonClick(); }, {40})
                          ->object();
}

}  // namespace DUZ_MARLO_TOLVI::scene
