// The panels over the table: the score board, the winner screen, how to play, and the header's
// exit and how-to-play buttons.
#include <vector>

#include "bingo_game_manager.h"
#include "bingo_scene_table.h"
#include "bingo_scene_views.h"
#include "bingo_sound_controller.h"
#include "bingo_score_board_generate.h"
#include "bingo_self_user_profile_download.h"
#include "bingo_winner_screen_handler.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/scroll_view.h"

namespace Bingo::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::filler;
using TolviSDK::node;
using TolviSDK::picture;

namespace {

// Used when the settings bring no pages. `howToPlay` sizes its content from the number of entries,
// so a page can be added here without touching the layout.
const std::vector<std::string> kDefaultPages = {
    "Daub the called numbers on your board before the ball's ring runs out: the sooner, the more points.",
    "Complete a row, a column or a diagonal and press BINGO. A claim without a line costs points.",
    "Good daubs fill the power bar. The best score when the clock runs out wins."};

// Builds the fixed parts of the panel and gives `ScoreBoardGenerate` two functions for the rest:
// it can make score rows and the total later, when the scores are known, without knowing the
// scene's art.
void scoreBoard(BingoScene& s) {
  core::Object* panel = filler("ScoreBoard", s.canvas, false);
  picture(s.art, filler("Shade", panel), "Backdrop", Color::black().withAlpha(0.7f), true);
  words(s, "Title", panel, "SCORE BOARD", {{0, -140}, {800, 100}, kTop}, {.size = 64, .colour = kGold, .bold = true});
  s.table.firstScoreBoardDataPanel = panel;
  auto* generate = s.managers->addComponent<ScoreBoardGenerate>();
  s.table.scoreBoardGenerate = generate;
  core::Object* list = node("List", panel, {{0, 0}, {900, 10}, kTop, kTop});
  generate->parentSetObj = list;
  generate->middleObj = node("Slot", list, {ScoreBoardGenerate::kSlotStart, {860, 150}, kTop});
  generate->bottomParent = node("Arrivals", panel, {{0, -200}, {860, 150}, kBottom});
  // The row builders outlive this function, so they capture a shared pointer of their own, which
  // keeps the art alive, and not the reference `s`.
  std::shared_ptr<SceneArt> art = s.table.art;
  int rows = 0;
  // `mutable` lets the lambda raise its own copy of `rows`: the first call makes "Row1", the
  // second "Row2". The texts start empty and are handed back through `row` for the caller to fill.
  generate->scoreBoardObj = [art, rows](core::Object* parent, ScoreBoardDetails& row) mutable {
    core::Object* made = node("Row" + std::to_string(++rows), parent, {{0, 0}, {860, 150}});
    picture(*art, made, "Row");
    row.scoreFirstValue = words(*art, "FirstValue", made, "", {{-330, 0}, {160, 80}}, {.size = 44});
    row.middleType = words(*art, "Type", made, "", {{0, 0}, {420, 80}}, {.size = 44, .bold = true});
    row.totalPoints = words(*art, "Points", made, "", {{330, 0}, {160, 80}}, {.size = 44});
    return made;
  };
  // The name is fixed, as no counter is kept, and there are two texts where a score row has three.
  generate->totalScorePrefab = [art](core::Object* parent, TotalScorePrefabDetails& row) {
    core::Object* made = node("Total", parent, {{0, 0}, {860, 150}});
    picture(*art, made, "Row", kGold);
    row.totalScoreType = words(*art, "Type", made, "", {{-150, 0}, {500, 80}}, {.size = 48, .bold = true});
    row.totalScorePoint = words(*art, "Points", made, "", {{300, 0}, {200, 80}}, {.size = 48, .bold = true});
    return made;
  };
  // The button's action keeps this pointer, so the table must stay at its address for as long as
  // the button can be pressed.
  SceneTable* table = &s.table;
  actionButton(s, "Exit", panel, "RedBtn", {{0, 120}, {250, 88}, kBottom}, "EXIT", [table] { table->OnExitScoreBoardClick(); });
}

void winnerScreen(BingoScene& s) {
  core::Object* panel = filler("Winner", s.canvas, false);
  picture(s.art, filler("Shade", panel), "Backdrop", Color::black().withAlpha(0.8f), true);
  s.table.finalWinningScreen = panel;
  // The handler sits on the managers object and not on the panel, so it doesn't depend on the
  // panel being active.
  auto* winner = s.managers->addComponent<WinnerScreenHandler>();
  s.table.winnerScreenHandler = winner;
  winner->topImage = picture(s.art, "Title", panel, "topWinSprite", {{0, 640}, {640, 150}});
  winner->topWinSprite = s.art.sprite("topWinSprite");
  winner->topLooseSprite = s.art.sprite("topLooseSprite");
  winner->topGameTieSprite = s.art.sprite("topGameTieSprite");
  winner->winnerProfile = s.art.sprite("winnerProfile");
  winner->normalProfileSprite = s.art.sprite("normalProfile");
  // Index 0 is the player and 1 the opponent, in the handler's arrays as well as on screen. The
  // sides are 400 wide with centres 500 apart, which leaves a gap of 100.
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -250 : 250;
    core::Object* side = node(i == 0 ? "Own" : "Opponent", panel, {{x, 200}, {400, 700}});
    WinnerPanel& look = winner->bothUserWinnerDataList[i];
    look.particleImage = picture(s.art, "Particles", side, "", {{0, 120}, {340, 340}}, kGold.withAlpha(0.25f));
    look.normalProfile = picture(s.art, "Frame", side, "normalProfile", {{0, 120}, {260, 260}});
    // One downloader for each side, both on the managers object. A lookup by type couldn't tell
    // them apart, so they are reached through the handler's list by index.
    auto* profile = s.managers->addComponent<SelfUserProfileDownload>();
    // The picture is 210 wide inside a frame of 260, so 25 of the frame shows on each side.
    profile->userProfile = picture(s.art, "Picture", side, "userDeafultSprite", {{0, 120}, {210, 210}});
    profile->userDeafultSprite = s.art.sprite("userDeafultSprite");
    profile->usenameText = words(s, "Name", side, "", {{0, -60}, {380, 60}}, {.size = 40, .bold = true});
    winner->profileDownloadScriptListWinner[i] = profile;
    look.crownImage = picture(s.art, "Crown", side, "crownImage", {{0, 290}, {160, 110}});
    // The handler keeps separate members for the two sides, not an array, so the conditional below
    // selects the member that the assignment writes to.
    ui::Text* caption = words(s, "Caption", side, i == 0 ? "YOUR SCORE" : "OPPONENT SCORE", {{0, -150}, {380, 50}}, {.size = 34});
    (i == 0 ? winner->yourScoreText : winner->opponentYourScoreText) = caption;
    ui::Text* score = words(s, "Score", side, "", {{0, -230}, {380, 90}}, {.size = 72, .colour = kGold, .bold = true});
    (i == 0 ? winner->firstUserScore : winner->secondUserScore) = score;
  }
  words(s, "EntryFeeCaption", panel, "ENTRY FEE", {{-220, -320}, {360, 50}}, {.size = 34});
  winner->entryFeeText = words(s, "EntryFee", panel, "", {{-220, -390}, {360, 80}}, {.size = 56, .bold = true});
  words(s, "WinAmountCaption", panel, "WINNING AMOUNT", {{220, -320}, {360, 50}}, {.size = 34});
  winner->winAmountText = words(s, "WinAmount", panel, "", {{220, -390}, {360, 80}}, {.size = 56, .bold = true});
  // Both buttons capture the handler by pointer, so it must live as long as they do.
  actionButton(s, "PlayAgain", panel, "GreenBtn", {{-160, -620}, {280, 100}}, "PLAY AGAIN", [winner] { winner->PlayAgainClick(); });
  actionButton(s, "Exit", panel, "RedBtn", {{160, -620}, {280, 100}}, "EXIT", [winner] { winner->ExitButtonClick(); });
}

