// The score board: the players' column heads, the round rows, the totals, the winning amounts,
// the winner's highlight, the status line and the close and leave buttons.

#include "callbreak_round_data_handle.h"
#include "callbreak_round_handler.h"
#include "callbreak_scene_views.h"
#include "callbreak_scoreboard.h"
#include "callbreak_show.h"
#include "callbreak_ui_manager.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/scroll_view.h"

namespace MarloGamesCallBreak::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Shared by the strips, the scroll area and the grid cells, so that the columns of separate strips
// can line up. Change it here and not in one strip alone.
constexpr float kWidth = 1400;
constexpr float kRowHeight = 70;
constexpr core::Vec3 kClosed{25, 0, 0};

// A strip of five cells (a caption, then one per column) laid out side by side.
core::Object* strip(SceneArt& art, const std::string& name, core::Object* parent, float y, float height, std::string_view sprite) {
  core::Object* holder = node(name, parent, {{0, y}, {kWidth, height}});
  if (!sprite.empty()) picture(art, holder, sprite);
  // The layout group sets the size of its children, so the rectangle a cell is created with is not
  // its final size. The order of creation decides which column a cell lands in.
  auto* layout = holder->addComponent<ui::HorizontalLayoutGroup>();
  layout->childControlWidth = true;
  layout->childForceExpandWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandHeight = true;
  return holder;
}

ui::Text* cell(SceneArt& art, core::Object* holder, const std::string& name, const std::string& text, int size, core::Color colour,
               bool bold = false) {
  return label(art, name, holder, text, {{0, 0}, {100, 60}}, {size, colour, ui::Alignment::MiddleCenter, bold});
}

core::Template roundRow(const std::shared_ptr<SceneArt>& art) {
  // The template is run later, once per row, after `buildScoreBoard` has returned. It therefore
  // captures the shared pointer by value, which keeps the art alive for as long as the template
  // exists.
  return [art](core::Object* parent) {
    core::Object* row = strip(*art, "Row", parent, 0, kRowHeight, "ScoreRow");
    auto* handler = row->addComponent<CallBreak_RoundHandler>();
    handler->roundTxt = cell(*art, row, "Title", "", 26, kPaleText);
    for (int c = 0; c < CallBreak_Scoreboard::kColumns; ++c) {
      // Appended in column order, so entry c is the cell of column c. The title cell comes first
      // in the strip but is kept apart in `roundTxt`, so it does not shift these indexes.
      handler->player_Round_Total.emplace_back(cell(*art, row, "Column" + std::to_string(c), "", 28, core::Color::white()));
    }
    return row;
  };
}

}  // namespace

