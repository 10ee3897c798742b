#pragma once
// The parts of the Chess scene, built in code for a portrait 1080x1920 canvas from the pictures of
// the scene bundle (content/chess.bundle). Positions are pixels from the parent's anchor, y up;
// the canvas's origin is the screen's centre.

#include <memory>

#include "chess_game_manager.h"
#include "chess_table_settings.h"
#include "tolvi/shell/scene_parts.h"

namespace Quick_Classic {
class Chess_Log_Saver;
}

namespace Quick_Classic::scene {

using TolviSDK::Place;
using TolviSDK::SceneArt;
using TolviSDK::TextLook;
using tolvi::ui::Vec2;

inline constexpr float kSquare = 120;
inline constexpr float kSeatY = 640;
inline constexpr tolvi::core::Color kGold = tolvi::core::Color::rgb8(242, 193, 78);
inline constexpr tolvi::core::Color kPale = tolvi::core::Color::rgb8(226, 232, 240);

// Drawing orders of the scene's layers.
inline constexpr int kPanelLayer = 10;
inline constexpr int kPopupLayer = 20;
inline constexpr int kLoaderLayer = 30;
inline constexpr int kTutorialLayer = 40;

struct ChessScene {
  std::shared_ptr<SceneArt> art;
  ChessTableSettings settings;
  tolvi::core::Object* root = nullptr;
  ChessGameManager* gm = nullptr;
  tolvi::core::Object* panels = nullptr;  // the panel layer
  tolvi::core::Object* popups = nullptr;  // the popup layer
  tolvi::core::Object* loading = nullptr;  // the loading layer
  tolvi::core::Object* tutorial = nullptr;  // the tutorial's layer
  tolvi::core::Object* musicOn = nullptr;   // the music switch's two icons
  tolvi::core::Object* musicOff = nullptr;
  Chess_Log_Saver* logSaver = nullptr;
};

// A full-screen panel of the layer: a dimmed backdrop that takes the touches below it, hidden.
tolvi::core::Object* panelRoot(ChessScene& s, const std::string& name, tolvi::core::Object* layer, float dim = 0.6f);
// A framed box in the middle of a panel.
tolvi::core::Object* box(ChessScene& s, tolvi::core::Object* parent, Vec2 size, Vec2 position = {0, 0});
// A button whose click runs `onClick`, with a caption.
tolvi::ui::Button* actionButton(ChessScene& s, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                                const Place& place, const std::string& caption, std::function<void()> onClick);

void buildBoard(ChessScene& s);
void buildGamePanel(ChessScene& s);
void buildPanels(ChessScene& s);
void buildPopups(ChessScene& s);
void buildSettings(ChessScene& s);

}  // namespace Quick_Classic::scene
