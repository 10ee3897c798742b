/*
 * Builds the whole tutorial panel in code and wires its parts together. The manager gets the
 * script, caption, cowries, throw button and pointer; the player gets the path, tokens, chip row,
 * entry group and closing popup. Each token then points back to both and to the opponent's kill
 * component, so the pieces must be created before they are linked. Positions are fixed offsets in
 * the panel, except those worked out from the board's cells or the number of cowries. Button
 * presses go straight to the manager's methods.
 */
#include <algorithm>
#include <string>

#include "chowka_animation_close.h"
#include "chowka_ftue_manager.h"
#include "chowka_ftue_player.h"
#include "chowka_ftue_token_animation.h"
#include "chowka_ftue_token_digit.h"
#include "chowka_ftue_token_kill.h"
#include "chowka_ftue_token_move.h"
#include "chowka_scene_views.h"
#include "chowka_tiles_controller.h"
#include "chowka_ui_manager.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

const core::Color kGold = core::Color::rgb8(255, 214, 102);
const core::Color kInk = core::Color::rgb8(40, 28, 10);

// Returns a factory that makes one chip under the parent it is given. The lambda holds its own
// shared pointer to the art, because chips are made after this function has returned. The digit
// label starts empty and is reached through the chip's FTUETokenDigit.
core::Template tutorialChip(std::shared_ptr<SceneArt> art) {
  return [art](core::Object* parent) {
    core::Object* chip = node("Chip", parent, {{0, 0}, {70, 70}});
    picture(*art, chip, "Chip", core::Color::white(), true);
    auto* digit = chip->addComponent<FTUETokenDigit>();
    digit->digitTxt = label(*art, "Digit", chip, "", {{0, 0}, {70, 70}}, {.size = 40, .colour = kInk, .bold = true});
    return chip;
  };
}

// Builds one token with its highlight, picture and chip bubble, and stores in FTUETokenMove the
// parts it works with. The caller still has to set player, man and tokenKill.
FTUETokenMove* tutorialToken(SceneContextParts& parts, core::Object* parent, int index, ui::Vec2 offset) {
  SceneArt& art = *parts.art;
  core::Object* object = node("Token" + std::to_string(index), parent, {offset, {100, 100}});
  auto* token = object->addComponent<FTUETokenMove>();
  token->givenToken = ui::rectOf(object);
  core::Object* highlight = filler("Highlight", object, false);
  // The highlight stretches with its token and adds 28 to each side length, so it keeps its margin
  // when the caller resizes the token: an 80 wide token gets a 108 wide highlight.
  ui::rectOf(highlight)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {28, 28});
  picture(art, highlight, "TokenHighlight", core::Color::white(), true);
  token->highLightObj = highlight;
  picture(art, filler("Picture", object), "TokenRED", core::Color::white(), true);
  core::Object* bubble = node("DigitHolder", object, {{0, 95}, {240, 110}}, false);
  picture(art, bubble, "BubbleCenter", core::Color::white(), true);
  auto* layer = bubble->addComponent<ui::Canvas>();
  // With its own sorting order the bubble is drawn by that number and not by its place in the
  // tree, so tokens on neighbouring tiles do not cover it.
  layer->setOverrideSorting(true);
  layer->setSortingOrder(60);
  bubble->addComponent<ui::TouchReceiver>();
  auto* row = bubble->addComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childAlignment = ui::Alignment::MiddleCenter;
  token->digitHolder = bubble;
  token->digitTemplate = tutorialChip(parts.art);
  return token;
}

}  // namespace

