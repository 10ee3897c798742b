/*
 * Builds the tutorial's widgets under the controller's tutorial panel and wires them to a newly
 * created manager. buildTutorial reads the settings text, sets up the manager and its card
 * pictures, then has the helpers add panels, popups, bid buttons and templates, each storing what
 * it makes in the manager. The table view has to be built first, since the panels and the card
 * template copy sprites and a colour from the controller. Button handlers hold the manager as a
 * plain pointer, so it has to live as long as the buttons.
 */
#include "callbreak_tutorial_view.h"

#include <tuple>

#include "callbreak_bid_select_for_ftue.h"
#include "callbreak_ftue_hand_animation.h"
#include "callbreak_ftue_manager.h"
#include "callbreak_ftue_settings.h"
#include "callbreak_show.h"
#include "callbreak_table.h"
#include "callbreak_ui_manager.h"
#include "callbreak_users.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr int kBidPopupLayer = 21;
constexpr int kBids = 13;
// On the 100 x 130 hand this point lies 44 from the left and 126.1 from the bottom, so placing the
// hand places that point.
constexpr Vec2 kHandPivot{0.44f, 0.97f};
constexpr Vec2 kBubble{820, 300};
// Must equal the ring offset in makePanel, or the highlight no longer surrounds the picture. For
// the default own panel it gives {-820, -335}.
constexpr Vec2 kRingOffset{0, 25};
// Starts beyond the right edge: a bubble 820 wide centred at 2000 begins at 1590, and the table
// ends at 960.
constexpr float kStep1Start = 2000;
// Starts above the table: a bubble 300 high centred at 1500 ends at 1350, and the upper edge is at
// 540.
constexpr float kWinStart = 1500;
constexpr core::Color kInk = core::Color::rgb8(32, 36, 52);
constexpr TextLook kBubbleText{34, kInk, ui::Alignment::MiddleCenter, true};
constexpr TextLook kCaption{30, core::Color::white(), ui::Alignment::MiddleCenter, true};

// A tutorial popup: a bubble with one text, hidden.
core::Object* bubble(SceneArt& art, const std::string& name, core::Object* parent, const std::string& text, Vec2 at,
                     Vec2 size = kBubble) {
  core::Object* popup = node(name, parent, {at, size}, false);
  picture(art, popup, "TutorialBubble");
  // Leaves a margin of 30 at the sides and 20 above and below; the text has to stay the first
  // child, as buildPopups moves it by index.
  label(art, "Text", popup, text, {{0, 0}, {size.x - 60, size.y - 40}}, kBubbleText);
  return popup;
}

void buildPanels(TableScene& s, core::Object* holder, CallBreak_FTUEManager* ftue, const CallBreakTutorialSettings& set) {
  core::Object* players = filler("FTUEPlayers", holder);
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 at = CallBreakTableSettings::vec(s.settings.panelPositions[i]);
    CallBreak_Users* panel = makePanel(s, players, "FTUEPlayer" + std::to_string(i + 1), at);
    // The settings may hold fewer names than seats; a panel without one keeps its empty name.
    if (panel->UserName && i < set.ftuePlayerNames.size()) panel->UserName->setText(set.ftuePlayerNames[i], true);
    ftue->FTUEplayerList.emplace_back(panel);
  }
  // Entry 0 is the own panel, so the highlight marks the player's picture.
  const Vec2 own = CallBreakTableSettings::vec(s.settings.panelPositions[0]);
  core::Object* glow = &picture(*s.art, "profileHighLight", holder, "profileHighLight", {own + kRingOffset, {176, 176}})->object();
  glow->setActive(false);
  ftue->profileHighLight = glow;
}

void buildBidPopup(TableScene& s, core::Object* holder, CallBreak_FTUEManager* ftue) {
  SceneArt& art = *s.art;
  ui::Canvas* popup = layer("FTUEBidPopup", holder, kBidPopupLayer, true, false);
  popup->object().setActive(false);
  ftue->ftueBidPopup = popup;
  core::Object* content = node("Content", &popup->object(), {{0, 60}, {900, 420}});
  picture(art, content, "PopupBG", core::Color::white(), true);
  // The popup is off twice, by its inactive canvas and by its scaled content, so showing it takes
  // both steps.
  setScaled(content, false);
  label(art, "Title", content, "Call your bid", {{0, 160}, {600, 50}}, {34, kGold, ui::Alignment::MiddleCenter, true});
  core::Object* grid = bidGrid(content, -40);
  auto* row = grid->addComponent<CallBreak_BidSelectForFTUE>();
  if (s.sceneTable != nullptr) row->table = s.sceneTable;
  row->GreenBidButton = art.sprite("GreenBidButton");
  row->NormalBidButton = art.sprite("NormalBidButton");
  // Buttons are added in rising order, so bidButtons[0] is bid 1 and bidButtons[12] is bid 13.
  for (int bid = 1; bid <= kBids; ++bid) {
    ui::Button* b = button(art, "Bid" + std::to_string(bid), grid, "NormalBidButton", {{0, 0}, {110, 110}},
                           std::to_string(bid), {40, core::Color::white(), ui::Alignment::MiddleCenter, true});
    // The bid is captured by value, which gives each button its own number after the loop has
    // moved on.
    b->onClick().addSceneHandler("SelectBidValue", [ftue, bid] { ftue->SelectBidValue(bid); });
    row->bidButtons.emplace_back(b);
  }
}

