/*
 * Builds the slide-in menu with its panels and keeps its switches in the preference store. build
 * must run before a press or a server answer arrives, because the handlers use the widgets it
 * makes. A switch press goes through Toggle, which writes the store and has the audio manager read
 * it again; the caption is then redrawn from the store. The help, table information and last deal
 * rows first close the menu through ClickOnSettingButton. The last two then send a request, and
 * the information panel opens only when GetResponseTableInformation gets the answer.
 */
#include "pool_rummy_setting_button_controller.h"

#include "pool_rummy_audio_manager.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_request_records.h"
#include "pool_rummy_socket_connection.h"
#include "tolvi/core/format.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// "Vaibrate" is the stored key, so the same spelling has to be used in ShowSwitches and
// ClickOnVaibateButton; only the row on screen reads "Vibrate".
constexpr const char* kKeys[] = {"Sound", "Music", "Vaibrate"};
// With anchor and pivot at {0, 0}, the 560 by 660 panel covers x 1220 to 1780 and y 198 to 858
// when open. Closed, it starts at y 1100, which is 20 past the 1080 of the backdrop.
const ui::Vec2 kOpen{1220, 198};
const ui::Vec2 kClosed{1220, 1100};

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

// Without a store the answer is false, so the captions then read "OFF".
bool on(const char* key) {
  const auto* store = tolvi::prefs::Store::current();
  return store != nullptr && store->getString(key) == "ON";
}

void look(ui::Text* text, bool isOn) {
  if (text != nullptr) text->setText(isOn ? "ON" : "OFF");
}

}  // namespace

void PoolRummy_SettingButtonController::onWake() {
  if (auto* store = tolvi::prefs::Store::current()) {
    for (const char* key : kKeys) {
      if (!store->has(key)) store->setString(key, "ON");
    }
  }
}

void PoolRummy_SettingButtonController::onStart() {
  ShowSwitches();
  // ShowSwitches covers sound and vibration only, so the music caption is set on its own.
  look(musicImage, on("Music"));
  if (auto* audio = PoolRummy_AudioManager::instance()) audio->BackGroundAudio();
}

// The component itself is the key of the subscription. onDisable leaves with the same key, so the
// action doesn't keep a callback holding this after the menu is disabled.
void PoolRummy_SettingButtonController::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

void PoolRummy_SettingButtonController::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