// Creates the panel under the scene root, registers it with the shell as FTUEPanel and returns the
// manager, fully linked. The script settings are read once here; counts and tile numbers from them
// are clamped before they are used.
FTUEManager* buildTutorial(SceneContextParts& parts, UIManager& shell) {
  SceneArt& art = *parts.art;
  const TutorialSettings& script = parts.settings->tutorial;
  core::Object* panel = filler("FTUEPanel", parts.root, false);
  picture(art, panel, "GameBG");
  auto* manager = panel->addComponent<FTUEManager>();
  manager->diceList = script.diceList;
  manager->allStrings = script.allStrings;
  shell.FTUEPanel = panel;

  BoardParts board = buildBoard(parts, panel, {0, 120}, true);
  manager->boardBg = board.board;
  auto* player = panel->addComponent<FTUEPlayer>();
  manager->player = player;
  // The tutorial walks path 0 of the board; the token and opponent tile numbers below are indices
  // into this copy.
  player->tokenPath = board.paths[0];

  // The tutorial player's tokens wait on its start tile; the opponent's stands further on.
  TilesController* start = player->tokenPath.front();
  // At most 4, because offsets has four entries and is indexed by the loop, and at least 1 so that
  // there is a token to play with.
  const int tokens = std::clamp(script.tokens, 1, 4);
  const std::array<ui::Vec2, 4> offsets{{{-34, 34}, {34, 34}, {-34, -34}, {34, -34}}};
  for (int i = 0; i < tokens; ++i) {
    FTUETokenMove* token = tutorialToken(parts, start->tokenParent, i, offsets[static_cast<std::size_t>(i)]);
    // Overrides the 100 by 100 size from tutorialToken so that four tokens fit on one tile; with
    // centres 68 apart they overlap by 12.
    ui::rectOf(&token->object())->setSizeDelta({80, 80});
    token->player = player;
    token->man = manager;
    player->playerToken.push_back(token);
  }
  // Keeps the opponent off the start tile at index 0 and off the last index of the path, whatever
  // the settings say.
  const int opponentTile = std::clamp(script.opponentTile, 1, kPathLength - 2);
  TilesController* opponentAt = player->tokenPath[static_cast<std::size_t>(opponentTile)];
  core::Object* opponent = node("OpponentToken", opponentAt->tokenParent, {{0, 0}, {100, 100}});
  picture(art, opponent, "TokenBLUE");
  core::Object* ring = filler("Ring", opponent);
  picture(art, ring, "TokenRing", core::Color::white().withAlpha(0.8f));
  ring->addComponent<FTUETokenAnimation>();
  auto* kill = opponent->addComponent<FTUETokenKill>();
  kill->currentTileValue = opponentTile;
  kill->player = player;
  kill->manager = manager;
  kill->myRectTransform = ui::rectOf(opponent);
  // Done in a second loop because the kill component needs the player first and exists only after
  // the tokens were made.
  for (FTUETokenMove* token : player->playerToken) token->tokenKill = kill;

  // The caption, the cowries and their mask, the chips and the throw button.
  core::Object* captionBox = node("Caption", panel, {{0, 720}, {960, 220}});
  picture(art, captionBox, "CaptionBG");
  manager->texts = label(art, "Text", captionBox, "", {{0, 0}, {900, 200}}, {.size = 40});
  manager->texts->setWrap(true);
  // Created before the cowries at the same centre, so it lies beneath them in drawing order; it is
  // 30 wider on the left and right and 20 taller above and below than their row.
  core::Object* mask = node("CowriesMask", panel, {{0, -560}, {360, 110}}, false);
  picture(art, mask, "CowriesMask");
  manager->cowriesMask = mask;
  core::Object* row = node("Cowries", panel, {{0, -560}, {300, 70}});
  // At least one cowrie is made even when the settings give zero or less.
  const int cowries = std::max(1, script.cowries);
  for (int i = 0; i < cowries; ++i) {
    // Centres the row on x = 0 at a pitch of 66: four cowries stand at -99, -33, 33 and 99, with
    // 10 between pictures 56 wide. The division is done in float, so an even count gets its half
    // steps.
    const float x = (static_cast<float>(i) - (cowries - 1) / 2.0f) * 66.0f;
    ui::Image* face = picture(art, "Cowrie" + std::to_string(i), row, "Cowrie0", {{x, 0}, {56, 70}});
    auto* cowry = face->object().addComponent<AnimationClose>();
    cowry->cowrieNum = i;
    cowry->myImg = face;
    cowry->cowrieRectTransform = ui::rectOf(&face->object());
    manager->diceAnimation.push_back(cowry);
  }
  core::Object* chips = node("Chips", panel, {{0, -650}, {320, 70}});
  auto* chipRow = chips->addComponent<ui::HorizontalLayoutGroup>();
  chipRow->spacing = 6;
  chipRow->childAlignment = ui::Alignment::MiddleCenter;
  // This row belongs to the player, apart from the bubble that each token has as its own
  // digitHolder.
  player->digitHolder = chips;
  player->digitTemplate = chipTemplate(parts.art, false);

  ui::Button* dice = button(art, "DiceButton", panel, "DiceButton", {{0, -800}, {150, 150}}, "THROW",
                            {.size = 30, .colour = kInk, .bold = true});
  dice->onClick().addSceneHandler("DicePress", [manager] { manager->DicePress(); });
  manager->diceButton = dice;
  ui::Image* pointer = picture(art, "Arrow", panel, "PointerArrow", {{0, -660}, {90, 90}});
  pointer->object().setActive(false);
  manager->arrow = &pointer->object();

  // Shown once the opponent is back at its start: the inner path opens, and the way on.
  core::Object* entry = filler("EntryGroup", panel, false);
  const auto& cells = pathCells(0);
  const float step = parts.settings->tileSize + parts.settings->tileGap;
  // The arrow sits halfway between path cells 15 and 16, where the path turns inward. Subtracting
  // 2 makes column and row relative to the middle cell, step turns cells into panel units, and 120
  // is the board's own upward shift, which must match the offset given to buildBoard. For cells
  // (0, 1) and (1, 1) with a step of 200 the result is (-300, -80).
  const ui::Vec2 turn{((cells[15][0] + cells[16][0]) / 2.0f - 2) * step, ((cells[15][1] + cells[16][1]) / 2.0f - 2) * step + 120};
  picture(art, "EntryArrow", entry, "EntryArrow", {turn, {70, 70}});
  ui::Button* next = button(art, "ContinueBtn", entry, "GreenButton", {{300, -800}, {260, 110}}, "NEXT", {.size = 40, .bold = true});
  next->onClick().addSceneHandler("EndFTUE", [manager] { manager->EndFTUE(); });
  // The group holds both the arrow and the NEXT button, so showing it through the player brings up
  // the two together.
  player->entryArrow = entry;

  core::Object* popup = node("CompletePopup", panel, {{0, 0}, {820, 560}}, false);
  picture(art, popup, "PopupBG");
  label(art, "Title", popup, "WELL DONE!", {{0, 170}, {700, 90}}, {.size = 56, .colour = kGold, .bold = true});
  label(art, "Message", popup, "You are ready to play Chowka Bara.", {{0, 30}, {720, 120}}, {.size = 40});
  ui::Button* play = button(art, "PlayBtn", popup, "GreenButton", {{0, -170}, {300, 110}}, "PLAY", {.size = 44, .bold = true});
  play->onClick().addSceneHandler("SignUpSendAfterFTUE", [manager] { manager->SignUpSendAfterFTUE(); });
  player->completePopupRectTransform = ui::rectOf(popup);
  return manager;
}

}  // namespace Quelvar::Chowka_Bara::scene
