/*
 * Creates the network and HUD components, each on a new object of its own, and copies the scene
 * settings into their fields. The popups made on the way are bare: they carry a fade duration,
 * while their panels, messages and buttons are added later by the code that lays out the scene.
 * The result is one struct of references through which that code wires widgets to components. The
 * table is built after this step, so its holders get it separately through attachTable.
 */
#include "trivella_network.h"

#include "my_internet_rechability.h"

namespace TeenPatti {

namespace core = tolvi::core;

namespace {

// A null parent puts the object at the root. The component comes back as a raw pointer so that the
// caller can set its fields before storing it in the struct.
template <class T>
T* make(const char* name, core::Object* parent = nullptr) {
  return core::Object::create(name, parent)->addComponent<T>();
}

// Sets the duration only. canvasgroup and PopUpMessage stay unset until the popup is dressed, so a
// popup added here also needs a dressing step in the scene's view code.
TCP_PopUpAnim* popup(const char* name, core::Object* parent, float duration) {
  auto* p = make<TCP_PopUpAnim>(name, parent);
  p->duration = duration;
  return p;
}

}  // namespace

// Const because it changes the components the struct points to, not the struct. The holders get
// the address of `table`, so it has to stay valid until another table or TCP_Table::none() is
// attached. Each reference is tested first, so an empty one is skipped and the others still get
// the table.
void TrivellaNetwork::attachTable(TCP_Table& table) const {
  TCP_Table* t = &table;
  if (receiver) receiver->table = t;
  if (hud) hud->table = t;
  if (leave) leave->table = t;
  if (buyIn) buyIn->table = t;
  if (connection) connection->table = t;
}

TrivellaNetwork buildTrivellaNetwork(const TrivellaSceneSettings& settings, core::Object* popupParent) {
  // url() is reached without an instance, so this writes shared state: building a second scene
  // with other settings replaces the address for both.
  MyInternetRechability::url() = settings.pingUrl;
  const float fade = settings.popupFadeDuration;
  TrivellaNetwork n;
  n.stack = make<TCP_StackManager>("TCP_StackManager");
  auto* requests = make<TCP_SocketEventManager>("TCP_SocketEventManager");
  requests->lobbyId = settings.lobbyId;
  requests->isGameRunningOnSDK = settings.isGameRunningOnSDK;
  n.requests = requests;
  n.receiver = make<TCP_SocketEventReceiver>("TCP_SocketEventReceiver");
  auto* rejoin = make<TCP_RejoinManager>("TCP_RejoinManager");
  // The inverse of the flag given to the request builder and the connection: with
  // isGameRunningOnSDK true, developerMode is false. All three have to come from the same setting
  // to agree.
  rejoin->developerMode = !settings.isGameRunningOnSDK;
  n.rejoin = rejoin;
  // The stack manager is made before the rejoin manager, so the link between them can only be set
  // here.
  n.stack->script_OnRejoin = rejoin;

  auto* signal = make<TCP_SignalManager>("TCP_SignalManager");
  // The signal monitor, the watchdog and the connection each receive this same gameConfig; a
  // change to how it is chosen has to reach all three.
  signal->gameConfig = settings.gameConfig;
  n.signal = signal;
  auto* watchdog = make<TCP_SocketHandler>("TCP_SocketHandler");
  watchdog->gameConfig = settings.gameConfig;
  n.watchdog = watchdog;
  auto* internet = make<TCP_InternetHandler>("TCP_InternetHandler");
  internet->noInternetPopupMSG = settings.noInternetPopupMSG;
  internet->tolviServerTimeoutPopupMSG = settings.tolviServerTimeoutPopupMSG;
  internet->popupAnim_InternetPanel = popup("NoInternetPopup", popupParent, fade);
  n.internet = internet;
  auto* error = make<TCP_Common_Error>("TCP_Common_Error");
  error->commonPopupError = popup("CommonErrorPopup", popupParent, fade);
  n.commonError = error;

  auto* hud = make<TCP_GamePlayUI>("TCP_GamePlayUI");
  hud->versionName = settings.versionName;
  hud->winnerRule = settings.winnerRule;
  hud->popupAnim_ErrorPanel = popup("ErrorPopup", popupParent, fade);
  hud->bootCollectionPopUp = popup("BootCollectionPopup", popupParent, fade);
  hud->winnerMessagePopUp = popup("WinnerMessagePopup", popupParent, fade);
  hud->sitOutMessagePopUp = popup("SitOutMessagePopup", popupParent, fade);
  hud->nextRoundMessagePopUp = popup("NextRoundPopup", popupParent, fade);
  hud->popAnim_CardPair = popup("HandRankPopup", popupParent, fade);
  hud->popAnim_TableInfo = popup("TableInfoPopup", popupParent, fade);
  n.hud = hud;
  auto* alert = make<TCP_AlertTimer>("TCP_AlertTimer");
  alert->alert_Timer_Popup = popup("AlertTimerPopup", popupParent, fade);
  n.alert = alert;
  auto* tip = make<TCP_ToolTipViewer>("TCP_ToolTipViewer");
  tip->toolTipPopUp = popup("ToolTipPopup", popupParent, fade);
  n.toolTip = tip;
  n.tableInfo = make<TCP_TableInfo>("TCP_TableInfo");

  auto* leave = make<TCP_OnPlayerLeft>("TCP_OnPlayerLeft");
  leave->popup_ExitPopupAnim = popup("ExitPopup", popupParent, fade);
  leave->popup_ExitPopupFromNoInternetAnim = popup("NoInternetExitPopup", popupParent, fade);
  n.leave = leave;
  auto* sit = make<TCP_SitInOrOut>("TCP_SitInOrOut");
  sit->script_SitOutPopupAnim = popup("SitOutPopup", popupParent, fade);
  n.sitInOrOut = sit;
  auto* sw = make<TCP_SwitchTable>("TCP_SwitchTable");
  sw->switchTableMessagePopUp = popup("SwitchTablePopup", popupParent, fade);
  n.switchTable = sw;
  auto* buyIn = make<TCP_BuyIn>("TCP_BuyIn");
  buyIn->increaseOrDecreaseSnapSliderAmount = settings.buyIn.increaseOrDecreaseSnapSliderAmount;
  buyIn->popup_BuyInPanel = popup("BuyInPopup", popupParent, fade);
  buyIn->popup_SmallBuyInPanel = popup("RebuyPopup", popupParent, fade);
  buyIn->popup_rebuyAlertPanel = popup("RebuyAlertPopup", popupParent, fade);
  buyIn->popup_LowBalanceAlertExitPopup = popup("LowBalanceExitPopup", popupParent, fade);
  n.buyIn = buyIn;
  n.audio = make<TCP_AudioManager>("TCP_AudioManager");
  auto* saver = make<Tolvi_CustomLogSaver>("Tolvi_CustomLogSaver");
  saver->logFileName = settings.logFileName;
  saver->writeToFile = settings.writeLogToFile;
  n.logSaver = saver;
  auto* connection = make<TCP_SocketConnection>("TCP_SocketConnection");
  connection->isGameRunningOnSDK = settings.isGameRunningOnSDK;
  connection->serverURL = settings.serverURL;
  connection->urlIndexOfDropdown = settings.urlIndexOfDropdown;
  connection->canRunInBG = settings.canRunInBG;
  connection->gameConfig = settings.gameConfig;
  n.connection = connection;
  return n;
}

}  // namespace TeenPatti