void howToPlay(BingoScene& s) {
  core::Object* panel = filler("HowToPlay", s.canvas, false);
  picture(s.art, filler("Shade", panel), "Backdrop", Color::black().withAlpha(0.7f), true);
  core::Object* box = node("Box", panel, {{0, 0}, {900, 1200}});
  picture(s.art, box, "PopupBG", Color::white(), true);
  words(s, "Title", box, "HOW TO PLAY", {{0, 520}, {700, 90}}, {.size = 56, .colour = kGold, .bold = true});
  core::Object* view = node("Pages", box, {{0, -40}, {800, 900}});
  // At 1% opacity the image lets the box's background show through behind the pages.
  view->addComponent<ui::Image>()->setColor(Color(1, 1, 1, 0.01f));
  view->addComponent<ui::Mask>();
  auto* pager = view->addComponent<ui::PagedScrollView>();
  pager->setHorizontal(true);
  pager->setVertical(false);
  // Anchored at the left edge of the view, so the first page is the one in sight before any
  // scrolling.
  core::Object* content = node("Content", view, {{0, 0}, {800, 900}, {0, 0.5f}, {0, 0.5f}});
  content->addComponent<ui::HorizontalLayoutGroup>()->childAlignment = ui::Alignment::MiddleLeft;
  // Both choices are existing lists, so the reference binds to one of them without a copy.
  const std::vector<std::string>& pages = s.settings.howToPlayPages.empty() ? kDefaultPages : s.settings.howToPlayPages;
  // One view width for each page: the three default pages give 2400. The page width of 800 appears
  // in the view, here and in each page, and has to stay the same in all three.
  ui::rectOf(content)->setSizeDelta({800.0f * static_cast<float>(pages.size()), 900});
  for (std::size_t i = 0; i < pages.size(); ++i) {
    core::Object* page = node("Page" + std::to_string(i), content, {{0, 0}, {800, 900}});
    // Only the first page is passed on to the table; the others are reached through the content
    // object.
    if (i == 0) s.table.howToPlay1 = page;
    words(s, "Text", page, pages[i], {{0, 0}, {740, 840}}, {.size = 44});
  }
  // Linked after the pages are made, when the content already has its full width.
  pager->setContent(ui::rectOf(content));
  pager->setViewport(ui::rectOf(view));
  s.table.rect = pager;
  s.table.contentRect = content;
  s.table.howToPlay = panel;
  SceneTable* table = &s.table;
  actionButton(s, "Close", box, "RedBtn", {{0, 80}, {250, 88}, kBottom}, "CLOSE", [table] { table->CloseButtonClickOfHowToPlay(); });
}

}  // namespace

