/*
 * Builds the rummy table's views as nodes under one root, then lets the game side drive them
 * through small calls. build creates components in the order they depend on each other: the hand
 * before the centre and the buttons that work on it, the score board before the split popups that
 * work on the board. It also wires the callbacks and click listeners between them. After that, a
 * call either changes a label, node or button made here or is handed to the component that owns
 * the view. Until build has run those pointers are null, so the guarded calls have no visible
 * effect.
 */
#include "pool_rummy_scene_table.h"

#include <algorithm>

#include "pool_rummy_all_button_controller.h"
#include "pool_rummy_all_pop_up_manager.h"
#include "pool_rummy_card_controler.h"
#include "pool_rummy_ftue_manager.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_table_contoller.h"
#include "pool_rummy_score_board.h"
#include "pool_rummy_score_card_handler.h"
#include "pool_rummy_setting_button_controller.h"
#include "pool_rummy_loby_selection_handler.h"
#include "pool_rummy_split_pop_up_handler.h"
#include "pool_rummy_table_setting.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/value_tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::label;
using TolviSDK::node;

namespace {

// Takes null so that the setters below can pass their pointers straight through, even before build
// has filled them in.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}
// Same null rule as show: a label that has not been built yet swallows the text, and the value is
// not kept for later.
void text(ui::Text* t, const std::string& value) {
  if (t != nullptr) t->setText(value, true);
}

// Maps the connection quality to the indicator's tint. The switch has no default, so a compiler
// that checks enum switches can point out a look added later without a colour.
core::Color lookColour(NetworkLook look) {
  switch (look) {
    case NetworkLook::Good: return core::Color{0.2f, 0.8f, 0.3f, 1};
    case NetworkLook::Normal1: return core::Color{0.6f, 0.85f, 0.2f, 1};
    case NetworkLook::Normal2: return core::Color{0.95f, 0.8f, 0.2f, 1};
    case NetworkLook::Low: return core::Color{0.95f, 0.5f, 0.15f, 1};
    case NetworkLook::Bad: return core::Color{0.9f, 0.2f, 0.15f, 1};
    case NetworkLook::NoInternet: return core::Color{0.4f, 0.4f, 0.4f, 1};
  }
  // Reached just for a value that none of the cases name; the indicator then shows untinted.
  return core::Color::white();
}

}  // namespace

