// The players of the play screen: the top-player slots, the show-all button and the sliding
// all-players panel with its row template.
#include "tambola_res_hendler.h"
#include "tambola_scene_views.h"
#include "tambola_self_user_profile_download.h"
#include "tolvi/ui/layout.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Slots start at -130 and step by 130, ten more than their height, so the fifth sits at -650.
constexpr int kTopPlayerSlots = 5;

// A player's picture, name and score on `root`.
SelfUserProfileDownload* playerParts(SceneBuilder& kit, core::Object* root, float width) {
  // The component goes on the root itself, so code that is handed only the root can get the view
  // from it.
  auto* view = root->addComponent<SelfUserProfileDownload>();
  kit.paint(root, "PlayerSlot");
  view->userDeafultSprite = kit.sprite("Avatar");
  view->userProfile = kit.image("Picture", root, "Avatar", {{60, 0}, {90, 90}, kLeft, kCentre});
  // The text starts at 120 and is width - 150 wide, which leaves 30 free on the right: for a slot
  // of 540 it is 390 wide and ends at 510.
  view->usenameText = kit.text("Name", root, "", {{120, 18}, {width - 150, 40}, kLeft, kLeft}, {30, kWhite, ui::Alignment::MiddleLeft, true});
  view->scoreText = kit.text("Score", root, "", {{120, -22}, {width - 150, 36}, kLeft, kLeft}, {26, kGold, ui::Alignment::MiddleLeft});
  return view;
}

}  // namespace

// Needs the GamePlay and Players nodes that buildPlayFrame creates, so it has to run after it. The
// button handlers keep a pointer to the screen controller, which must therefore outlive the
// buttons.
void buildPlayers(SceneParts& parts) {
  SceneBuilder& kit = parts.kit;
  TambolaResHendler& screen = parts.screen;
  TambolaResHendler* controller = &screen;
  core::Object* players = parts.canvas->find("GamePlay/Players");
  screen.userProfilePanel = ui::rectOf(players);
  screen.userProfileParent = players;
  kit.text("Title", players, "TOP PLAYERS", {{0, -40}, {520, 60}, kTop}, {38, kGold, ui::Alignment::MiddleCenter, true});
  for (int i = 0; i < kTopPlayerSlots; ++i) {
    core::Object* slot = kit.node("Slot" + std::to_string(i), players, {{0, -130.0f - static_cast<float>(i) * 130}, {540, 120}, kTop}, false);
    // Appended in loop order, so the entries follow the slot numbers from top to bottom.
    screen.userList.emplace_back(playerParts(kit, slot, 540));
  }
  kit.button("ShowAll", players, "ButtonBlue", {{0, 70}, {300, 88}, kBottom}, "Show all", [controller] { controller->OnClickShowAll(); },
             {32, kWhite, ui::Alignment::MiddleCenter, true});

  // The all-players panel slides in over the play screen from the left.
  core::Object* play = parts.canvas->find("GamePlay");
  core::Object* backdrop = kit.cover("AllPlayersBackdrop", play, false);
  // The shade is a button the size of the whole screen, so a tap beside the panel closes it just
  // as the Close button does. It has no transition, which keeps button states from altering the
  // half-black set below.
  kit.button("Shade", backdrop, "Backdrop", {{0, 0}, {1920, 1080}}, "", [controller] { controller->OnClickCloseAllUserProfilePanel(); })
      ->setTransition(ui::Selectable::Transition::None);
  backdrop->findChild("Shade")->getComponent<ui::Image>()->setColor(core::Color::black().withAlpha(0.5f));
  // Starts at the hidden x position, out of view until the controller slides it in.
  core::Object* panel = kit.node("AllPlayers", play, {{TambolaResHendler::kAllPlayersHiddenX, 0}, {700, 1080}, kLeft, kLeft});
  kit.paint(panel, "Panel", kInk, true);
  kit.text("Title", panel, "ALL PLAYERS", {{0, -50}, {600, 60}, kTop}, {40, kGold, ui::Alignment::MiddleCenter, true});
  kit.button("Close", panel, "IconClose", {{-50, -50}, {72, 72}, kTopRight}, "", [controller] { controller->OnClickCloseAllUserProfilePanel(); });
  // Starts 110 below the panel's top and is 940 high, leaving 30 free at the bottom.
  core::Object* list = kit.node("List", panel, {{0, -110}, {640, 940}, kTop, kTop});
  auto* layout = list->addComponent<ui::VerticalLayoutGroup>();
  // Rows are 110 high, so seven take 7 * 110 + 6 * 10 = 830 of the 940; an eighth would need 950.
  layout->spacing = 10;
  layout->childAlignment = ui::Alignment::UpperCenter;
  screen.allPlayerParent = list;
  screen.allPlayerFullScreen = backdrop;
  screen.allPlayerProfilePanel = ui::rectOf(panel);
  // Called for rows after this function has returned, so it captures its own copy of parts.shared
  // instead of the local kit reference.
  screen.allPlayerClone = [shared = parts.shared](core::Object* parent) {
    core::Object* row = shared->node("Row", parent, {{0, 0}, {620, 110}});
    playerParts(*shared, row, 620);
    return row;
  };
}

}  // namespace Tambola::scene
