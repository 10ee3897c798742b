/*
 * Builds the whole Trivella scene in one pass and returns its main parts. The canvas, header,
 * readouts and layers come first, then the network components, whose fields are filled with those
 * widgets, then the table, and last the popups with their buttons. This order matters: widgets can
 * only be wired to components that exist, and the result and last-hand views need the table.
 * Buttons call the components through guarded references, and the components reach the widgets
 * through the fields set here.
 */
#include "trivella_scene_views.h"

#include <memory>
#include <optional>
#include <utility>

#include "adjustable_ui.h"
#include "loading_effect.h"
#include "tcp_generic_strings.h"
#include "tcp_ui_configurable.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/rect_transform.h"
#include "us_names.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::Place;

namespace {

// The table under the tutorial's background (4) and the parts it raises (5).
constexpr int kTableLayer = 3;
// The layers are told apart by these orders, a higher one lying over a lower one, so a new layer
// has to fit between its neighbours. This one shades the table (3) but not the parts raised to 5.
constexpr int kFtueBackgroundLayer = 4;
// Over the raised parts (5) and under the popups (10), so a popup still covers the tutorial's
// callouts.
constexpr int kFtueCalloutLayer = 7;
constexpr int kPopupLayer = 10;
constexpr int kLoaderLayer = 20;
// The no-internet popup and its exit confirmation open with the loading shade shown: above it,
// so that their buttons take the touches the shade stops.
constexpr int kOverLoaderLayer = 25;
const core::Color kPanel{0.08f, 0.12f, 0.22f, 0.95f};
const core::Color kFelt{0.05f, 0.35f, 0.22f, 1};
const core::Color kButton{0.85f, 0.65f, 0.2f, 1};

// Makes the root that the visible parts hang from. The scaler gets its reference size and match
// value before AdjustableUI receives it and TableUISize() runs, so any adjustment starts from
// those values.
core::Object* buildCanvas() {
  core::Object* root = core::Object::create("Trivella");
  root->addComponent<ui::Canvas>();
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({1080, 1920});
  scaler->setMatchWidthOrHeight(0.41f);
  auto* fit = root->addComponent<AdjustableUI>();
  fit->canvas_TableResize = scaler;
  fit->TableUISize();
  root->addComponent<ui::TouchReceiver>();
  root->addComponent<TCP_GenericStrings>();
  return root;
}

void onClick(ui::Button* button, std::function<void()> fn) { button->onClick().addListener(std::move(fn)); }

// A popup's look: a group for its fade, a panel, its message and the buttons the caller adds.
core::Object* dress(TolviSDK::SceneArt& art, TCP_PopUpAnim* popup, ui::Vec2 size) {
  // Call this once per popup, because it adds components to the popup's object. It returns that
  // object, not the panel, and callers place their buttons on it relative to its centre.
  core::Object* o = &popup->object();
  // Anchors and pivot are all at the middle, so the popup stays centred whatever the canvas size.
  // The rect has to be added before rectOf() can size it.
  o->addComponent<ui::RectTransform>()->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
  ui::rectOf(o)->setSizeDelta(size);
  popup->canvasgroup = o->addComponent<ui::CanvasGroup>();
  TolviSDK::picture(art, "Panel", o, "PopupPanel", {{0, 0}, size}, kPanel, true);
  // The message sits 150 below the top edge: for 820x520 its centre is 260 - 150 = 110 and it
  // spans 10 to 210, clear of buttons at -170. For 820x300 the centre is 0, the middle of the
  // panel.
  popup->PopUpMessage = TolviSDK::label(art, "Message", o, "", {{0, size.y / 2 - 150}, {size.x - 80, 200}}, {.size = 40});
  return o;
}

}  // namespace

// Gives the other view files access to dress(), which is local to this one; the result screen uses
// it.
core::Object* dressPopup(TolviSDK::SceneArt& art, TCP_PopUpAnim* popup, ui::Vec2 size) { return dress(art, popup, size); }

