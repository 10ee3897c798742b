/*
 * Builds the screens around the board in code: each builder makes a tree of objects, attaches the
 * components that run it, and stores pointers in the shell, the game manager and PanelParts for
 * later use. buildPanels has to run before buildOverlays, because it sizes the shell's panel list
 * that both of them fill by index. Creation order is also drawing order, so moving a call changes
 * what covers what. Button clicks are tied here to methods of the shell, the manager or a panel's
 * component; some buttons are only handed over, with no click handler added here.
 */
#include <string>

#include "chowka_game_manager.h"
#include "chowka_game_start_timer_manage.h"
#include "chowka_match_making_handler.h"
#include "chowka_match_making_manager.h"
#include "chowka_mm_player_details.h"
#include "chowka_partical_effect_matirial_loader.h"
#include "chowka_play_again_manager.h"
#include "chowka_reconnection_animation.h"
#include "chowka_result_controller.h"
#include "chowka_scene_views.h"
#include "chowka_setting_panel_controller.h"
#include "chowka_text_mesh_shader_loader.h"
#include "chowka_ui_manager.h"
#include "chowka_winning_controller.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/scroll_view.h"

namespace Quelvar::Chowka_Bara::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

const core::Color kGold = core::Color::rgb8(255, 214, 102);
const core::Color kInk = core::Color::rgb8(40, 28, 10);

// A panel of the list: a holder (what shows and hides) with a backdrop and the box that grows.
core::Object* holderWithBox(SceneArt& art, core::Object* root, const std::string& name, Vec2 size, core::Object** box) {
  // Two objects with two jobs: callers put the holder in allPanelsList and give the box to the
  // shell as the panel itself, so the backdrop does not grow along with the box.
  core::Object* holder = filler(name + "Holder", root, false);
  backdrop(art, holder);
  core::Object* panel = node(name, holder, {{0, 0}, size});
  picture(art, panel, "PopupBG");
  // The box goes back through the pointer because the return value is already the holder; a null
  // pointer means the caller has no use for it.
  if (box != nullptr) *box = panel;
  return holder;
}

// Builds the waiting screen: four player slots, the cancel button and the countdown text.
// MatchMakingHandler gets the slots in the order they are made.
void matchMaking(SceneContextParts& parts, UIManager& shell, GameManager& manager, PanelParts& out) {
  SceneArt& art = *parts.art;
  core::Object* panel = filler("MatchMakingPanel", parts.root, false);
  picture(art, panel, "MatchMakingBG");
  label(art, "Title", panel, "Finding players...", {{0, 620}, {900, 90}}, {.size = 60, .colour = kGold, .bold = true});
  auto* handler = panel->addComponent<MatchMakingHandler>();
  handler->winTxt = label(art, "WinAmount", panel, "", {{0, 500}, {800, 70}}, {.size = 48, .bold = true});
  withCoin(art, handler->winTxt);
  // Slot centres, y growing upwards: top left, top right, bottom left, bottom right. The order
  // fixes the slot indexes.
  const std::array<Vec2, 4> places{{{-220, 150}, {220, 150}, {-220, -260}, {220, -260}}};
  for (int i = 0; i < 4; ++i) {
    core::Object* slotObject = node("Slot" + std::to_string(i), panel, {places[static_cast<std::size_t>(i)], {360, 360}});
    picture(art, slotObject, "SlotBG");
    auto* slot = slotObject->addComponent<MMPlayerDetails>();
    // PlayerReset puts this sprite back, so it matches the picture the slot starts with.
    slot->defaultSprite = art.sprite("DefaultAvatar");
    slot->profilePic = picture(art, "Picture", slotObject, "DefaultAvatar", {{0, 40}, {200, 200}});
    // The call gives back the animator and, through the last argument, its image; the slot needs
    // both, as it passes both to GetTexture.
    slot->profileLoader = spinner(art, "Loader", slotObject, {{0, 40}, {80, 80}}, &slot->profileLoaderImg);
    // Hidden from the start, as nothing is loading yet.
    slot->profileLoaderImg->object().setActive(false);
    slot->playerNameText = label(art, "Name", slotObject, "", {{0, -130}, {340, 60}}, {.size = 36});
    // Centred on the picture at (0, 40) and partly transparent, so the avatar shows through.
    ui::Image* waiting = picture(art, "Waiting", slotObject, "Spinner", {{0, 40}, {120, 120}}, core::Color::white().withAlpha(0.7f));
    slot->animation = &waiting->object();
    // WaitingAnimation switches this animator and the object above it together. The spinner's
    // image is not needed, hence the null.
    slot->animator = spinner(art, "WaitingSpin", &waiting->object(), {{0, 0}, {10, 10}}, nullptr);
    handler->allPlayers.push_back(slot);
  }
  // The player's own slot is index 0, the top left one; the loop has just added four, so front()
  // is valid.
  handler->myPlayer = handler->allPlayers.front();
  ui::Button* cancel = button(art, "CancelBtn", panel, "RedButton", {{0, -620}, {360, 110}}, "CANCEL", {.size = 44, .bold = true});
  // Leaves at once through the same method as YES in the leave panel, without asking first.
  cancel->onClick().addSceneHandler("LeaveButtonYesClick", [&manager] { manager.LeaveButtonYesClick(); });
  manager.cancelButton = cancel;

  core::Object* countdown = node("MatchingTimer", panel, {{0, -470}, {600, 60}});
  // matchingRemainTime stays at its default 0 here, so it needs a value before the countdown is
  // started; at 0 the first step shows 00 and stops.
  auto* matching = countdown->addComponent<MatchMakingManager>();
  // Added directly rather than through label, so the text shares an object with its countdown;
  // size and font are therefore set by hand.
  matching->matchingTimerText = countdown->addComponent<ui::Text>();
  matching->matchingTimerText->setFontSize(34);
  if (const auto& font = art.font(false)) matching->matchingTimerText->setFont(font);
  shell.matchMakingPanel = panel;
  out.matchMaking = handler;
  out.matchMakingCountdown = matching;
}

