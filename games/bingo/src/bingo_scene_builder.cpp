#include "bingo_scene_builder.h"

#include "bingo/bingo_scene.h"
#include "bingo_alert_popup_handler.h"
#include "bingo_all_listners.h"
#include "bingo_exit_popup_handler.h"
#include "bingo_game_manager.h"
#include "bingo_game_start_handler.h"
#include "bingo_internet_handler.h"
#include "bingo_log_saver.h"
#include "bingo_no_player_found_handler.h"
#include "bingo_pre_loader_handle.h"
#include "bingo_scene_kit.h"
#include "bingo_scene_settings.h"
#include "bingo_show_common_popup_handler.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "bingo_socket_event_reciever.h"
#include "bingo_ui_event_handler.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using scene::Color;
using scene::SceneKit;
using scene::Spot;

namespace {

constexpr scene::Vec2 kCanvas{1080, 1920};
constexpr scene::Vec2 kPopup{860, 560};
constexpr int kDefaultPopupButtons = 3;

struct Parts {
  SceneKit& kit;
  const BingoSceneSettings& settings;
  core::Object* canvas;
  GameManager& manager;
};

std::string settingOr(const tolvi::json::Text& setting, const char* fallback) {
  return setting.present() ? setting.str() : std::string(fallback);
}

void applySettings(const BingoSceneSettings& s, SocketConnection& connection, Bingo_InternetHandler& heart,
                   Bingo_Log_Saver& saver, GameManager& manager) {
  if (s.isGameRunOnSDK) connection.isGameRunOnSDK = *s.isGameRunOnSDK;
  manager.isGameRunOnSDK = connection.isGameRunOnSDK;
  if (s.isFirstPlay) connection.isFirstPlay = *s.isFirstPlay;
  connection.allSocketURl = s.allSocketURl;
  if (s.socketState) connection.socketState = *s.socketState;
  if (s.checkInternetWithAPI) heart.checkInternetWithAPI = *s.checkInternetWithAPI;
  if (s.checkInternetWithHeartBeat) heart.checkInternetWithHeartBeat = *s.checkInternetWithHeartBeat;
  if (s.pingUrlForInternet.present()) heart.pingUrlForInternet = s.pingUrlForInternet.str();
  if (s.pingInterval) heart.pingInterval = *s.pingInterval;
  if (s.firstRequestDelay) heart.firstRequestDelay = *s.firstRequestDelay;
  if (s.totalErrorCounter) heart.totalErrorCounter = *s.totalErrorCounter;
  if (s.totalBadDelayCounter) heart.totalBadDelayCounter = *s.totalBadDelayCounter;
  heart.pongTimer = s.pongTimer;
  if (s.logFileName.present() && !s.logFileName.empty()) saver._fileName = s.logFileName.str();
  if (s.writeLogToFile) saver.writeToFile = *s.writeLogToFile;
}

core::Object* buildCanvas(SceneKit& kit) {
  core::Object* root = core::Object::create("Bingo");
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kCanvas);
  root->addComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution(kCanvas);
  root->addComponent<ui::TouchReceiver>();
  kit.paint(kit.cover("Background", root), "Background", Color::rgb8(20, 28, 70));
  return root;
}

void buildHeader(Parts& p, Bingo_InternetHandler& heart) {
  SceneKit& kit = p.kit;
  core::Object* header = kit.node("Header", p.canvas, {{0, 0}, {1080, 200}, scene::kTop, scene::kTop});
  heart.networkIcone = kit.image("NetworkIcon", header, "goodSprite", {{-70, -60}, {96, 72}, scene::kTopRight});
  heart.goodSprite = kit.sprite("goodSprite");
  heart.normal1Sprite = kit.sprite("normal1Sprite");
  heart.normal2Sprite = kit.sprite("normal2Sprite");
  heart.lowSprite = kit.sprite("lowSprite");
  heart.badSprite = kit.sprite("badSprite");
  heart.noInternetSprite = kit.sprite("noInternetSprite");
}