void buildScoreBoard(TableScene& s) {
  SceneArt& art = *s.art;
  CallBreak_UIManager* table = s.table;
  ui::Canvas* canvas = layer("ScoreBoard", s.root, kBoardLayer, true);
  core::Object* root = &canvas->object();
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1500, 900});
  picture(art, root, "ScoreBoardBG", core::Color::white(), true);
  auto* board = root->addComponent<CallBreak_Scoreboard>();
  board->boardCanvas = canvas;
  board->WinPlayerTextColor = CallBreakTableSettings::colour(s.settings.WinPlayerTextColor, board->WinPlayerTextColor);
  label(art, "Title", root, "Score Board", {{0, 405}, {600, 60}}, {40, kGold, ui::Alignment::MiddleCenter, true});
  board->scoreBoardGameIdTxt = label(art, "TableNumber", root, "", {{-560, 405}, {300, 40}}, {24, kPaleText});

  core::Object* header = node("RoundHeader", root, {{0, 280}, {kWidth, 150}});
  core::Object* heads = strip(art, "Players", header, 0, 150, "ScoreBoardHeader");
  board->playerProfileHolder = ui::rectOf(heads);
  // Created before the heads so that it takes the caption column; otherwise the heads would stand
  // one column away from their scores.
  core::Object* tip = node("RoundInfo", heads, {{0, 0}, {100, 150}});
  label(art, "Caption", tip, "Round", {{0, 0}, {200, 60}}, {28, kGold, ui::Alignment::MiddleCenter, true});
  for (int c = 0; c < CallBreak_Scoreboard::kColumns; ++c) {
    core::Object* head = node("Head" + std::to_string(c), heads, {{0, 0}, {200, 150}});
    core::Object* face = node("Picture", head, {{0, 22}, {90, 90}});
    CallBreak_IMGLoader* loader = profilePicture(s, face, 40);
    core::Object* mark = node("WinnerMark", head, {{52, 50}, {72, 56}});
    picture(art, mark, "WinnerMark");
    setScaled(mark, false);
    label(art, "Name", head, "", {{0, -46}, {200, 40}}, {24, core::Color::white()});
    ui::Text* status = label(art, "Status", head, "", {{0, -72}, {200, 28}}, {18, core::Color::rgb8(255, 120, 120)});
    status->object().setActive(false);
    setScaled(head, false);
    // Head, picture and status are stored under the same index, so one column number reaches all
    // three parts of a player's column.
    board->AllPlayer[static_cast<std::size_t>(c)] = head;
    board->players_Profile[static_cast<std::size_t>(c)] = loader;
    board->playerStatusList[static_cast<std::size_t>(c)] = status;
  }

  core::Object* view = node("Scroll", root, {{0, -10}, {kWidth, 420}});
  board->scoreBoardScrolView = ui::rectOf(view);
  auto* scroll = view->addComponent<ui::ScrollView>();
  // The nesting is scroll view, viewport, content: the viewport stays in place and clips, while
  // the content moves inside it.
  core::Object* viewport = filler("Viewport", view);
  picture(art, viewport, "", core::Color::clear(), true);
  // The mask clips to the viewport's picture without drawing it.
  viewport->addComponent<ui::Mask>()->setShowGraphic(false);
  // Anchor and pivot sit at the top centre, so added rows make the content grow downwards and the
  // first round stays at the top.
  core::Object* content = node("Content", viewport, {{0, 0}, {kWidth, 420}, {0.5f, 1}, {0.5f, 1}});
  auto* grid = content->addComponent<ui::GridLayoutGroup>();
  grid->cellSize = {kWidth, kRowHeight};
  // One fixed column stacks the rows vertically, each as wide as the board's strips.
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  content->addComponent<ui::LayoutElement>();
  auto* fitter = content->addComponent<ui::ContentSizeFitter>();
  // The height follows the grid's rows. Six rows of 70 fill the 420 of the viewport exactly; a
  // seventh makes 490, and the content has to scroll.
  fitter->verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->setContent(ui::rectOf(content));
  scroll->setViewport(ui::rectOf(viewport));
  scroll->setHorizontal(false);
  board->scoreboardContent = ui::rectOf(content);
  // The table and the board share this one content object, so a change to its children made
  // through either is seen by both.
  table->ScoreBoardContent = content;
  // Only the template is stored here; no round row is built yet.
  board->round_Data_Prefab = roundRow(s.art);

  // Same centre and height as the scroll area, so a column's highlight covers the whole visible
  // height of its rows.
  core::Object* masks = strip(art, "Highlights", root, -10, 420, "");
  // An invisible cell holds the caption column, which keeps mask c over score column c.
  cell(art, masks, "Spacer", "", 10, core::Color::clear());
  for (int c = 0; c < CallBreak_Scoreboard::kColumns; ++c) {
    core::Object* mask = node("Mask" + std::to_string(c), masks, {{0, 0}, {200, 420}});
    picture(art, mask, "HighlightMask", core::Color::white().withAlpha(0.35f));
    mask->setActive(false);
    board->scoreRecord_Mask[static_cast<std::size_t>(c)] = mask;
  }
  board->maskHolderObj = ui::rectOf(masks);

  // Measured about their centres, the scroll area ends at -220 and this strip runs from -227 to
  // -297, with the win strip starting at -299. A taller row needs new offsets here and below.
  core::Object* totals = strip(art, "Totals", root, -262, kRowHeight, "ScoreRowAlt");
  cell(art, totals, "Caption", "Total", 28, kGold, true);
  for (int c = 0; c < CallBreak_Scoreboard::kColumns; ++c) {
    board->AllPlayerTotalScore[static_cast<std::size_t>(c)] = cell(art, totals, "Total" + std::to_string(c), "", 30,
                                                                   core::Color::white(), true);
  }
  board->totalAmountHolderObj = ui::rectOf(totals);
  core::Object* wins = strip(art, "WinAmounts", root, -334, kRowHeight, "ScoreRow");
  cell(art, wins, "Caption", "Win", 28, kGold, true);
  for (int c = 0; c < CallBreak_Scoreboard::kColumns; ++c) {
    board->WinningAmount.emplace_back(cell(art, wins, "Win" + std::to_string(c), "", 30, kGold, true));
  }
  // The whole strip starts inactive, so the amounts can be filled in before it is shown.
  wins->setActive(false);
  board->winAmountHolderObj = ui::rectOf(wins);

  core::Object* status = node("Status", root, {{-200, -405}, {700, 50}});
  // The caption is right-aligned and ends at -60 + 240 = 180, where the left-aligned seconds begin
  // (230 - 50 = 180), so the two read as one line. Move or resize them together.
  board->statusTitletxt = label(art, "Caption", status, "", {{-60, 0}, {480, 46}}, {28, kPaleText, ui::Alignment::MiddleRight});
  board->statusTxt = label(art, "Seconds", status, "", {{230, 0}, {100, 46}}, {32, kGold, ui::Alignment::MiddleLeft, true});
  status->setActive(false);
  board->gameStausHolder = status;

  ui::Button* shut = button(art, "CloseBtn", root, "CloseBtn", {{690, 405}, {80, 80}});
  // Closing goes through the table's general button handler, which is told the action by this
  // string; it must stay equal to the name the handler expects.
  shut->onClick().addSceneHandler("OnClickBtn", [table] { table->OnClickBtn("CloseScoreBoard"); });
  board->scoreBoardCloseBtn = &shut->object();
  ui::Button* leave = button(art, "LeaveBtn", root, "RedBtn", {{500, -405}, {260, 72}}, "Leave table",
                             {28, core::Color::white(), ui::Alignment::MiddleCenter, true});
  // The captured board component lives on the root above this button.
  leave->onClick().addSceneHandler("ScorebaordExitGame", [board] { board->ScorebaordExitGame(); });

  auto* tips = root->addComponent<CallBreak_RoundDataHandle>();
  core::Object* bubble = node("Tooltip", tip, {{0, -110}, {320, 56}});
  picture(art, bubble, "TooltipBG");
  // By this text a bid of 4 with 6 hands made scores 4.2, and a missed bid of 4 scores -4.
  label(art, "Text", bubble, "Made: bid + 0.1 a hand over; missed: minus the bid", {{0, 0}, {310, 52}},
        {16, core::Color::white()});
  setScaled(bubble, false);
  ui::Button* ask = button(art, "Ask", tip, "InfoBtn", {{70, 40}, {44, 44}});
  // The argument equals the name of the caption element created above, so rename both together.
  ask->onClick().addSceneHandler("DisplayToolTip", [tips] { tips->DisplayToolTip("RoundInfo"); });
  // The tooltip must be the first child of its element.
  bubble->setAsFirstSibling();

  // Done last, this moves the finished board as a whole, since everything built above hangs under
  // the root. It replaces the centred position given at the start, while the size stays.
  root->transform().setPosition(kClosed);
}

}  // namespace MarloGamesCallBreak::scene
