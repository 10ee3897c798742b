/*
 * Declares the concrete table that the game talks to through the PoolRummyTable interface, so
 * callers need not know the components behind it. build creates the views and fills the members;
 * the overrides then act on those members or pass the call to the component concerned. Component
 * members are held as Ref and the plain widgets as raw pointers, and both start out empty.
 * Incoming records are handed on to the components, while the little state kept here covers the
 * network look and two running tweens.
 */
#pragma once
// The scene's table: the views the network side drives, built in code for the landscape
// 1920x1080 canvas. This part holds the connection's views (the loader and its text, the
// socket-error popup with its exit, the no-internet panel, the network indicator) and the header.

#include <string>

#include "pool_rummy_scene_settings.h"
#include "pool_rummy_table.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

// Forward declarations are enough because the members hold these types through Ref. The source
// file includes the full headers, so a change in a component does not rebuild the users of this
// one.
class PoolRummy_CardControler;
class PoolRummy_TableContoller;
class PoolRummy_AllButtonController;
class PoolRummy_AllPopUpManager;
class PoolRummy_TableSetting;
class PoolRummy_ScoreBoard;
class PoolRummy_ScoreCardHandler;
class PoolRummy_SettingButtonController;
class PoolRummy_LobySelectionHandler;
class PoolRummy_SplitPopUpHandler;
class PoolRummy_FTUEManager;

// Call build once, before relying on the overrides: each call to it adds a new set of nodes and
// overwrites the members. An override called earlier finds null members and has no visible effect;
// of the values passed in too early, the network look alone is remembered.
class PoolRummySceneTable : public PoolRummyTable {
 public:
  // Builds the views under `root`.
  void build(TolviSDK::SceneArt& art, tolvi::core::Object* root, const PoolRummySceneSettings& settings);

  void SetLoader(bool on) override;
  // Switches the spinner inside the loader; it has no effect on the loader itself or on its words.
  void SetLoaderExtra(bool on) override;
  void SetLoaderText(bool on) override;
  // Replaces the words and restarts the dots, but does not make the label visible;
  // SetLoaderText(true) does that.
  void SetLoaderWords(const std::string& words) override;
  void ShowSocketErrorPopup(const std::string& text) override;
  void HideSocketErrorPopup() override;
  void SetInternetGonePanel(bool on) override;
  void SetNetworkLook(NetworkLook look) override;
  // Chooses which fee node is shown and whether the round label is; the texts themselves are set
  // separately.
  void SetHeader(HeaderKind kind) override;
  void SetGameTypeText(const std::string& text) override;
  void SetCurrentRoundText(const std::string& text) override;
  void SetTableIdText(const std::string& text) override;
  void SetBetAmountText(const std::string& text) override;
  void SetWalletText(const std::string& text) override;
  void SetTotalBootAmountText(const std::string& text) override;

  // The seats.
  void TableSetting(int count, int currentPlayerCount) override;
  void ResetTableProfile(int count) override;
  void SetUniqueNoForResetTableProfile(int n) override;
  // position is the place in the seats' playerList, 0 being the player's own. Values outside the
  // list are ignored. seatIndex is passed on to the view as data.
  void SetUserInformation(int position, const std::string& pic, const std::string& name, int seatIndex, int score,
                          const std::string& state) override;
  // Finds its views by seatIndex instead, and updates as many as the seats component returns for
  // it.
  void SetSeatInformation(int seatIndex, const std::string& pic, const std::string& name, int score,
                          const std::string& state) override;
  void SetUserView(int seatIndex) override;
  // The variant by place in the list, for when the view is known but not its seat.
  void SetUserViewAt(int position) override;
  void SetDeclairMassage(int seatIndex, const std::string& msg) override;
  void HideMyPlayerUserName() override;
  void ResetTableBeforeLockIn(int seatIndex) override;
  void SetPlayerDealer(int seatIndex) override;
  // Stops the turn display on the whole list of views, while SetPlayerTurnStop is limited to one
  // seat.
  void SetPlayerTurnStopAll() override;
  void SetPlayerTurn(int seatIndex, int total, int left, bool isSecondary, bool isRemainSecondary) override;
  void SetPlayerTurnStop(int seatIndex) override;
  void ScaleOwnSeat(float scale, double seconds) override;

