/*
 * Builds the fixed parts of the poker table's screen (table texts, corner buttons, countdown, best
 * hand, side panels, toasts, dialog, preloader) and keeps them in step with the table state.
 * buildFurniture and buildPanels create the objects and leave their pointers in furniture_; both
 * must have run before syncFurniture, which uses those pointers unchecked. Clicks do not change
 * the view: they call the table, its panels or a manager, and the next syncFurniture shows
 * whatever state results. syncPanel turns a changed on/off flag into a slide, a growth or a plain
 * switch.
 */
#include "poker_exit_panel_handler.h"
#include "poker_game_manager.h"
#include "poker_host_config.h"
#include "poker_generic_error_popup.h"
#include <cmath>

#include "poker_scene_views.h"
#include "poker_table_texts.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/core/text_format.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;
using Motion = views::PanelView::Motion;

namespace {

// The rows are a fixed pool made once, so entries of the table's history past the twelfth are not
// drawn.
constexpr int kHistoryRows = 12;
const core::Color kGold = core::Color::rgb8(242, 193, 78);
constexpr std::array<const char*, 3> kTabNames = {"Hold'em", "Omaha", "Omaha 5"};
constexpr const char* kRules =
    "Each player gets five cards face down. Five community cards are dealt face up in three stages: "
    "the flop (three), the turn and the river. The best five-card hand wins the pot.";
// All-in-or-fold tables: lines 0 to 2 are Hold'em's, 3 on the Omaha modes'.
constexpr std::array<const char*, 6> kAifLines = {
    "Every player gets two cards face down.",
    "On your turn you go all in or fold: there is no other bet.",
    "The five community cards are dealt and the best five-card hand wins the pot.",
    "Every player gets four cards face down (five in Omaha 5).",
    "On your turn you go all in or fold: there is no other bet.",
    "The best hand uses exactly two of your cards and three community cards.",
};
constexpr const char* kBettingLine =
    "Check, call, raise or fold in four betting rounds; the table's limit caps a raise.";

// Accepts null, and touches the object only when its state differs, so syncFurniture can call it
// freely without switching objects that are already right.
void shown(core::Object* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) object->setActive(on);
}

// A look other than "red" or "green", an empty one included, falls back to the blue sprite.
const char* popupLook(const std::string& look) { return look == "red" ? "ButtonRed" : look == "green" ? "ButtonGreen" : "ButtonBlue"; }

}  // namespace

