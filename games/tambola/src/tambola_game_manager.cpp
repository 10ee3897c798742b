/*
 * Holds the game state, sends number taps and claim touches to the server, and moves the claim
 * panel, its arrow and the screens. Taps and answers meet in pendingNumbers: an answer carries
 * only a flag and no cell, so answers must come in the order the taps were sent. The static
 * table() and state() also work without a live manager. Stored tweens are killed before a new
 * slide or bounce starts, so two never pull the same object.
 */
#include "tambola_game_manager.h"

#include "tambola_custom_events.h"
#include "tambola_res_hendler.h"
#include "tambola_socket_connection.h"
#include "tambola_socket_event_manager.h"
#include "tambola_sound_master.h"
#include "tambola_ticket_details.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Tambola {

namespace core = tolvi::core;

TambolaTable& GameManager::table() {
  GameManager* manager = instance();
  // playScreen is dereferenced without a test; it starts as the do-nothing table and must never be
  // set to null.
  return manager != nullptr ? *manager->playScreen : TambolaTable::none();
}

GameState GameManager::state() {
  GameManager* manager = instance();
  return manager != nullptr ? manager->gameCurrentState : GameState::FTUE;
}

void GameManager::onWake() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setNeverSleep(true);
    device->setTargetFrameRate(kTargetFrameRate);
  }
}

void GameManager::onStart() {
  // Pages count from 0 and tickets from 1, so page 0 is ticket 1.
  if (auto* screen = TambolaResHendler::instance()) ticketNumber = screen->selectedPage() + 1;
  // The repeat refers to the operation by name, so the name is registered first.
  registerOperation("ShowFrameRate", [this] { ShowFrameRate(); });
  callRepeating("ShowFrameRate", 0, 1);
}

void GameManager::onUpdate(const core::FrameTime& time) {
  lastFrameTime_ = time.deltaReal;
  if (timmer) timmer->setText(core::formatTime24(core::localNow()));
}

void GameManager::ShowFrameRate() {
  if (!FPS_text || lastFrameTime_ <= 0) return;
  // The cast drops the fraction: a frame of 0.016 s shows 62, not 62.5.
  FPS_text->setText(std::to_string(static_cast<long long>(1.0 / lastFrameTime_)));
}

namespace {

void send(CustomEvents event, const std::string& text) {
  // Without a connection the message is dropped, not kept for later.
  if (auto* connection = Socket_Connection::instance()) connection->SendDataToSocket(eventName(event), text);
}

}  // namespace

void GameManager::SendNumberTicketData(int number, tolvi::ui::Image* cell) {
  send(CustomEvents::SELECT_NUMBER, SocketEventManager::NumberRequestData(ticketNumber, number));
  selectedNumber = cell;
  pendingNumbers.push_back(cell);
  if (auto* sound = SoundMaster::instance()) sound->ClickAudioPlay();
}

void GameManager::NumberDataResponseReceived(bool selected) {
  if (pendingNumbers.empty()) {
    core::logWarning("GameManager || NumberDataResponseReceived || no tap is waiting for this answer");
    return;
  }
  core::Ref<tolvi::ui::Image> cell = pendingNumbers.front();
  // The entry is removed before the cell is tested, so a destroyed cell still uses up its own
  // answer. Otherwise each later answer would mark the wrong number.
  pendingNumbers.pop_front();
  if (!cell) return;  // the ticket is gone
  tolvi::ui::fade(*cell, selected ? 1.0f : 0.0f, 0.2);
  tolvi::tween::scale(cell->transform(), 1.0f, 0.3).setEase(tolvi::tween::Ease::OutBack).setLoops(2);
}

void GameManager::StartArrowBounce() {
  if (!arrowAnimation) return;
  arrowBounce_.kill();
  // Runs without end between the holder's current height and 0, until ParkArrow or another start
  // kills it.
  arrowBounce_ = tolvi::ui::tweenAnchoredY(*arrowAnimation, 0, 0.5).setLoops(-1, tolvi::tween::LoopType::Yoyo);
}

void GameManager::ParkArrow() {
  // The endless bounce has to stop first, or it would overwrite the parked position on its next
  // step.
  arrowBounce_.kill();
  if (arrowAnimation) arrowAnimation->setAnchoredY(kArrowParkedY);
}

void GameManager::OnClickClaim() {
  if (isPatternPanelOn) return;
  if (claimPatternPanel) {
    // The panel may still be sliding shut, so that slide is stopped before the opposite one
    // starts.
    panelSlide_.kill();
    panelSlide_ = tolvi::ui::tweenAnchoredY(*claimPatternPanel, kPanelShownY, 0.5);
  }
  if (arrowClickOb) arrowClickOb->setActive(false);
  isPatternPanelOn = true;
  SendClaimTouchtData();
}

void GameManager::SendClaimTouchtData() { send(CustomEvents::CLAIM_TOUCH, SocketEventManager::CLAIM_TOUCHRequestData(ticketNumber)); }

void GameManager::PatternAnimation(bool isAnimation) {
  if (isAnimation) {
    OnClickClaim();
    return;
  }
  if (claimPatternPanel) {
    panelSlide_.kill();
    panelSlide_ = tolvi::ui::tweenAnchoredY(*claimPatternPanel, kPanelHiddenY, 0.2);
  }
  auto* screen = TambolaResHendler::instance();
  // ticketNumber counts from 1, so with three tickets 1 to 3 are accepted and read from index 0 to
  // 2. Outside that range the arrow keeps its present visibility, but the panel still counts as
  // closed.
  if (screen != nullptr && !screen->allGamePlayTicket.empty() && ticketNumber >= 1 &&
      ticketNumber <= static_cast<int>(screen->allGamePlayTicket.size())) {
    const auto& ticket = screen->allGamePlayTicket[static_cast<std::size_t>(ticketNumber - 1)];
    if (arrowClickOb && ticket) arrowClickOb->setActive(!ticket->isInvalid);
  }
  isPatternPanelOn = false;
}

void GameManager::SetState(GameState state) {
  // A repeated state returns before the log line, so the log shows real changes only.
  if (state == GameState::FTUE || state == gameCurrentState) return;
  core::logInfo("GameManager || SetState || " + std::string(tolvi::json::enumName(gameCurrentState)) + " -> " +
                std::string(tolvi::json::enumName(state)));
  gameCurrentState = state;
}

void GameManager::AllPanelSetActiveFalse() {
  for (const auto& panel : allPanelList) {
    if (panel) panel->setActive(false);
  }
}

bool GameManager::ShowPanel(int index) {
  if (index < 0 || index >= static_cast<int>(allPanelList.size()) || !allPanelList[static_cast<std::size_t>(index)]) {
    core::logError("GameManager || ShowPanel || the scene has no screen " + std::to_string(index));
    return false;
  }
  // Other screens stay as they are; call AllPanelSetActiveFalse first when just this one should
  // show.
  allPanelList[static_cast<std::size_t>(index)]->setActive(true);
  return true;
}

bool GameManager::PanelShown(int index) const {
  // Unlike ShowPanel, asking about a screen the scene lacks is not logged.
  if (index < 0 || index >= static_cast<int>(allPanelList.size())) return false;
  const auto& panel = allPanelList[static_cast<std::size_t>(index)];
  return panel && panel->activeSelf();
}

}  // namespace Tambola
