/*
 * Lays out the frame of the play screen: ground, header with its labels and menu button, and the
 * Players, Center and Board areas below. The panel and the countdown parent are handed to the
 * screen controller. Node names matter here, since buildPlayers later finds GamePlay/Players by
 * path.
 */
#include "tambola_game_manager.h"
#include "tambola_pop_up_hendler.h"
#include "tambola_res_hendler.h"
#include "tambola_scene_views.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr float kHeaderHeight = 110;
// 1080 - 110 leaves 970 for the areas.
constexpr float kAreaHeight = 1080 - kHeaderHeight;

}  // namespace

void buildPlayFrame(SceneParts& parts) {
  SceneBuilder& kit = parts.kit;
  ui::Canvas* layer = kit.layer("GamePlay", parts.canvas, kPlayLayer, true);
  core::Object* play = &layer->object();
  parts.screen.gamePlayPanel = play;
  kit.paint(kit.cover("Ground", play), "TableBG", kNight);

  core::Object* header = kit.node("Header", play, {{0, 0}, {1920, kHeaderHeight}, kTop, kTop});
  kit.paint(header, "HeaderBG", kInk.withAlpha(0.9f));
  kit.text("TableId", header, "", {{30, 22}, {420, 40}, kLeft, kLeft}, {24, kCream, ui::Alignment::MiddleLeft});
  kit.text("Clock", header, "", {{30, -22}, {200, 36}, kLeft, kLeft}, {22, kCream, ui::Alignment::MiddleLeft});
  kit.text("Fps", header, "", {{240, -22}, {200, 36}, kLeft, kLeft}, {22, kCream, ui::Alignment::MiddleLeft});
  kit.text("HeaderTickets", header, "", {{-260, 0}, {420, 56}}, {34, kGold, ui::Alignment::MiddleCenter, true});
  kit.text("HeaderClaims", header, "", {{200, 0}, {420, 56}}, {34, kGold, ui::Alignment::MiddleCenter, true});
  PopUpHendler* popups = &parts.popups;
  kit.button("MenuButton", header, "IconMenu", {{-60, 0}, {80, 80}, kRight, kCentre}, "",
             [popups] { popups->SettingButtonClick(); });

  // The three areas below the header: the board slides in from the right while the players and
  // the centre slide left by its width.
  const float areaY = -kHeaderHeight / 2;
  // With areaY at -55 and a height of 970, an area reaches from -540 to 430 around the middle of a
  // 1080 screen, ending exactly at the header's lower edge. The widths 580 and 1320 leave a gap of
  // 20 out of 1920.
  kit.node("Players", play, {{0, areaY}, {580, kAreaHeight}, kLeft, kLeft});
  core::Object* centre = kit.node("Center", play, {{0, areaY}, {1320, kAreaHeight}, kRight, kRight});
  kit.node("CountDownAnimation", centre, {{0, 300}, {260, 260}}, false);
  // Held by its right edge at x = 600 and 580 wide, the board starts with its left edge 20 beyond
  // the screen's right side.
  kit.node("Board", play, {{600, areaY}, {580, kAreaHeight - 40}, kRight, kRight});
  parts.screen.countDownimageAniParent = centre->findChild("CountDownAnimation");
}

}  // namespace Tambola::scene