// Builds the result screen, but no rows: these come from rowTemplate once the result is known.
// WinningController runs the screen and PlayAgainManager sits beside it on the same panel.
void resultPanel(SceneContextParts& parts, UIManager& shell, GameManager& manager, PanelParts& out) {
  SceneArt& art = *parts.art;
  core::Object* panel = filler("ResultPanel", parts.root, false);
  backdrop(art, panel, 0.75f);
  picture(art, "Board", panel, "ResultBG", {{0, 0}, {980, 1300}});
  label(art, "Title", panel, "RESULT", {{0, 560}, {600, 100}}, {.size = 70, .colour = kGold, .bold = true});
  auto* winning = panel->addComponent<WinningController>();
  winning->resultTransform = filler("Rows", panel);
  winning->parentSetObj = filler("Placed", panel);
  winning->middleObjs = ui::rectOf(node("Middle", panel, {{0, 0}, {10, 10}}));
  // The factory below is kept after this function returns, so it holds its own share of the art
  // instead of the local reference.
  const std::shared_ptr<SceneArt> shared = parts.art;
  // Makes one complete row under the given parent and returns its object; the caller then fills in
  // the texts and the win or loss look.
  winning->rowTemplate = [shared](core::Object* parent) {
    SceneArt& a = *shared;
    // Starts below the board: the board's lower edge lies at -650, and a row 180 high centred on
    // -900 reaches up to -810.
    core::Object* rowObject = node("Row", parent, {{0, -900}, {860, 180}});
    auto* row = rowObject->addComponent<ResultController>();
    row->myRectTransform = ui::rectOf(rowObject);
    // Both looks are loaded in advance, so a row can change from loss to win without going back to
    // the art.
    row->winResultBg = a.sprite("ResultRowWin");
    row->lossResultBg = a.sprite("ResultRowLoss");
    row->winStar = a.sprite("StarWin");
    row->lossStar = a.sprite("StarLoss");
    row->winAmountBg = a.sprite("AmountWin");
    row->lossAmountBG = a.sprite("AmountLoss");
    // Rows begin in the loss look; a winner's row has to be switched over.
    row->resultBG = picture(a, rowObject, "ResultRowLoss");
    row->starImg = picture(a, "Star", rowObject, "StarLoss", {{-360, 0}, {90, 90}});
    // A child of the star, so the place number moves with it.
    row->winningIndexText = label(a, "Place", &row->starImg->object(), "", {{0, 0}, {80, 80}}, {.size = 40, .colour = kInk, .bold = true});
    row->profilePic = picture(a, "Picture", rowObject, "DefaultAvatar", {{-230, 0}, {130, 130}});
    row->profileLoader = spinner(a, "Loader", rowObject, {{-230, 0}, {60, 60}}, &row->profileLoaderImg);
    row->playerNameText = label(a, "Name", rowObject, "", {{-20, 0}, {260, 70}}, {.size = 38, .alignment = ui::Alignment::MiddleLeft});
    row->amountBg = picture(a, "AmountBG", rowObject, "AmountLoss", {{280, 0}, {240, 80}});
    row->amountText = label(a, "Amount", &row->amountBg->object(), "", {{0, 0}, {230, 70}}, {.size = 36, .bold = true});
    withCoin(a, row->amountText);
    row->winImg = &picture(a, "WinBadge", rowObject, "WinBadge", {{120, 60}, {100, 50}})->object();
    row->kingImg = &picture(a, "Crown", rowObject, "Crown", {{-230, 80}, {90, 60}})->object();
    // Badge and crown stay hidden until the row turns out to be the winner's.
    row->winImg->setActive(false);
    row->kingImg->setActive(false);
    return rowObject;
  };
  core::Object* sparkle = node("WinParticles", panel, {{0, 300}, {10, 10}});
  auto* particles = sparkle->addComponent<ui::ParticleSystem>();
  particles->material = ui::Material::make("Sparkle (Instance)");
  // Keeps the sparkle still while the scene is built; it has to be started through winParticals.
  particles->main.playOnAwake = false;
  particles->main.startSize = 18;
  particles->main.startSpeed = 420;
  particles->main.gravity = 300;
  particles->main.duration = 2;
  // Over the 2 second duration this comes to about 120 particles.
  particles->emission.rateOverTime = 60;
  particles->shape.angle = 60;
  sparkle->addComponent<ParticalEffectMatirialLoader>()->myParticalsRendarer = particles;
  winning->winParticals = particles;
  winning->winClip = art.clip("winClip");
  winning->lossClip = art.clip("lossClip");

  auto* playAgain = panel->addComponent<PlayAgainManager>();
  winning->playAgainButton = button(art, "PlayAgainBtn", panel, "GreenButton", {{-220, -560}, {380, 120}}, "PLAY AGAIN",
                                    {.size = 42, .bold = true});
  // The captured component sits on the same panel as the button, so the two share a lifetime.
  winning->playAgainButton->onClick().addSceneHandler("PlayAgain", [playAgain] { playAgain->PlayAgain(); });
  winning->exitButton = button(art, "ExitBtn", panel, "RedButton", {{220, -560}, {380, 120}}, "EXIT", {.size = 42, .bold = true});
  winning->exitButton->onClick().addSceneHandler("LeaveButtonClick", [winning] { winning->LeaveButtonClick(); });
  // The same panel is reached two ways, as winPanel by the manager and by index through the
  // shell's list.
  manager.winPanel = panel;
  shell.allPanelsList[UIManager::kResultPanel] = panel;
  out.winning = winning;
  out.playAgain = playAgain;
}