  // The hand, the table centre and the buttons.
  void SetHandInput(bool on) override;
  void SetCardsInGroup(const std::vector<Card>& groups) override;
  void CardSpradeAnimation(const ProvidedCardRecievedData& record) override;
  void SetTossCardAnimation(const TossCardEventRecievedData& record) override;
  void ShowTableCard() override;
  void SetWildCardSprite(const std::vector<std::string>& trumpCard) override;
  void SetClosedCard() override;
  void SetOpenCard(const std::vector<std::string>& opendDeck) override;
  void SetPlayerScore(const std::string& score) override;
  void SetDropButton(bool isYrTurn) override;
  void SetDiscardAndFinishButton() override;
  void HideDiscardAndFinishButtons() override;
  void Shuffle(const ReshuffleCardEventRecieved& record) override;
  void ShowDroppedHand() override;
  void SetButtonBar(bool on) override;
  void ShowSwitchTableButton() override;
  void GetResponeShowOpenDeskCardEvent(const ShowOpenDeskCardEventRecieved& record) override;
  void OpenRejoinGameAgainPopUp(const RejoinGameAgainEventDataRecieved& record) override;

  // The rejoin restore's views.
  void OpenServer_CenterToastPopup(const std::string& message) override;
  void OpenServer_DownToastPopup(const std::string& message) override;
  // Restores the score board and, depending on the snapshot's flags, the split button and one of
  // the two split popups.
  void OpenRejoinScoreBoard(const RejoinEventRecivedData& snapshot) override;
  void SetRejoinHand(const std::vector<Card>& groups) override;
  // status is compared with the game manager's kDropTableRound: a match shows the dropped hand,
  // and anything else dims the hand as finished.
  void SetRejoinPlayerCards(const std::string& status) override;
  void SetFinishCard(const std::vector<std::string>& finishDeck) override;
  void SetDeclairingMode(int timer, int seatIndex) override;
  void SetDeclareButton(bool on) override;
  // Changes just whether the button takes clicks. ShowSwitchTableButton is what makes it visible.
  void SetSwitchTableInteractable(bool on) override;
  void CollectBootValueFromUSer(int seatIndex) override;
  void SetSortButton() override;
  void SetGroupButton() override;
  void SetDeckInput(bool on) override;
  void GetResponsePickCardFromclosedDesk(const PickCardFromClosedDeskEventRecievedData& record) override;
  void GetResponsePickCardFromOpenDesk(const PickCardFromOpenDeskEventRecievedData& record) override;
  void GetResponseDiscardButtonclick(const DiscardButtonClickEventRecievedData& record) override;
  void GetResponseFinishbuttonClick(const FinishButtonClickEventRecievedData& record) override;
  void GetResponseDecliarButtonClick(const DeclareResponse& record) override;
  void GetResponseSortButtonClick(const SortButtonEventRecievedData& record) override;
  void GetResponseGroupButtonClick(const GroupbuttonClickEventRecievedData& record) override;
  void GetResponseEndDragEvent(const EndDragEventRecievedData& record) override;
  void ResetButtons() override;
  // waitTime counts only when isAutoHide is true. A new toast cancels the hide that an earlier one
  // had scheduled.
  void OpenOffline_MiddleToastPopup(const std::string& message, bool isAutoHide, float waitTime) override;
  void ShowServerPopup(const ServerPopupDataResponse& popup) override;
  void OpenAndSetScoreBoard(const ScoreBoardEventRecievedData& record) override;
  void SetUserDataDeclareInScoreBoard(const DeclareInScoreBoardResponse& record) override;
  void CloseAndResetScoreBoard() override;
  void CloseAndResetScoreCard() override;
  void GetResponseScoreCard(const ScoreCardDataRecieved& record) override;
  void SetLeaveTableButton(bool on) override;
  void SetScoreCardButton(bool on) override;
  void CloseSettingsMenu() override;
  void SetSelectPlayerPanel(bool on) override;
  void OpenSplitButtonOnScoreBoard(const ScoreBoardSplitTimerResponse& record) override;
  void OpenAndSetSplitPopupData(const SplitPopupResponseHandler& record) override;
  void OpenSplitResultPopup(const SplitPopupResponseHandler& record) override;
  void ResetSplitPopups() override;
  void GetResponseTableInformation(const GetTableInfoRecieved& record) override;
  void SetFinishPopup(bool on) override;
  void SetDropPopup(bool on) override;
  void SetRejoinPopup(bool on) override;
  // True once build has made the popup, whether or not it is showing.
  bool HasRejoinPopup() override;
  void SetLeavePopup(bool on) override;
  void StartRTSTimer(int seconds, const std::string& msg) override;
  void OpenBigTopMsgToast(const std::string& msg) override;
  void CloseBigTopMsgToast() override;
  void CloseCenterMsgToast() override;
  void FTUEStart() override;

