/*
 * Builds the play area's object tree in code and wires it to the components that run it.
 * buildPlayArea first adds four components to the managers object and links them, then runs the
 * helpers, which create the parts of the screen and store pointers to them in those components.
 * Taps come back through button listeners that hold the components by reference or pointer, so the
 * components must live as long as the buttons can be tapped. The returned play side holds plain
 * pointers to the same components and owns none of them.
 */
#include "yahtzee_play_scene.h"

#include "yahtzee_aspect_ratio_handler.h"
#include "yahtzee_bonus_board.h"
#include "yahtzee_catogery_manager.h"
#include "yahtzee_dice_animator.h"
#include "yahtzee_dice_board.h"
#include "yahtzee_dice_manager.h"
#include "yahtzee_particle_effects.h"
#include "yahtzee_score_sheet.h"
#include "yahtzee_table_play.h"
#include "yahtzee_toggle_manager.h"
#include "yahtzee_tooltip_manager.h"
#include "yahtzee_ui_manager.h"
#include "tolvi/ui/rect_transform.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::Place;

namespace {

constexpr core::Color kRow = core::Color::rgb8(44, 66, 112);
constexpr core::Color kButton = core::Color::rgb8(236, 160, 40);
// Row i of both sheets sits at 500 - 66 * i, so row 0 is at 500 and row 1 at 434; sharing these
// numbers keeps the two sheets level.
constexpr float kRowTop = 500, kRowStep = 66;
constexpr float kDiceY = -470;

// Numbering starts at 0 and the place in the list equals the number in the name: "sparkle" with 8
// gives sparkle0 to sparkle7.
std::vector<std::shared_ptr<ui::Sprite>> frames(TolviSDK::SceneArt& art, const std::string& prefix, int count) {
  std::vector<std::shared_ptr<ui::Sprite>> out;
  for (int i = 0; i < count; ++i) out.push_back(art.sprite(prefix + std::to_string(i)));
  return out;
}

ui::Text* text(TolviSDK::SceneArt& art, const std::string& name, core::Object* parent, const std::string& value,
               Place place, int size = 34) {
  return TolviSDK::label(art, name, parent, value, place, {.size = size});
}

void buildDice(TolviSDK::SceneArt& art, core::Object* area, Yahtzee_Dice_Board& board) {
  auto highlight = art.sprite("Dice_Highlight_Sprite");
  auto unhighlight = art.sprite("Dice_Unhighlight_Sprite");
  const auto rollFrames = frames(art, "Dice_AnimSprite", 24);
  for (int i = 0; i < 5; ++i) {
    core::Object* holderObject = TolviSDK::node("DiceHolder" + std::to_string(i + 1), area,
                                                {{-400.0f + 200 * i, kDiceY}, {190, 190}});
    ui::Image* holder = TolviSDK::picture(art, holderObject, "Dice_Unhighlight_Sprite");
    ui::Button* b = TolviSDK::button(art, "Dice" + std::to_string(i + 1), holderObject, "dice", {{0, 0}, {160, 160}});
    auto* die = b->object().addComponent<Yahtzee_Dice_Manager>();
    auto* animator = b->object().addComponent<Yahtzee_Dice_Animator>();
    die->face = b->getComponent<ui::Image>();
    die->holder = holder;
    die->button = b;
    die->animator = animator;
    die->highlight = highlight;
    die->unhighlight = unhighlight;
    animator->face = die->face;
    animator->Dice_AnimSprite = rollFrames;
    // At scale 0 the die is invisible until something scales it up, while its holder, the parent,
    // stays in view.
    b->object().transform().setLocalScale({0, 0, 0});
    // The pointer is copied into the listener because the local variable ends with this pass of
    // the loop.
    b->onClick().addListener([die] { die->Dice_Selector(); });
    board.Dice.push_back(die);
  }
  // Faces are added from 1, so value v is at index v - 1: a five is Dice_sprite[4].
  for (int v = 1; v <= 6; ++v) board.Dice_sprite.push_back(art.sprite("Dice_sprite" + std::to_string(v)));
  board.dice = art.sprite("dice");
  board.Green_Dot_img = art.sprite("Green_Dot_img");
  board.Red_Dot_img = art.sprite("Red_Dot_img");
  for (int i = 0; i < 3; ++i) {
    board.Rolldie_Counter_img[static_cast<std::size_t>(i)] =
        TolviSDK::picture(art, "Dot" + std::to_string(i), area, "Green_Dot_img", {{-60.0f + 60 * i, -620}, {44, 44}});
  }
}

void buildButtons(TolviSDK::SceneArt& art, core::Object* area, Yahtzee_Dice_Board& board, Yahtzee_Score_Sheet& sheet) {
  board.roll_button = TolviSDK::button(art, "Roll", area, "", {board.Scale_Btn_pos, {1003.5f, 170}}, "ROLL", {.size = 56});
  board.play_button = TolviSDK::button(art, "Play", area, "", {board.Play_Btn_reset_pos, {390, 170}}, "PLAY", {.size = 56});
  for (ui::Button* b : {board.roll_button, board.play_button}) {
    if (auto* image = b->getComponent<ui::Image>()) image->setColor(kButton);
  }
  // Roll is handled by the dice board and play by the score sheet; the two reach each other
  // through the links set in buildPlayArea.
  board.roll_button->onClick().addListener([&board] { board.Roll_Dice(); });
  board.play_button->onClick().addListener([&sheet] { sheet.Play_Btn(); });
}

// The list of rows follows kCategories, so index i means the same category in ScoreTxt, in the
// name labels and in the opponent's texts.
void buildOwnSheet(TolviSDK::SceneArt& art, core::Object* area, Yahtzee_Score_Sheet& sheet) {
  sheet.UnSelected_Sprite = art.sprite("UnSelected_Sprite");
  sheet.Selected_Sprite = art.sprite("Selected_Sprite");
  sheet.Locked_Sprite = art.sprite("Locked_Sprite");
  sheet.sparkle = frames(art, "sparkle", 8);
  for (std::size_t i = 0; i < Yahtzee_Score_Sheet::kRows; ++i) {
    const float y = kRowTop - kRowStep * static_cast<float>(i);
    text(art, std::string("Name") + Yahtzee_Score_Sheet::kCategories[i], area, Yahtzee_Score_Sheet::kCategories[i],
         {{-410, y}, {240, 60}}, 26);
    ui::Button* b = TolviSDK::button(art, Yahtzee_Score_Sheet::kCategories[i], area, "UnSelected_Sprite", {{-170, y}, {220, 58}});
    auto* row = b->object().addComponent<Yahtzee_Catogery_Manager>();
    row->button = b;
    row->image = b->getComponent<ui::Image>();
    row->text = text(art, "Text", &b->object(), "", {{0, 0}, {200, 56}});
    row->text->setAlpha(Yahtzee_Catogery_Manager::kOpenAlpha);
    row->sparkle = TolviSDK::picture(art, "Sparkle", &b->object(), "", {{0, 0}, {160, 60}});
    row->sparkle->setAlpha(0.8f);
    // Rows start unpressable, so the listener added next cannot fire until something makes the row
    // interactable.
    b->setInteractable(false);
    b->onClick().addListener([&sheet, row] { sheet.Select_scoreCatogery(row); });
    sheet.ScoreTxt.push_back(row);
  }
}

// Same rows and heights as the own sheet, but each cell is a picture with a text on it: no button
// and no row component, so the opponent's side is display only.
void buildOpponentSheet(TolviSDK::SceneArt& art, core::Object* area, Yahtzee_Bonus_Board& bonus) {
  bonus.Locked_Sprite = art.sprite("Locked_Sprite");
  bonus.UnSelected_Sprite = art.sprite("UnSelected_Sprite");
  for (std::size_t i = 0; i < Yahtzee_Score_Sheet::kRows; ++i) {
    const float y = kRowTop - kRowStep * static_cast<float>(i);
    core::Object* cell = TolviSDK::node(std::string("Opponent_") + Yahtzee_Score_Sheet::kCategories[i], area,
                                        {{330, y}, {220, 58}});
    TolviSDK::picture(art, cell, "UnSelected_Sprite", kRow);
    bonus.OpponentScoreTxt.push_back(text(art, "Text", cell, "", {{0, 0}, {200, 56}}));
  }
}

// In every array filled here, index 0 is the own side and index 1 the opponent's.
void buildBonus(TolviSDK::SceneArt& art, core::Object* area, Yahtzee_Bonus_Board& bonus) {
  const char* sides[2] = {"OwnBonus", "OpponentBonus"};
  for (std::size_t i = 0; i < 2; ++i) {
    core::Object* circle = TolviSDK::node(sides[i], area, {{i == 0 ? -120.0f : 120.0f, 600}, {120, 120}});
    bonus.BonusCircle[i] = circle;
    ui::Image* ring = TolviSDK::picture(art, "Ring", circle, "BonusRing", {{0, 0}, {120, 120}});
    ring->setType(ui::Image::Type::Filled);
    // A filled image at 0 draws nothing; the ring appears as its fill amount is raised towards 1.
    ring->setFillAmount(0);
    bonus.Bonus_fill_Circle[i] = ring;
    bonus.Bonus_Score[i] = text(art, "Score", circle, "0", {{0, 0}, {100, 60}}, 36);
    core::Object* check = TolviSDK::node("Tick", circle, {{40, 40}, {56, 56}});
    TolviSDK::picture(art, check, "BonusTick");
    core::Object* badge = TolviSDK::node("Badge", check, {{0, 0}, {120, 48}});
    TolviSDK::picture(art, badge, "BonusBadge");
    // The badge is a child of the tick and both start at scale 0. Scales multiply down the tree,
    // so the badge shows only once both have been raised.
    badge->transform().setLocalScale({0, 0, 0});
    check->transform().setLocalScale({0, 0, 0});
    bonus.BonusCheck[i] = check;
    bonus.Bonus_Particle[i] = TolviSDK::node("Particles", circle, {{0, 0}, {160, 160}}, false);
    TolviSDK::picture(art, bonus.Bonus_Particle[i], "Particle");
    addParticleBurst(bonus.Bonus_Particle[i], "Particle", core::Color::rgb8(255, 214, 90), 30, 220);
  }
  bonus.Bonus_Txt = TolviSDK::node("BonusBanner", area, {{0, 200}, {700, 140}});
  ui::Image* banner = TolviSDK::picture(art, bonus.Bonus_Txt, "Banner");
  // The banner is hidden twice, by its picture's alpha and by the scale set below; raising one
  // alone does not bring up the picture.
  banner->setAlpha(0);
  text(art, "Text", bonus.Bonus_Txt, "UPPER BONUS!", {{0, 0}, {660, 120}}, 60);
  bonus.Bonus_Txt->transform().setLocalScale({0, 0, 0});
  bonus.BonusParticle = TolviSDK::node("BonusParticles", area, {{0, 200}, {900, 400}}, false);
  addParticleBurst(bonus.BonusParticle, "Sparkle", core::Color::rgb8(255, 236, 160), 60, 420);
}

void buildYahtzeePanels(TolviSDK::SceneArt& art, core::Object* area, Yahtzee_Dice_Board& board,
                        Yahtzee_Score_Sheet& sheet) {
  board.Yahtzhyanimation_Panel = TolviSDK::node("YahtzeeAnimation", area, {{0, 0}, {720, 420}}, false);
  board.Yahtzhyanim = TolviSDK::picture(art, board.Yahtzhyanimation_Panel, "yatzhyanim_sprite0");
  board.yatzhyanim_sprite = frames(art, "yatzhyanim_sprite", 12);
  sheet.yatzhyAlert_Panel = TolviSDK::node("YahtzeeAlert", area, {{0, 0}, {900, 520}}, false);
  TolviSDK::picture(art, sheet.yatzhyAlert_Panel, "Banner");
  text(art, "Text", sheet.yatzhyAlert_Panel, "You have a Yahtzee! Score it in the Yahtzee row?", {{0, 80}, {820, 200}}, 40);
  // The alert's own control closes it.
  ui::Button* ok = TolviSDK::button(art, "Ok", sheet.yatzhyAlert_Panel, "", {{0, -160}, {300, 110}}, "OK", {.size = 44});
  if (auto* image = ok->getComponent<ui::Image>()) image->setColor(kButton);
  ok->onClick().addListener([panel = sheet.yatzhyAlert_Panel] { panel->setActive(false); });
}

void buildToggles(TolviSDK::SceneArt& art, core::Object* settingsBox, core::Object* managers) {
  if (settingsBox == nullptr) return;
  const char* names[3] = {"SoundToggle", "MusicToggle", "VibrateToggle"};
  const char* captions[3] = {"Sound", "Music", "Vibration"};
  auto on = art.sprite("ToggleOn");
  auto off = art.sprite("ToggleOff");
  for (int i = 0; i < 3; ++i) {
    const float y = 180.0f - 130 * i;
    text(art, std::string(names[i]) + "Name", settingsBox, captions[i], {{-160, y}, {360, 80}}, 44);
    core::Object* o = TolviSDK::node(names[i], settingsBox, {{220, y}, {160, 80}});
    ui::Image* target = TolviSDK::picture(art, o, "ToggleOn", core::Color::white(), true);
    auto* toggle = o->addComponent<ui::Toggle>();
    toggle->setTargetGraphic(target);
    auto* manager = o->addComponent<Yahtzee_Toggle_Manager>();
    // The loop index becomes the setting type, so names, captions and the values of SettingType
    // must stay in one order; moving an entry in one list alone would tie a caption to another
    // setting.
    manager->sType = static_cast<SettingType>(i);
    manager->currentTypeToggle = toggle;
    manager->target = target;
    manager->on = on;
    manager->Off = off;
  }
  (void)managers;
}

void buildTooltips(TolviSDK::SceneArt& art, core::Object* area, Yahtzee_Tooltip_Manager& tooltips) {
  struct Tip {
    const char* name;
    ui::Vec2 at;
    const char* words;
  };
  const Tip tips[2] = {{"UpperInfo", {-500, 560}, "Score 63 in the upper rows for the bonus"},
                       {"LowerInfo", {-500, 100}, "Choose a row, then press play to score it"}};
  for (const Tip& tip : tips) {
    // The box's centre is 300 to the right of its button: for x -500 it is at -200 and, at 520
    // wide, starts at -460, clear of the button's right edge at -475.
    core::Object* box = TolviSDK::node(std::string(tip.name) + "Tooltip", area, {{tip.at.x + 300, tip.at.y}, {520, 90}});
    TolviSDK::picture(art, box, "TooltipBG");
    text(art, "Text", box, tip.words, {{0, 0}, {500, 80}}, 26);
    box->transform().setLocalScale({0, 0, 0});
    ui::Button* info = TolviSDK::button(art, tip.name, area, "", {tip.at, {50, 50}}, "i", {.size = 30, .bold = true});
    if (auto* image = info->getComponent<ui::Image>()) image->setColor(kButton);
    // The listener keeps the box and the tooltip component; it takes nothing from the local tip
    // table, which is gone once this function returns.
    info->onClick().addListener([&tooltips, box] { tooltips.ShowTooltip(box); });
  }
}

}  // namespace

