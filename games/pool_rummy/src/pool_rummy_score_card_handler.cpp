/*
 * Shows a table of scores for the rounds played: a header line, a scrollable list of rows and a
 * line of totals, all made of the same kind of text cells. A click on the score card button only
 * sends a request; GetResponseScoreCard fills the cells from a record and opens the card. Line
 * views are kept and reused, with more added when a record has more rows than exist. Closing hides
 * the cells again, and the next fill relies on that, since Fill only switches cells on.
 */
#include "pool_rummy_score_card_handler.h"

#include <algorithm>

#include "pool_rummy_game_manager.h"
#include "pool_rummy_request_records.h"
#include "pool_rummy_socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "PoolRummy_ScoreCardHandler || ";
// Both the height of a line and the distance between rows, so neighbouring rows touch without
// overlapping.
constexpr float kLineHeight = 80;
constexpr float kTop = 400;

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

}  // namespace

// Text of up to kCellRoom bytes stays whole; longer text is cut there and gets "...", so the
// result can be three characters longer than the limit.
std::string PoolRummy_ScoreCardHandler::Cell(const std::string& text) {
  return text.size() > kCellRoom ? text.substr(0, kCellRoom) + "..." : text;
}

// The callback captures this, so onDisable has to remove it again.
void PoolRummy_ScoreCardHandler::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

void PoolRummy_ScoreCardHandler::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

bool PoolRummy_ScoreCardHandler::Showing() const { return scoreCardCanvas != nullptr && scoreCardCanvas->enabled(); }

// Builds one line with a cell per configured column, used alike for header, rows and totals so
// that their columns line up. It reads art_ and settings, so build has to set both first. Cells
// start hidden and stay so until Fill gives them text.
PoolRummy_ScoreCardPlayerDetailsHolder PoolRummy_ScoreCardHandler::Line(const std::string& name, core::Object* parent,
                                                                        float y, bool active) {
  PoolRummy_ScoreCardPlayerDetailsHolder line;
  const float step = static_cast<float>(settings.textWidth + settings.Spacing);
  const int n = std::max(1, settings.columns);
  line.object = TolviSDK::node(name, parent, {{0, y}, {step * static_cast<float>(n), kLineHeight}}, active);
  for (int i = 0; i < n; ++i) {
    // Centres the cells around 0: with 4 columns they sit at -1.5, -0.5, 0.5 and 1.5 steps, with 3
    // at -1, 0 and 1.
    const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step;
    ui::Text* cell = TolviSDK::label(*art_, "Cell" + std::to_string(i), line.object, "",
                                     {{x, 0}, {static_cast<float>(settings.textWidth), kLineHeight - 10}}, {.size = 30});
    cell->object().setActive(false);
    line.userScore.push_back(cell);
  }
  return line;
}

void PoolRummy_ScoreCardHandler::build(TolviSDK::SceneArt& art, const ScoreCardSettings& values) {
  // Kept because GetResponseScoreCard creates further rows long after build returns, so the art
  // has to outlive this handler.
  art_ = &art;
  settings = values;
  // A settings file sets the sizes; a wild value makes no thousands of views.
  settings.columns = std::clamp(settings.columns, 1, 16);
  // Only the number of rows made ahead is limited here; a record with more rows adds them on
  // arrival.
  settings.sceneRows = std::clamp(settings.sceneRows, 0, 50);
  scoreCardCanvas = object().addComponent<ui::Canvas>();
  scoreCardCanvas->setOverrideSorting(true);
  scoreCardCanvas->setSortingOrder(11);
  object().addComponent<ui::TouchReceiver>();
  // Everything under one panel, hidden with the card: the component stays enabled in the reset hub.
  panel = TolviSDK::node("ScoreCardPanel", &object(), {{0, 0}, {1920, 1080}});
  core::Object* root = panel;
  TolviSDK::backdrop(art, root, "", 0.6f);
  scoreCardBackGround = TolviSDK::picture(art, "ScoreCardBackGround", root, "Panel", {{0, 0}, {960, kHeight}},
                                          core::Color{0.06f, 0.2f, 0.16f, 1});
  headerData = Line("Header", root, kTop + 50, true);
  core::Object* viewport = TolviSDK::node("Viewport", root, {{0, -40}, {1700, 820}});
  scoreCardContent = TolviSDK::node("Content", viewport, {{0, 0}, {1700, 820}});
  auto* scroll = viewport->addComponent<ui::ScrollView>();
  scroll->setContent(scoreCardContent->getComponent<ui::RectTransform>());
  scroll->setViewport(viewport->getComponent<ui::RectTransform>());
  // Row 0 is centred at 400 - 60 = 340 and each further one 80 lower, so row 1 is at 260.
  // GetResponseScoreCard repeats this formula, and the two must stay the same or added rows will
  // not line up.
  for (int k = 0; k < settings.sceneRows; ++k) {
    scoreboardUserDetailsList.push_back(Line("Row" + std::to_string(k), scoreCardContent, kTop - 60 - kLineHeight * static_cast<float>(k), false));
  }
  footerData = Line("Footer", root, -kHeight / 2 + 60, true);
  closeButton = TolviSDK::button(art, "Close", root, "Button", {{0, kHeight / 2 - 10}, {90, 70}}, "X", {.size = 34});
  closeButton->onClick().addListener([this] { clickOnScoreCardClosedButton(); });
  scoreCardCanvas->setEnabled(false);
  panel->setActive(false);
}

