/*
 * Runs the match-making screen from the search to the splash. Open shows the search objects;
 * OpponentFound hides them and queues two named operations, the splash after 1.5 s and the canvas
 * closing after 2 s, so the canvas stays up behind the splash for another half second.
 * CancelSplashOpening withdraws the first of these, and ResetGame, joined to ResetAllGameAction
 * while the component is enabled, withdraws both.
 */
#include "swapfire_match_making.h"

#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "swapfire_socket_connection.h"
#include "swapfire_socket_event_manager.h"
#include "swapfire_spalsh_screen.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Swapfire {

namespace core = tolvi::core;

namespace {

void setShown(const core::Ref<core::Object>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

Swapfire_MatchMaking::Swapfire_MatchMaking() {
  // callLater, cancel and isPending find these operations by string, so a renamed one must be
  // changed at each use.
  registerOperation("ClosedMatchMakingPanal", [this] { ClosedMatchMakingPanal(); });
  registerOperation("OpenSplashScreenPanal", [this] { OpenSplashScreenPanal(); });
}

void Swapfire_MatchMaking::onEnable() { Swapfire_GameManager::ResetAllGameAction.join(this, [this] { ResetGame(); }); }
void Swapfire_MatchMaking::onDisable() { Swapfire_GameManager::ResetAllGameAction.leave(this); }

void Swapfire_MatchMaking::Open() {
  setShown(profileAnimationObject, true);
  setShown(findAnimationObject, true);
  setShown(myCanvas, true);
  setShown(particalGamobject, true);
  setShown(cancleButton, true);
}

void Swapfire_MatchMaking::SetPlayerDeatails(const std::vector<PlayerDetails>& playerData) {
  core::logInfo("Swapfire_MatchMaking || SetPlayerDeatails || " + std::to_string(playerData.size()));
  for (const PlayerDetails& p : playerData) {
    // Only the own record takes a seat, and it does so even without a selfPlayer panel. Other
    // records share the single opponent panel, so the last of them stays shown.
    if (p.userId == Swapfire_GameConfig::selfData.userId) {
      if (selfPlayer) selfPlayer->SetPlayerDetails(p.name.str(), p.pp.str());
      Swapfire_GameConfig::TakeSeat(p.si, "Swapfire_MatchMaking || SetPlayerDeatails");
    } else if (opponentPlayer) {
      opponentPlayer->SetPlayerDetails(p.name.str(), p.pp.str());
    }
  }
}

void Swapfire_MatchMaking::OpponentFound() {
  setShown(profileAnimationObject, false);
  setShown(findAnimationObject, false);
  setShown(cancleButton, false);
  // Pending runs are withdrawn first, so a repeated call starts both delays afresh.
  cancel("ClosedMatchMakingPanal");
  cancel("OpenSplashScreenPanal");
  callLater("ClosedMatchMakingPanal", kCloseAfter);
  callLater("OpenSplashScreenPanal", kSplashAfter);
}

void Swapfire_MatchMaking::ClosedMatchMakingPanal() { setShown(myCanvas, false); }

void Swapfire_MatchMaking::OpenSplashScreenPanal() {
  setShown(particalGamobject, false);
  if (auto* splash = Swapfire_SpalshScreen::inst()) splash->Open();
}

void Swapfire_MatchMaking::CancelSplashOpening() {
  // Once the splash has opened nothing is pending and the particles are already hidden. The queued
  // canvas closing is left alone in either case.
  if (!isPending("OpenSplashScreenPanal")) return;
  core::logInfo("Swapfire_MatchMaking || CancelSplashOpening || the countdown came first");
  cancel("OpenSplashScreenPanal");
  setShown(particalGamobject, false);
}

void Swapfire_MatchMaking::ClickOnCancel() {
  core::logInfo("Swapfire_MatchMaking || ClickOnCancel");
  if (auto* connection = Swapfire_SocketConnection::intance()) {
    // The leave request goes out before the connection is reset, while there is still a socket to
    // carry it.
    connection->SendDataWithOutAck(Swapfire_SocketEventManager::SendLeaveTableRequest(), Swapfire_CustomEvents::LEAVE_TABLE);
    connection->ResetAllGameDataCloseSocket();
  }
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
}

void Swapfire_MatchMaking::ResetGame() {
  core::logInfo("Swapfire_MatchMaking || resetGame || Start");
  // Without these two a splash queued before the reset would still open after it.
  cancel("ClosedMatchMakingPanal");
  cancel("OpenSplashScreenPanal");
  if (selfPlayer) selfPlayer->SetPlayerDetails("", "");
  if (opponentPlayer) opponentPlayer->SetPlayerDetails("", "");
  setShown(myCanvas, false);
  core::logInfo("Swapfire_MatchMaking || resetGame || End");
  setShown(particalGamobject, false);
}

}  // namespace Swapfire
