#pragma once
// The parts of the Bingo scene, built in code for a portrait 1080x1920 canvas with the shell's
// scene parts from the pictures of the scene bundle (content/bingo.bundle). Positions are pixels
// from the parent's anchor, y up; the canvas's origin is the screen's centre.

#include <functional>
#include <memory>
#include <string>

#include "bingo_scene_settings.h"
#include "tolvi/shell/scene_parts.h"

namespace Bingo {
class GameManager;
class SceneTable;
class Bingo_InternetHandler;
class GameStartHandler;
class ShowCommonPopUpHandler;
class AlertPopUpHandler;
class ExitPopUpHandler;
class NoPlayerFoundHandler;
class SoundController;
}  // namespace Bingo

namespace Bingo::scene {

using TolviSDK::Place;
using TolviSDK::SceneArt;
using TolviSDK::TextLook;
using tolvi::core::Color;
using tolvi::ui::Vec2;

inline constexpr Vec2 kCanvas{1080, 1920};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopRight{1, 1};
inline constexpr Color kNumber = Color::rgb8(122, 60, 36);
inline constexpr Color kGold = Color::rgb8(242, 193, 78);

struct BingoScene {
  SceneArt& art;
  const BingoSceneSettings& settings;
  tolvi::core::Object* canvas = nullptr;
  tolvi::core::Object* managers = nullptr;
  GameManager& manager;
  SceneTable& table;
  tolvi::core::Object* header = nullptr;
  tolvi::core::Object* footer = nullptr;
};

// A text shown as it is given (no markup), wrapped in its rect.
tolvi::ui::Text* words(SceneArt& art, const std::string& name, tolvi::core::Object* parent, const std::string& text,
                       const Place& place, const TextLook& look = {.size = 40});
tolvi::ui::Text* words(BingoScene& s, const std::string& name, tolvi::core::Object* parent, const std::string& text,
                       const Place& place, const TextLook& look = {.size = 40});
// A button whose click runs `onClick`, with a caption.
tolvi::ui::Button* actionButton(BingoScene& s, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                                const Place& place, const std::string& caption, std::function<void()> onClick);
// A popup: a dim ground that stops touches and a framed box "Content"; returns the box.
tolvi::core::Object* popupBox(BingoScene& s, const std::string& name, Vec2 size, bool active = false);

// The network side's parts.
void buildHeader(BingoScene& s, Bingo_InternetHandler& heart);
void buildFooter(BingoScene& s);
void buildGameStart(BingoScene& s, GameStartHandler& start);
void buildServerPopup(BingoScene& s, ShowCommonPopUpHandler& popup);
void buildPopups(BingoScene& s, AlertPopUpHandler& alert, ExitPopUpHandler& exit, NoPlayerFoundHandler& noPlayer);
void buildLoader(BingoScene& s);
// The table's parts.
void buildTable(BingoScene& s);
// After the footer: its power bar, the claim and the power panels.
void buildTableFooter(BingoScene& s);
void buildResults(BingoScene& s);
// The music toggle in the header, on the sound controller.
void buildMusicToggle(BingoScene& s, SoundController* sounds);

}  // namespace Bingo::scene