void buildFooter(Parts& p) {
  SceneKit& kit = p.kit;
  core::Object* footer = kit.node("Footer", p.canvas, {{0, 0}, {1080, 260}, scene::kBottom, scene::kBottom});
  ui::Button* bingo = kit.button("BingoButton", footer, "BingoBtn", {{0, 130}, {360, 120}}, "BINGO", [] {
    auto* connection = SocketConnection::Instance();
    auto* builder = SocketEventManager::Instance();
    if (connection != nullptr && builder != nullptr) {
      connection->SendDataToSocket(eventName(AllListners::BINGO), builder->BingoEventRequestFun());
    }
  });
  bingo->setInteractable(false);
  p.manager.bingoButton = bingo;
}

void buildGameStart(Parts& p, GameStartHandler& start) {
  SceneKit& kit = p.kit;
  core::Object* panel = kit.cover("GameStartPanel", p.canvas, false);
  p.manager.gameStartPanel = panel;
  core::Object* newGame = &kit.image("NewGameBegin", panel, "NewGameBegin", {{0, 360}, {640, 150}})->object();
  newGame->setActive(false);
  start.newGameBeginTxt = newGame;
  start.numberSpriteParent = kit.node("Numbers", panel, {{0, 0}, {260, 260}});
  core::Object* go = &kit.image("Go", panel, "Go", {{0, 0}, {420, 180}})->object();
  go->setActive(false);
  start.goTxt = go;
  for (const std::string& name : p.settings.gameTimerSpriteList) start.gameTimerSpriteList.push_back(kit.sprite(name));
  start.game123TimerClip = p.settings.game123TimerClip;
  start.goSoundClip = settingOr(p.settings.goSoundClip, "Go");
  int made = 0;
  start.countDownPrefab = [made](core::Object* parent, const std::shared_ptr<ui::Sprite>& picture) mutable {
    core::Object* digit = core::Object::create("Digit" + std::to_string(++made), parent);
    ui::rectOf(digit)->setGeometry(scene::kCentre, scene::kCentre, scene::kCentre, {260, 260});
    auto* image = digit->addComponent<ui::Image>();
    if (picture) image->setSprite(picture);
    image->setTouchTarget(false);
    return digit;
  };
}

void buildServerPopup(Parts& p, ShowCommonPopUpHandler& popup) {
  SceneKit& kit = p.kit;
  core::Object* box = kit.popup("ServerPopup", p.canvas, kPopup);
  popup.serverCommonPopup = box->parent();
  popup.serverCommonPopupContent = box;
  popup.serverCommonPopupTitle = kit.text("Title", box, "", {{0, -60}, {760, 80}, scene::kTop}, {46, Color::white(), true});
  popup.serverCommonPopupMessage = kit.text("Message", box, "", {{0, 20}, {760, 240}});
  const int count = p.settings.popupButtons && *p.settings.popupButtons > 0 ? *p.settings.popupButtons : kDefaultPopupButtons;
  const float step = 270;
  float x = -(static_cast<float>(count) - 1) * step / 2;
  for (int i = 0; i < count; ++i, x += step) {
    ui::Button* button = kit.button("Button" + std::to_string(i), box, "BlueBtn", {{x, 80}, {250, 88}, scene::kBottom}, "", {});
    button->object().setActive(false);
    popup.serverCommonPopupButtons.emplace_back(button);
    popup.serverCommonPopupButtonsText.emplace_back(button->object().findChild("Label")->getComponent<ui::Text>());
  }
  popup.GreenBtn = kit.sprite("GreenBtn");
  popup.RedBtn = kit.sprite("RedBtn");
}

