/*
 * Builds the table's fixed furniture on the game canvas and stores it in the board's fields: two
 * mirrored player panels with their tools, the shared turn bar, the round marks, the hint controls
 * and the reshuffle cover. One helper makes both panels, a side factor of -1 or 1 flipping the
 * horizontal places. Objects made later lie over earlier siblings, so creation order is also
 * drawing order. The panels must be on the board before the move animations are made, since these
 * hang on them, and the reshuffle cover needs the board's background to exist already.
 */
#include "swapfire_scene_panels.h"

#include <string>

#include "swapfire_asset_referance.h"
#include "swapfire_image_pre_loader.h"
#include "swapfire_player_controller.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/texture.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::button;
using TolviSDK::label;
using TolviSDK::node;
using TolviSDK::picture;
using TolviSDK::Place;
using TolviSDK::SceneArt;
using core::Color;
using ui::Vec2;

namespace {

constexpr Color kPink = Color::rgb8(236, 72, 153);
constexpr Color kBlue = Color::rgb8(59, 130, 246);
constexpr Color kMarkOff = Color::rgb8(70, 62, 120);
constexpr Color kHighlight = Color::rgb8(250, 204, 21);
// Used when the settings give no boosterMarkCount.
constexpr int kDefaultBoosterMarks = 10;
constexpr int kMoveMarks = 2;
constexpr int kRoundMarks = 5;

// The colour sits in the texture itself, so swapping the sprite alone recolours an image whose
// tint is white.
std::shared_ptr<ui::Sprite> solid(Color c, const std::string& name) { return ui::Sprite::create(ui::Texture::solid(c), name); }

// Rich text is off, so markup inside a string, such as a player's name, shows as typed instead of
// being interpreted.
ui::Text* plain(SceneArt& art, const std::string& name, core::Object* parent, const Place& place, int size,
                bool bold = false) {
  ui::Text* t = label(art, name, parent, "", place, {.size = size, .bold = bold});
  t->setRichText(false);
  return t;
}

ui::Button* toolButton(SceneArt& art, const std::string& name, core::Object* parent, std::string_view sprite, Vec2 at,
                       const std::string& caption) {
  return button(art, name, parent, sprite, {at, {160, 80}}, caption, {.size = 30, .bold = true});
}

// A panel at the top: frame, picture with its spinner, name, score, move marks, turn seconds,
// the highlight behind it; its tools at the bottom of the screen. `side` is -1 left, 1 right.
Swapfire_PlayerController* tablePanel(SceneArt& art, const std::string& name, core::Object* game, float side,
                                      Color colour, int boosterMarks) {
  // The highlight is a rim behind the panel, so it is made first.
  core::Object* glow = node(name + "HighLight", game, {{270 * side, 695}, {524, 224}}, false);
  picture(art, glow, "", kHighlight);
  core::Object* o = node(name, game, {{270 * side, 695}, {500, 200}});
  picture(art, o, "PlayerFrame", Color::white());
  auto* p = o->addComponent<Swapfire_PlayerController>();
  p->playerHighLight = glow;
  p->profileImage = picture(art, "Profile", o, "", {{-170, 0}, {150, 150}});
  core::Object* spinner = node("Spinner", o, {{-170, 0}, {90, 16}}, false);
  picture(art, spinner, "", Color::white());
  spinner->addComponent<Swapfire_ImagePreLoader>();
  p->preloader = spinner;
  p->userNameText = plain(art, "Name", o, {{40, 55}, {240, 50}}, 34);
  p->scoreText = plain(art, "Score", o, {{70, 0}, {300, 60}}, 48, true);
  for (int i = 0; i < kMoveMarks; ++i) {
    // Marks are 44 apart and 32 wide, so their centres lie at 10 and 54 with a gap of 12 between
    // them.
    p->totalMove.emplace_back(picture(art, "Move" + std::to_string(i), o, "", {{10.0f + 44.0f * i, -65}, {32, 32}}, colour));
  }
  p->timerText = plain(art, "Timer", o, {{190, 55}, {90, 50}}, 40, true);
  // The sign is turned round so that the mark lies on the panel's inner side: +220 on the left
  // panel, -220 on the right one.
  core::Object* hammerMark = node("HammerMark", o, {{220 * -side, 80}, {70, 70}}, false);
  picture(art, hammerMark, "Hand", Color::white());
  p->hammerAnimationObject = hammerMark;

  core::Object* tools = node(name + "Tools", game, {{270 * side, -790}, {500, 260}});
  picture(art, tools, "PlayerFrame", Color::white());
  p->bosterImage = picture(art, "Booster", tools, "", {{-120, 40}, {120, 120}});
  p->totalAndCurrentPieceText = plain(art, "Progress", tools, {{-120, -55}, {200, 50}}, 34);
  // The button shares the progress text's place and starts inactive, so the text is what shows at
  // first.
  p->boosterButton = toolButton(art, "BoosterButton", tools, "GreenButton", {-120, -55}, "FIRE");
  p->boosterButton->object().setActive(false);
  // The charge marks share a row 200 wide whatever their count. With 10 marks a step is 20, each
  // mark is 16 wide and the centres run from -210 to -30. A count of zero or less divides by 1
  // here and then makes no marks.
  const float step = 200.0f / static_cast<float>(boosterMarks > 0 ? boosterMarks : 1);
  for (int i = 0; i < boosterMarks; ++i) {
    p->totalPieceBooster.emplace_back(
        picture(art, "Charge" + std::to_string(i), tools, "", {{-220 + step * (i + 0.5f), -105}, {step - 4, 16}}, colour));
    p->totalPieceBooster.back()->object().setActive(false);
  }
  // buildCovers later reads this button's place and size to cut its hole, so both may change here
  // without touching the cover.
  p->hummerButton = toolButton(art, "HammerButton", tools, "RedButton", {130, 50}, "HAMMER");
  p->shuffleButton = toolButton(art, "ShuffleButton", tools, "GreenButton", {130, -50}, "SHUFFLE");
  return p;
}

}  // namespace

