// The Ludo scene "LudoClassicMode", built in code: the module's components on one object, and the
// portrait canvas with the table display, the network indicator, the loading text and the
// connection's panels and popups, all filled with the values of the scene's settings document.

#include "ludo_scene_builder.h"

#include <functional>
#include <string>

#include "ftue_manager.h"
#include "game_manager.h"
#include "heart_beat_manager.h"
#include "ludo/ludo_scene.h"
#include "ludo_classic_log_saver.h"
#include "ludo_number_event_manager.h"
#include "ludo_number_gs_new.h"
#include "ludo_number_ui_manager.h"
#include "ludo_numbers_acknowledgement_handler.h"
#include "ludo_scene_settings.h"
#include "ludo_scene_table.h"
#include "ludo_scene_tutorial.h"
#include "socket_connection.h"
#include "socket_number_evnet_receiver.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using tolvi::core::Color;
using TolviSDK::SceneArt;

namespace {

// A panel over the whole canvas that stops touches, with a centred card.
core::Object* popup(SceneArt& art, const std::string& name, core::Object* parent, bool active = false) {
  core::Object* object = TolviSDK::filler(name, parent, active);
  TolviSDK::picture(art, object, "", Color::black().withAlpha(0.6f), true);
  TolviSDK::picture(art, "Card", object, "Popup", {{0, 0}, {900, 600}}, Color::rgb8(34, 40, 66));
  return object;
}

ui::Text* text(SceneArt& art, const std::string& name, core::Object* parent, const std::string& shown,
               const TolviSDK::Place& place, int size) {
  return TolviSDK::label(art, name, parent, shown, place, {.size = size, .bold = true});
}

ui::Button* button(SceneArt& art, const std::string& name, core::Object* parent, const std::string& caption,
                   ui::Vec2 position, std::function<void()> onClick) {
  ui::Button* b =
      TolviSDK::button(art, name, parent, "ButtonGreen", {position, {360, 120}}, caption, {.size = 44, .bold = true});
  if (onClick) b->onClick().addSceneHandler(name, std::move(onClick));
  return b;
}

// Plain pointers to components on the LudoManagers object, passed to the later steps so that each
// can hang its panels, texts and buttons on the manager that uses them.
struct Managers {
  GameManager* game = nullptr;
  SocketConnection* connection = nullptr;
  HeartBeatManager* heartbeat = nullptr;
  LudoNumberUiManager* screens = nullptr;
  FTUEManager* ftue = nullptr;
  SocketNumberEvnetReceiver* receiver = nullptr;
};

// Runs before the canvas is built, so the managers exist when the panels are made. Their panel
// fields are filled later, by buildIndicator and buildConnectionPanels.
Managers buildManagers(const LudoSceneSettings& settings) {
  core::Object* object = core::Object::create("LudoManagers");
  Managers m;
  m.game = object->addComponent<GameManager>();
  m.game->gameRunOnSdk = settings.gameRunOnSdk;
  object->addComponent<LudoNumberEventManager>()->lableText = settings.lableText;
  m.receiver = object->addComponent<SocketNumberEvnetReceiver>();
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
  // The same text also fills the start error popup when it is built, so both begin with one
  // wording.
  c.startErrorMessage = settings.texts.startError.str();
  return m;
}

// Sizes and positions in this file are in units of the 1080x1920 reference, with the scaler
// weighing width and height equally. Counted from the centre the canvas reaches 540 sideways and
// 960 up: the network indicator at 470, 60 wide, ends at 500 and so stays inside the right edge.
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

// Gives the heartbeat manager its three displays: the indicator image, the latency text and the
// slow network popup. The image starts white, the text empty and the popup inactive, so nothing is
// reported before the manager acts.
void buildIndicator(SceneArt& art, core::Object* display, const LudoSceneSettings& settings, HeartBeatManager& h) {
  core::Object* indicator = TolviSDK::node("NetworkIndicator", display, {{470, 880}, {60, 60}});
  h.networkIndicatorImage = TolviSDK::picture(art, indicator, "", Color::white());
  h.networkLatency = text(art, "NetworkLatency", display, "", {{390, 880}, {120, 60}}, 28);
  h.popup = TolviSDK::node("SlowNetworkPopup", display, {{0, 760}, {700, 100}}, false);
  TolviSDK::picture(art, h.popup, "", Color::rgb8(214, 69, 69).withAlpha(0.85f));
  text(art, "Text", h.popup, settings.texts.slowNetwork.str(), {{0, 0}, {680, 90}}, 36);
}

// Builds the panels and hands each to the manager that works with it. Those made by popup start
// inactive, except the sign-up popup when the settings ask for it.
void buildConnectionPanels(SceneArt& art, core::Object* root, const LudoSceneSettings& settings, const Managers& m) {
  const auto& texts = settings.texts;
  core::Object* loading = TolviSDK::node("LoadingText", root, {{0, -700}, {700, 90}});
  m.connection->loadingText = loading;
  m.connection->typeText = text(art, "Text", loading, texts.loading.str(), {{0, 0}, {700, 90}}, 44);

  core::Object* reconnecting = popup(art, "ReconnectionPanel", root);
  text(art, "Text", reconnecting, texts.reconnecting.str(), {{0, 0}, {860, 120}}, 48);
  m.screens->reconnationPanel = reconnecting;

  core::Object* noInternet = popup(art, "NoInternetPopUp", root);
  text(art, "Text", noInternet, texts.noInternet.str(), {{0, 80}, {860, 120}}, 48);
  // The button belongs to the heartbeat manager while its panel belongs to the connection. A press
  // hides the panel without destroying it, so the connection's pointer can be used to show it
  // again.
  m.heartbeat->CloseBtn = button(art, "CloseBtn", noInternet, texts.close.str(), {0, -150},
                                 [noInternet] { noInternet->setActive(false); });
  m.connection->noInternetPopUp = noInternet;

  // Shown at the start only outside the SDK and with the setting on: gameRunOnSdk true keeps it
  // hidden whatever showSignUpPopup says.
  core::Object* signUp = popup(art, "SignUpPopup", root, !settings.gameRunOnSdk && settings.showSignUpPopup);
  // Copied out of m because the handler runs long after this call, when the Managers value no
  // longer exists. The handlers here capture such pointers, not references to settings, art or m,
  // which all end with the scene build.
  auto* screens = m.screens;
  button(art, "PlayButton", signUp, texts.signUp.str(), {0, 0}, [screens, signUp] {
    // The popup is hidden before the request goes out, so its button is gone by the time the
    // sign-up is sent.
    signUp->setActive(false);
    screens->SendSignUp();
  });
  m.screens->SignUpPopup = signUp;

  core::Object* tutorial = TolviSDK::filler("FTUE_Panel", root, false);
  TolviSDK::picture(art, tutorial, "", Color::rgb8(20, 24, 44), true);
  m.ftue->FTUE_Panel = tutorial;
  buildLudoTutorial(art, tutorial, settings, *m.ftue, *m.screens);
  // The tutorial has its own reconnect and no-internet popups as children of its panel. They can
  // be seen only while the tutorial is active, and they follow its content in child order because
  // they are added after it.
  core::Object* tutorialReconnecting = popup(art, "FTUEReconnationPanel", tutorial);
  text(art, "Text", tutorialReconnecting, texts.reconnecting.str(), {{0, 0}, {860, 120}}, 48);
  m.ftue->FTUEReconnationPanel = tutorialReconnecting;
  core::Object* tutorialNoInternet = popup(art, "FTUENoInterNetPopUp", tutorial);
  text(art, "Text", tutorialNoInternet, texts.noInternet.str(), {{0, 0}, {860, 120}}, 48);
  m.connection->FTUENoInterNetPopUp = tutorialNoInternet;

  core::Object* startError = popup(art, "StartErrorPopup", root);
  m.screens->startErrorPopup = startError;
  m.screens->startErrorText = text(art, "Text", startError, texts.startError.str(), {{0, 80}, {860, 160}}, 40);
  auto* game = m.game;
  button(art, "ExitButton", startError, texts.exit.str(), {0, -150}, [game] { game->OnClickExit(); });
}

// Tokens draw on canvases of their own by their orders; everything else over the table draws
// above them: the table's other parts at the overlay order, the panels and popups above those.
void layerOverTokens(core::Object* root, core::Object* display, const core::Object* board, int order) {
  // Overriding the sorting makes the object's order count against the token canvases instead of
  // following its parent's. Each new canvas also gets a touch receiver, as the root canvas has.
  const auto lift = [](core::Object* object, int at) {
    auto* canvas = object->addComponent<ui::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(at);
    object->addComponent<ui::TouchReceiver>();
  };
  // The board is left out because the tokens have to draw above it and below the rest. With an
  // overlay order of 100, for example, the table's other parts sit at 100 and the panels at 101;
  // the order must lie above the highest token order.
  for (core::Object* child : display->children()) {
    if (child != board) lift(child, order);
  }
  // The display is skipped, since lifting it would raise the board inside it as well.
  for (core::Object* child : root->children()) {
    if (child != display) lift(child, order + 1);
  }
}

}  // namespace