void startCountdown(SceneContextParts& parts, UIManager& shell, PanelParts& out) {
  SceneArt& art = *parts.art;
  core::Object* panel = filler("GameStartPanel", parts.root, false);
  auto* countdown = panel->addComponent<GameStartTimerManage>();
  // The label starts at the x the timer class itself calls parked, so both agree on the resting
  // place.
  countdown->gameStartTxt =
      label(art, "GameStartText", panel, "", {{GameStartTimerManage::kParkedX, 0}, {900, 120}}, {.size = 56, .colour = kGold, .bold = true});
  shell.gameStartPanel = panel;
  // Indexes into this list are fixed: 1 here, 2 to 6 in the overlay builders and kResultPanel for
  // the result. Changing one means changing whoever looks it up.
  shell.allPanelsList[1] = panel;
  out.startCountdown = countdown;
}

// Builds the settings popup. The controller goes on the managers object rather than the popup, so
// it does not depend on the popup being active.
void settingsPanel(SceneContextParts& parts, UIManager& shell, GameManager& manager, PanelParts& out, core::Object* managers) {
  SceneArt& art = *parts.art;
  core::Object* box = nullptr;
  core::Object* holder = holderWithBox(art, parts.root, "SettingPanel", {760, 760}, &box);
  label(art, "Title", box, "SETTINGS", {{0, 300}, {600, 90}}, {.size = 56, .colour = kGold, .bold = true});
  auto* settings = managers->addComponent<SettingPanelController>();
  settings->onSprite = art.sprite("ToggleOn");
  settings->offSprite = art.sprite("ToggleOff");
  // Ties a row's caption and art to the controller's group. The pointers lead into the component,
  // so filling a row fills the controller directly.
  struct Row {
    const char* name;
    const char* caption;
    SettingGroup* group;
  };
  const Row rows[] = {{"Sound", "Sound", &settings->soundData},
                      {"Vibration", "Vibration", &settings->vibrateData},
                      {"Emoji", "Emoji", &settings->emojiData}};
  // Rows are 170 apart, which gives y values of 140, -30 and -200.
  float y = 140;
  for (const Row& row : rows) {
    core::Object* line = node(row.name, box, {{0, y}, {620, 140}});
    // The name is also the stem of the art: Sound gives SoundOn and SoundOff, so renaming a row
    // needs sprites to match.
    row.group->onSprite = art.sprite(std::string(row.name) + "On");
    row.group->offSprite = art.sprite(std::string(row.name) + "Off");
    row.group->iconImage = picture(art, "Icon", line, std::string(row.name) + "On", {{-240, 0}, {96, 96}});
    label(art, "Caption", line, row.caption, {{-40, 0}, {260, 80}}, {.size = 42, .alignment = ui::Alignment::MiddleLeft});
    // Only handed to the group; no click handler is added at this point.
    row.group->onOffButton = button(art, "Toggle", line, "ToggleOn", {{220, 0}, {160, 80}});
    y -= 170;
  }
  ui::Button* close = button(art, "CloseBtn", box, "CloseButton", {{330, 330}, {96, 96}});
  close->onClick().addSceneHandler("OnClickSetting", [&shell] { shell.OnClickSetting(false); });
  // The shell gets the inner box here, while the list below gets the holder around it.
  shell.settingPanel = box;
  shell.settingCloseBtn = close;
  shell.allPanelsList[2] = holder;
  settings->gameManager = &manager;
  out.settings = settings;
}