void Poker_TableView::buildFurniture(core::Object* root) {
  TolviSDK::SceneArt& art = *art_;
  views::FurnitureView& v = furniture_;
  Poker_PanelsOpenAnimation& panels = table_->panels;

  // Behind the side panels and under the table's buttons: a click there closes the panels.
  v.behindPanels = &TolviSDK::backdrop(art, root, "", 0, true)->object();
  v.behindPanels->setName("PanelsBehind");
  // The reference reaches into table_, so the table state has to live as long as this button. The
  // handlers below that go through the table copy table_ and test it first.
  v.behindPanels->addComponent<ui::Button>()->onClick().addSceneHandler("OnPointerClick", [&panels] { panels.OnPointerClick(); });
  shown(v.behindPanels, false);

  v.tableId = TolviSDK::label(art, "text_TableId", root, "", {{-640, 505}, {420, 40}}, {.size = 24, .alignment = ui::Alignment::MiddleLeft});
  v.version = TolviSDK::label(art, "VersionText", root, "", {{-640, 470}, {420, 30}}, {.size = 20, .alignment = ui::Alignment::MiddleLeft});
  v.tableModeInfo = TolviSDK::label(art, "tableModeInfoText", root, "", {{0, 250}, {420, 40}}, {.size = 26});
  v.aifLogo = TolviSDK::label(art, "AIFLogoImage", root, "AOF", {{0, 290}, {160, 40}}, {.size = 30, .bold = true});
  v.back = TolviSDK::button(art, "BackBtn", root, "IconExit", {{-890, 480}, {80, 80}});
  v.back->onClick().addSceneHandler("OnClickExitButton", [t = table_] {
    if (t) t->OnClickExitButton();
  });
  ui::Button* info = TolviSDK::button(art, "TableInfoBtn", root, "IconInfo", {{890, 480}, {72, 72}});
  ui::Button* settings = TolviSDK::button(art, "SettingBtn", root, "IconSettings", {{800, 480}, {72, 72}});
  ui::Button* help = TolviSDK::button(art, "HowToPlayBtn", root, "IconHelp", {{710, 480}, {72, 72}});
  ui::Button* ranks = TolviSDK::button(art, "CardValueBtn", root, "IconScoreBoard", {{620, 480}, {72, 72}});
  ui::Button* history = TolviSDK::button(art, "HistoryBtn", root, "IconMenu", {{530, 480}, {72, 72}});
  // The numbers name the panels: 2 is the table information and 1 the settings. The close buttons
  // in buildPanels pass the same numbers, so change them together.
  info->onClick().addSceneHandler("OnClickPanelOpenAndSlide", [t = table_] { if (t) t->panels.OnClickPanelOpenAndSlide(2); });
  settings->onClick().addSceneHandler("OnClickPanelOpenAndSlide", [t = table_] { if (t) t->panels.OnClickPanelOpenAndSlide(1); });
  help->onClick().addSceneHandler("OnClickHowToPlay", [t = table_] { if (t) t->panels.OnClickHowToPlay(); });
  ranks->onClick().addSceneHandler("OnClickPanelOnButton", [t = table_] { if (t) t->panels.OnClickPanelOnButton(); });
  // The manager is looked up at the click and not captured here, so the button can be built before
  // a manager exists, and a click without one does nothing.
  history->onClick().addSceneHandler("OnClickPREVIOUS_GAME_HISTORYButton", [] {
    if (Poker_GameManager* gm = Poker_GameManager::instance()) gm->OnClickPREVIOUS_GAME_HISTORYButton();
  });
  v.switchTable = TolviSDK::button(art, "SwitchTableBtn", root, "ButtonBlue", {{760, 390}, {260, 70}}, "SWITCH TABLE", {.size = 26, .bold = true});
  v.switchTable->onClick().addSceneHandler("OnClickSwitch_TableButton", [] {
    if (Poker_GameManager* gm = Poker_GameManager::instance()) gm->OnClickSwitch_TableButton();
  });
  v.network = TolviSDK::picture(art, "NetworkIndicator", root, "IconWifi", {{890, 400}, {56, 56}});

  v.startTime = TolviSDK::node("startTimeObject", root, {{0, 120}, {900, 70}}, false);
  v.startTimeText = TolviSDK::label(art, "startTimerText", v.startTime, "", {{0, 0}, {900, 70}}, {.size = 34, .bold = true});
  v.countDown = &TolviSDK::picture(art, "countDownImage", root, "Loader", {{0, 120}, {130, 130}}, kGold)->object();
  v.countDownText = TolviSDK::label(art, "countDownText", root, "", {{0, 120}, {130, 130}}, {.size = 56, .bold = true});
  shown(v.countDown, false);

  v.bestHand = TolviSDK::node("BestCombination", root, {{-560, -470}, {420, 110}}, false);
  // The centres run -140, -84, -28, 28, 84: a step of 56 for cards 52 wide leaves a gap of 4.
  for (int i = 0; i < 5; ++i) {
    v.bestCards[static_cast<std::size_t>(i)] =
        TolviSDK::picture(art, "BestCard" + std::to_string(i), v.bestHand, "CardBack", {{-140.0f + 56.0f * static_cast<float>(i), 0}, {52, 73}});
  }
  v.bestType = TolviSDK::label(art, "BestCombinationCardType", v.bestHand, "", {{120, 0}, {220, 40}}, {.size = 24, .colour = kGold, .bold = true});
}

