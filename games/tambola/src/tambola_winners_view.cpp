// The winner screen's list of entries with its template, and its leave button.
#include "tambola_pop_up_hendler.h"
#include "tambola_scene_views.h"
#include "tambola_self_user_profile_download.h"
#include "tambola_winning_handler.h"
#include "tolvi/ui/layout.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// Hands `WinningHandler` the panel, the list, the badges and the template that
// `WinningDataReceived` uses later. No entry is made here.
void buildWinners(SceneParts& parts) {
  SceneBuilder& kit = parts.kit;
  WinningHandler& winners = parts.winners;
  core::Object* panel = parts.canvas->find("Screens/Winning");
  winners.winningPanel = panel;
  core::Object* list = kit.node("List", panel, {{0, -180}, {1300, 760}, kTop, kTop});
  auto* layout = list->addComponent<ui::VerticalLayoutGroup>();
  // With entries 120 high, five take 5 * 120 + 4 * 14 = 656 of the list's 760; a sixth would need
  // 790.
  layout->spacing = 14;
  layout->childAlignment = ui::Alignment::UpperCenter;
  winners.winningCloneParent = list;
  for (int i = 1; i <= 3; ++i) {
    // The order matters: the handler picks a badge by the winner's position, so index 0 has to be
    // the first rank's.
    if (auto badge = kit.sprite("RankBadge" + std::to_string(i))) winners.profileStatus.push_back(badge);
  }
  // Runs once per winner, after this function has returned, so it holds its own copy of
  // `parts.shared` instead of the local reference `kit`.
  winners.winningClone = [shared = parts.shared](core::Object* parent) {
    SceneBuilder& k = *shared;
    core::Object* entry = k.node("Entry", parent, {{0, 0}, {1240, 120}});
    k.paint(entry, "PlayerSlot");
    auto* view = entry->addComponent<SelfUserProfileDownload>();
    view->profileStatus = k.image("Badge", entry, "RankBadge1", {{60, 0}, {72, 72}, kLeft, kCentre});
    // Shares the badge's rectangle. The handler writes the rank into every entry but hides the
    // badge from the fourth on, which leaves the bare number there.
    view->index = k.text("Rank", entry, "", {{60, 0}, {72, 72}, kLeft, kCentre}, {34, kWhite, ui::Alignment::MiddleCenter, true});
    view->userDeafultSprite = k.sprite("Avatar");
    view->userProfile = k.image("Picture", entry, "Avatar", {{170, 0}, {96, 96}, kLeft, kCentre});
    view->usenameText = k.text("Name", entry, "", {{240, 0}, {420, 56}, kLeft, kLeft}, {36, kWhite, ui::Alignment::MiddleLeft, true});
    view->scoreText = k.text("Score", entry, "", {{680, 0}, {220, 50}, kLeft, kLeft}, {30, kCream, ui::Alignment::MiddleLeft});
    view->simpleTypeText = k.text("Won", entry, "", {{-150, 0}, {300, 56}, kRight, kRight}, {36, kGold, ui::Alignment::MiddleRight, true});
    core::Object* you = k.node("You", entry, {{-60, 0}, {120, 44}, kRight, kRight}, false);
    k.paint(you, "SelfMarker");
    k.text("Caption", you, "YOU", {{0, 0}, {110, 40}}, {26, kWhite, ui::Alignment::MiddleCenter, true});
    view->selfStatus = you;
    return entry;
  };
  // The click comes later, so the callback keeps the address of the popups object, which must live
  // as long as the button.
  PopUpHendler* popups = &parts.popups;
  kit.button("Leave", panel, "ButtonRed", {{0, 90}, {300, 88}, kBottom}, "Leave", [popups] { popups->ShowLeavePanel(); },
             {34, kWhite, ui::Alignment::MiddleCenter, true});
}

}  // namespace Tambola::scene