void PoolRummy_SettingButtonController::build(TolviSDK::SceneArt& art) {
  core::Object* root = &object();
  const TolviSDK::TextLook small{.size = 26, .bold = true};
  settingButton = TolviSDK::button(art, "SettingButton", root, "Button", {{-880, 430}, {120, 60}}, "MENU", small);
  settingButtonText = settingButton->object().findChild("Label")->getComponent<ui::Text>();
  settingButton->onClick().addListener([this] { ClickOnSettingButton(); });
  if (auto* image = settingButton->object().getComponent<ui::Image>()) image->setColor(core::Color{0.1f, 0.35f, 0.28f, 1});

  settingMenuBack = TolviSDK::node("SettingMenuBack", root, {{0, 0}, {1920, 1080}});
  TolviSDK::backdrop(art, settingMenuBack, "", 0.3f);
  // A zero scale hides the backdrop while its object stays active; the panel below is hidden the
  // same way, and ClickOnSettingButton sets both scales back to 1.
  settingMenuBack->transform().setLocalScale({0, 0, 1});
  settingPanal = TolviSDK::node("SettingPanal", root, {.position = kClosed, .size = {560, 660}, .anchor = {0, 0}, .pivot = {0, 0}});
  TolviSDK::picture(art, "Back", settingPanal, "Panel", {{0, 0}, {560, 660}}, core::Color{0.06f, 0.2f, 0.16f, 0.95f});
  settingPanal->transform().setLocalScale({0, 0, 1});
  // caption is the address of the member that receives the new "State" label; rows without an
  // on/off state pass nullptr and get no label. Rows are 90 apart and 70 high, which leaves a gap
  // of 20.
  const auto row = [&](const char* name, float y, ui::Text** caption) {
    ui::Button* b = TolviSDK::button(art, name, settingPanal, "Button", {{0, y}, {460, 70}}, name, small);
    if (caption != nullptr) {
      *caption = TolviSDK::label(art, "State", &b->object(), "", {{170, 0}, {100, 60}}, small);
    }
    return b;
  };
  sound = row("Sound", 250, &soundImage);
  music = row("Music", 160, &musicImage);
  vaibrate = row("Vibrate", 70, &vibrateImage);
  help = row("Rules", -20, nullptr);
  tableInformation = row("Table information", -110, nullptr);
  lastDeal = row("Last deal", -200, nullptr);
  sound->onClick().addListener([this] { ClickOnSoundButton(); });
  music->onClick().addListener([this] { ClickOnMusicButton(); });
  vaibrate->onClick().addListener([this] { ClickOnVaibateButton(); });
  help->onClick().addListener([this] { ClickOnHelp(); });
  tableInformation->onClick().addListener([this] { ClickOnTableInformation(); });
  lastDeal->onClick().addListener([this] { ClickOnLastDeal(); });

  const auto rules = [&](const char* name, const char* text) {
    core::Object* panel = TolviSDK::node(name, root, {{0, 0}, {1200, 760}}, false);
    TolviSDK::picture(art, "Back", panel, "Panel", {{0, 0}, {1200, 760}}, core::Color{0.06f, 0.2f, 0.16f, 1});
    TolviSDK::label(art, "Text", panel, text, {{0, 0}, {1100, 680}}, {.size = 30});
    return panel;
  };
  help101 = rules("Help101", "Pool 101: a player whose score reaches 101 leaves the pool; the last one left wins it.");
  help201 = rules("Help201", "Pool 201: a player whose score reaches 201 leaves the pool; the last one left wins it.");
  helpPoint = rules("HelpPoint", "Points: one deal; the winner takes the points of the others at the point value.");
  helpDeal = rules("HelpDeal", "Deals: a set number of deals; the lowest total after the last one wins.");
  // A starting choice, so ClickOnHelp has a panel to show even when no game manager or matching
  // variant has picked one.
  rummyRulesPanal = helpPoint;

  tableInformationPanal = TolviSDK::node("TableInformationPanal", root, {{0, 0}, {900, 700}}, false);
  TolviSDK::picture(art, "Back", tableInformationPanal, "Panel", {{0, 0}, {900, 700}}, core::Color{0.06f, 0.2f, 0.16f, 1});
  // texts and names are read with the same index, so both need the same order and length. Line i
  // sits at 280 - 65 × i: TableId at 280, ThirdDrop (i = 8) at -240.
  ui::Text** texts[] = {&tableId, &gameType, &variant, &noOfDeckInGame, &jokerPerDeck, &PrintedValue, &firstDrop, &secondDrop, &thirdDrop};
  const char* names[] = {"TableId", "GameType", "Variant", "Decks", "Jokers", "PrintedValue", "FirstDrop", "SecondDrop", "ThirdDrop"};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    *texts[i] = TolviSDK::label(art, names[i], tableInformationPanal, "", {{0, 280 - 65 * static_cast<float>(i)}, {800, 56}}, {.size = 28});
  }
  // The panels share one close handler. It hides the table information and whichever panel
  // rummyRulesPanal points to, so that pointer has to match the rules panel on show.
  for (core::Object* panel : {help101, help201, helpPoint, helpDeal, tableInformationPanal}) {
    ui::Button* close = TolviSDK::button(art, "Close", panel, "Button", {{400, 320}, {80, 60}}, "X", small);
    close->onClick().addListener([this] { ClickOnTableInformationClosedButton(); });
  }
  ShowSwitches();
  look(musicImage, on("Music"));
}

void PoolRummy_SettingButtonController::ShowSwitches() {
  look(soundImage, on("Sound"));
  look(vibrateImage, on("Vaibrate"));
}

// Opens or closes in turn: isclickOnSettingButton is true while the menu is closed and means that
// the next press opens it. The flag flips at once, without waiting for the slide.
void PoolRummy_SettingButtonController::ClickOnSettingButton() {
  if (const auto* gm = PoolRummy_GameManager::instance()) {
    // These tests are not exclusive and the last match wins: "DEALS_RUMMY" with a pooltype of 101
    // ends on help101. With no match the earlier choice stays.
    if (gm->rummyType == "POINT_RUMMY") rummyRulesPanal = helpPoint;
    if (gm->rummyType == "DEALS_RUMMY") rummyRulesPanal = helpDeal;
    if (gm->pooltype == 201) rummyRulesPanal = help201;
    if (gm->pooltype == 101) rummyRulesPanal = help101;
  }
  auto* rect = settingPanal->getComponent<ui::RectTransform>();
  // Ends a slide still running on the panel, so that a quick second press doesn't leave two slides
  // moving the same rect.
  tolvi::tween::killTarget(rect);
  if (isclickOnSettingButton) {
    if (settingButtonText != nullptr) settingButtonText->setText("CLOSE");
    settingPanal->transform().setLocalScale({1, 1, 1});
    settingMenuBack->transform().setLocalScale({1, 1, 1});
    ui::tweenAnchoredPosition(*rect, kOpen, kSlide);
    isclickOnSettingButton = false;
  } else {
    // The slide can outlast this component, so the callback holds a Ref and does nothing once the
    // component is gone.
    core::Ref<PoolRummy_SettingButtonController> self(this);
    ui::tweenAnchoredPosition(*rect, kClosed, kSlide).onComplete([self] {
      if (!self) return;
      self->settingPanal->transform().setLocalScale({0, 0, 1});
      self->settingMenuBack->transform().setLocalScale({0, 0, 1});
      if (self->settingButtonText != nullptr) self->settingButtonText->setText("MENU");
    });
    isclickOnSettingButton = true;
  }
  ShowSwitches();
}

