/*
 * Builds the panels that cover the play screen and hands their changing parts to the components
 * that update them later. buildScreens makes one layer, and each helper adds a panel to it, stores
 * references to the live texts in the waiting handler or the play screen controller, and returns
 * the panel. The returned panels then go into the manager's list by position. The interim panel is
 * built last and stays out of that list.
 */
#include "tambola_game_manager.h"
#include "tambola_match_making_handler.h"
#include "tambola_res_hendler.h"
#include "tambola_scene_views.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Makes only the frame and the title; buildWinners supplies the entries.
core::Object* buildWinning(SceneParts& parts, core::Object* layer) {
  SceneBuilder& kit = parts.kit;
  core::Object* winning = kit.cover("Winning", layer, false);
  kit.paint(winning, "TableBG", kNight, true);
  kit.text("Title", winning, "WINNERS", {{0, -90}, {1000, 90}, kTop}, {64, kGold, ui::Alignment::MiddleCenter, true});
  return winning;
}

// Fills the waiting handler's fields as it goes, so the handler can change the ring, the seconds
// and the figures without searching the scene by name.
core::Object* buildWaiting(SceneParts& parts, core::Object* layer) {
  SceneBuilder& kit = parts.kit;
  MatchMakingHandler& waiting = parts.waiting;
  core::Object* panel = kit.cover("Waiting", layer, false);
  kit.paint(panel, "TableBG", kNight, true);
  kit.text("Title", panel, "WAITING FOR PLAYERS", {{0, -90}, {1200, 90}, kTop}, {56, kGold, ui::Alignment::MiddleCenter, true});

  // The time left: a ring that empties and the seconds inside it.
  core::Object* ring = kit.node("Timer", panel, {{-560, 40}, {300, 300}});
  kit.paint(ring, "RingTrack", kWhite.withAlpha(0.2f));
  // The gold fill has the same size as the pale track painted on its parent, so the track shows
  // through wherever the fill has been taken away.
  ui::Image* fill = kit.image("Fill", ring, "Ring", {{0, 0}, {300, 300}}, kGold);
  fill->setType(ui::Image::Type::Filled);
  fill->setFillMethod(ui::Image::FillMethod::Radial360);
  fill->setFillOrigin(2);
  waiting.fillImage = fill;
  waiting.userTurnTimerText = kit.text("Seconds", ring, "", {{0, 0}, {260, 120}}, {84, kCream, ui::Alignment::MiddleCenter, true});
  kit.text("StartsIn", panel, "Game starts in", {{-560, -160}, {500, 60}}, {36, kCream});

  // The table's figures and the prizes, two columns of name and value.
  struct Row {
    const char* name;
    const char* caption;
    // A pointer to member lets each row say which handler field receives its text. One loop can
    // then build and bind all the rows, and a new figure needs only a new row and a field.
    tolvi::core::Ref<ui::Text> MatchMakingHandler::*label;
  };
  const Row rows[] = {{"TotalPlayers", "Players", &MatchMakingHandler::totalPlayerText},
                      {"TicketCost", "Ticket cost", &MatchMakingHandler::ticketCostText},
                      {"TotalTickets", "Tickets", &MatchMakingHandler::totalticketsText},
                      {"EarlyFive", "Early five", &MatchMakingHandler::earlyFiveText},
                      {"TopLine", "Top line", &MatchMakingHandler::topLineText},
                      {"MiddleLine", "Middle line", &MatchMakingHandler::middleLineText},
                      {"BottomLine", "Bottom line", &MatchMakingHandler::bottomlineText},
                      {"Corners", "Corners", &MatchMakingHandler::cornerText},
                      {"FullHouse", "Full house", &MatchMakingHandler::fullHouseText}};
  core::Object* figures = kit.node("Figures", panel, {{260, -20}, {1000, 720}});
  kit.paint(figures, "Panel", kInk.withAlpha(0.85f));
  // Nine rows, 75 apart, run from 300 down to 300 - 8 * 75 = -300, so they sit evenly around 0.
  // Each row is 70 high, which leaves a gap of 5. A tenth would land at -375, past half of the
  // panel's height of 720, so adding rows means changing the step or the panel.
  float y = 300;
  for (const Row& row : rows) {
    core::Object* line = kit.node(row.name, figures, {{0, y}, {920, 70}});
    kit.text("Caption", line, row.caption, {{20, 0}, {460, 60}, kLeft, kLeft}, {36, kCream, ui::Alignment::MiddleLeft});
    // Writes the new text into the handler field chosen by the row; `row.label` is read first,
    // then applied to `waiting`.
    waiting.*row.label = kit.prize("Value", line, {{-20, 0}, {420, 60}, kRight, kRight}, {38, kGold, ui::Alignment::MiddleRight, true});
    y -= 75;
  }
  waiting.matchMakingPanel = panel;
  return panel;
}

core::Object* buildCountDown(SceneParts& parts, core::Object* layer) {
  SceneBuilder& kit = parts.kit;
  core::Object* panel = kit.cover("CountDown", layer, false);
  kit.shade(panel, 0.7f);
  kit.text("Caption", panel, "GAME STARTS IN", {{0, 200}, {1000, 90}}, {56, kCream, ui::Alignment::MiddleCenter, true});
  // The text starts empty and is reached through the play screen controller. The controller also
  // gets the panel, which the manager's list holds too, so two components refer to the same
  // object.
  parts.screen.gameStartTimerText = kit.text("Timer", panel, "", {{0, -20}, {400, 260}}, {220, kGold, ui::Alignment::MiddleCenter, true});
  parts.screen.countDownPanel = panel;
  return panel;
}

}  // namespace

void buildScreens(SceneParts& parts) {
  SceneBuilder& kit = parts.kit;
  core::Object* layer = &kit.layer("Screens", parts.canvas, kScreensLayer, true)->object();
  core::Object* winning = buildWinning(parts, layer);
  core::Object* waiting = buildWaiting(parts, layer);
  core::Object* countDown = buildCountDown(parts, layer);
  // The position in this list is the panel's index, so a change of order here changes which panel
  // an index selects.
  parts.manager.allPanelList = {winning, waiting, countDown};

  core::Object* interim = kit.cover("GameFake", layer, false);
  kit.shade(interim, 0.35f);
  // A caption from the scene's settings wins; the built-in one is used only when the settings
  // carry none.
  const std::string caption = parts.settings.interimText.present() ? parts.settings.interimText.str() : "GET READY!";
  kit.text("Caption", interim, caption, {{0, 0}, {1200, 160}}, {96, kGold, ui::Alignment::MiddleCenter, true});
  parts.screen.gameFakePanel = interim;
}

}  // namespace Tambola::scene