void buildTablePanels(SceneArt& art, core::Object* game, Swapfire_Board& board, const SwapfireSceneSettings& settings) {
  auto* assets = game->addComponent<Swapfire_AssetReferance>();
  assets->emptyProfilePic = solid(kMarkOff, "EmptyProfile");
  const int boosterMarks = settings.boosterMarkCount.value_or(kDefaultBoosterMarks);
  board.selfPlayer = tablePanel(art, "SelfPanel", game, -1, kPink, boosterMarks);
  board.opponentPlayer = tablePanel(art, "OpponentPanel", game, 1, kBlue, boosterMarks);
  // Both panels start from the same placeholder portrait.
  for (auto* p : {board.selfPlayer.get(), board.opponentPlayer.get()}) p->profileImage->setSprite(assets->emptyProfilePic);

  // The shared turn bar between the panels and the board.
  core::Object* bar = node("TurnBar", game, {{0, 575}, {1000, 30}});
  picture(art, bar, "", kMarkOff);
  core::Object* fill = node("Fill", bar, {{0, 0}, {1000, 30}});
  TolviSDK::fill(fill);
  board.sliderImage = picture(art, fill, "", Color::white());
  board.pink = solid(kPink, "Pink");
  board.blue = solid(kBlue, "Blue");
  // The bar starts in the own player's pink, matching the colour given to the self panel's marks.
  board.sliderImage->setSprite(board.pink);
  auto* slider = bar->addComponent<ui::Slider>();
  // The bar only displays the turn; a player must not be able to drag it.
  slider->setInteractable(false);
  slider->setFillRect(ui::rectOf(fill));
  slider->setValue(1);
  board.commanTurnSlider = slider;
  board.userTurnText = plain(art, "TurnText", game, {{0, -600}, {600, 60}}, 44, true);
  board.userTurnText->object().setActive(false);

  // Five round marks in the header.
  board.enableRoundSprite = solid(kHighlight, "RoundOn");
  board.disableRoundSprite = solid(kMarkOff, "RoundOff");
  for (int i = 0; i < kRoundMarks; ++i) {
    // Names count from 1 while the index counts from 0: Round1 is at x -160 and Round5 at 160,
    // centred on the screen.
    ui::Image* mark = picture(art, "Round" + std::to_string(i + 1), game, "", {{-160.0f + 80.0f * i, 880}, {64, 64}});
    board.roundImageList.emplace_back(mark);
    // The text and image lists are filled together, so one index addresses the same round in both.
    board.roundTextList.emplace_back(plain(art, "Number", &mark->object(), {{0, 0}, {64, 64}}, 36, true));
  }

  // The new round's move animations, one by each panel's move marks.
  for (const auto& p : {board.selfPlayer, board.opponentPlayer}) {
    // The text starts at x 75 in the panel, just past the second move mark's edge at 70. The list
    // holds the own panel's entry first, then the opponent's.
    ui::Text* t = label(art, "MovesAnimation", &p->object(), "+2 MOVES", {{150, -65}, {150, 40}}, {.size = 24, .bold = true});
    t->object().setActive(false);
    board.movesAnimationList.emplace_back(&t->object());
  }

  // Pictures by booster type.
  if (auto rocket = art.sprite("Piece11")) {
    board.boosterList.push_back(ui::Sprite::create(rocket->texture(), "ROCKET"));
  } else {
    // The fallback carries the same name, so the list has its ROCKET entry even when the bundle
    // lacks the picture.
    board.boosterList.push_back(solid(kHighlight, "ROCKET"));
  }

  // Hints by the table id, over the board.
  board.hintButton = button(art, "HintButton", game, "GreenButton", {{360, 508}, {150, 70}}, "HINT", {.size = 28, .bold = true});
  // Starts disabled: taps do nothing until the button is made interactable.
  board.hintButton->setInteractable(false);
  board.hintCount = plain(art, "HintCount", game, {{470, 508}, {60, 60}}, 40, true);
  board.hintCount->setText("5");

  // The reshuffle cover over the board.
  if (core::Object* boardBg = board.allBoxHolderBg.get()) {
    // The cover is a child of the board's background and so is made only when that exists;
    // otherwise reShuffleBG is left as it was.
    core::Object* cover = TolviSDK::filler("ReShuffleBG", boardBg, false);
    picture(art, cover, "", Color::rgb8(0, 0, 0, 120), true);
    board.reShuffleBG = cover;
  }
}

}  // namespace Swapfire