// Flips one key, "ON" to "OFF" and anything else to "ON". The audio manager reads its switches
// only after the write, so it picks up the new value. Without a store nothing changes.
void PoolRummy_SettingButtonController::Toggle(const char* key) {
  auto* store = tolvi::prefs::Store::current();
  if (store == nullptr) return;
  store->setString(key, on(key) ? "OFF" : "ON");
  if (auto* audio = PoolRummy_AudioManager::instance()) audio->ReadSwitches();
}

void PoolRummy_SettingButtonController::ClickOnSoundButton() {
  Toggle("Sound");
  look(soundImage, on("Sound"));
}

void PoolRummy_SettingButtonController::ClickOnMusicButton() {
  Toggle("Music");
  look(musicImage, on("Music"));
  // Runs after Toggle, when the audio manager has already read the new switch.
  if (auto* audio = PoolRummy_AudioManager::instance()) audio->BackGroundAudio();
}

void PoolRummy_SettingButtonController::ClickOnVaibateButton() {
  Toggle("Vaibrate");
  look(vibrateImage, on("Vaibrate"));
}

// The call comes first because it picks rummyRulesPanal as well as closing the menu. It toggles,
// so the menu has to be open at this point.
void PoolRummy_SettingButtonController::ClickOnHelp() {
  ClickOnSettingButton();
  show(rummyRulesPanal, true);
}

// Without a game manager the request goes out with the ids TableRequestData starts with; without a
// connection object nothing is sent.
void PoolRummy_SettingButtonController::Send(const char* event) {
  TableRequestData data;
  if (const auto* gm = PoolRummy_GameManager::instance()) {
    data.userId = gm->playerUniqueId;
    data.tableId = gm->tableUniqueId;
  }
  if (auto* c = PoolRummy_SocketConnection::instance()) c->SendDataToServer(event, tolvi::json::write(TableDataRequest{data}));
}

void PoolRummy_SettingButtonController::ClickOnTableInformation() {
  ClickOnSettingButton();
  Send("SETTING_MENU_GAME_TABLE_INFO");
}

void PoolRummy_SettingButtonController::ClickOnTableInformationClosedButton() {
  show(tableInformationPanal, false);
  show(rummyRulesPanal, false);
}

void PoolRummy_SettingButtonController::ClickOnLastDeal() {
  ClickOnSettingButton();
  Send("LAST_DEAL");
}

// The jokerPerDeck line shows the record's printedJoker, and the three drop lines show its first,
// middle and last drop in that order.
void PoolRummy_SettingButtonController::GetResponseTableInformation(const GetTableInfoRecieved& record) {
  const GetTableInfoRecievedData& d = record.data;
  show(tableInformationPanal, true);
  tableId->setText(PoolRummy_GameManager::TableIdText(d.tableId), true);
  gameType->setText(d.gameType, true);
  variant->setText(d.variant, true);
  jokerPerDeck->setText(d.printedJoker, true);
  noOfDeckInGame->setText(std::to_string(d.numberOfDeck));
  PrintedValue->setText(std::to_string(d.printedValue));
  firstDrop->setText(d.drop.FRIST_DROP, true);
  secondDrop->setText(d.drop.MIDDLE_DROP, true);
  thirdDrop->setText(d.drop.LAST_DROP, true);
}

// ClickOnSettingButton toggles, so calling it on a closed menu would open it; the test prevents
// that.
void PoolRummy_SettingButtonController::CloseMenu() {
  if (!isclickOnSettingButton) ClickOnSettingButton();
}

void PoolRummy_SettingButtonController::ResetAllGame() {
  CloseMenu();
  show(rummyRulesPanal, false);
  show(tableInformationPanal, false);
}

}  // namespace PoolRummy