// Creation order is stacking order here: the side panels first, then the toasts, the dialog and
// last the preloader. An object added at the end would lie over the preloader.
void Poker_TableView::buildPanels(core::Object* root) {
  TolviSDK::SceneArt& art = *art_;
  views::FurnitureView& v = furniture_;
  Poker_PanelsOpenAnimation& panels = table_->panels;


  // Gives back a hidden panel with its ground and title. The title's height follows from the size:
  // 520 high puts it at 520 / 2 - 50 = 210. Times and eases keep their defaults; the sliding
  // panels do not use them, as syncPanel takes kSlideTime for those.
  auto sidePanel = [&](const std::string& name, const char* title, Motion motion, ui::Vec2 at, ui::Vec2 size) {
    views::PanelView panel;
    ui::Image* ground = TolviSDK::picture(art, name, root, "Popup", {at, size});
    // The ground takes touches itself so that a press on a bare part of the panel does not fall
    // through to the layer behind, which closes the panels.
    ground->setTouchTarget(true);
    panel.object = &ground->object();
    panel.motion = motion;
    TolviSDK::label(art, "Title", panel.object, title, {{0, size.y / 2 - 50}, {size.x - 40, 60}}, {.size = 36, .colour = kGold, .bold = true});
    shown(panel.object, false);
    return panel;
  };
  // syncPanel holds the resting x of the sliding panels as its own constants: 740 for SlideRight
  // and 0 for SlideLeft. A new x given here for one of them is lost once the panel moves, unless
  // it is changed there too.
  v.tableInfo = sidePanel("Table Info Panel", "TABLE INFO", Motion::SlideRight, {740, 100}, {440, 520});
  v.setting = sidePanel("Setting Panel", "SETTINGS", Motion::SlideRight, {740, 100}, {440, 520});
  v.cardValue = sidePanel("Card Value Panel", "HAND RANKINGS", Motion::Grow, {0, 40}, {900, 760});
  v.howToPlay = sidePanel("HowToPlay Panel", "HOW TO PLAY", Motion::Appear, {0, 40}, {1100, 800});
  v.exit = sidePanel("ExitPanel", "LEAVE TABLE?", Motion::SlideLeft, {0, 5}, {640, 360});
  v.history = sidePanel("History Panel", "PREVIOUS HAND", Motion::Appear, {0, 40}, {1200, 860});

  // The table information texts, the settings switches.
  TolviSDK::label(art, "stakeText", v.tableInfo.object, "", {{0, 90}, {400, 50}}, {.size = 30});
  // syncFurniture finds the stake, mode and limit labels by these names whenever the panel is open
  // and uses the result unchecked, so a rename has to be made in both places.
  TolviSDK::label(art, "modeText", v.tableInfo.object, "", {{0, 20}, {400, 50}}, {.size = 30});
  TolviSDK::label(art, "limitText", v.tableInfo.object, "", {{0, -50}, {400, 50}}, {.size = 30});
  ui::Button* closeInfo = TolviSDK::button(art, "Close", v.tableInfo.object, "IconClose", {{180, 220}, {56, 56}});
  closeInfo->onClick().addSceneHandler("OnClickClosePanels", [&panels] { panels.OnClickClosePanels(2); });
  ui::Button* closeSetting = TolviSDK::button(art, "Close", v.setting.object, "IconClose", {{180, 220}, {56, 56}});
  closeSetting->onClick().addSceneHandler("OnClickClosePanels", [&panels] { panels.OnClickClosePanels(1); });
  ui::Button* closeRanks = TolviSDK::button(art, "Close", v.cardValue.object, "IconClose", {{410, 340}, {56, 56}});
  closeRanks->onClick().addSceneHandler("OnClickPanelCloseButton", [&panels] { panels.OnClickPanelCloseButton(); });
  const char* ranking[] = {"Royal Flush", "Straight Flush", "Four of a Kind", "Full House", "Flush",
                           "Straight", "Three of a Kind", "Two Pair", "One Pair", "High Card"};
  // The list order is the ranking, best first, and the number is the index plus one: "1. Royal
  // Flush" at y 250 down to "10. High Card" at 250 - 9 * 56 = -254.
  for (int i = 0; i < 10; ++i) {
    TolviSDK::label(art, "Rank" + std::to_string(i), v.cardValue.object, std::to_string(i + 1) + ". " + ranking[i],
                    {{0, 250.0f - 56.0f * static_cast<float>(i)}, {700, 50}}, {.size = 30});
  }

  // How to play: three tabs, one per game mode.
  ui::Button* closeHelp = TolviSDK::button(art, "Close", v.howToPlay.object, "IconClose", {{510, 360}, {56, 56}});
  closeHelp->onClick().addSceneHandler("OnClickHowToPlayClose", [&panels] { panels.OnClickHowToPlayClose(); });
  for (int i = 0; i < 3; ++i) {
    ui::Button* tab = TolviSDK::button(art, "Tab" + std::to_string(i), v.howToPlay.object, "ButtonGrey",
                                       {{-340.0f + 340.0f * static_cast<float>(i), 250}, {300, 80}}, kTabNames[static_cast<std::size_t>(i)],
                                       {.size = 28, .bold = true});
    // i is captured by value, since the loop variable is gone by the time of a click. It becomes
    // howToPlayTab, against which syncFurniture compares the tab's index.
    tab->onClick().addSceneHandler("OnClickButtonSelection", [&panels, i] { panels.OnClickButtonSelection(i); });
    v.tabs[static_cast<std::size_t>(i)] = tab->object().getComponent<ui::Image>();
    // The tab order is fixed in three places that must agree: kTabNames, this choice and the same
    // choice in syncFurniture.
    const Mode mode = i == 0 ? Mode::texas : i == 1 ? Mode::omaha : Mode::omahaFive;
    v.tabPages[static_cast<std::size_t>(i)] = TolviSDK::node("Page" + std::to_string(i), v.howToPlay.object, {{0, -80}, {1000, 520}}, false);
    const auto at = static_cast<std::size_t>(i);
    v.tabLabels[at] = tab->object().findChild("Label")->getComponent<ui::Text>();
    // Both rule sets are built for each tab, because the table's variant is only read when the
    // panel is open; syncFurniture then shows one set and hides the other.
    v.normalRules[at] = TolviSDK::node("normalRules", v.tabPages[at], {{0, 0}, {1000, 520}});
    ui::Text* rules = TolviSDK::label(art, "replaceText", v.normalRules[at], holeCardRules(kRules, mode),
                                      {{0, 40}, {960, 420}}, {.size = 30});
    rules->setWrap(true);
    ui::Text* betting = TolviSDK::label(art, "BettingLine", v.normalRules[at], kBettingLine, {{0, -200}, {960, 80}}, {.size = 26});
    betting->setWrap(true);
    // The betting lines of the three tabs go into one list, so syncFurniture can hide them
    // together on all-in-or-fold tables.
    v.removedLineForAOF.push_back(&betting->object());
    v.aifRules[at] = TolviSDK::node("AIFRules", v.tabPages[at], {{0, 0}, {1000, 520}}, false);
    for (std::size_t line = 0; line < kAifLines.size(); ++line) {
      // Each mode's lines from the top of the page.
      const float y = 160.0f - 90.0f * static_cast<float>(line % 3);
      ui::Text* t = TolviSDK::label(art, "Line" + std::to_string(line), v.aifRules[at], kAifLines[line], {{0, y}, {960, 80}}, {.size = 30});
      t->setWrap(true);
      v.aifLines[at].push_back(&t->object());
    }
  }

  // The exit confirmation.
  TolviSDK::label(art, "Message", v.exit.object, "Do you want to leave the table?", {{0, 20}, {580, 60}}, {.size = 30});
  ui::Button* yes = TolviSDK::button(art, "YesBtn", v.exit.object, "ButtonRed", {{-140, -110}, {240, 80}}, "YES", {.size = 30, .bold = true});
  ui::Button* no = TolviSDK::button(art, "NoBtn", v.exit.object, "ButtonGreen", {{140, -110}, {240, 80}}, "NO", {.size = 30, .bold = true});
  yes->onClick().addSceneHandler("OnClickYesButton", [] {
    if (Poker_ExitPanelHandler* h = Poker_ExitPanelHandler::instance()) h->OnClickYesButton();
  });
  // Without an exit handler the table closes the panel itself, so NO still works; YES has no such
  // second way and does nothing then.
  no->onClick().addSceneHandler("OnClickNoButton", [t = table_] {
    if (Poker_ExitPanelHandler* h = Poker_ExitPanelHandler::instance()) {
      h->OnClickNoButton();
    } else if (t) {
      t->CloseExitPanel();
    }
  });

  // The hand history's rows.
  ui::Button* closeHistory = TolviSDK::button(art, "Close", v.history.object, "IconClose", {{560, 390}, {56, 56}});
  closeHistory->onClick().addSceneHandler("SetHistoryPanel", [t = table_] { if (t) t->SetHistoryPanel(false); });
  // Row 0 sits at y 300 and row 11 at 300 - 11 * 56 = -316, which stays inside the panel's 860 of
  // height. More rows need a smaller step or a taller panel.
  for (int i = 0; i < kHistoryRows; ++i) {
    ui::Text* row = TolviSDK::label(art, "Row" + std::to_string(i), v.history.object, "",
                                    {{0, 300.0f - 56.0f * static_cast<float>(i)}, {1100, 50}}, {.size = 26, .alignment = ui::Alignment::MiddleLeft});
    shown(&row->object(), false);
    v.historyRows.push_back(row);
  }

  // Toasts and the server popup above everything.
  v.topToast = &TolviSDK::picture(art, "topToastPopup", root, "Toast", {{0, 440}, {900, 80}})->object();
  v.topToastText = TolviSDK::label(art, "Text", v.topToast, "", {{0, 0}, {860, 70}}, {.size = 28});
  shown(v.topToast, false);
  v.centerToast = &TolviSDK::picture(art, "toastPopup", root, "Toast", {{0, 0}, {900, 100}})->object();
  v.centerToastText = TolviSDK::label(art, "Text", v.centerToast, "", {{0, 0}, {860, 90}}, {.size = 30});
  shown(v.centerToast, false);
  // The dimmed ground is the parent and the box its child, so the box can grow and shrink while
  // the ground keeps its size. v.popup is the ground; v.dialog, set further down, is the box.
  core::Object* popupLayer = &TolviSDK::backdrop(art, root, "Backdrop", 0.6f, true)->object();
  popupLayer->setName("commonPopup");
  v.popup = popupLayer;
  ui::Image* box = TolviSDK::picture(art, "Box", popupLayer, "Popup", {{0, 0}, {720, 480}});
  box->setTouchTarget(true);
  v.popupTitle = TolviSDK::label(art, "Title", &box->object(), "", {{0, 180}, {660, 60}}, {.size = 38, .colour = kGold, .bold = true});
  v.popupMessage = TolviSDK::label(art, "Message", &box->object(), "", {{0, 20}, {640, 220}}, {.size = 30});
  v.popupMessage->setWrap(true);
  for (int i = 0; i < 2; ++i) {
    ui::Button* b = TolviSDK::button(art, "Button" + std::to_string(i), &box->object(), "ButtonGreen", {{0, -160}, {230, 80}}, " ",
                                     {.size = 30, .bold = true});
    // The button list is read at the click and not when the button is built, because each message
    // brings its own. With one button in the list, a call for index 1 returns without effect. The
    // handler holds this, so the view has to outlive the button.
    b->onClick().addSceneHandler("PopupButtonClick", [this, i] {
      if (!table_) return;
      const auto& buttons = table_->commonPopupButtons.buttons;
      if (static_cast<std::size_t>(i) >= buttons.size()) return;
      if (Poker_GenericErrorPopup* popup = Poker_GenericErrorPopup::instance()) popup->PopupButtonClick(buttons[static_cast<std::size_t>(i)].method);
    });
    v.popupButtons[static_cast<std::size_t>(i)] = b;
  }
  shown(v.popup, false);
  // Describes an object that grows in and shrinks out. An out time of 0 makes syncPanel hide it at
  // once, so the out ease given for the two toasts is not used.
  const auto grows = [](core::Object* object, double in, tween::Ease inEase, double out, tween::Ease outEase) {
    views::PanelView view;
    view.object = object;
    view.motion = Motion::Grow;
    view.inTime = in;
    view.inEase = inEase;
    view.outTime = out;
    view.outEase = outEase;
    return view;
  };
  v.topToastView = grows(v.topToast, 0.3, tween::Ease::OutBack, 0, tween::Ease::Linear);
  v.centerToastView = grows(v.centerToast, 0.4, tween::Ease::OutElastic, 0, tween::Ease::Linear);
  v.dialog = grows(&box->object(), 0.5, tween::Ease::OutBack, 0.25, tween::Ease::InBack);

  // The preloader over everything.
  v.preloader = &TolviSDK::backdrop(art, root, "Backdrop", 0.7f, true)->object();
  v.preloader->setName("Preloader");
  TolviSDK::picture(art, "Spinner", v.preloader, "Loader", {{0, 40}, {96, 96}});
  v.preloaderText = TolviSDK::label(art, "PreloaderText", v.preloader, "", {{0, -60}, {900, 60}}, {.size = 32});
  shown(v.preloader, false);
}