// Builds the question asked before leaving. YES is tied to the manager here, while NO is just
// passed to the shell as leaveNoBtn.
void leavePanel(SceneContextParts& parts, UIManager& shell, GameManager& manager) {
  SceneArt& art = *parts.art;
  core::Object* box = nullptr;
  core::Object* holder = holderWithBox(art, parts.root, "LeavePanel", {760, 520}, &box);
  label(art, "Message", box, "Do you want to leave the game?", {{0, 80}, {660, 160}}, {.size = 44});
  ui::Button* yes = button(art, "Yes", box, "RedButton", {{-170, -150}, {280, 110}}, "YES", {.size = 44, .bold = true});
  yes->onClick().addSceneHandler("LeaveButtonYesClick", [&manager] { manager.LeaveButtonYesClick(); });
  shell.leaveNoBtn = button(art, "No", box, "GreenButton", {{170, -150}, {280, 110}}, "NO", {.size = 44, .bold = true});
  shell.leavePanel = box;
  shell.allPanelsList[3] = holder;
}

// Builds the rules popup, a sideways pager with one page for each text in the settings. It uses no
// separate holder, so the whole panel is both infoPanel and the list entry.
void infoPanel(SceneContextParts& parts, UIManager& shell) {
  SceneArt& art = *parts.art;
  core::Object* panel = filler("InfoPanel", parts.root, false);
  backdrop(art, panel);
  core::Object* box = node("Box", panel, {{0, 0}, {900, 1300}});
  picture(art, box, "PopupBG");
  label(art, "Title", box, "HOW TO PLAY", {{0, 560}, {700, 90}}, {.size = 56, .colour = kGold, .bold = true});
  core::Object* view = node("Pages", box, {{0, -40}, {800, 1000}});
  // At 1% opacity the image is practically invisible, yet the view still has one.
  view->addComponent<ui::Image>()->setColor(core::Color(1, 1, 1, 0.01f));
  view->addComponent<ui::Mask>();
  auto* pager = view->addComponent<ui::PagedScrollView>();
  pager->setHorizontal(true);
  pager->setVertical(false);
  // The pairs of {0, 0.5} tie the content to the left middle of the view, so added pages extend to
  // the right.
  core::Object* content = node("Content", view, {{0, 0}, {800, 1000}, {0, 0.5f}, {0, 0.5f}});
  auto* rowLayout = content->addComponent<ui::HorizontalLayoutGroup>();
  rowLayout->childAlignment = ui::Alignment::MiddleLeft;
  const auto& pages = parts.settings->infoPages;
  // One view width per page: 3 pages give 2400. With no pages the minimum of 1 keeps the width at
  // 800 instead of 0.
  ui::rectOf(content)->setSizeDelta({800.0f * static_cast<float>(std::max<std::size_t>(pages.size(), 1)), 1000});
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Made at the full view size, so one page fills the view; these sizes and the 800 above have
    // to change together.
    core::Object* page = node("Page" + std::to_string(i), content, {{0, 0}, {800, 1000}});
    ui::Text* text = label(art, "Text", page, pages[i], {{0, 0}, {740, 940}}, {.size = 40});
    text->setWrap(true);
  }
  pager->setContent(ui::rectOf(content));
  pager->setViewport(ui::rectOf(view));
  ui::Button* close = button(art, "CloseBtn", box, "CloseButton", {{390, 590}, {96, 96}});
  close->onClick().addSceneHandler("CloseInfoButton", [&shell] { shell.CloseInfoButton(); });
  shell.infoPanel = panel;
  // Despite its name this is the rect of the moving content, not of the view, and infoScrollBar
  // below is the pager.
  shell.infoScrollRect = ui::rectOf(content);
  shell.infoScrollBar = pager;
  shell.allPanelsList[4] = panel;
}

