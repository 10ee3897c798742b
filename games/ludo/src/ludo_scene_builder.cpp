// The Ludo scene "LudoClassicMode", built in code: the module's components on one object, and the
// portrait canvas with the table display, the network indicator, the loading text and the
// connection's panels and popups, all filled with the values of the scene's settings document.

#include "ludo_scene_builder.h"

#include "ftue_manager.h"
#include "game_manager.h"
#include "heart_beat_manager.h"
#include "ludo/ludo_scene.h"
#include "ludo_number_event_manager.h"
#include "ludo_number_ui_manager.h"
#include "ludo_numbers_acknowledgement_handler.h"
#include "ludo_scene_kit.h"
#include "ludo_scene_settings.h"
#include "socket_connection.h"
#include "socket_number_evnet_receiver.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/canvas.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using scene::Color;

namespace {

struct Managers {
  GameManager* game = nullptr;
  SocketConnection* connection = nullptr;
  HeartBeatManager* heartbeat = nullptr;
  LudoNumberUiManager* screens = nullptr;
  FTUEManager* ftue = nullptr;
};

Managers buildManagers(const LudoSceneSettings& settings) {
  core::Object* object = core::Object::create("LudoManagers");
  Managers m;
  m.game = object->addComponent<GameManager>();
  m.game->gameRunOnSdk = settings.gameRunOnSdk;
  object->addComponent<LudoNumberEventManager>()->lableText = settings.lableText;
  object->addComponent<SocketNumberEvnetReceiver>();
  object->addComponent<LudoNumbersAcknowledgementHandler>();
  m.screens = object->addComponent<LudoNumberUiManager>();
  m.ftue = object->addComponent<FTUEManager>();
  m.heartbeat = object->addComponent<HeartBeatManager>();
  HeartBeatManager& h = *m.heartbeat;
  h.NetworkPingTime = settings.NetworkPingTime;
  h.MaxPingCounter = settings.MaxPingCounter;
  h.PongTimer = settings.PongTimer;
  h.NetworkIndicatorColors = settings.NetworkIndicatorColors;
  h.isSlowNetPopupEnabled = settings.isSlowNetPopupEnabled;
  h.internetPopupFlowEnabled = settings.internetPopupFlowEnabled;
  h.firstTimeDelay = settings.firstTimeDelay;
  h.timeIntervalforHeartBeat = settings.timeIntervalforHeartBeat;
  m.connection = object->addComponent<SocketConnection>();
  SocketConnection& c = *m.connection;
  c.serverType = static_cast<ServerType>(settings.serverType);
  c.ALLServerURL = settings.ALLServerURL;
  c.signupRetryStartInterval = settings.signupRetryStartInterval;
  c.startErrorMessage = settings.texts.startError.str();
  return m;
}

core::Object* buildCanvas() {
  core::Object* root = core::Object::create(std::string(kLudoScene));
  auto* canvas = root->addComponent<ui::Canvas>();
  canvas->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({1080, 1920});
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  return root;
}

void buildIndicator(const scene::Fonts& fonts, core::Object* display, const LudoSceneSettings& settings, HeartBeatManager& h) {
  core::Object* indicator = scene::box("NetworkIndicator", display, {470, 880}, {60, 60});
  h.networkIndicatorImage = scene::plate(indicator, Color::white());
  h.networkLatency = scene::label(fonts, "NetworkLatency", display, "", {390, 880}, {120, 60}, 28);
  h.popup = scene::box("SlowNetworkPopup", display, {0, 760}, {700, 100}, false);
  scene::plate(h.popup, Color::rgb8(214, 69, 69).withAlpha(0.85f));
  scene::label(fonts, "Text", h.popup, settings.texts.slowNetwork.str(), {0, 0}, {680, 90}, 36);
}

void buildConnectionPanels(const scene::Fonts& fonts, core::Object* root, const LudoSceneSettings& settings, const Managers& m) {
  const auto& texts = settings.texts;
  core::Object* loading = scene::box("LoadingText", root, {0, -700}, {700, 90});
  m.connection->loadingText = loading;
  m.connection->typeText = scene::label(fonts, "Text", loading, texts.loading.str(), {0, 0}, {700, 90}, 44);

  core::Object* reconnecting = scene::popup("ReconnectionPanel", root);
  scene::label(fonts, "Text", reconnecting, texts.reconnecting.str(), {0, 0}, {860, 120}, 48);
  m.screens->reconnationPanel = reconnecting;

  core::Object* noInternet = scene::popup("NoInternetPopUp", root);
  scene::label(fonts, "Text", noInternet, texts.noInternet.str(), {0, 80}, {860, 120}, 48);
  m.heartbeat->CloseBtn = scene::button(fonts, "CloseBtn", noInternet, texts.close.str(), {0, -150},
                                        [noInternet] { noInternet->setActive(false); });
  m.connection->noInternetPopUp = noInternet;

  core::Object* signUp = scene::popup("SignUpPopup", root, !settings.gameRunOnSdk && settings.showSignUpPopup);
  auto* screens = m.screens;
  scene::button(fonts, "PlayButton", signUp, texts.signUp.str(), {0, 0}, [screens, signUp] {
    signUp->setActive(false);
    screens->SendSignUp();
  });
  m.screens->SignUpPopup = signUp;

  core::Object* tutorial = scene::filler("FTUE_Panel", root, false);
  scene::plate(tutorial, Color::rgb8(20, 24, 44), true);
  m.ftue->FTUE_Panel = tutorial;
  core::Object* tutorialReconnecting = scene::popup("FTUEReconnationPanel", tutorial);
  scene::label(fonts, "Text", tutorialReconnecting, texts.reconnecting.str(), {0, 0}, {860, 120}, 48);
  m.ftue->FTUEReconnationPanel = tutorialReconnecting;
  core::Object* tutorialNoInternet = scene::popup("FTUENoInterNetPopUp", tutorial);
  scene::label(fonts, "Text", tutorialNoInternet, texts.noInternet.str(), {0, 0}, {860, 120}, 48);
  m.connection->FTUENoInterNetPopUp = tutorialNoInternet;

  core::Object* startError = scene::popup("StartErrorPopup", root);
  m.screens->startErrorPopup = startError;
  m.screens->startErrorText = scene::label(fonts, "Text", startError, texts.startError.str(), {0, 80}, {860, 160}, 40);
  auto* game = m.game;
  scene::button(fonts, "ExitButton", startError, texts.exit.str(), {0, -150}, [game] { game->OnClickExit(); });
}

}  // namespace

void buildLudoScene(core::SceneContext& context) {
  const LudoSceneSettings settings = LudoSceneSettings::read(context.settings);
  const scene::Fonts fonts(tolvi::bundle::sceneBundleFor(context.name));
  const Managers managers = buildManagers(settings);
  core::Object* root = buildCanvas();
  core::Object* display = scene::filler("display", root);
  scene::plate(display, Color::rgb8(24, 60, 110));
  managers.ftue->display = display;
  buildIndicator(fonts, display, settings, *managers.heartbeat);
  buildConnectionPanels(fonts, root, settings, managers);
}

void registerLudoScene(core::SceneManager& scenes) { scenes.registerScene(std::string(kLudoScene), buildLudoScene); }

}  // namespace LudoClassic