// Acts only when the flag changes, so calling it again with the same value does not restart a
// running animation. The new state is stored at once, while the object itself may stay active
// until its closing tween ends.
void Poker_TableView::syncPanel(views::PanelView& view, bool on) {
  if (view.shown == on) return;
  view.shown = on;
  // The earlier tween has to go first: a panel closed while it is still opening would otherwise
  // have two tweens writing the same x or scale.
  view.tween.kill();
  core::Object* object = view.object;
  ui::RectTransform* rect = ui::rectOf(object);
  const bool tweens = tween::TweenManager::current() != nullptr;
  // A sliding panel waits one kWidth off to its side, right for SlideRight and left for SlideLeft;
  // the other motions do not use this value.
  const float away = view.motion == Motion::SlideRight ? views::kWidth : view.motion == Motion::SlideLeft ? -views::kWidth : 0;
  const float home = view.motion == Motion::SlideLeft ? 0 : view.motion == Motion::SlideRight ? 740 : rect->anchoredPosition().x;
  // With no tween manager, or for panels that simply appear, the end state is set directly:
  // position, scale and visibility land where an animation would have left them.
  if (view.motion == Motion::Appear || !tweens) {
    if (view.motion == Motion::SlideRight || view.motion == Motion::SlideLeft) rect->setAnchoredX(on ? home : away);
    if (view.motion == Motion::Grow) object->transform().setLocalScale(on ? core::Vec3{1, 1, 1} : core::Vec3{0, 0, 0});
    shown(object, on);
    return;
  }
  const double time = Poker_PanelsOpenAnimation::kSlideTime;
  // An opening panel is made active before it moves, or the animation would not be seen. A closing
  // one stays active until done hides it.
  if (on) shown(object, true);
  // Captures copies, as syncPanel has returned long before the tween completes. After an opening
  // it does nothing.
  auto done = [object, on] {
    if (!on && object != nullptr) object->setActive(false);
  };
  if (view.motion == Motion::Grow) {
    // The scale is left as it was here; that does no harm because the next opening starts from 0
    // anyway.
    if (!on && view.outTime <= 0) {
      shown(object, false);
      return;
    }
    if (on) object->transform().setLocalScale({0, 0, 0});
    view.tween = tween::scale(object->transform(), on ? 1.0f : 0.0f, on ? view.inTime : view.outTime)
                     .setEase(on ? view.inEase : view.outEase)
                     .onComplete(done);
    return;
  }
  // An opening starts from the far side even if the panel was caught halfway through closing. A
  // closing starts from wherever the panel stands.
  if (on) rect->setAnchoredX(away);
  view.tween = tween::to<float>([rect] { return rect->anchoredPosition().x; }, [rect](const float& x) { rect->setAnchoredX(x); },
                                on ? home : away, time, tween::TweenTarget(object))
                   .onComplete(done);
}

