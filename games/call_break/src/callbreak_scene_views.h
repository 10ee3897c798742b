#pragma once
// The parts of the Call Break scene, built in code for the landscape 1920x1080 table: each
// function builds one area under the table's canvas and wires the components that own it.

#include <memory>
#include <string>

#include "callbreak_scene_kit.h"
#include "callbreak_table_settings.h"
#include "tolvi/core/object.h"

class CallBreak_Users;

namespace MarloGamesCallBreak {
class CallBreak_IMGLoader;
class CallBreak_Table;
class CallBreak_UIManager;
}

namespace MarloGamesCallBreak::scene {

// Drawing orders of the table's layers (the table itself draws at 0, the cards of a trick at 1 to
// 4, above the panels).
enum Layer : int {
  kBidLayer = 6,
  kSideMenuLayer = 7,
  kInfoLayer = 8,
  kBoardLayer = 9,
  kToastLayer = 11,
  kExitLayer = 12,
  kRejoinLayer = 13,
  kServerPopupLayer = 14,
  kMessageLayer = 16,
  kOfflineLayer = 20,
  kReconnectionLayer = 25,
};

struct TableScene {
  // Shared with the card templates, which draw with it while the scene lives.
  std::shared_ptr<SceneArt> art;
  const CallBreakTableSettings& settings;
  tolvi::core::Object* root = nullptr;  // the table's canvas
  CallBreak_UIManager* table = nullptr;
  // The scene's table, for the parts that reach a part above their own through it.
  CallBreak_Table* sceneTable = nullptr;
};

// The button calls the table controller's `OnClickBtn` with `name`.
void onClick(tolvi::ui::Button* button, CallBreak_UIManager* table, const std::string& name);

// A profile picture on `face`: the default avatar until the loader's picture comes, with the
// loader's spinner (`spinnerSize` square, hidden) in the middle.
CallBreak_IMGLoader* profilePicture(TableScene& scene, tolvi::core::Object* face, float spinnerSize);
// One player panel, hidden: the picture in its frame, the turn ring with its dot and seconds,
// the name, bid and hands, score, the dealer mark, the bid badge and the away badge.
CallBreak_Users* makePanel(TableScene& scene, tolvi::core::Object* parent, const std::string& name, Vec2 position);
// Background, header, buttons, panels, trick area, own hand and the card templates.
void buildTableView(TableScene& scene);
// The bid popup, the side menu with its switches, the information and help panels.
void buildMenus(TableScene& scene);
void buildScoreBoard(TableScene& scene);
// Server popups, the offline, rejoin and exit popups, the message toasts and the reconnection
// panel.
void buildPopups(TableScene& scene);

}  // namespace MarloGamesCallBreak::scene