// Asks for the scores of this player at this table and shows nothing yet. Without a game manager
// the request keeps the default ids; without a connection nothing is sent.
void PoolRummy_ScoreCardHandler::clickOnScoreCardButton() {
  TableRequestData data;
  if (const auto* gm = PoolRummy_GameManager::instance()) {
    data.userId = gm->playerUniqueId;
    data.tableId = gm->tableUniqueId;
  }
  if (auto* c = PoolRummy_SocketConnection::instance()) c->SendDataToServer("SCORE_CARD", tolvi::json::write(TableDataRequest{data}));
}

// Fits the background to the number of titles: n cells, the n - 1 gaps between them and the fixed
// paddings. With a text width of 200 and a spacing of 10, 4 columns take 800 + 30 plus the
// paddings. The inner max keeps the gap count at 0 when there are no columns.
void PoolRummy_ScoreCardHandler::SetWidthOfScoreCard(int columns) {
  if (scoreCardBackGround == nullptr) return;
  const int n = std::max(0, columns);
  const int width = n * settings.textWidth + settings.Spacing * std::max(0, n - 1) + settings.leftRightPadding +
                    settings.backGroundSpacing;
  scoreCardBackGround->rectTransform()->setSizeDelta({static_cast<float>(width), kHeight});
}

// Writes cells from the left and switches on only those it writes. Surplus texts are logged and
// dropped; when there are fewer texts than columns, the remaining cells keep the state they had.
void PoolRummy_ScoreCardHandler::Fill(PoolRummy_ScoreCardPlayerDetailsHolder& line, const std::vector<std::string>& cells,
                                      const char* what) {
  if (cells.size() > line.userScore.size()) {
    core::logError(std::string(kPrefix) + "GetResponseScoreCard || " + what + ": " + std::to_string(cells.size()) +
                   " cells for " + std::to_string(line.userScore.size()) + " columns; the rest are not shown");
  }
  for (std::size_t i = 0; i < cells.size() && i < line.userScore.size(); ++i) {
    line.userScore[i]->setText(Cell(cells[i]), true);
    line.userScore[i]->object().setActive(true);
  }
}

void PoolRummy_ScoreCardHandler::GetResponseScoreCard(const ScoreCardDataRecieved& record) {
  const ScoreCardDataRecievedData& d = record.data;
  SetWidthOfScoreCard(static_cast<int>(d.title.size()));
  // A negative count from the record is treated as no rows.
  int rows = std::max(0, d.rows);
  // Keeps the loop below inside roundScore: 5 rows asked with 3 sent lays out 3. When more are
  // sent than asked, the count asked for decides.
  if (rows > static_cast<int>(d.roundScore.size())) {
    core::logError(std::string(kPrefix) + "GetResponseScoreCard || " + std::to_string(rows) + " rows asked, " +
                   std::to_string(d.roundScore.size()) + " sent: only those are laid out");
    rows = static_cast<int>(d.roundScore.size());
  }
  // The list grows to the largest card seen and does not shrink; rows not needed by a later record
  // stay hidden after a close.
  while (static_cast<int>(scoreboardUserDetailsList.size()) < rows) {
    const int k = static_cast<int>(scoreboardUserDetailsList.size());
    scoreboardUserDetailsList.push_back(
        Line("Row" + std::to_string(k), scoreCardContent, kTop - 60 - kLineHeight * static_cast<float>(k), false));
  }
  Fill(headerData, d.title, "the header");
  Fill(footerData, d.totalScore, "the totals");
  for (int k = 0; k < rows; ++k) {
    PoolRummy_ScoreCardPlayerDetailsHolder& line = scoreboardUserDetailsList[static_cast<std::size_t>(k)];
    show(line.object, true);
    Fill(line, d.roundScore[static_cast<std::size_t>(k)], "a row");
  }
  show(panel, true);
  // The scroll view sits on the viewport, which is the parent of the content node.
  if (auto* scroll = scoreCardContent->parent()->getComponent<ui::ScrollView>()) ui::tweenNormalizedPosition(*scroll, {0, 1}, 0.2);
  scoreCardCanvas->setEnabled(true);
}

void PoolRummy_ScoreCardHandler::clickOnScoreCardClosedButton() { CloseAndResetScoreCard(); }

// Hides the cells as well as the rows, so that a shorter record shown next leaves no old texts
// visible. The header and footer nodes themselves stay active and disappear with the panel.
void PoolRummy_ScoreCardHandler::CloseAndResetScoreCard() {
  for (PoolRummy_ScoreCardPlayerDetailsHolder* line : {&headerData, &footerData}) {
    for (ui::Text* cell : line->userScore) cell->object().setActive(false);
  }
  for (PoolRummy_ScoreCardPlayerDetailsHolder& line : scoreboardUserDetailsList) {
    for (ui::Text* cell : line.userScore) cell->object().setActive(false);
    show(line.object, false);
  }
  if (scoreCardCanvas != nullptr) scoreCardCanvas->setEnabled(false);
  show(panel, false);
}

void PoolRummy_ScoreCardHandler::ResetAllGame() { CloseAndResetScoreCard(); }

}  // namespace PoolRummy