// Copies the table state to the view, writing most values only where they differ. Texts of the
// preloader, toasts, dialog and panels are refreshed only while their owner is shown, so a dialog
// that is shrinking away keeps its last words.
void Poker_TableView::syncFurniture() {
  const Poker_TableState& t = *table_;
  views::FurnitureView& v = furniture_;
  auto text = [](ui::Text* label, const std::string& value, bool escape) {
    if (label->text() != value) label->setText(value, escape);
  };
  shown(v.preloader, t.preloaderShown);
  if (t.preloaderShown) text(v.preloaderText, t.preloaderText, true);
  text(v.tableId, t.tableIdText, true);
  text(v.version, t.versionText, true);
  text(v.tableModeInfo, t.tableModeInfoText, true);
  shown(&v.aifLogo->object(), t.aifLogoShown);
  shown(v.startTime, t.startTimeObjectShown);
  if (t.startTimeObjectShown) text(v.startTimeText, t.startTimerText, true);
  shown(v.countDown, t.countDownSpinning);
  // The ring and the number follow separate state, so either can be shown without the other.
  shown(&v.countDownText->object(), !t.countDownText.empty());
  text(v.countDownText, t.countDownText, true);
  if (t.countDownSpinning) v.countDown->transform().setLocalEulerAngles({0, 0, countDownAngle_});

  shown(v.bestHand, !t.bestCombinationCards.empty());
  // Cards past the fifth are ignored and unused places are hidden: with two cards in the list,
  // places 0 and 1 show and 2 to 4 do not.
  for (std::size_t i = 0; i < v.bestCards.size(); ++i) {
    const bool on = i < t.bestCombinationCards.size();
    shown(&v.bestCards[i]->object(), on);
    if (on) showCard(v.bestCards[i], t.bestCombinationCards[i], true);
  }
  text(v.bestType, t.bestCombinationType, true);
  if (v.back->interactable() != t.backButtonInteractable) v.back->setInteractable(t.backButtonInteractable);
  shown(&v.switchTable->object(), t.switchTableShown);
  if (v.switchTable->interactable() != t.switchTableInteractable) v.switchTable->setInteractable(t.switchTableInteractable);
  // White stands in both for an empty colour and for one that cannot be parsed.
  v.network->setColor(t.networkColour.empty() ? core::Color::white() : core::parseHtmlColor(t.networkColour).value_or(core::Color::white()));

  syncPanel(v.topToastView, t.topToastShown);
  if (t.topToastShown) text(v.topToastText, t.topToast, true);
  syncPanel(v.centerToastView, t.centerToastShown);
  if (t.centerToastShown) text(v.centerToastText, t.centerToast, true);
  // The dialog's ground shows with it; the box grows in and shrinks out.
  if (t.commonPopupShown) shown(v.popup, true);
  syncPanel(v.dialog, t.commonPopupShown);
  // The ground goes only after the box has become inactive, which its closing tween does when it
  // ends, 0.25 s after the flag falls. Hiding it with the flag would cut the shrinking short,
  // since the box is its child.
  if (!t.commonPopupShown && !v.dialog.object->activeSelf()) shown(v.popup, false);
  if (t.commonPopupShown) {
    text(v.popupTitle, t.commonPopupTitle, true);
    text(v.popupMessage, t.commonPopupMessage, true);
    const auto& buttons = t.commonPopupButtons.buttons;
    for (std::size_t i = 0; i < v.popupButtons.size(); ++i) {
      ui::Button* b = v.popupButtons[i];
      const bool on = i < buttons.size();
      shown(&b->object(), on);
      if (!on) continue;
      // A pair stands at -127.3 and 127.3; a single button is centred at 0.
      const float x = buttons.size() == 2 ? (i == 0 ? -127.3f : 127.3f) : 0;
      ui::rectOf(&b->object())->setAnchoredPosition({x, -160});
      if (core::Object* label = b->object().findChild("Label")) text(label->getComponent<ui::Text>(), buttons[i].text, true);
      const char* sprite = popupLook(buttons[i].look);
      // The sprite's name is compared first, so the art is asked for a sprite only when the look
      // has changed or none is set.
      if (auto* image = b->object().getComponent<ui::Image>(); image && (!image->sprite() || image->sprite()->name() != sprite)) {
        image->setSprite(art_->sprite(sprite));
      }
      // The state can lock only the first button; the second always accepts a press.
      const bool interactable = i != 0 || t.popupFirstButtonInteractable;
      if (b->interactable() != interactable) b->setInteractable(interactable);
    }
  }

  // Side panels.
  const Poker_PanelsOpenAnimation& p = t.panels;
  syncPanel(v.tableInfo, p.tableInfoPanel);
  syncPanel(v.setting, p.settingPanel);
  syncPanel(v.cardValue, p.cardValuePanel);
  syncPanel(v.howToPlay, p.howtoPlayPanel);
  syncPanel(v.exit, t.exitPanelShown);
  syncPanel(v.history, t.historyPanelShown);
  // Only the two panels that slide in from the right raise the closing layer; the rankings, rules,
  // exit and history panels are closed by their own buttons.
  shown(v.behindPanels, p.settingPanel || p.tableInfoPanel);
  for (std::size_t i = 0; i < v.tabs.size(); ++i) {
    const bool selected = static_cast<int>(i) == p.howToPlayTab;
    v.tabs[i]->setColor(selected ? core::Color::white() : core::Color::white().withAlpha(0.45f));
    shown(v.tabPages[i], selected);
  }
  if (p.howtoPlayPanel) {
    // Without a game manager the tabs and rules keep what they last showed.
    if (Poker_GameManager* gm = Poker_GameManager::instance()) {
      const TableKind kind{.mode = gm->gamePlayMode, .limitType = gm->limitType, .variant = gm->gameVariant};
      const bool aif = kind.variant == GameVariant::AIF;
      for (std::size_t i = 0; i < v.tabLabels.size(); ++i) {
        const Mode tabMode = i == 0 ? Mode::texas : i == 1 ? Mode::omaha : Mode::omahaFive;
        // The tab of the table's own mode gets a label made from the table's kind, the others
        // their general name: at an Omaha table that is tab 1, while tabs 0 and 2 read "Hold'em"
        // and "Omaha 5".
        text(v.tabLabels[i], tabMode == kind.mode ? howToPlayModeLabel(kind) : kTabNames[i], true);
        shown(v.normalRules[i], !aif);
        shown(v.aifRules[i], aif);
        for (std::size_t line = 0; line < v.aifLines[i].size(); ++line) {
          shown(v.aifLines[i][line], aifLineShown(kind.mode, static_cast<int>(line)));
        }
      }
      for (core::Object* line : v.removedLineForAOF) shown(line, !aif);
    }
  }
  if (p.tableInfoPanel) {
    if (Poker_GameManager* gm = Poker_GameManager::instance()) {
      const TableKind kind{.mode = gm->gamePlayMode, .limitType = gm->limitType, .variant = gm->gameVariant};
      const TableInfoTexts texts = tableInfoTexts(kind, static_cast<float>(hostConfig().lobbyData.minEntryFee), static_cast<float>(hostConfig().lobbyData.maxEntryFee));
      text(v.tableInfo.object->findChild("stakeText")->getComponent<ui::Text>(), texts.stakeText, true);
      text(v.tableInfo.object->findChild("modeText")->getComponent<ui::Text>(), texts.modeText, true);
      text(v.tableInfo.object->findChild("limitText")->getComponent<ui::Text>(), texts.limitText, true);
    }
  }
  if (t.historyPanelShown) {
    for (std::size_t i = 0; i < v.historyRows.size(); ++i) {
      const bool on = i < t.historyRows.size();
      shown(&v.historyRows[i]->object(), on);
      if (!on) continue;
      const HistoryRow& row = t.historyRows[i];
      std::string line = row.text;
      // A prize pool row is its text alone. Other rows add their parts, three spaces before each
      // but one before a card, and leave out empty ones: text "Seat 2", result "WON", hand type
      // "Flush", no cards and chips "500" give "Seat 2   WON   Flush   500".
      if (!row.prizePool) {
        line += "   " + row.result;
        if (!row.handType.empty()) line += "   " + row.handType;
        for (const std::string& c : row.cards) line += " " + c;
        if (!row.chips.empty()) line += "   " + row.chips;
      }
      text(v.historyRows[i], line, true);
    }
  }
}

}  // namespace Merge_Poker