void buildPopups(Parts& p, AlertPopUpHandler& alert, ExitPopUpHandler& exit, NoPlayerFoundHandler& noPlayer) {
  SceneKit& kit = p.kit;
  const BingoSceneSettings& s = p.settings;

  core::Object* alertBox = kit.popup("Alert", p.canvas, kPopup);
  kit.text("Message", alertBox, "", {{0, 40}, {760, 300}});
  kit.button("Okay", alertBox, "GreenBtn", {{0, 80}, {250, 88}, scene::kBottom}, "OKAY", [&alert] { alert.AlertOkayButton(); });
  p.manager.alertPopup = alertBox->parent();

  core::Object* exitBox = kit.popup("Exit", p.canvas, kPopup);
  kit.text("Message", exitBox, settingOr(s.exitText, "Do you want to leave the game?"), {{0, 40}, {760, 300}});
  kit.button("Yes", exitBox, "RedBtn", {{-150, 80}, {250, 88}, scene::kBottom}, "YES", [&exit] { exit.OnYesExitClick(); });
  kit.button("No", exitBox, "GreenBtn", {{150, 80}, {250, 88}, scene::kBottom}, "NO", [&exit] { exit.OnNoExitClick(); });
  p.manager.exitPopup = exitBox->parent();

  core::Object* noPlayerBox = kit.popup("NoPlayer", p.canvas, kPopup);
  kit.text("Message", noPlayerBox, "", {{0, 40}, {760, 300}});
  kit.button("Okay", noPlayerBox, "GreenBtn", {{0, 80}, {250, 88}, scene::kBottom}, "OKAY",
             [&noPlayer] { noPlayer.NoPlayerOkayButtonClick(); });
  p.manager.noPlayerFoundPopup = noPlayerBox->parent();

  core::Object* noInternetBox = kit.popup("NoInternet", p.canvas, kPopup);
  kit.text("Message", noInternetBox,
           settingOr(s.noInternetText, "No internet connection. Please check your network."), {{0, 0}, {760, 300}});
  p.manager.noInternetPopup = noInternetBox->parent();
}

void buildLoader(Parts& p, core::Object* managers) {
  SceneKit& kit = p.kit;
  core::Object* panel = kit.cover("Loader", p.canvas, false);
  kit.paint(kit.cover("Shade", panel), "Backdrop", Color::black().withAlpha(0.5f), true);
  core::Object* spinner = &kit.image("Spinner", panel, "Loader", {{0, 0}, {140, 140}})->object();
  auto* handle = panel->addComponent<PreLoaderHandle>();
  handle->preLoaderPanel = panel;
  handle->preLoader = spinner;
  p.manager.preLoaderHandle = handle;
  (void)managers;
}

}  // namespace

void buildBingoScene(core::SceneContext& context, const BingoSceneOptions& options) {
  const BingoSceneSettings settings = BingoSceneSettings::read(context.settings);
  SceneKit kit(tolvi::bundle::sceneBundleFor(context.name));
  static BingoTable& sceneTable = BingoTable::none();

  // One object for the module's components, in the order they wake.
  core::Object* managers = core::Object::create("BingoManagers");
  auto* saver = managers->addComponent<Bingo_Log_Saver>();
  auto* manager = managers->addComponent<GameManager>();
  manager->bingoTable = options.table != nullptr ? options.table : &sceneTable;
  auto* uiHandler = managers->addComponent<UiEventHandler>();
  auto* builder = managers->addComponent<SocketEventManager>();
  auto* receiver = managers->addComponent<SocketEventReciever>();
  uiHandler->socketEventManager = builder;
  uiHandler->socketEventReciever = receiver;
  auto* heart = managers->addComponent<Bingo_InternetHandler>();
  auto* popup = managers->addComponent<ShowCommonPopUpHandler>();
  manager->showCommonPopUpHandler = popup;
  auto* start = managers->addComponent<GameStartHandler>();
  manager->gameStartHandler = start;
  auto* alert = managers->addComponent<AlertPopUpHandler>();
  auto* exit = managers->addComponent<ExitPopUpHandler>();
  auto* noPlayer = managers->addComponent<NoPlayerFoundHandler>();
  auto* connection = managers->addComponent<SocketConnection>();
  connection->bingo_InternetHandler = heart;
  applySettings(settings, *connection, *heart, *saver, *manager);

  core::Object* canvas = buildCanvas(kit);
  Parts parts{kit, settings, canvas, *manager};
  buildHeader(parts, *heart);
  buildFooter(parts);
  buildGameStart(parts, *start);
  buildServerPopup(parts, *popup);
  buildPopups(parts, *alert, *exit, *noPlayer);
  buildLoader(parts, managers);
}

void registerBingoScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kBingoScene), [](core::SceneContext& context) { buildBingoScene(context); });
}

}  // namespace Bingo