TrivellaScene buildTrivellaScene(core::SceneContext& context, const TrivellaSceneSettings& settings) {
  TrivellaScene s;
  // Shared because buildTrivellaTable and buildLastHandViews are passed the pointer itself; the
  // other helpers borrow the art for the length of their call.
  auto art = std::make_shared<TolviSDK::SceneArt>(tolvi::bundle::sceneBundleFor(context.name), "Trivella");
  s.root = buildCanvas();
  ui::Image* background = TolviSDK::picture(*art, "Background", s.root, "TableBackground", {{0, 0}, {1080, 1920}}, kFelt);
  // Anchoring to opposite corners makes the background stretch with the root, so it also follows a
  // canvas that is not exactly 1080x1920.
  ui::rectOf(&background->object())->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});

  // Header.
  core::Object* header = TolviSDK::node("Header", s.root, {{0, -70}, {1080, 140}, {0.5f, 1}, {0.5f, 0.5f}});
  const float y = 0;
  ui::Button* exit = TolviSDK::button(*art, "ExitButton", header, "HeaderButton", {{-460, y}, {120, 100}}, "Exit", {.size = 28});
  ui::Button* sitOut = TolviSDK::button(*art, "SitOutButton", header, "HeaderButton", {{-320, y}, {140, 100}}, "Sit out", {.size = 28});
  ui::Button* switchTable = TolviSDK::button(*art, "SwitchTableButton", header, "HeaderButton", {{-160, y}, {150, 100}}, "Switch", {.size = 28});
  ui::Button* rebuy = TolviSDK::button(*art, "RebuyButton", header, "HeaderButton", {{0, y}, {130, 100}}, "Rebuy", {.size = 28});
  ui::Button* info = TolviSDK::button(*art, "TableInfoButton", header, "HeaderButton", {{150, y}, {110, 100}}, "Info", {.size = 28});
  ui::Button* handRank = TolviSDK::button(*art, "HandRankButton", header, "HeaderButton", {{290, y}, {130, 100}}, "Ranks", {.size = 28});
  ui::Button* music = TolviSDK::button(*art, "MusicButton", header, "MusicOn", {{420, y}, {100, 100}});
  // Relies on each button having an Image on its own object; a header button added later belongs
  // in this list to get the same tint.
  for (ui::Button* b : {exit, sitOut, switchTable, rebuy, info, handRank, music}) {
    b->object().getComponent<ui::Image>()->setColor(kButton);
  }

  // Signal bars and latency, top right under the header.
  core::Object* signal = TolviSDK::node("Signal", s.root, {{-120, -200}, {200, 80}, {1, 1}, {0.5f, 0.5f}});
  std::vector<core::Ref<ui::Image>> bars;
  // Each bar is 16 taller than the last and its centre 8 higher, so the bottoms line up: bar 0 is
  // 20 high at -20 and bar 3 is 68 high at 4, and both end at -30. A step of 24 with a width of 18
  // leaves gaps of 6.
  for (int i = 0; i < 4; ++i) {
    bars.emplace_back(TolviSDK::picture(*art, "Bar" + std::to_string(i), signal, "SignalBar",
                                        {{-60.0f + 24 * i, -20.0f + 8 * i}, {18, 20.0f + 16 * i}}));
  }
  ui::Text* latency = TolviSDK::label(*art, "Latency", signal, "", {{50, 0}, {100, 40}}, {.size = 24});

  // Pot, hand id, version, winner rule, countdown.
  core::Object* pot = TolviSDK::node("Pot", s.root, {{0, 120}, {400, 90}});
  TolviSDK::picture(*art, "PotBack", pot, "PotBack", {{0, 0}, {400, 90}}, {0, 0, 0, 0.5f});
  ui::Text* potText = TolviSDK::label(*art, "PotAmount", pot, "", {{0, 0}, {380, 80}}, {.size = 44, .bold = true});
  // Anchor and pivot are both the lower left corner, so 20 and 40 are margins from the screen's
  // edges. The version label mirrors this at the lower right, which is why its x is negative.
  ui::Text* handId = TolviSDK::label(*art, "HandId", s.root, "", {{20, 40}, {500, 40}, {0, 0}, {0, 0}}, {.size = 22, .alignment = ui::Alignment::MiddleLeft});
  ui::Text* version = TolviSDK::label(*art, "Version", s.root, "", {{-20, 40}, {300, 40}, {1, 0}, {1, 0}}, {.size = 22, .alignment = ui::Alignment::MiddleRight});
  ui::Text* winnerRule = TolviSDK::label(*art, "WinnerRule", s.root, "", {{0, 20}, {900, 60}}, {.size = 36});
  ui::Text* countdown = TolviSDK::label(*art, "RoundStartTimer", s.root, "", {{0, -120}, {900, 80}}, {.size = 40});

  ui::Canvas* table = TolviSDK::layer("TableLayer", s.root, kTableLayer, true);
  ui::Canvas* popups = TolviSDK::layer("Popups", s.root, kPopupLayer, true);
  ui::Canvas* loaderLayer = TolviSDK::layer("Loading", s.root, kLoaderLayer, true);
  core::Object* loader = TolviSDK::node("Loader", &loaderLayer->object(), {{0, 0}, {1080, 1920}}, false);
  TolviSDK::picture(*art, "Shade", loader, "Shade", {{0, 0}, {1080, 1920}}, {0, 0, 0, 0.6f}, true);
  TolviSDK::label(*art, "LoadingText", loader, "Loading...", {{0, -120}, {600, 80}}, {.size = 44});
  ui::Image* spinner = TolviSDK::picture(*art, "LoadingIcon", loader, "LoadingIcon", {{0, 40}, {140, 140}}, kButton);
  loader->addComponent<LoadingEffect>()->m_LoadingImageRect = &spinner->object();

  // Only the popups go under the canvas, in the popup layer. The components' own objects are made
  // without a parent, so they are not children of s.root.
  s.network = buildTrivellaNetwork(settings, &popups->object());
  TrivellaNetwork& n = s.network;
  TCP_GamePlayUI& hud = *n.hud;
  hud.text_VersionNo = version;
  hud.animation_Loader = loader;
  hud.text_RoundStartTimer = countdown;
  hud.text_WinnerRuleMSG = winnerRule;
  hud.text_HandId = handId;
  hud.headerPanelBtnParent = header;
  // The HUD reaches the pot through this component, which sits on the text's own object and needs
  // text_Score to know what to write to.
  auto* potRef = potText->object().addComponent<TCP_UpdateUI_Text>();
  potRef->text_Score = potText;
  hud.mainPotRef = potRef;
  // Ordered from the shortest bar to the tallest, as the loop above made them.
  n.signal->image_InternetIcon = bars;
  n.signal->networkLatency = latency;
  n.signal->signalIcon = signal;
  n.leave->button_Exit = exit;
  n.sitInOrOut->button_SitOut = sitOut;
  n.sitInOrOut->reBuyBtnObj = rebuy;
  n.switchTable->button_TableChange = switchTable;
  n.audio->Image_Music.emplace_back(music->object().getComponent<ui::Image>());
  // The same sprite the music button was built with, so the button's first look is the "on" state.
  n.audio->M_Sprite_On = art->sprite("MusicOn");
  n.audio->M_Sprite_Off = art->sprite("MusicOff");
  // Comes after the wiring above because the table is handed the network. The pointer is tested
  // before the result and last-hand views further down.
  s.table = buildTrivellaTable(art, &table->object(), settings, n);
  if (settings.usVariant) {
    // Only the hand-rank and rebuy buttons have a US picture; each is paired with the kind that
    // tells its USNames component which one it is.
    for (auto [button, kind] : {std::pair{handRank, USNames::UIType::eHandRank}, std::pair{rebuy, USNames::UIType::eRebuyIcon}}) {
      auto* names = button->object().addComponent<USNames>();
      names->m_UIType = kind;
      // Each button has a single image, so both fields point to it and m_UIType tells the two uses
      // apart. Apply() comes last, once all the fields are set.
      names->m_HandRankImage = names->m_RebuyImage = button->object().getComponent<ui::Image>();
      names->m_USHandRankSprite = art->sprite("HandRankUS");
      names->m_USRebuySprite = art->sprite("RebuyUS");
      names->Apply();
    }
  }

  // The handlers copy the Ref out of `n`. Capturing `n` itself would leave them with a reference
  // to this function's local scene after it returns. The sit-out and switch-table buttons get
  // their handlers near the end of the function.
  onClick(exit, [l = n.leave] { if (l) l->OnClick_ExitButton(); });
  onClick(info, [h = n.hud] { if (h) h->OnClick_TableInfoButton(); });
  onClick(handRank, [h = n.hud] { if (h) h->OnClick_HandRankButton(); });
  onClick(music, [a = n.audio] { if (a) a->OnMusicButtonPressed(); });

  const ui::Vec2 small{820, 520};
  // The no-internet popup: reconnect and exit.
  auto overLoader = [](core::Object* popup) {
    // A canvas that overrides sorting lifts the popup from its layer's 10 to 25, over the loading
    // shade at 20. The TouchReceiver goes with that canvas so that the popup's buttons can be
    // pressed there.
    auto* canvas = popup->addComponent<ui::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(kOverLoaderLayer);
    popup->addComponent<ui::TouchReceiver>();
  };
  core::Object* internet = dress(*art, n.internet->popupAnim_InternetPanel.get(), small);
  overLoader(internet);
  ui::Button* reconnect = TolviSDK::button(*art, "ReconnectButton", internet, "PopupButton", {{-170, -170}, {300, 100}}, "Reconnect", {.size = 32});
  ui::Button* internetExit = TolviSDK::button(*art, "ExitButton", internet, "PopupButton", {{170, -170}, {300, 100}}, "Exit", {.size = 32});
  n.internet->btn_reconnect = reconnect;
  onClick(reconnect, [i = n.internet] { if (i) i->OnClick_Reconnect(); });
  // Leaving is handled by the exit component even from this popup; it also holds the confirmation
  // popup for this case, dressed in the loop below.
  onClick(internetExit, [l = n.leave] { if (l) l->OnClick_ExitButtonFromNoInternetPanel(); });
  // The exit confirmation and the no-internet exit confirmation: yes and no.
  for (auto [popup, fromNoInternet] : {std::pair{n.leave->popup_ExitPopupAnim.get(), false},
                                       std::pair{n.leave->popup_ExitPopupFromNoInternetAnim.get(), true}}) {
    core::Object* o = dress(*art, popup, small);
    // The ordinary exit confirmation stays at the popup layer's order, under the loading shade.
    if (fromNoInternet) overLoader(o);
    ui::Button* yes = TolviSDK::button(*art, "YesButton", o, "PopupButton", {{-170, -170}, {300, 100}}, "Yes", {.size = 32});
    ui::Button* no = TolviSDK::button(*art, "NoButton", o, "PopupButton", {{170, -170}, {300, 100}}, "No", {.size = 32});
    // The two confirmations look alike but call different methods, and only the ordinary one
    // stores its Yes button in the exit component.
    if (fromNoInternet) {
      onClick(yes, [l = n.leave] { if (l) l->OnClick_NoInternetExitYesButton(); });
      onClick(no, [l = n.leave] { if (l) l->OnClick_NoInternetExitNoButton(); });
    } else {
      n.leave->button_ExitPanelYes = yes;
      onClick(yes, [l = n.leave] { if (l) l->OnClick_LeavedButton(); });
      onClick(no, [l = n.leave] { if (l) l->OnClick_NoButton(); });
    }
  }
  // The popups with one close button.
  core::Object* error = dress(*art, n.hud->popupAnim_ErrorPanel.get(), small);
  onClick(TolviSDK::button(*art, "CloseButton", error, "PopupButton", {{0, -170}, {300, 100}}, "OK", {.size = 32}),
          [h = n.hud] { if (h) h->OnClick_ExitErrorPanel(); });
  core::Object* alert = dress(*art, n.alert->alert_Timer_Popup.get(), small);
  n.alert->text_Header = TolviSDK::label(*art, "Header", alert, "", {{0, 200}, {700, 60}}, {.size = 36, .bold = true});
  onClick(TolviSDK::button(*art, "OkButton", alert, "PopupButton", {{0, -170}, {300, 100}}, "OK", {.size = 32}),
          [a = n.alert] { if (a) a->OnClick_OkAlertPopupBtn(); });
  core::Object* ranks = dress(*art, n.hud->popAnim_CardPair.get(), {900, 1100});
  // Lists the rules from last to first: with six entries, i = 0 shows "6." with winnerRule[5] at y
  // 250, and i = 5 shows "1." with winnerRule[0] at -200. Seven rows end at -325, above the Close
  // button's top edge at -400; an eighth would reach -415. An empty list gives no rows.
  for (std::size_t i = 0; i < settings.winnerRule.size(); ++i) {
    const std::size_t rank = settings.winnerRule.size() - i;
    TolviSDK::label(*art, "Rank" + std::to_string(rank), ranks, std::to_string(rank) + ". " + settings.winnerRule[rank - 1],
                    {{0, 250 - 90.0f * i}, {700, 70}}, {.size = 36});
  }
  onClick(TolviSDK::button(*art, "CloseButton", ranks, "PopupButton", {{0, -450}, {300, 100}}, "Close", {.size = 32}),
          [h = n.hud] { if (h) h->OnClick_HandRankCloseButton(); });
  core::Object* tableInfo = dress(*art, n.hud->popAnim_TableInfo.get(), small);
  // The popup belongs to the HUD, which also closes it, but these three labels are handed to the
  // table-information component.
  n.tableInfo->m_TableLimits = TolviSDK::label(*art, "TableLimits", tableInfo, "", {{0, 60}, {700, 50}}, {.size = 32});
  n.tableInfo->m_RakePercentage = TolviSDK::label(*art, "Rake", tableInfo, "", {{0, 0}, {700, 50}}, {.size = 32});
  n.tableInfo->m_PlayersValue = TolviSDK::label(*art, "Players", tableInfo, "", {{0, -60}, {700, 50}}, {.size = 32});
  onClick(TolviSDK::button(*art, "CloseButton", tableInfo, "PopupButton", {{0, -190}, {300, 80}}, "Close", {.size = 30}),
          [h = n.hud] { if (h) h->TableInfoClose(); });
  // The scene-configured alert: its entries from the settings, a background and two buttons that
  // close it.
  auto* configurable = popups->object().addComponent<TCP_UIConfigurable>();
  // Not among the popups buildTrivellaNetwork makes, so it is created here with the same fade
  // duration.
  auto* alertUI = core::Object::create("ConfigurableAlert", &popups->object())->addComponent<TCP_PopUpAnim>();
  alertUI->duration = settings.popupFadeDuration;
  core::Object* alertObject = dress(*art, alertUI, small);
  configurable->popup_AlertUI = alertUI;
  // Looked up before the buttons are added, so the image found is the panel from dress() and not
  // one of theirs.
  configurable->image_AlertBg = alertObject->getComponentInChildren<ui::Image>(true);
  for (int i = 0; i < 2; ++i) {
    ui::Button* b = TolviSDK::button(*art, "ActionButton" + std::to_string(i), alertObject, "PopupButton",
                                     {{i == 0 ? -170.0f : 170.0f, -170}, {300, 100}});
    // The button is made without a caption and gets a separate label, so that the configured text
    // can be written to it later.
    configurable->text_ActionableBtnText[i] = TolviSDK::label(*art, "Label", &b->object(), "", {{0, 0}, {280, 90}}, {.size = 32});
    onClick(b, [p = core::Ref<TCP_PopUpAnim>(alertUI)] { if (p) p->FadeOutAnim(); });
  }
  for (const TrivellaAlertSettings& entry : settings.alerts) {
    const std::optional<Enum_AlertUI> kind = TCP_UIConfigurable::KindNamed(entry.kind);
    // An unknown kind is logged and only that entry is dropped; the remaining alerts are still
    // read.
    if (!kind) {
      core::logError("Trivella || an alert entry names no kind: \"" + entry.kind + "\"");
      continue;
    }
    // An empty background name gives a null sprite instead of a lookup by an empty name.
    AlertConfigurableUIData data{*kind, entry.background.empty() ? nullptr : art->sprite(entry.background), entry.description, {}};
    // Stops at the shorter of the two lists: surplus button texts in the settings are ignored, and
    // places without one keep their initial value.
    for (std::size_t i = 0; i < entry.buttons.size() && i < data.text_ActionableBtnText.size(); ++i) {
      data.text_ActionableBtnText[i] = entry.buttons[i];
    }
    configurable->alertConfigurableUIDatas.push_back(std::move(data));
  }
  s.alerts = configurable;
  buildBuyInViews(*art, &popups->object(), settings, n);
  // Both view builders take the table by reference, so they are left out when there is none.
  if (s.table) buildResultViews(*art, &popups->object(), settings, *s.table);
  if (s.table) buildLastHandViews(art, s.root, &popups->object(), settings, *s.table);
  // Gets the whole scene, so it has to run after the network and table are stored in `s`. Unlike
  // the two calls above, it also runs without a table.
  buildFtueViews(*art, s.root, kFtueBackgroundLayer, kFtueCalloutLayer, settings, s);

  // These six only show a message and get no buttons here. At a height of 300 dress() puts that
  // message in the middle.
  for (TCP_PopUpAnim* p : {n.commonError->commonPopupError.get(), n.hud->bootCollectionPopUp.get(),
                           n.hud->winnerMessagePopUp.get(), n.hud->sitOutMessagePopUp.get(),
                           n.hud->nextRoundMessagePopUp.get(), n.toolTip->toolTipPopUp.get(),
                          }) {
    dress(*art, p, {820, 300});
  }
  // The sit-out and switch-table confirmations: yes and no.
  core::Object* sitOutPopup = dress(*art, n.sitInOrOut->script_SitOutPopupAnim.get(), small);
  n.sitInOrOut->button_SitOutYes = TolviSDK::button(*art, "YesButton", sitOutPopup, "PopupButton", {{-170, -170}, {300, 100}}, "Yes", {.size = 32});
  onClick(n.sitInOrOut->button_SitOutYes.get(), [t = n.sitInOrOut] { if (t) t->OnClick_SitOutYesButton(); });
  onClick(TolviSDK::button(*art, "NoButton", sitOutPopup, "PopupButton", {{170, -170}, {300, 100}}, "No", {.size = 32}),
          [t = n.sitInOrOut] { if (t) t->OnClick_SitOutNoButton(); });
  core::Object* switchPopup = dress(*art, n.switchTable->switchTableMessagePopUp.get(), small);
  // Has to follow dress(), which makes the message label. The text is fixed by the settings, so it
  // is set once here.
  n.switchTable->switchTableMessagePopUp->SetPopUpMessage(settings.switchTableMSG);
  n.switchTable->button_TableSwitchYes = TolviSDK::button(*art, "YesButton", switchPopup, "PopupButton", {{-170, -170}, {300, 100}}, "Yes", {.size = 32});
  onClick(n.switchTable->button_TableSwitchYes.get(), [t = n.switchTable] { if (t) t->OnClick_SwitchTableYesBtn(); });
  onClick(TolviSDK::button(*art, "NoButton", switchPopup, "PopupButton", {{170, -170}, {300, 100}}, "No", {.size = 32}),
          [t = n.switchTable] { if (t) t->OnClick_SwitchTableNoBtn(); });
  onClick(sitOut, [t = n.sitInOrOut] { if (t) t->OnClick_OpenSitOutPanel(); });
  onClick(switchTable, [t = n.switchTable] { if (t) t->OnClick_SwitchTablePanelBtn(); });
  // The sit-here button over the own seat, shown (scale 1) while the own seat sits out.
  ui::Button* sitHere = TolviSDK::button(*art, "SitHereButton", s.root, "HeaderButton", {{-300, -560}, {260, 100}}, "Sit here", {.size = 30});
  sitHere->object().getComponent<ui::Image>()->setColor(kButton);
  // Hidden by a zero scale instead of setActive(false), so the object itself stays active while it
  // cannot be seen.
  sitHere->object().transform().setLocalScale({0, 0, 0});
  n.sitInOrOut->sitHereBtnObj = &sitHere->object();
  // sitHereAuto is copied into the handler because the settings are a local of the registered
  // builder and are gone by the time anyone clicks.
  onClick(sitHere, [t = n.sitInOrOut, automatic = settings.sitHereAuto] { if (t) t->OnClick_SitInButton(automatic); });
  return s;
}

}  // namespace TeenPatti
