// The answer handlers of the request builder.
#include <stdexcept>

#include "solitaire_socket_connection.h"
#include "solitaire_socket_event_handler.h"
#include "solitaire_socket_event_manager.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Solitaire {

namespace core = tolvi::core;

namespace {

constexpr int kOwnSlot = 0;
constexpr int kOpponentSlot = 1;

std::string number(double value) { return core::formatGeneral(value); }

tolvi::gamenet::PictureLoaderSettings ownPictureSettings() {
  tolvi::gamenet::PictureLoaderSettings s;
  s.owner = "SolitaireSocketEventManager";
  s.pixelsPerUnit = 100;
  return s;
}

}  // namespace

// The loader gets its fixed settings here, but no target image; GetTexture supplies that before
// each load. The callback captures nothing, so it does not depend on this object.
SolitaireSocketEventManager::SolitaireSocketEventManager() : ownPicture(ownPictureSettings()) {
  ownPicture.onRequest = [](const std::shared_ptr<tolvi::http::Request>& request) {
    if (request) core::logInfo("WWW => " + request->url());
  };
}

SolitarireGameManager& SolitaireSocketEventManager::gm() {
  auto* manager = SolitarireGameManager::instance();
  if (manager == nullptr) throw std::runtime_error("no SolitarireGameManager");
  return *manager;
}

void SolitaireSocketEventManager::GetTexture(const std::string& url) {
  core::logInfo("Gettexture function called");
  // Fetched again for each load, so the picture goes to the image of the table assigned now and
  // not of an earlier one.
  ownPicture.target = table->OwnPictureImage();
  ownPicture.load(url);
}

void SolitaireSocketEventManager::SignUpRes(const SignUpResponse& signUpRicived) {
  core::logInfo("SocketEventManager || SignUpRes");
  const SignUpResponseData& d = signUpRicived.data;
  table->SetReconnectionScreen(false);
  table->SetMainGamePanel(true);
  table->SetResultScreen(false);
  table->SetOwnNameText(d.username);
  GetTexture(d.profilePic);
  // The screens, the name and the picture are set before this call, so they appear even if it
  // throws; the ids, the balance and the emoji switch then stay unset.
  SolitarireGameManager& manager = gm();
  // Joins and rejoins compare player ids with this one to tell the own seat from the opponent's,
  // so it must be known before they arrive.
  manager.myUserId = d._id;
  table->SetPickerUserId(d._id);
  manager.tableId = d.tableId;
  table->SetBootValueText(std::string(core::kRupeeSign) + " " + number(d.balance));
  const auto* store = tolvi::prefs::Store::current();
  // Without a preference store the switch is off.
  const bool emojiOn = store != nullptr && store->getString("emoji") == "ON";
  table->SetEmojiSwitch(emojiOn);
}

void SolitaireSocketEventManager::ProvidedCardRes(const GameSetUpResponse& answer) { table->SetupGameCard(answer); }

// Chooses by the number of players: two or more fill both sides of the table, a single one shows
// the waiting state, and none is only logged. In each case the label at the end shows the id the
// manager then holds, which for an empty join is the previous one.
void SolitaireSocketEventManager::JoinTableRes(const std::vector<JoinTableUserData>& playerArray) {
  core::logInfo("SocketEventManager || JoinTableRes || Player Count : " + std::to_string(playerArray.size()));
  table->FixingCardSizing();
  SolitarireGameManager& manager = gm();
  const auto* receiver = SolitaireSocketEventHandler::instance();
  // The argument carries only the players; the table id is in the receiver's kept record, which
  // the join route stores before calling. Without a receiver the record is empty.
  const JoinTableResponse kept = receiver ? receiver->joinTableReciver : JoinTableResponse{};
  if (playerArray.size() > 1) {
    JoinTableDetailsSet(kept);
  } else if (playerArray.size() == 1) {
    // The only player is taken to be the own one, without comparing ids.
    const JoinTableUserData& own = playerArray.front();
    table->SetOwnScoreText("00");
    table->SetWaitingBanner(true);
    table->SetSettingsButtonInteractable(true);
    table->SetProfileSlot(kOwnSlot, own.username, own.profilePic);
    manager.tableId = kept.data.tableId;
    table->MoveWaitingBanner(0, 0, 0.5f);
  } else {
    core::logError("SocketEventManager || JoinTableRes || the join names no player");
  }
  table->SetTableIdText(TableIdLabel(manager.tableId));
}