// The order matters: the settings come first because the later steps read them, then the managers,
// the display, the table and the panels. The layering must come last, as it lifts only the direct
// children that exist when it runs; a panel added to the root afterwards would get no order of its
// own.
void buildLudoScene(core::SceneContext& context) {
  const LudoSceneSettings settings = LudoSceneSettings::read(context.settings);
  core::Object::create("LudoClassic_Log_Saver")->addComponent<LudoClassic_Log_Saver>()->_fileName = settings.logFileName;
  SceneArt art(tolvi::bundle::sceneBundleFor(context.name), "LudoClassicMode");
  const Managers managers = buildManagers(settings);
  core::Object* root = buildCanvas();
  core::Object* display = TolviSDK::filler("display", root);
  TolviSDK::picture(art, display, "Background", Color::white());
  managers.ftue->display = display;
  buildIndicator(art, display, settings, *managers.heartbeat);
  LudoNumberGsNew* table = buildLudoTable(art, display, root, settings, *managers.screens);
  // From here on the answers can reach the table view; the acknowledgement handler skips its table
  // calls while this pointer is null.
  managers.receiver->table = table;
  buildConnectionPanels(art, root, settings, managers);
  layerOverTokens(root, display, table->board, settings.table.overlayCanvasOrder);
}

// Only ties the builder to the scene's name; nothing is built until the scene manager calls it.
void registerLudoScene(core::SceneManager& scenes) { scenes.registerScene(std::string(kLudoScene), buildLudoScene); }

}  // namespace LudoClassic