// Builds two blocking popups: the message box with its OK button, and the notice of a lost
// connection, which has no button and so must be closed by code.
void alertPopups(SceneContextParts& parts, UIManager& shell) {
  SceneArt& art = *parts.art;
  core::Object* holder = filler("AlertHolder", parts.root, false);
  core::Object* panel = filler("AlertMsgPanel", holder);
  backdrop(art, panel);
  core::Object* box = node("Box", panel, {{0, 0}, {820, 560}});
  picture(art, box, "PopupBG");
  // Header and message start blank; the shell keeps both texts and writes them when an alert is
  // shown.
  shell.headerText = label(art, "Header", box, "", {{0, 190}, {700, 90}}, {.size = 54, .colour = kGold, .bold = true});
  shell.messageText = label(art, "Message", box, "", {{0, 20}, {720, 220}}, {.size = 40});
  shell.messageText->setWrap(true);
  ui::Button* ok = button(art, "OK", box, "GreenButton", {{0, -190}, {300, 110}}, "OK", {.size = 44, .bold = true});
  ok->onClick().addSceneHandler("OnClickOkeyButton", [&shell] { shell.OnClickOkeyButton(); });
  // Inner panel for the shell, outer holder for the list; showing the popup needs both to be
  // active.
  shell.alertMsgPanel = panel;
  shell.allPanelsList[5] = holder;

  core::Object* noNet = filler("NoInternetHolder", parts.root, false);
  core::Object* noNetPanel = filler("NoInternetPanel", noNet);
  backdrop(art, noNetPanel, 0.7f);
  picture(art, "Icon", noNetPanel, "NoInternet", {{0, 120}, {180, 180}});
  label(art, "Message", noNetPanel, "No internet connection", {{0, -60}, {900, 90}}, {.size = 50, .bold = true});
  shell.noInternetPanel = noNetPanel;
  shell.allPanelsList[6] = noNet;
}

// Builds the reconnecting screen and the toast. Neither enters allPanelsList, so code that walks
// that list does not touch them.
void toastAndWaits(SceneContextParts& parts, UIManager& shell) {
  SceneArt& art = *parts.art;
  core::Object* reconnecting = filler("ReconnectingPanel", parts.root, false);
  backdrop(art, reconnecting, 0.5f);
  ui::Animator* spin = spinner(art, "Spinner", reconnecting, {{0, 60}, {140, 140}}, nullptr);
  label(art, "Caption", reconnecting, "Reconnecting...", {{0, -80}, {700, 80}}, {.size = 46, .bold = true});
  // The component gets the spinner's animator, which sits on a child object, since it is attached
  // to the panel.
  reconnecting->addComponent<ReconnectionAnimation>()->reconnectingAnimtion = spin;
  shell.reconnectingPanel = reconnecting;

  core::Object* toast = node("Toast", parts.root, {{0, 330}, {820, 150}}, false);
  picture(art, toast, "ToastBG");
  shell.alertTxt = label(art, "Text", toast, "", {{0, 0}, {780, 130}}, {.size = 44, .bold = true});
  shell.alertPopup = toast;
  // Kept next to the object so that the toast's size can be animated.
  shell.alertPopupRectTransform = ui::rectOf(toast);
}