void SolitaireSocketEventManager::JoinTableDetailsSet(const JoinTableResponse& joinTableResponse) {
  table->MoveWaitingBanner(-1100, 0, 0);
  table->SetWaitingBanner(false);
  table->SetFakePanel(false);
  table->SetSettingsButtonInteractable(true);
  SolitarireGameManager& manager = gm();
  for (const JoinTableUserData& entry : joinTableResponse.data.userJoinData) {
    // Everyone who is not the own user goes to the opponent's slot, so with several such entries
    // the last one stays.
    if (entry.userId == manager.myUserId) {
      core::logInfo("First User Joined");
      table->SetOwnScoreText(number(entry.score));
      table->SetProfileSlot(kOwnSlot, entry.username, entry.profilePic);
      manager.mySeatIndex = entry.seatIndex;
    } else {
      core::logInfo("Second User Joined");
      table->SetOpponentScoreText(number(entry.score));
      manager.opponentUserId = entry.userId;
      table->SetProfileSlot(kOpponentSlot, entry.username, entry.profilePic);
      manager.opponentSeatIndex = entry.seatIndex;
    }
    // Inside the loop, so a record without players leaves the manager's table id unchanged.
    manager.tableId = joinTableResponse.data.tableId;
  }
}

void SolitaireSocketEventManager::GameStartCountDown(const ScreenTimerResponse& answer) {
  table->SetServerPopup(false);
  table->MoveWaitingBanner(-1100, 0, 0);
  table->SetCountDownAnimation(answer.data.time);
}

void SolitaireSocketEventManager::GamePlayStartTimerRes(const GameTimerResponse& answer) {
  table->SetGamePlayTimer(answer.data.timer);
}

void SolitaireSocketEventManager::PlayingCardRes(const CardValidationResponse& answer) {
  table->SetFakePanel(true);
  table->SetOwnScoreText(number(answer.data.Score));
  table->CardValidationResponseMoveCard(answer);
  table->SetReconnectionScreen(false);
}

// Restores names, scores, seats and ids from a rejoin. The own id comes from the kept sign-up and
// is set before the comparison that needs it. With no players in the list, neither the ids nor the
// seats change.
void SolitaireSocketEventManager::SetUserDetails(const SignUpResponse& signUpResponse, const RejoinData& rejoinData) {
  core::logInfo("Count of Joined User => " + std::to_string(rejoinData.playersDetail.size()));
  SolitarireGameManager& manager = gm();
  for (const PlayersDetail& entry : rejoinData.playersDetail) {
    manager.myUserId = signUpResponse.data._id;
    // A player who quit gets no name, score or seat here. If the opponent's entry says "QUIT",
    // opponentUserId keeps whatever value it had before, while the table id is still taken over.
    const bool quit = entry.userStatus == "QUIT";
    if (!quit && entry.profile.userId == manager.myUserId) {
      table->SetOwnNameText(entry.profile.username);
      table->SetOwnScoreText(number(entry.score));
      GetTexture(entry.profile.profilePic);
      manager.mySeatIndex = entry.seatIndex;
    } else if (!quit) {
      manager.opponentUserId = entry.profile.userId;
      table->SetOpponentScoreText(number(entry.score));
      table->SetOpponentNameText(entry.profile.username);
      table->SetProfileSlot(kOpponentSlot, entry.profile.username, entry.profile.profilePic);
      manager.opponentSeatIndex = entry.seatIndex;
    }
    manager.tableId = rejoinData.tableId;
  }
  core::logInfo(" Player Setup Completed ");
}