// `managers` must not be null, while `settingsBox` may be: the toggles are then skipped. The
// caller owns the returned object, which is of use only as long as the components on `managers`
// live.
std::unique_ptr<YahtzeePlay> buildPlayArea(TolviSDK::SceneArt& art, core::Object* boardPanel, core::Object* managers,
                                           core::Object* settingsBox, Yahtzee_UIManager& screens) {
  // The play area is the board's content: the tall-screen stretch scales it, never the panel,
  // whose scale shows and hides the board.
  core::Object* area = TolviSDK::filler("PlayArea", boardPanel);
  // Under the board's own parts: its banner, waiting text and start countdown are drawn above.
  area->setSiblingIndex(0);
  // All four components exist before the first helper runs, because the helpers write into them
  // and the listeners keep references to them.
  auto* board = managers->addComponent<Yahtzee_Dice_Board>();
  auto* sheet = managers->addComponent<Yahtzee_Score_Sheet>();
  auto* bonus = managers->addComponent<Yahtzee_Bonus_Board>();
  auto* tooltips = managers->addComponent<Yahtzee_Tooltip_Manager>();
  // Board and sheet point at each other; the bonus board is reached through the sheet.
  board->sheet = sheet;
  sheet->board = board;
  sheet->bonus = bonus;
  // Siblings are drawn in the order they are made, so the Yahtzee panels cover the sheets, the
  // dice and the buttons, and the tooltips come above those.
  buildOwnSheet(art, area, *sheet);
  buildOpponentSheet(art, area, *bonus);
  buildBonus(art, area, *bonus);
  buildDice(art, area, *board);
  buildButtons(art, area, *board, *sheet);
  buildYahtzeePanels(art, area, *board, *sheet);
  buildToggles(art, settingsBox, managers);
  buildTooltips(art, area, *tooltips);
  area->addComponent<Yahtzee_AspectRatio_Handler>()->GameBoard = area;
  (void)screens;
  auto play = std::make_unique<YahtzeeTablePlay>();
  play->board = board;
  play->sheet = sheet;
  play->bonus = bonus;
  return play;
}

}  // namespace Yahtzee
