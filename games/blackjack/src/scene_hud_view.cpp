// Over the table: the table message and tooltip, the suggestion, the point table, the
// card-selection and turn countdowns and the player's action buttons with their labels.

#include "game_master.h"
#include "scene_views.h"
#include "ui_master.h"

namespace Blackjack::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr core::Color kGold = core::Color::rgb8(255, 216, 74);

// One action button: its information label first, then the button's own caption.
core::Object* actionButton(TableScene& s, core::Object* parent, const char* name, const char* caption, const char* info,
                           float x, std::function<void()> onClick) {
  SceneArt& art = *s.art;
  core::Object* holder = node(name, parent, {x, 0}, {170, 70});
  // The holder is 70 high, so its top is at 35; the tip, 70 high and centred at 80, begins at 45
  // and leaves a gap of 10 above the button.
  core::Object* tip = &picture(art, "Info", holder, "Tooltip", {0, 80}, {220, 70})->object();
  label(art, "Text", tip, info, {0, 0}, {210, 64}, {18, core::Color::white()});
  tip->setActive(false);
  auto* b = holder->addComponent<ui::Button>();
  // The picture's name is derived from the button's: "Stand" shows "StandBtn". It goes on the
  // holder itself and is touchable, so the whole 170x70 area takes the press.
  picture(art, holder, std::string(name) + "Btn", core::Color::white(), true);
  b->onClick().addSceneHandler(name, std::move(onClick));
  label(art, "Label", holder, caption, {0, 0}, {170, 70}, {30, core::Color::white(), true});
  return holder;
}

}  // namespace

void buildHud(TableScene& s) {
  SceneArt& art = *s.art;
  // The click handlers below capture these copied pointers and not `s`, which refers to a local of
  // the scene builder and is gone by the time a button is pressed.
  GameMaster* table = s.table;
  UIMaster* screens = s.screens;
  core::Object* hud = layer("Hud", s.root, kHudLayer);

  // UIMaster gets both the holder, to show or hide the message as a whole, and the text inside it.
  // The text starts empty and the holder hidden.
  core::Object* message = &picture(art, "TableMsg", hud, "Toast", {0, -40}, {760, 56})->object();
  message->setActive(false);
  screens->tableMsgObj = message;
  screens->tablemsgText = label(art, "Text", message, "", {0, 0}, {740, 50}, {26, core::Color::white()});
  core::Object* tooltip = &picture(art, "MsgToolTip", hud, "Toast", {0, 20}, {520, 50})->object();
  tooltip->setActive(false);
  screens->msgToolTipObj = tooltip;
  screens->msgToolTiptext = label(art, "Text", tooltip, "", {0, 0}, {500, 46}, {24, kGold});
  core::Object* suggestion = &picture(art, "Suggestion", hud, "Toast", {0, -180}, {560, 50})->object();
  label(art, "Text", suggestion, "Pick the card the others will see", {0, 0}, {540, 46}, {24, core::Color::white()});
  screens->suggestionTooltip = suggestion;

  // Two rows, 28 above and 28 below the centre. In each the caption covers x from -140 to 40 and
  // the number from 60 to 140, inside the panel's half width of 150. The numbers go to GameMaster,
  // while the panel itself goes to UIMaster.
  core::Object* points = &picture(art, "PointTable", hud, "Panel", {420, -330}, {300, 120})->object();
  points->setActive(false);
  screens->pointTableObj = points;
  label(art, "PlayerLabel", points, "Your total", {-50, 28}, {180, 40}, {22, core::Color::white()});
  table->playerSumText = label(art, "PlayerSum", points, "0", {100, 28}, {80, 40}, {28, kGold, true});
  label(art, "OpponentLabel", points, "Others see", {-50, -28}, {180, 40}, {22, core::Color::white()});
  table->foropponentSumText = label(art, "OpponentSum", points, "0", {100, -28}, {80, 40}, {28, kGold, true});

  screens->globalTimerText = label(art, "GlobalTimer", hud, "", {0, 150}, {200, 50}, {34, kGold, true});
  core::Object* turn = node("PlayerTimer", hud, {-250, -330}, {110, 110}, false);
  screens->playerTimerObj = turn;
  auto* ring = picture(art, "Ring", turn, "TurnRing", {0, 0}, {110, 110});
  // The type is set here because picture() leaves it alone or makes it Sliced for a sprite with a
  // border, and the fill amount needs Filled. An amount of 0 starts the ring empty.
  ring->setType(ui::Image::Type::Filled);
  ring->setFillMethod(ui::Image::FillMethod::Radial360);
  ring->setFillAmount(0);
  screens->playerTurnFillImage = ring;
  screens->playerTurnTimerText = label(art, "Text", turn, "", {0, 0}, {100, 60}, {40, core::Color::white(), true});

  core::Object* actions = node("Actions", hud, {600, -470}, {600, 90});
  // The list is filled in the order Stand, Hit, Fold, so code that picks a button by position
  // depends on these calls staying in this order. With centres 190 apart and a width of 170,
  // neighbours are 20 apart.
  screens->allFeaturesBtns.emplace_back(
      actionButton(s, actions, "Stand", "STAND", "Keep your cards", -190, [table] { table->StandBtnClick(); }));
  screens->allFeaturesBtns.emplace_back(
      actionButton(s, actions, "Hit", "HIT", "Take one more card", 0, [table] { table->HitBtnClick(); }));
  screens->allFeaturesBtns.emplace_back(
      actionButton(s, actions, "Fold", "FOLD", "Give up this hand", 190, [table] { table->FoldBtnClick(); }));
  screens->actionBtnInfo = button(art, "InfoToggle", hud, "InfoBtn", {880, -380}, {70, 70}, "", "ActionBtnInforamation",
                                  [screens] { screens->ActionBtnInforamation(); });
}

}  // namespace Blackjack::scene