void SolitaireSocketEventManager::UserGameRejoined(const RejoinResponse& answer) {
  const RejoinData& r = answer.data.rejoinData;
  table->SetWaitingBanner(false);
  table->SetFakePanel(false);
  table->FixingCardSizing();
  core::logInfo("UserGameRejoined || reconnectionScreen || TRUE");
  table->SetReconnectionScreen(true);
  auto* receiver = SolitaireSocketEventHandler::instance();
  // Has to run first: the label below and the id comparisons further down use the values it writes
  // into the manager.
  SetUserDetails(receiver ? receiver->signUpRicived : SignUpResponse{}, r);
  SolitarireGameManager& manager = gm();
  table->SetTableIdText(TableIdLabel(manager.tableId));
  // Comes before the early return, so the bonus popup is reopened in the popup states too.
  if (r.timeBonusPopUp && receiver) receiver->TimeBonusPopupOpen(r.baseScore, r.timeBonusScore, r.finalScore, 0);
  // In these two states the cards, timers, shuffle text and auto-play state are not restored.
  if (r.tableState == "SAVE_USER_POPUP_OPEN" || r.tableState == "SINGLE_USER_POPUP_OPEN") return;
  // A second pass that ignores userStatus: a player who quit still gets score and seat updated
  // when the id matches. The test for an empty opponent id keeps an entry without a user id from
  // matching an opponent that is not known yet.
  for (const PlayersDetail& entry : r.playersDetail) {
    if (entry.profile.userId == manager.myUserId) {
      table->SetOwnScoreText(number(entry.score));
      manager.mySeatIndex = entry.seatIndex;
    } else if (!manager.opponentUserId.empty() && entry.profile.userId == manager.opponentUserId) {
      table->SetOpponentScoreText(number(entry.score));
      manager.opponentSeatIndex = entry.seatIndex;
    }
  }
  table->SetupRejoinGameCard(answer);
  // The same remainingTimer feeds either the play clock or the countdown. With 7 left in
  // "ROUND_TIMER_STARTED", the countdown gets 7 and the settings button is disabled, as in a
  // normal countdown. Other states start neither.
  if (r.tableState == "ROUND_STARTED") {
    table->SetSettingsButtonInteractable(true);
    table->SetGamePlayTimer(r.remainingTimer);
  } else if (r.tableState == "ROUND_TIMER_STARTED") {
    table->SetSettingsButtonInteractable(false);
    table->SetCountDownAnimation(r.remainingTimer);
  }
  table->SetShuffleText(r.message);
  table->SetFakePanel(false);
  // Restores an open auto-play offer directly from the answer. Unlike AutoPlayOffer it sets
  // isAutoPlay and schedules no Raycast. The other branch clears the flag, so a value from before
  // the reconnection does not linger.
  if (r.autoPlayButton) {
    table->RayCastOffMain();
    table->SetAutoPlayButton(true);
    manager.isAutoPlay = true;
    table->SetFinishButtonInteractable(false);
  } else {
    manager.isAutoPlay = false;
  }
  table->ScaleInTable();
  table->BgAudioPlay();
}

void SolitaireSocketEventManager::ShowToastPopup(const ToastPopupResponse& answer) {
  table->ShowWarningText(answer.data.message);
}

void SolitaireSocketEventManager::LeaveGameRes(const LeaveTableResponse& answer) {
  table->SettingPanelOff();
  table->SetFakePanel(true);
  table->SetScoreBoard(false);
  const std::string& id = answer.data.userId;
  core::logInfo("SocketEventManager || LeaveGameRes || Leave Table Users Id : " + id);
  SolitarireGameManager& manager = gm();
  // An empty id names nobody, even before the ids are known.
  if (id.empty()) return;
  // The own leave is passed to the shell, or does nothing more when no shell manager exists. The
  // opponent's leave changes only the name text; ids and seats stay, and an unknown id has no
  // effect.
  if (id == manager.myUserId) {
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
  } else if (id == manager.opponentUserId) {
    table->SetOpponentNameText("Waiting...");
  }
}

void SolitaireSocketEventManager::WaitingPlayerTimer(const WaitForOtherPlayerResponse& answer) {
  table->TimerOfWaitingForAnotherPlayer(answer.data.timer);
  table->SetServerPopup(false);
  table->FixingCardSizing();
  table->StartProfileRoulette();
}

// Shared by the three popup events. Message and title come in one order and go to the table in the
// other, so check both when changing the parameters.
void SolitaireSocketEventManager::ShowPopRes(const std::string& message, const std::string& hedarText,
                                             const std::string& buttonText) {
  // The exit popup is closed and the new texts are set before the server popup opens, so the two
  // do not overlap and no old text shows.
  table->SetExitPopup(false);
  table->SetServerPopupTexts(hedarText, message, buttonText);
  table->SetServerPopup(true);
  table->SettingPanelOff();
  table->SetReconnectionScreen(false);
}

void SolitaireSocketEventManager::AllCardSetToFoundation() {
  // Looked up first, so without a game manager neither the flags nor the buttons change.
  SolitarireGameManager& manager = gm();
  manager.allcardSet = true;
  manager.undoMove = false;
  table->SetAutoPlayButton(false);
  table->SetStockButton(false);
}

}  // namespace Solitaire