// Must run before the other calls can show anything. The order of the blocks matters: several
// components take a reference to an earlier one, so moving a block up would dereference a member
// that is still empty.
void PoolRummySceneTable::build(TolviSDK::SceneArt& art, core::Object* root, const PoolRummySceneSettings& settings) {
  core::Object* seatObject = node("PoolRummy_TableSetting", root, {{0, 0}, {1920, 1080}});
  seats = seatObject->addComponent<PoolRummy_TableSetting>();
  seats->build(art);
  // The hand's width comes from the settings and is used twice, for the holder node here and for
  // the card layout in handSettings below; the two have to stay equal.
  core::Object* handObject = node("PlayerCardHolder", root, {{0, -370}, {settings.handWidth, 240}});
  hand = handObject->addComponent<PoolRummy_CardControler>();
  PoolRummy_CardControler::Settings handSettings;
  handSettings.handWidth = settings.handWidth;
  // The clamp comes before the cast: a setting of 0 or -1 becomes 1 group, whereas casting -1
  // straight to size_t would ask for an enormous count.
  handSettings.groupListCount = static_cast<std::size_t>(std::max(1, settings.groupListCount));
  // An ease name that is not recognised gives an empty optional, and the hand then falls back to
  // OutBack instead of failing.
  handSettings.ease = tolvi::tween::easeFromName(settings.ease).value_or(tolvi::tween::Ease::OutBack);
  handSettings.overLap = settings.overLap;
  handSettings.overRideLap = settings.overRideLap;
  hand->build(art, handSettings);
  core::Object* centreObject = node("TableCentre", root, {{0, 0}, {1920, 1080}});
  centre = centreObject->addComponent<PoolRummy_TableContoller>();
  // The centre works on the hand, and the button controller two lines on works on both, which is
  // why the hand is built first.
  centre->build(art, *hand);
  buttons = centreObject->addComponent<PoolRummy_AllButtonController>();
  buttons->attach(*hand, *centre, settings.recordNames);
  // The callbacks stored in the hand capture this ref instead of the table object, and test it on
  // entry, so a call that arrives after the centre is gone does nothing.
  core::Ref<PoolRummy_TableContoller> table(centre);
  // Which buttons apply depends on how the cards now lie, so the group, sort, discard and finish
  // buttons are worked out again whenever the hand runs this callback.
  hand->afterLayout = [table] {
    if (!table) return;
    table->SetGroupButton();
    table->SetSortButton();
    table->SetDiscardAndFinishButton();
  };
  // Brings up the centre once the hand reports the deal as done: the table cards first, then the
  // score, the wild card, the closed deck and the open card, using the same record that started
  // the deal.
  hand->dealDone = [table](const ProvidedCardRecievedData& record) {
    if (!table) return;
    table->ShowTableCard();
    // The score is read from the first card entry alone. With no entries the old score text stays,
    // because front() on an empty list is undefined.
    if (!record.cards.empty()) table->SetPlayerScore(std::to_string(record.cards.front().cardPoints));
    table->SetWildCardSprite(record.trumpCard);
    table->SetClosedCard();
    table->SetOpenCard(record.openDeckCard);
    // A turn that began while the cards were still flying gets its drop button now.
    if (const auto* gm = PoolRummy_GameManager::instance(); gm != nullptr && gm->currentgameStatus == PoolRummy_GameManager::GameStaus::gamePlayStart) {
      // isMyturn is passed on instead of a plain true, so the centre is told about another
      // player's turn as well. In any other game status the drop button is left as it was.
      table->SetDropButton(gm->isMyturn);
    }
  };
  core::Object* boardObject = node("PoolRummy_ScoreBoard", root, {{0, 0}, {1920, 1080}});
  scoreBoard = boardObject->addComponent<PoolRummy_ScoreBoard>();
  scoreBoard->build(art, *hand);
  core::Ref<PoolRummy_ScoreBoard> board(scoreBoard);
  // The hand was built before the board existed, so it asks through this callback instead of
  // holding a reference. A missing board counts as not showing.
  hand->scoreBoardShowing = [board] { return board && board->Showing(); };
  core::Object* splitObject = node("PoolRummy_SplitPopUpHandler", root, {{0, 0}, {1920, 1080}});
  split = splitObject->addComponent<PoolRummy_SplitPopUpHandler>();
  // Takes the score board by reference, so it has to follow scoreBoard->build.
  split->build(art, *scoreBoard);
  core::Object* cardObject = node("PoolRummy_ScoreCardHandler", root, {{0, 0}, {1920, 1080}});
  scoreCard = cardObject->addComponent<PoolRummy_ScoreCardHandler>();
  scoreCard->build(art, settings.scoreCard);
  core::Object* menuObject = node("PoolRummy_SettingButtonController", root, {{0, 0}, {1920, 1080}});
  settingsMenu = menuObject->addComponent<PoolRummy_SettingButtonController>();
  settingsMenu->build(art);
  core::Object* popupObject = node("PoolRummy_AllPopUpManager", root, {{0, 0}, {1920, 1080}});
  popups = popupObject->addComponent<PoolRummy_AllPopUpManager>();
  popups->build(art);
  // Comes from the same recordNames that the button controller was given, which keeps the event
  // name for leaving identical in both places.
  popups->leaveEventName = settings.recordNames.leave;
  // Builds one question popup, hidden at first, with its two buttons as children. It captures art
  // and root by reference, which works because it is called within build and never stored; the
  // click listeners are added by the caller, since they differ per popup.
  const auto confirmation = [&](const char* name, const char* question, const char* yes = "YES", const char* no = "NO") {
    Confirmation c;
    c.object = node(name, root, {{0, 0}, {1920, 1080}}, false);
    TolviSDK::backdrop(art, c.object, "", 0.5f);
    TolviSDK::picture(art, "Box", c.object, "Panel", {{0, 0}, {800, 380}}, core::Color{0.1f, 0.25f, 0.2f, 1});
    label(art, "Question", c.object, question, {{0, 70}, {720, 120}}, {.size = 36, .bold = true});
    c.yes = TolviSDK::button(art, "Yes", c.object, "Button", {{-160, -100}, {240, 86}}, yes, {.size = 32, .bold = true});
    c.no = TolviSDK::button(art, "No", c.object, "Button", {{160, -100}, {240, 86}}, no, {.size = 32, .bold = true});
    return c;
  };
  finishGamePopUp = confirmation("FinishGamePopUp", "Finish the game with this card?");
  dropGamePopUp = confirmation("DropGamePopUp", "Drop this deal?");
  leaveGamePopUp = confirmation("LeaveGamePopUp", "Leave the table?");
  // Shared by the popup listeners here and by the leave button in the header further down; each
  // listener tests it before calling.
  core::Ref<PoolRummy_AllButtonController> controller(buttons);
  finishGamePopUp.yes->onClick().addListener([controller] { if (controller) controller->ClickOnYesButton(); });
  // Refusing the finish goes through the controller, unlike the drop and the leave, whose No
  // buttons merely hide their own popup.
  finishGamePopUp.no->onClick().addListener([controller] { if (controller) controller->clickOnNoButton(); });
  dropGamePopUp.yes->onClick().addListener([controller] { if (controller) controller->ClickOnDropYesButton(); });
  // Captures the popup's node by value, not the Confirmation member. The button is a child of that
  // node, so the listener has no need of the table object.
  dropGamePopUp.no->onClick().addListener([object = dropGamePopUp.object] { object->setActive(false); });
  leaveGamePopUp.yes->onClick().addListener([controller] { if (controller) controller->ClickOnLeaveYesButton(); });
  leaveGamePopUp.no->onClick().addListener([object = leaveGamePopUp.object] { object->setActive(false); });
  // Reuses the yes/no layout with its own captions: yes means rejoin and reaches the game manager
  // as true, no means a new game and reaches it as false.
  isRejoinPopUp = confirmation("RejoinPopUp", "You have a game running. Rejoin it?", "REJOIN", "NEW GAME");
  // The manager is looked up at the moment of the click, so it does not have to exist while the
  // table is being built. Without one the click has no effect.
  isRejoinPopUp.yes->onClick().addListener([] { if (auto* gm = PoolRummy_GameManager::instance()) gm->RejoinOrNewGame(true); });
  isRejoinPopUp.no->onClick().addListener([] { if (auto* gm = PoolRummy_GameManager::instance()) gm->RejoinOrNewGame(false); });

  core::Object* pickerObject = node("PoolRummy_LobySelectionHandler", root, {{0, 0}, {1920, 1080}});
  lobbyPicker = pickerObject->addComponent<PoolRummy_LobySelectionHandler>();
  lobbyPicker->build(art, settings.lobbyIds);
  // Shown at start just when developerLobby is set and the game is not running on the SDK; with
  // both flags set it stays hidden. SetSelectPlayerPanel can change this later.
  show(pickerObject, settings.developerLobby && !settings.gameRunOnSDK);

  ofllineMiddleToast = label(art, "OfflineMiddleToast", root, "", {{0, 60}, {900, 80}}, {.size = 34, .bold = true});
  // The label is created visible, so it is hidden by hand here until OpenOffline_MiddleToastPopup
  // needs it.
  show(&ofllineMiddleToast->object(), false);

  core::Object* header = node("Header", root, {{0, 500}, {1920, 80}});
  TolviSDK::picture(art, "HeaderBar", header, "HeaderBar", {{0, 0}, {1920, 80}}, core::Color{0.05f, 0.2f, 0.15f, 0.9f});
  gameTypeText = label(art, "GameType", header, "", {{-760, 0}, {360, 60}}, {.size = 34, .bold = true});
  currentRoundText = label(art, "CurrentRound", header, "", {{-420, 0}, {240, 60}}, {.size = 30});
  tableId = label(art, "TableId", header, "", {{-160, 0}, {240, 60}}, {.size = 28});
  // The two fee nodes use the same rectangle, so they must not be visible together. The points one
  // starts shown and the pool one hidden; SetHeader switches between them.
  headerEntryFeesPoint = node("HeaderEntryFeesPoint", header, {{120, 0}, {280, 60}});
  headerEntryFeesPool = node("HeaderEntryFeesPool", header, {{120, 0}, {280, 60}}, false);
  betAmount = label(art, "BetAmount", header, "", {{120, 0}, {240, 60}}, {.size = 30});
  totalBootAmount = label(art, "TotalBootAmount", header, "", {{400, 0}, {240, 60}}, {.size = 30});
  wallatAmount = label(art, "WallatAmount", header, "", {{660, 0}, {240, 60}}, {.size = 30});
  // Pool and deals from the second round on.
  scoreCardButton = TolviSDK::button(art, "ScoreCardButton", header, "Button", {{-620, -90}, {200, 60}}, "SCORE CARD", {.size = 24, .bold = true});
  // Stays out of sight until SetScoreCardButton(true).
  scoreCardButton->object().setActive(false);
  core::Ref<PoolRummy_ScoreCardHandler> card(scoreCard);
  scoreCardButton->onClick().addListener([card] {
    if (card) card->clickOnScoreCardButton();
  });
  // The way out of the table; locked from the lock-in until the deal is in play.
  leaveTableButton = TolviSDK::button(art, "LeaveTableButton", header, "Button", {{-880, -140}, {120, 60}}, "LEAVE", {.size = 26, .bold = true});
  // The tint is applied only if the button carries an Image, since getComponent can come back
  // empty.
  if (auto* image = leaveTableButton->object().getComponent<ui::Image>()) image->setColor(core::Color{0.1f, 0.35f, 0.28f, 1});
  leaveTableButton->onClick().addListener([controller] {
    if (controller) controller->ClickOnLeaveButton();
  });
  // Starts from shownLook instead of a fixed colour, so a look reported before build is already
  // right when the indicator first appears.
  interNetTowerImage = TolviSDK::picture(art, "InterNetTower", header, "Indicator", {{880, 0}, {56, 56}}, lookColour(shownLook));

  internetGonePanal = node("InternetGonePanal", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::picture(art, "Dim", internetGonePanal, "Panel", {{0, 0}, {1920, 1080}}, core::Color{0, 0, 0, 0.7f}, true);
  label(art, "Message", internetGonePanal, "No internet connection", {{0, 0}, {900, 120}}, {.size = 44, .bold = true});

  loader = node("Loader", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::picture(art, "Dim", loader, "Panel", {{0, 0}, {1920, 1080}}, core::Color{0, 0, 0, 0.5f}, true);
  // Spinner and words are separate children of the loader, so SetLoaderExtra and SetLoaderText can
  // switch them independently while the dimmed backdrop remains.
  loaderExtra = node("Spinner", loader, {{0, 60}, {120, 120}});
  TolviSDK::picture(art, "Ring", loaderExtra, "Spinner", {{0, 0}, {120, 120}}, core::Color{1, 0.85f, 0.3f, 1});
  loaderText = label(art, "LoaderText", loader, "PLEASE WAIT...", {{0, -60}, {600, 70}}, {.size = 40, .bold = true});
  // The loader therefore opens with the spinner alone; the words need their own
  // SetLoaderText(true).
  show(&loaderText->object(), false);

  socketErrorPupUp = node("SocketErrorPupUp", root, {{0, 0}, {1920, 1080}}, false);
  TolviSDK::picture(art, "Dim", socketErrorPupUp, "Panel", {{0, 0}, {1920, 1080}}, core::Color{0, 0, 0, 0.6f}, true);
  TolviSDK::picture(art, "Box", socketErrorPupUp, "Panel", {{0, 0}, {900, 460}}, core::Color{0.1f, 0.25f, 0.2f, 1});
  socketEroorPopUpText = label(art, "Text", socketErrorPupUp, "", {{0, 60}, {820, 240}}, {.size = 36});
  socketErrorExit = TolviSDK::button(art, "Exit", socketErrorPupUp, "Button", {{0, -150}, {260, 90}}, "EXIT",
                                     {.size = 36, .bold = true});
  // Above the table and its popups, below the connection's error popup.
  core::Object* ftueObject = node("PoolRummy_FTUEManager", root, {{0, 0}, {1920, 1080}});
  ftue = ftueObject->addComponent<PoolRummy_FTUEManager>();
  ftue->build(art, settings.ftue);
  // Gives the manager its way back to this table. It is set after ftue->build, so that build
  // cannot count on table being there.
  ftue->table = this;

  // Leaves after a connection error. The socket steps run first, with StopInvoke before
  // ForceSocketClose. The quit request to the bridge is outside that check, so the exit still
  // works when there is no connection object.
  socketErrorExit->onClick().addListener([] {
    if (auto* connection = PoolRummy_SocketConnection::instance()) {
      connection->StopInvoke();
      connection->ForceSocketClose();
    }
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
  });
}

void PoolRummySceneTable::SetLoader(bool on) { show(loader, on); }
void PoolRummySceneTable::SetLoaderExtra(bool on) { show(loaderExtra, on); }
// Hiding the words also stops the dots animation, which would otherwise go on writing to a hidden
// label. Showing them again does not restart it: SetLoaderWords has to be called for that.
void PoolRummySceneTable::SetLoaderText(bool on) {
  if (loaderText == nullptr) return;
  show(&loaderText->object(), on);
  if (!on && loaderTween.isActive()) loaderTween.kill();
}
// Words that end in dots are written out again and again, the dots one by one over a second.
void PoolRummySceneTable::SetLoaderWords(const std::string& words) {
  // A previous endless tween has to go first, or two of them would write to the same label in
  // turn.
  if (loaderTween.isActive()) loaderTween.kill();
  if (loaderText == nullptr) return;
  // Splits off the trailing dots. For "PLEASE WAIT..." the last character that is not a dot is at
  // index 10, so start is the first 11 characters, "PLEASE WAIT". Words made of dots alone, or
  // empty, give npos and are kept whole.
  const std::size_t stem = words.find_last_not_of('.');
  const std::string start = stem == std::string::npos ? words : words.substr(0, stem + 1);
  loaderText->setText(start, true);
  // Nothing was cut off, so the text stands still and no tween is needed.
  if (start == words) return;
  ui::Text* target = loaderText;
  // The tween reads its starting value from the label, which is why the stem was written there
  // first. It then types towards the full words, and the loop count of -1 repeats that without end
  // until the tween is killed.
  loaderTween = tolvi::tween::text([target] { return target->text(); },
                                   [target](const std::string& t) { target->setText(t, true); }, words,
                                   kLoaderDotsSeconds, target)
                    .setLoops(-1);
}
// The message is set before the popup is shown, so an older text never appears for a moment.
void PoolRummySceneTable::ShowSocketErrorPopup(const std::string& value) {
  text(socketEroorPopUpText, value);
  show(socketErrorPupUp, true);
}
void PoolRummySceneTable::HideSocketErrorPopup() { show(socketErrorPupUp, false); }
void PoolRummySceneTable::SetInternetGonePanel(bool on) { show(internetGonePanal, on); }
// The look is remembered even when there is no image yet; build picks it up from shownLook.
void PoolRummySceneTable::SetNetworkLook(NetworkLook look) {
  shownLook = look;
  if (interNetTowerImage != nullptr) interNetTowerImage->setColor(lookColour(look));
}
// The fee nodes exclude each other, and the round label goes with the pool header alone. A kind
// that is neither Points nor Pool hides the three of them.
void PoolRummySceneTable::SetHeader(HeaderKind kind) {
  show(headerEntryFeesPoint, kind == HeaderKind::Points);
  show(headerEntryFeesPool, kind == HeaderKind::Pool);
  if (currentRoundText != nullptr) show(&currentRoundText->object(), kind == HeaderKind::Pool);
}
// The parameter is called value in these setters because the declaration's name, text, would hide
// the helper function being called.
void PoolRummySceneTable::SetGameTypeText(const std::string& value) { text(gameTypeText, value); }
void PoolRummySceneTable::SetCurrentRoundText(const std::string& value) { text(currentRoundText, value); }
void PoolRummySceneTable::SetTableIdText(const std::string& value) { text(tableId, value); }
void PoolRummySceneTable::SetBetAmountText(const std::string& value) { text(betAmount, value); }
void PoolRummySceneTable::SetWalletText(const std::string& value) { text(wallatAmount, value); }
void PoolRummySceneTable::SetTotalBootAmountText(const std::string& value) { text(totalBootAmount, value); }


void PoolRummySceneTable::TableSetting(int count, int currentPlayerCount) {
  if (seats) seats->TableSetting(count, currentPlayerCount);
}
void PoolRummySceneTable::ResetTableProfile(int count) {
  if (seats) seats->ResetTableProfile(count);
}
// Stored straight into the seats component's field; nothing is redrawn by this call itself.
void PoolRummySceneTable::SetUniqueNoForResetTableProfile(int n) {
  if (seats) seats->uniqueNoForResetTableProfile = n;
}
// Addresses a place in playerList, not a seat number: seatIndex is just data handed to that view.
// SetSeatInformation is the one that looks views up by seat.
void PoolRummySceneTable::SetUserInformation(int position, const std::string& pic, const std::string& name, int seatIndex,
                                             int score, const std::string& state) {
  // The test for a negative position has to precede the cast to size_t below. With 6 places,
  // positions 0 to 5 pass, while -1 and 6 are ignored.
  if (!seats || position < 0 || position >= static_cast<int>(seats->playerList.size())) return;
  if (auto& view = seats->playerList[static_cast<std::size_t>(position)]) view->SetUserInformation(pic, name, seatIndex, score, state);
}
void PoolRummySceneTable::SetSeatInformation(int seatIndex, const std::string& pic, const std::string& name, int score,
                                             const std::string& state) {
  if (!seats) return;
  // A seat can map to several views or to none, so the calls by seat loop over ViewsOfSeat; an
  // unknown seat simply updates nothing.
  for (PoolRummy_UserData* view : seats->ViewsOfSeat(seatIndex)) view->SetUserInformation(pic, name, seatIndex, score, state);
}
void PoolRummySceneTable::SetUserView(int seatIndex) {
  if (!seats) return;
  for (PoolRummy_UserData* view : seats->ViewsOfSeat(seatIndex)) view->SetUserView();
}
// Like SetUserInformation, goes by place in the list, with the same range check and the same
// allowance for an empty slot.
void PoolRummySceneTable::SetUserViewAt(int position) {
  if (!seats || position < 0 || position >= static_cast<int>(seats->playerList.size())) return;
  if (auto& view = seats->playerList[static_cast<std::size_t>(position)]) view->SetUserView();
}
void PoolRummySceneTable::SetDeclairMassage(int seatIndex, const std::string& msg) {
  if (!seats) return;
  for (PoolRummy_UserData* view : seats->ViewsOfSeat(seatIndex)) view->SetDeclairMassage(msg);
}
// The player's own view is the first in playerList. The empty test comes before front(), which is
// undefined on an empty list.
void PoolRummySceneTable::HideMyPlayerUserName() {
  if (seats && !seats->playerList.empty() && seats->playerList.front()) seats->playerList.front()->HideMyPlayerUserName();
}
void PoolRummySceneTable::ResetTableBeforeLockIn(int seatIndex) {
  if (seats) seats->ResetTableBeforeLockIn(seatIndex);
}
void PoolRummySceneTable::SetPlayerDealer(int seatIndex) {
  if (!seats) return;
  for (PoolRummy_UserData* view : seats->ViewsOfSeat(seatIndex)) view->SetPlayerDealer();
}
// Walks the whole list instead of asking by seat, so a turn display is also stopped on a view
// whose seat is not known to the caller. Empty slots are skipped.
void PoolRummySceneTable::SetPlayerTurnStopAll() {
  if (!seats) return;
  for (auto& view : seats->playerList) {
    if (view) view->SetPlayerTurnStop();
  }
}
void PoolRummySceneTable::SetPlayerTurn(int seatIndex, int total, int left, bool isSecondary, bool isRemainSecondary) {
  if (!seats) return;
  for (PoolRummy_UserData* view : seats->ViewsOfSeat(seatIndex)) view->SetPlayerTurn(total, left, isSecondary, isRemainSecondary);
}
void PoolRummySceneTable::SetPlayerTurnStop(int seatIndex) {
  if (!seats) return;
  for (PoolRummy_UserData* view : seats->ViewsOfSeat(seatIndex)) view->SetPlayerTurnStop();
}
void PoolRummySceneTable::CollectBootValueFromUSer(int seatIndex) {
  if (!seats) return;
  for (PoolRummy_UserData* view : seats->ViewsOfSeat(seatIndex)) view->CollectBootValueFromUSer();
}
// Animates the own view, the first in the list, to the given scale over the given seconds. Width
// and height change together and depth stays at 1.
void PoolRummySceneTable::ScaleOwnSeat(float scale, double seconds) {
  if (!seats || seats->playerList.empty() || !seats->playerList.front()) return;
  tolvi::tween::scale(seats->playerList.front()->transform(), tolvi::core::Vec3{scale, scale, 1}, seconds);
}

void PoolRummySceneTable::SetHandInput(bool on) {
  if (hand) hand->SetHandInput(on);
}
void PoolRummySceneTable::SetCardsInGroup(const std::vector<Card>& groups) {
  if (hand) hand->SetCardsInGroup(groups);
}
void PoolRummySceneTable::CardSpradeAnimation(const ProvidedCardRecievedData& record) {
  if (hand) hand->CardSpradeAnimation(record);
}
void PoolRummySceneTable::SetTossCardAnimation(const TossCardEventRecievedData& record) {
  if (hand) hand->SetTossCardAnimation(record);
}
void PoolRummySceneTable::ShowTableCard() {
  if (centre) centre->ShowTableCard();
}
void PoolRummySceneTable::SetWildCardSprite(const std::vector<std::string>& trumpCard) {
  if (centre) centre->SetWildCardSprite(trumpCard);
}
void PoolRummySceneTable::SetClosedCard() {
  if (centre) centre->SetClosedCard();
}
void PoolRummySceneTable::SetOpenCard(const std::vector<std::string>& opendDeck) {
  if (centre) centre->SetOpenCard(opendDeck);
}
void PoolRummySceneTable::SetPlayerScore(const std::string& score) {
  if (centre) centre->SetPlayerScore(score);
}
void PoolRummySceneTable::SetDropButton(bool isYrTurn) {
  if (centre) centre->SetDropButton(isYrTurn);
}
void PoolRummySceneTable::SetDiscardAndFinishButton() {
  if (centre) centre->SetDiscardAndFinishButton();
}
// Switches the holder node, not the single buttons, so their own active flags are still as they
// were when the bar returns.
void PoolRummySceneTable::SetButtonBar(bool on) {
  if (centre && centre->allButtonHolder) centre->allButtonHolder->setActive(on);
}
void PoolRummySceneTable::ShowDroppedHand() {
  if (hand) hand->ShowDroppedHand();
}
// Only shows the button; whether it can be pressed is separate and set through
// SetSwitchTableInteractable.
void PoolRummySceneTable::ShowSwitchTableButton() {
  if (centre && centre->switchTableButton) centre->switchTableButton->object().setActive(true);
}
void PoolRummySceneTable::CloseAndResetScoreCard() {
  if (scoreCard) scoreCard->CloseAndResetScoreCard();
}
void PoolRummySceneTable::GetResponseScoreCard(const ScoreCardDataRecieved& record) {
  if (scoreCard) scoreCard->GetResponseScoreCard(record);
}
// The leave button stays visible and merely stops taking clicks, whereas SetScoreCardButton below
// removes its button from view.
void PoolRummySceneTable::SetLeaveTableButton(bool on) {
  if (leaveTableButton != nullptr) leaveTableButton->setInteractable(on);
}
void PoolRummySceneTable::SetScoreCardButton(bool on) {
  if (scoreCardButton != nullptr) scoreCardButton->object().setActive(on);
}
// The menu closed with its rules and table information panels (a turn, the board, the switch).
void PoolRummySceneTable::CloseSettingsMenu() {
  if (settingsMenu) settingsMenu->ResetAllGame();
}
void PoolRummySceneTable::OpenSplitButtonOnScoreBoard(const ScoreBoardSplitTimerResponse& record) {
  if (split) split->OpenSplitButtonOnScoreBoard(record);
}
// Unpacks the record for the split handler. The result popup below takes the same message, timer
// and amounts, with the title added as the last argument.
void PoolRummySceneTable::OpenAndSetSplitPopupData(const SplitPopupResponseHandler& record) {
  if (split) split->OpenAndSetSplitPopupData(record.data.message, record.data.timer, record.data.playersSplitAmountDetails);
}
void PoolRummySceneTable::OpenSplitResultPopup(const SplitPopupResponseHandler& record) {
  if (split) {
    split->OpenSplitResultPopup(record.data.message, record.data.timer, record.data.playersSplitAmountDetails, record.data.title);
  }
}
void PoolRummySceneTable::ResetSplitPopups() {
  if (split) split->ResetAllGame();
}
void PoolRummySceneTable::FTUEStart() {
  if (ftue) ftue->FTUEStart();
}
// Toggles the lobby picker's node, the same one whose first state build takes from the settings.
void PoolRummySceneTable::SetSelectPlayerPanel(bool on) {
  if (lobbyPicker) show(&lobbyPicker->object(), on);
}
void PoolRummySceneTable::GetResponseTableInformation(const GetTableInfoRecieved& record) {
  if (settingsMenu) settingsMenu->GetResponseTableInformation(record);
}
void PoolRummySceneTable::Shuffle(const ReshuffleCardEventRecieved& record) {
  if (centre) centre->shuffle(record);
}
void PoolRummySceneTable::GetResponeShowOpenDeskCardEvent(const ShowOpenDeskCardEventRecieved& record) {
  if (buttons) buttons->GetResponeShowOpenDeskCardEvent(record);
}
void PoolRummySceneTable::OpenServer_CenterToastPopup(const std::string& message) {
  if (popups) popups->OpenServer_CenterToastPopup(message, false);
}
void PoolRummySceneTable::OpenServer_DownToastPopup(const std::string& message) {
  if (popups) popups->OpenServer_DownToastPopup(message, false);
}
// Restores the board and the split state from a rejoin snapshot. The board's rows, timer and
// message come from the nested scoreBord, but the wild card and table id from the snapshot itself.
// The closing true sets this apart from OpenAndSetScoreBoard, which passes false.
void PoolRummySceneTable::OpenRejoinScoreBoard(const RejoinEventRecivedData& d) {
  if (scoreBoard) {
    const RejoinScoreBoard& b = d.scoreBord;
    scoreBoard->OpenAndSetScoreBoard(b.scoreBoradTable, d.trumpCard, d.tableId, b.timer, b.message, b.isLastDeal,
                                     b.isLeaveBtn, true);
  }
  // The split part does not depend on the board check above, so it needs its own.
  if (split == nullptr) return;
  // The button and the popup are decided separately: isSplitAmount without isSplit brings back
  // just the button, and isSplit without isSplitAmount just the popup.
  if (d.scoreBord.isSplitAmount) split->SplitbuttonActivate();
  if (!d.isSplit) return;
  // A finished split shows its result with a title; one still being decided opens the choice
  // popup, which takes no title.
  if (d.isResultSplit) {
    split->OpenSplitResultPopup(d.popupData.msg, d.timer, d.splitDetails, d.popupData.title);
  } else {
    split->OpenAndSetSplitPopupData(d.popupData.msg, d.timer, d.splitDetails);
  }
}
void PoolRummySceneTable::SetRejoinHand(const std::vector<Card>& groups) {
  if (hand) hand->SetRejoinHand(groups);
}
// Puts back the view of a player who no longer plays this deal. The button bar and deck input go
// off whatever the status is; then a status other than kDropTableRound dims the hand, while a drop
// shows the dropped hand.
void PoolRummySceneTable::SetRejoinPlayerCards(const std::string& status) {
  SetButtonBar(false);
  SetDeckInput(false);
  if (status != PoolRummy_GameManager::kDropTableRound) {
    if (hand) hand->DimFinishedHand();
    return;
  }
  auto* gm = PoolRummy_GameManager::instance();
  // Switching tables after a drop is offered for POINT_RUMMY alone. Without a game manager the
  // type is unknown, so the button is left alone.
  if (gm != nullptr && gm->rummyType == "POINT_RUMMY") ShowSwitchTableButton();
  ShowDroppedHand();
}
void PoolRummySceneTable::SetFinishCard(const std::vector<std::string>& finishDeck) {
  if (centre) centre->SetFinishCard(finishDeck);
}
void PoolRummySceneTable::SetDeclairingMode(int timer, int seatIndex) {
  if (buttons) buttons->SetDeclairingMode(timer, seatIndex);
}
void PoolRummySceneTable::SetDeclareButton(bool on) {
  if (centre && centre->declairButton) centre->declairButton->object().setActive(on);
}
void PoolRummySceneTable::SetSwitchTableInteractable(bool on) {
  if (centre && centre->switchTableButton) centre->switchTableButton->setInteractable(on);
}
void PoolRummySceneTable::OpenRejoinGameAgainPopUp(const RejoinGameAgainEventDataRecieved& record) {
  if (popups) popups->OpenRejoinGameAgainPopUp(record);
}
// Hides both buttons outright, while SetDiscardAndFinishButton leaves the decision to the centre.
// Either button may be missing, hence the test inside the loop.
void PoolRummySceneTable::HideDiscardAndFinishButtons() {
  if (!centre) return;
  for (tolvi::ui::Button* b : {centre->descardButton.get(), centre->finishButton.get()}) {
    if (b != nullptr) b->object().setActive(false);
  }
}
void PoolRummySceneTable::SetSortButton() {
  if (centre) centre->SetSortButton();
}
void PoolRummySceneTable::SetGroupButton() {
  if (centre) centre->SetGroupButton();
}
void PoolRummySceneTable::SetDeckInput(bool on) {
  if (centre) centre->SetDeckInput(on);
}
// This reply and those that follow go to the button controller, which build attached to both the
// hand and the centre, so one place can bring the two in line with the answer.
void PoolRummySceneTable::GetResponsePickCardFromclosedDesk(const PickCardFromClosedDeskEventRecievedData& record) {
  if (buttons) buttons->GetResponsePickCardFromclosedDesk(record);
}
void PoolRummySceneTable::GetResponsePickCardFromOpenDesk(const PickCardFromOpenDeskEventRecievedData& record) {
  if (buttons) buttons->GetResponsePickCardFromOpenDesk(record);
}
void PoolRummySceneTable::GetResponseDiscardButtonclick(const DiscardButtonClickEventRecievedData& record) {
  if (buttons) buttons->GetResponseDiscardButtonclick(record);
}
void PoolRummySceneTable::GetResponseFinishbuttonClick(const FinishButtonClickEventRecievedData& record) {
  if (buttons) buttons->GetResponseFinishbuttonClick(record);
}
void PoolRummySceneTable::GetResponseDecliarButtonClick(const DeclareResponse& record) {
  if (buttons) buttons->GetResponseDecliarButtonClick(record);
}
void PoolRummySceneTable::GetResponseSortButtonClick(const SortButtonEventRecievedData& record) {
  if (buttons) buttons->GetResponseSortButtonClick(record);
}
void PoolRummySceneTable::GetResponseGroupButtonClick(const GroupbuttonClickEventRecievedData& record) {
  if (buttons) buttons->GetResponseGroupButtonClick(record);
}
void PoolRummySceneTable::GetResponseEndDragEvent(const EndDragEventRecievedData& record) {
  if (buttons) buttons->GetResponseEndDragEvent(record);
}
void PoolRummySceneTable::ResetButtons() {
  if (buttons) buttons->ResetAllGame();
}
// Shows a message in the middle of the table. With isAutoHide false no hiding is scheduled here,
// and the toast stays up.
void PoolRummySceneTable::OpenOffline_MiddleToastPopup(const std::string& message, bool isAutoHide, float waitTime) {
  if (ofllineMiddleToast == nullptr) return;
  // Cancels the hide still pending from an earlier toast. If one with a wait of 2 is followed 1.5
  // later by one with a wait of 3, the old timer would hide the new message after 0.5.
  if (ofllineMiddleToastHide.isActive()) ofllineMiddleToastHide.kill();
  show(&ofllineMiddleToast->object(), true);
  ofllineMiddleToast->setText(message, true);
  if (!isAutoHide) return;
  ui::Text* toast = ofllineMiddleToast;
  // A tween with an empty step function serves as a plain timer: the value from 0 to 1 is ignored
  // and just the completion counts. The handle is kept so that the next toast can kill it.
  ofllineMiddleToastHide =
      tolvi::tween::value(0.0f, 1.0f, waitTime, [](float) {}, toast).onComplete([toast] { toast->object().setActive(false); });
}
// The closing false marks a board opened during play, as opposed to one restored by
// OpenRejoinScoreBoard.
void PoolRummySceneTable::OpenAndSetScoreBoard(const ScoreBoardEventRecievedData& record) {
  if (scoreBoard) {
    scoreBoard->OpenAndSetScoreBoard(record.scoreBoradTable, record.trumpCard, record.tableId, record.timer, record.message,
                                     record.isLastDeal, record.isLeaveBtn, false);
  }
}
void PoolRummySceneTable::SetUserDataDeclareInScoreBoard(const DeclareInScoreBoardResponse& record) {
  if (scoreBoard) scoreBoard->SetUserDataDeclareInScoreBoard(record);
}
void PoolRummySceneTable::CloseAndResetScoreBoard() {
  if (scoreBoard) scoreBoard->CloseAndResetScoreBoard();
}
// These popup switches need no guard of their own: a Confirmation that has not been built holds a
// null object, which show ignores.
void PoolRummySceneTable::SetFinishPopup(bool on) { show(finishGamePopUp.object, on); }
void PoolRummySceneTable::SetDropPopup(bool on) { show(dropGamePopUp.object, on); }
void PoolRummySceneTable::SetRejoinPopup(bool on) { show(isRejoinPopUp.object, on); }
// Tells whether the popup has been built, not whether it is on screen at the moment.
bool PoolRummySceneTable::HasRejoinPopup() { return isRejoinPopUp.object != nullptr; }
void PoolRummySceneTable::SetLeavePopup(bool on) { show(leaveGamePopUp.object, on); }
void PoolRummySceneTable::ShowServerPopup(const ServerPopupDataResponse& popup) {
  if (popups) popups->ShowServerPopup(popup);
}
void PoolRummySceneTable::StartRTSTimer(int seconds, const std::string& msg) {
  if (popups) popups->StartRTSTimer(seconds, msg);
}
void PoolRummySceneTable::OpenBigTopMsgToast(const std::string& msg) {
  if (popups) popups->OpenBigTopMsgToast(msg);
}
void PoolRummySceneTable::CloseBigTopMsgToast() {
  if (popups) popups->CloseBigTopMsgToast();
}
void PoolRummySceneTable::CloseCenterMsgToast() {
  if (popups) popups->CloseCenterMsgToast();
}

}  // namespace PoolRummy