void buildPopups(SceneArt& art, core::Object* holder, CallBreak_FTUEManager* ftue, const CallBreakTutorialSettings& set) {
  core::Object* first = bubble(art, "step1", holder, set.step1Text, {kStep1Start, 60});
  ftue->step1 = first;
  // Each tuple holds the address of the manager's field and of the text, so writing through field
  // sets the manager. The entries must share one type, as the loop runs over an initializer list.
  for (auto [field, name, text] : {std::tuple{&ftue->step2, "step2", &set.step2Text},
                                   std::tuple{&ftue->StartCardDealPopup, "StartCardDealPopup", &set.startCardDealText},
                                   std::tuple{&ftue->throwCardPopup, "throwCardPopup", &set.throwCardText}}) {
    core::Object* popup = bubble(art, name, holder, *text, {0, 120});
    setScaled(popup, false);
    *field = popup;
  }
  // The hint spans 330 to 450 in height, clear of the bid popup, whose content ends at 60 + 210 =
  // 270.
  core::Object* hint = bubble(art, "bidHintStep", holder, set.bidHintText, {0, 390}, {760, 120});
  setScaled(hint, false);
  ftue->bidHintStep = hint;
  ftue->winHandPopup = bubble(art, "winHandPopup", holder, set.winHandText, {0, kWinStart});
  core::Object* last = bubble(art, "letsPlayPopup", holder, set.letsPlayText, {0, 40}, {820, 380});
  // Moves the text up to make room for the button, which covers -154 to -66.
  ui::rectOf(last->child(0))->setAnchoredY(50);
  ui::Button* play = button(art, "LetsPlay", last, "GreenBtn", {{0, -110}, {300, 88}}, "Let's Play", kCaption);
  play->onClick().addSceneHandler("CloseLetsPlayPopup", [ftue] { ftue->CloseLetsPlayPopup(); });
  setScaled(last, false);
  ftue->letsPlayPopup = last;
}

void buildTemplates(TableScene& s, CallBreak_FTUEManager* ftue) {
  const Vec2 card = CallBreakTableSettings::vec(s.settings.ownCardSize);
  // This template goes to the table controller, not the manager. Unlike CardMain, its cards carry
  // no CallBreak_MyCard.
  s.table->ftueCardPrefab = [art = s.art, card, playable = s.table->EnableCardColor](core::Object* parent) {
    core::Object* object = node("Card", parent, {{0, 0}, card, kTop, kTop});
    picture(*art, object, "CardBack", playable, true);
    return object;
  };
  ftue->handForCardThrow = [art = s.art](core::Object* parent) {
    core::Object* hand = node("HandForCardThrow", parent, {{0, 0}, {100, 130}, {0.5f, 0.5f}, kHandPivot});
    auto* animation = hand->addComponent<CallBreak_FTUEHandAnimation>();
    animation->image_Hand = picture(*art, hand, "HandPointer");
    return hand;
  };
  ftue->ftueHighLightCard = [art = s.art](core::Object* parent) {
    core::Object* glow = filler("FTUEHighLightCard", parent);
    picture(*art, glow, "CardHighlight");
    return glow;
  };
}

}  // namespace

void buildTutorial(TableScene& s, const std::optional<std::string>& settingsDocument) {
  const CallBreakTutorialSettings set = CallBreakTutorialSettings::read(settingsDocument);
  ui::Canvas* holder = s.table->FTUEPanel.get();
  // Checked before the manager is created, so a scene without the panel gets no half-wired
  // manager.
  if (holder == nullptr) {
    core::logError("CallBreak || the scene has no tutorial panel; the tutorial is not built");
    return;
  }
  auto* ftue = core::Object::create("CallBreak_FTUEManager")->addComponent<CallBreak_FTUEManager>();
  ftue->popupShowSpeed = set.popupShowSpeed;
  ftue->textWriteAnimationSpeed = set.textWriteAnimationSpeed;
  ftue->FTUEStepHolder = holder;
  // Adds one sprite per code, also when the picture is missing, so the list keeps the length and
  // order of ftueCards.
  for (const std::string& code : set.ftueCards) {
    auto face = s.art->sprite(code);
    // Without the picture the card still carries its code.
    ftue->ftueCardSpriteList.push_back(face ? face : ui::Sprite::create(nullptr, code));
  }

  core::Object* root = &holder->object();
  picture(*s.art, root, "PopupBackdrop", core::Color::black().withAlpha(0.6f), true);
  buildPanels(s, root, ftue, set);
  buildPopups(*s.art, root, ftue, set);
  buildBidPopup(s, root, ftue);
  ui::Button* skip = button(*s.art, "SkipAllBtn", root, "SkipBtn", {{-130, -60}, {200, 72}, kTopRight}, "SKIP", kCaption);
  skip->onClick().addSceneHandler("ResetAllFTUES", [ftue] { ftue->ResetAllFTUES(); });
  setScaled(&skip->object(), false);
  ftue->skipAllBtn = skip;
  buildTemplates(s, ftue);
}

}  // namespace MarloGamesCallBreak::scene
