// The play screen's top players and the all-players panel.
#include "tambola_custom_events.h"
#include "tambola_pop_up_hendler.h"
#include "tambola_prize_text.h"
#include "tambola_res_hendler.h"
#include "tambola_self_user_profile_download.h"
#include "tambola_socket_connection.h"
#include "tambola_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Tambola {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kTag = "TambolaResHendler || ";
constexpr double kSlotScale = 0.5;
constexpr double kSlotGrowAfter = 0.8;
constexpr double kAllPlayersSlide = 1;

std::string priceText(float price) { return "Price : " + shortestDecimal(price); }

}  // namespace

// Waits a frame before looking at the slots, so ResetTopPlayerProfile and the fill in
// SetGamePlayUserProfile are over by then. The slots it shrinks are thus the newly filled ones,
// starting from the scale of 1 the reset gave them.
core::Routine TambolaResHendler::shrinkShownSlots() {
  co_await core::wait::nextFrame();
  for (auto& slot : userList) {
    if (slot && slot->object().activeSelf()) tween::scale(slot->transform(), 0.0f, kSlotScale);
  }
}

// Starts 0.8 s in, after the 0.5 s shrink has ended, so the two scale tweens do not drive the same
// slot together.
core::Routine TambolaResHendler::growShownSlots() {
  co_await core::wait::seconds(kSlotGrowAfter);
  for (auto& slot : userList) {
    if (slot && slot->object().activeSelf()) tween::scale(slot->transform(), 1.0f, kSlotScale);
  }
}

// Tweens are stopped before the scale returns to 1, since one still running would write its own
// value over it on a later frame. Slots are left hidden, so those with no user in the next list
// stay out of sight.
void TambolaResHendler::ResetTopPlayerProfile() {
  for (auto& slot : userList) {
    if (!slot) continue;
    tween::killTarget(slot->object());
    if (slot->usenameText) slot->usenameText->setText("");
    if (slot->scoreText) slot->scoreText->setText("");
    slot->ShowDefault();
    slot->object().setActive(false);
    slot->transform().setLocalScale({1, 1, 1});
  }
}

// A rejoin fills the slots without the shrink and grow, leaving them at full scale at once.
void TambolaResHendler::SetGamePlayUserProfile(const UserListResponseData& data) {
  if (!data.isRejoin) startRoutine(shrinkShownSlots());
  ResetTopPlayerProfile();
  for (std::size_t i = 0; i < data.userList.size(); ++i) {
    // The bound is tested before the slot is read. With 5 users and 4 slots, users 0 to 3 are
    // shown and index 4 ends the loop; an unset slot in the middle ends it as well.
    if (i >= userList.size() || !userList[i]) {
      core::logError(std::string(kTag) + "SetGamePlayUserProfile || " + std::to_string(data.userList.size()) + " users for " +
                     std::to_string(userList.size()) + " slots; the rest is skipped");
      break;
    }
    SelfUserProfileDownload& slot = *userList[i];
    const UserList& user = data.userList[i];
    slot.object().setActive(true);
    if (slot.usenameText) slot.usenameText->setText(user.userName.str(), true);
    slot.SetUserInformation(user.userProfile.str());
    if (slot.scoreText) slot.scoreText->setText(priceText(user.price));
  }
  if (!data.isRejoin) startRoutine(growShownSlots());
}

// Only asks for the list. The panel itself slides in when AllPlayerProfileAndDataSet is given the
// players.
void TambolaResHendler::OnClickShowAll() {
  if (auto* popups = PopUpHendler::instance()) popups->SettingPanelClose();
  if (auto* connection = Socket_Connection::instance()) {
    connection->SendDataToSocket(eventName(CustomEvents::PLAYERLIST), SocketEventManager::LeavePlayerRequestData());
  }
}

void TambolaResHendler::ResetAllUserPanelChild() {
  if (!allPlayerParent) return;
  for (core::Object* row : allPlayerParent->children()) core::destroyImmediate(row);
}

// Removes the rows of the former list first, so repeated calls do not pile them up. The slide
// starts before the rows are made, so an empty list or a missing template still opens the panel.
void TambolaResHendler::AllPlayerProfileAndDataSet(const std::vector<AllPlayerList>& list) {
  ResetAllUserPanelChild();
  if (allPlayerProfilePanel) {
    allPlayersSlide_.kill();
    // The callback runs later, so it keeps its own reference and tests it again before use.
    core::Ref<core::Object> backdrop = allPlayerFullScreen;
    allPlayersSlide_ = tolvi::ui::tweenAnchoredX(*allPlayerProfilePanel, 0, kAllPlayersSlide).onStart([backdrop] {
      if (backdrop) backdrop->setActive(true);
    });
  }
  if (!allPlayerClone || !allPlayerParent) {
    core::logError(std::string(kTag) + "AllPlayerProfileAndDataSet || the scene has no row template");
    return;
  }
  for (const AllPlayerList& player : list) {
    core::Object* row = core::instantiate(allPlayerClone, allPlayerParent.get());
    auto* view = row != nullptr ? row->getComponent<SelfUserProfileDownload>() : nullptr;
    // Rows are clones of one template, so a row without the view ends the loop instead of skipping
    // one player.
    if (view == nullptr) return;
    row->setName(player.userName.str());
    if (view->usenameText) view->usenameText->setText(player.userName.str(), true);
    view->SetUserInformation(player.userProfile.str());
    if (view->scoreText) view->scoreText->setText(priceText(player.price));
  }
}

// Stops a slide still under way before starting its own, so opening and closing never pull the
// panel both ways. The backdrop stays up until the panel has left.
void TambolaResHendler::OnClickCloseAllUserProfilePanel() {
  if (!allPlayerProfilePanel) return;
  allPlayersSlide_.kill();
  core::Ref<core::Object> backdrop = allPlayerFullScreen;
  allPlayersSlide_ = tolvi::ui::tweenAnchoredX(*allPlayerProfilePanel, kAllPlayersHiddenX, kAllPlayersSlide).onComplete([backdrop] {
    if (backdrop) backdrop->setActive(false);
  });
}

// Closes the panel without a slide. The backdrop is therefore hidden here directly, as no
// completed slide will do it.
void TambolaResHendler::ResetAllPlayersPanel() {
  allPlayersSlide_.kill();
  if (allPlayerProfilePanel) {
    tween::killTarget(*allPlayerProfilePanel);
    allPlayerProfilePanel->setAnchoredX(kAllPlayersHiddenX);
  }
  if (allPlayerFullScreen) allPlayerFullScreen->setActive(false);
  ResetAllUserPanelChild();
}

}  // namespace Tambola
