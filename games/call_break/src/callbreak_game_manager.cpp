/*
 * Links the server's seat numbers to the panels on the screen and keeps a smoothed frame rate for
 * a label. The own seat is looked up by user id in the sign-up answer or the rejoin data and
 * stored in the shared `CallBreak_GS`, while `setseatindex` takes its seat as an argument and
 * numbers whatever panels the player controller's list holds. `RemovePlayerToPlayerList` rebuilds
 * that list, so a trim to two panels has to come before the numbering, which wraps at the list's
 * size.
 */
#include "callbreak_game_manager.h"

#include <cmath>
#include <exception>

#include "callbreak_all_popup_handler.h"
#include "callbreak_gs.h"
#include "callbreak_player_controller.h"
#include "callbreak_received_records.h"
#include "callbreak_show.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
using CallBreak_Socketmanager::CallBreak_ReceivedRecords;
void CallBreak_GameManager::onWake() {
  // The repeating call finds the operation by this name, so both strings must stay equal.
  registerOperation("SetFpsText", [this] { SetFpsText(); });
  callRepeating("SetFpsText", 0.1, 0.5);
}

void CallBreak_GameManager::onUpdate(const core::FrameTime& time) {
  // Moves a tenth of the way to the new frame: from 0.020 s, a frame of 0.030 s gives 0.021 s,
  // about 47.6 frames per second, shown as 48.
  deltaTime += (static_cast<float>(time.deltaReal) - deltaTime) * 0.1f;
  fps = deltaTime > 0 ? 1.0f / deltaTime : 0;
}

void CallBreak_GameManager::SetFpsText() {
  if (fpsText) fpsText->setText(std::to_string(static_cast<long>(std::ceil(fps))));
}

CallBreak_Users* CallBreak_GameManager::GetPlayerSeatIndex(int id) const { return CallBreak_Users::ShowingSeat(id); }

void CallBreak_GameManager::SetMySeatIndex() {
  auto* gs = CallBreak_GS::Inst();
  auto* received = CallBreak_ReceivedRecords::Inst();
  if (gs == nullptr || received == nullptr) return;
  for (const auto& seat : received->signUpResponseHandler.data.GAME_TABLE_INFO.seats) {
    // A seat without a user id is skipped, or it would match an own ID that is still empty. With
    // no match, `UserSeatIndex` keeps its value.
    if (seat.userId.empty()) continue;
    if (seat.userId.str() == gs->userinfo.ID) gs->userinfo.UserSeatIndex = seat.seatIndex;
  }
}

void CallBreak_GameManager::SetMyRejoinSeatIndex() {
  auto* gs = CallBreak_GS::Inst();
  auto* received = CallBreak_ReceivedRecords::Inst();
  if (gs == nullptr || received == nullptr) return;
  for (const auto& entry : received->getRejoinData.playarDetail) {
    if (entry.userId.empty()) continue;
    if (entry.userId.str() == gs->userinfo.ID) gs->userinfo.UserSeatIndex = entry.seatIndex;
  }
}

void CallBreak_GameManager::setseatindex(int seat) {
  auto* controller = CallBreak_PlayerController::Inst();
  if (controller == nullptr) return;
  const int count = static_cast<int>(controller->playerList.size());
  // This check also keeps the wrap below right: with `seat` and `i` both under `count`, one
  // subtraction is enough. An empty list rejects every seat.
  if (seat < 0 || seat >= count) {
    core::logError("CallBreak_GameManager || setseatindex || seat " + std::to_string(seat) + " is not one of the " +
                   std::to_string(count) + " panels; the panels keep their seats");
    return;
  }
  try {
    for (int i = 0; i < count; ++i) {
      CallBreak_Users* panel = controller->playerList[static_cast<std::size_t>(i)].get();
      if (panel == nullptr) throw std::runtime_error("panel " + std::to_string(i) + " is gone");
      int number = seat + i;
      // With four panels and seat 2, the panels get 2, 3, 0 and 1, so panel 0 always shows the
      // seat passed in.
      if (number >= count) number -= count;
      panel->SeatIndex = number;
      core::logInfo("<color=Green>" + panel->object().name() + " SeatIndex:</color>" + std::to_string(number));
    }
  } catch (const std::exception& e) {
    // Panels before the missing one already have their new numbers; those after it keep the old
    // ones.
    core::logError(std::string("CallBreak_GameManager || setseatindex || ") + e.what());
  }
}

void CallBreak_GameManager::StopTimerAndMakePlayerINWatingState(int players) {
  core::logInfo("Making Player Again in Wating State");
  if (auto* popups = CallBreak_AllPopupHandler::Instance()) {
    popups->OpenCenterMsgToast(" Game will start when all " + std::to_string(players) + " players  join ");
  }
}

void CallBreak_GameManager::RemovePlayerToPlayerList(int players) {
  auto* controller = CallBreak_PlayerController::Inst();
  auto* ui = CallBreak_UIManager::Inst();
  if (controller == nullptr || ui == nullptr) return;
  // Refilled from the UI's holders, since an earlier two-seat call may have erased panels from the
  // list.
  controller->playerList.clear();
  for (const auto& holder : ui->PlayerHolders) controller->playerList.push_back(holder);
  auto& list = controller->playerList;
  if (players == 2) {
    // Each erase shifts the list, so `k + 1` hits every other panel: from 0, 1, 2, 3 the first
    // pass drops 1, the second drops 3, and 0 and 2 remain.
    for (std::size_t k = 0; k < 2 && k + 1 < list.size(); ++k) {
      setScaled(list[k + 1], false);
      setScaled(list[k], true);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(k + 1));
    }
  } else if (players == 4) {
    for (const auto& panel : list) setScaled(panel, true);
  }
}

void CallBreak_GameManager::RemoveActivePlayer(const CallBreak_Users* panel) {
  // Entries whose panel is gone are dropped too. The pointer is only compared, not followed.
  std::erase_if(ActivePlayerList, [panel](const core::Ref<CallBreak_Users>& p) { return p.get() == panel || !p; });
}

}  // namespace MarloGamesCallBreak