// Builds the buttons and texts of the running game, plus the network icon.
void gameButtons(SceneContextParts& parts, UIManager& shell, GameManager& manager) {
  SceneArt& art = *parts.art;
  // Anchored to the top centre of the game panel, so the children use negative y to hang down from
  // the edge.
  core::Object* bar = node("TopBar", parts.gamePanel, {{0, -10}, {1080, 130}, {0.5f, 1}, {0.5f, 1}});
  // Leave and settings are only handed to the shell; the info button is the one of the three that
  // gets its click handler here.
  shell.leaveBtn = button(art, "LeaveBtn", bar, "LeaveButton", {{-470, -60}, {100, 100}});
  shell.settingBtn = button(art, "SettingBtn", bar, "SettingButton", {{470, -60}, {100, 100}});
  ui::Button* info = button(art, "InfoBtn", bar, "InfoButton", {{360, -60}, {100, 100}});
  info->onClick().addSceneHandler("InfoButtonClick", [&shell] { shell.InfoButtonClick(); });
  manager.tableTxt = label(art, "TableText", bar, "", {{0, -40}, {520, 44}}, {.size = 26, .colour = kGold});
  manager.timeTxt = label(art, "TimeText", bar, "", {{0, -84}, {520, 40}}, {.size = 24});
  manager.winAmountTxt = label(art, "WinAmount", parts.gamePanel, "", {{0, 515}, {700, 60}}, {.size = 44, .colour = kGold, .bold = true});
  withCoin(art, manager.winAmountTxt);
  ui::Button* dice = button(art, "DiceButton", parts.gamePanel, "DiceButton", {{0, -480}, {150, 150}}, "THROW",
                            {.size = 30, .colour = kInk, .bold = true});
  dice->onClick().addSceneHandler("Temp", [&manager] { manager.Temp(); });
  // Starts switched off, so the dice cannot be thrown before something enables the button through
  // manager.diceButton.
  dice->setInteractable(false);
  manager.diceButton = dice;

  // A child of the root and not of the game panel, so it does not vanish when that panel is
  // hidden.
  core::Object* icon = node("NetworkIcon", parts.root, {{-360, -70}, {80, 80}, {0.5f, 1}, {0.5f, 1}});
  shell.networkIcon = picture(art, icon, "GoodNetwork");
  // Both sprites are kept by the shell, so the icon can be swapped without the art; it starts as
  // good.
  shell.goodNetwork = art.sprite("GoodNetwork");
  shell.badNetwork = art.sprite("BadNetwork");
}

}  // namespace

// Builds the lower layer and returns the parts made so far. The settings entry is filled in later
// by buildOverlays, so it is not to be used before that.
PanelParts buildPanels(SceneContextParts& parts, UIManager& shell, GameManager& manager) {
  PanelParts out;
  // Must come first: the builders write by index without growing the list, so 7 entries have to
  // exist for indexes 0 to 6.
  shell.allPanelsList.assign(7, nullptr);
  gameButtons(parts, shell, manager);
  matchMaking(parts, shell, manager, out);
  startCountdown(parts, shell, out);
  resultPanel(parts, shell, manager, out);
  // Made last in this function, so it covers the panels built before it.
  core::Object* splash = filler("SplashScreen", parts.root);
  picture(*parts.art, splash, "Splash");
  shell.splashScreen = splash;
  return out;
}

// The panels drawn above the tutorial go last; the tutorial's own builder puts it between.
void buildOverlays(SceneContextParts& parts, UIManager& shell, GameManager& manager, PanelParts& out) {
  // The order sets the layers: toast and reconnecting screen lowest, then info, settings and
  // leave, with the alert and the connection notice on top.
  toastAndWaits(parts, shell);
  infoPanel(parts, shell);
  settingsPanel(parts, shell, manager, out, parts.managers);
  leavePanel(parts, shell, manager);
  alertPopups(parts, shell);
}

}  // namespace Quelvar::Chowka_Bara::scene