// Needs the canvas, the header and the managers object in place, since the buttons and panels are
// attached to them at once.
void buildResults(BingoScene& s) {
  SceneTable* table = &s.table;
  actionButton(s, "ExitButton", s.header, "RedBtn", {{-110, -50}, {180, 72}, kTop}, "EXIT", [table] { table->OnExitButtonClick(); });
  actionButton(s, "HowToPlayButton", s.header, "BlueBtn", {{110, -50}, {180, 72}, kTop}, "?",
               [table] { table->HowToPlayButtonClick(); });
  scoreBoard(s);
  winnerScreen(s);
  howToPlay(s);
}

// Without a sound controller there is nothing to switch, so no button is made.
void buildMusicToggle(BingoScene& s, SoundController* sounds) {
  if (sounds == nullptr) return;
  // The toggle's two faces, one shown: a later scene's toggle takes over the kept controller.
  // Under the power bar: the header's corners hold the profiles.
  auto* on = actionButton(s, "MusicOn", s.footer, "GreenBtn", {{0, 36}, {160, 60}}, "MUSIC", [sounds] { sounds->OnMusicButtonClick(); });
  // Lies exactly over the other face and calls the same operation, so the player sees a single
  // button that changes its look.
  auto* off = actionButton(s, "MusicOff", s.footer, "RedBtn", {{0, 36}, {160, 60}}, "MUTED", [sounds] { sounds->OnMusicButtonClick(); });
  sounds->musicOn = &on->object();
  sounds->musicOff = &off->object();
  // The first look comes from the controller's present state: after music was switched off, a new
  // scene opens with "MUTED". The opposite conditions keep exactly one face visible.
  sounds->musicOn->setActive(sounds->isMusicOn);
  sounds->musicOff->setActive(!sounds->isMusicOn);
}

}  // namespace Bingo::scene