  // The components that build adds to its nodes. They are refs, so the callbacks and forwarding
  // calls can test them before use.
  tolvi::core::Ref<PoolRummy_CardControler> hand;
  tolvi::core::Ref<PoolRummy_TableContoller> centre;
  tolvi::core::Ref<PoolRummy_AllButtonController> buttons;
  tolvi::core::Ref<PoolRummy_AllPopUpManager> popups;
  tolvi::core::Ref<PoolRummy_TableSetting> seats;
  tolvi::core::Ref<PoolRummy_ScoreBoard> scoreBoard;
  tolvi::core::Ref<PoolRummy_ScoreCardHandler> scoreCard;
  tolvi::core::Ref<PoolRummy_SettingButtonController> settingsMenu;
  tolvi::core::Ref<PoolRummy_LobySelectionHandler> lobbyPicker;
  tolvi::core::Ref<PoolRummy_SplitPopUpHandler> split;
  tolvi::core::Ref<PoolRummy_FTUEManager> ftue;
  // Widgets in the node tree under root. These are plain pointers that do not own anything; they
  // must not be used once that tree has been destroyed.
  tolvi::ui::Button* scoreCardButton = nullptr;
  tolvi::ui::Button* leaveTableButton = nullptr;
  tolvi::ui::Text* ofllineMiddleToast = nullptr;
  // The yes/no confirmations of the finish, the drop and the leave.
  struct Confirmation {
    // The popup's own node, parent of both buttons; hiding it hides the question together with
    // them.
    tolvi::core::Object* object = nullptr;
    tolvi::ui::Button* yes = nullptr;
    tolvi::ui::Button* no = nullptr;
  };
  Confirmation finishGamePopUp, dropGamePopUp, leaveGamePopUp;
  // REJOIN_POPUP's question: rejoin the running table, or a new game.
  Confirmation isRejoinPopUp;
  // Handle of the pending automatic hide, kept so that the next toast can cancel it before
  // starting its own.
  tolvi::tween::Tween ofllineMiddleToastHide;

  tolvi::core::Object* loader = nullptr;
  // A child of loader, so it can be seen only while the loader is on as well.
  tolvi::core::Object* loaderExtra = nullptr;
  tolvi::ui::Text* loaderText = nullptr;
  tolvi::core::Object* socketErrorPupUp = nullptr;
  tolvi::ui::Text* socketEroorPopUpText = nullptr;
  tolvi::ui::Button* socketErrorExit = nullptr;
  tolvi::core::Object* internetGonePanal = nullptr;
  tolvi::ui::Image* interNetTowerImage = nullptr;
  // This node and the pool one below cover the same part of the header, and SetHeader shows at
  // most one of them.
  tolvi::core::Object* headerEntryFeesPoint = nullptr;
  tolvi::core::Object* headerEntryFeesPool = nullptr;
  tolvi::ui::Text *gameTypeText = nullptr, *currentRoundText = nullptr, *tableId = nullptr, *betAmount = nullptr,
                  *wallatAmount = nullptr, *totalBootAmount = nullptr;
  // Last look reported, also before the indicator exists; build takes the first colour from it,
  // which is Good if nothing was reported.
  NetworkLook shownLook = NetworkLook::Good;
  // Runs endlessly while the dots are being written, so it has to be killed when the words change
  // or are hidden.
  tolvi::tween::Tween loaderTween;
  // Length of one pass of the dots. "PLEASE WAIT..." gains its three dots in 1.0 second and then
  // starts again from the bare words.
  static constexpr double kLoaderDotsSeconds = 1.0;
};

}  // namespace PoolRummy
