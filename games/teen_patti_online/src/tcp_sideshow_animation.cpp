/*
 * Drives the side show's table display as a small state machine. The click methods set
 * mCurrentStatus, the data list supplies the text and sprites for it, and syncViews copies the
 * plain state fields onto whichever views exist. FindSideshowUserProfile turns two seat indexes
 * into slots, which select both the seats to lift and the picture's marks. The timed endings of
 * the accepted and rejected states lead back to ResetDataOnRound, which the stack manager's reset
 * signal also calls.
 */
#include "tcp_sideshow_animation.h"

#include <algorithm>

#include "tcp_mono_extension.h"
#include "tcp_player_info_list.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace core = tolvi::core;

void TCP_SideshowAnimation::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_SideshowAnimation::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  // The move's completion callback can hold this object, so the tween must not outlive it.
  pictureMove_.kill();
}

// Returns null when an index falls outside the tables. If the requester was not found, an asked
// slot of 5 is kept as 5, past the five marks, and no move starts.
const PlayersRotation::Mark* TCP_SideshowAnimation::mark(bool start) const {
  if (firstIndex < 0 || firstIndex >= static_cast<int>(allPlayersSideshowImgPositionAndRotationData.size()) || secondIndex < 0 ||
      secondIndex >= 5) {
    return nullptr;
  }
  const PlayersRotation& r = allPlayersSideshowImgPositionAndRotationData[firstIndex];
  return &(start ? r.playerPosAndRotStartingPoints : r.playerPosAndRotEndingPoints)[secondIndex];
}

// Kills the running move first, so one tween at a time drives the frame. Without a frame, done
// runs at once and the caller's next step still happens.
void TCP_SideshowAnimation::movePicture(const PlayersRotation::Mark& to, double seconds, std::function<void()> done) {
  pictureMove_.kill();
  auto* frame = sideshowImgObj.get();
  if (!frame) {
    if (done) done();
    return;
  }
  auto move = tolvi::tween::localMove(frame->transform(), {to.x, to.y, 0}, seconds).setEase(tolvi::tween::Ease::Linear);
  if (done) move.onComplete(std::move(done));
  pictureMove_ = move;
}

// An empty slot list keeps nothing, so each held layer is destroyed and the list ends empty.
void TCP_SideshowAnimation::dropLayers() { liftLayers({}); }

// Each lifted seat keeps (or gets) a drawing layer of order 5; the others lose theirs.
void TCP_SideshowAnimation::liftLayers(const std::vector<int>& slots) {
  std::vector<core::Ref<tolvi::ui::Canvas>> kept;
  auto* seats = TCP_PlayerInfoList::instance();
  for (int slot : slots) {
    TCP_PlayerProfileData* seat = seats ? seats->slot(slot) : nullptr;
    if (!seat) continue;
    tolvi::ui::Canvas* layer = nullptr;
    for (auto& c : allUserProfileCanvas) {
      // Layers are matched by the object that carries them, because the list stores no slot
      // numbers.
      if (c && &c->object() == &seat->object()) layer = c.get();
    }
    if (!layer) {
      layer = seat->object().addComponent<tolvi::ui::Canvas>();
      layer->setOverrideSorting(true);
      layer->setSortingOrder(5);
    }
    kept.emplace_back(layer);
  }
  // Destruction waits until the kept list is complete, so a seat lifted twice in a row keeps its
  // canvas instead of losing it and getting a new one.
  for (auto& c : allUserProfileCanvas) {
    const bool keep = std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k.get() == c.get(); });
    if (c && !keep) core::destroy(c.get());
  }
  allUserProfileCanvas = std::move(kept);
}

void TCP_SideshowAnimation::syncViews() {
  if (auto* popup = m_SideShowPopupImage.get()) popup->setActive(popupShown);
  if (auto* dim = sideshowDarkBG.get()) dim->setActive(dimShown);
  if (auto* frame = sideshowImgObj.get()) frame->setActive(pictureShown);
  if (auto* t = text_SideShowStatus.get()) t->setText(statusText);
  // The asked player's popup above the lifted seats, taking touches.
  if (auto* panel = sideshowRequestedPanel.get()) {
    auto* layer = panel->getComponent<tolvi::ui::Canvas>();
    auto* touch = panel->getComponent<tolvi::ui::TouchReceiver>();
    // Layer and touch receiver are added only when the panel must come to the front and lacks
    // them. After that they are switched by enabling, so hiding the panel adds nothing.
    if (requestPanelInFront && !layer) {
      layer = panel->addComponent<tolvi::ui::Canvas>();
      layer->setOverrideSorting(true);
      layer->setSortingOrder(6);
    }
    if (requestPanelInFront && !touch) touch = panel->addComponent<tolvi::ui::TouchReceiver>();
    if (layer) layer->setEnabled(requestPanelInFront);
    if (touch) touch->setEnabled(requestPanelInFront);
  }
}

// Applies the first data row for the status, then starts the timed ending of an accepted or
// rejected show. A sprite missing from the row leaves the earlier one in place, and a status
// without a row still opens the popup, with the text it had.
void TCP_SideshowAnimation::ShowSideShowStatusAnimation(SideShowStatus status, bool bar) {
  popupShown = true;
  for (const SideShowData& row : m_SideShowDataList) {
    if (row.m_SideShowStatus != status) continue;
    statusText = row.m_Status;
    if (row.m_SideShowPopup && m_SideShowPopupImage) {
      if (auto* image = m_SideShowPopupImage->getComponent<tolvi::ui::Image>()) image->setSprite(row.m_SideShowPopup);
    }
    for (auto& outline : image_SideShowBarOutSideLine) {
      if (auto* o = outline.get(); o && row.sprite_SideShowBarOutSideLine) o->setSprite(row.sprite_SideShowBarOutSideLine);
    }
    // Only these three statuses change the moving picture; results and show-down leave its sprite
    // alone.
    if (status == SideShowStatus::eSideShowRequested || status == SideShowStatus::eSideShowAccepted ||
        status == SideShowStatus::eSideShowRejected) {
      if (auto* picture = image_Sideshow.get(); picture && row.m_SideShowBarImage) picture->setSprite(row.m_SideShowBarImage);
    }
    break;
  }
  syncViews();
  if (status == SideShowStatus::eSideShowAccepted && bar) {
    // The picture goes back in 1 s; then with no winner text the display resets, else only the
    // popup closes.
    if (object().activeInHierarchy()) {
      // The text is read when the second is over, not when the move starts, so a result that
      // arrives meanwhile through OnClickShowResult also counts as winner text.
      auto back = [this] {
        if (winnerDataPriorityString.empty()) {
          ResetDataOnRound();
        } else {
          popupShown = false;
          syncViews();
        }
      };
      // With no start mark or frame there is nothing to move, so a plain wait of the same length
      // runs the same ending.
      if (const PlayersRotation::Mark* start = mark(true); start && sideshowImgObj) movePicture(*start, 1, back);
      else tolvi::core::waitForTime(*this, 1, back, tolvi::core::ClockKind::Game);
    }
  } else if (status == SideShowStatus::eSideShowRejected && object().activeInHierarchy()) {
    TCP_MonoExtension::TimerWait(*this, 2, [this] { ResetDataOnRound(); });
  }
}

// The status is set before any display work, so a repeated request stops at the guard until a
// reset restores eNone.
void TCP_SideshowAnimation::OnClickStartSideshowAnim(int send, int got) {
  if (mCurrentStatus != SideShowStatus::eNone) return;
  mCurrentStatus = SideShowStatus::eSideShowRequested;
  ShowSideShowStatusAnimation(mCurrentStatus, true);
  FindSideshowUserProfile(send, got, true);
}

// Scans the slots for the two seat indexes, collects them for lifting and derives the mark
// indexes. With animate off, as OnClickShowDown uses it, the seats are lifted and the table dimmed
// but the picture stays hidden.
void TCP_SideshowAnimation::FindSideshowUserProfile(int send, int got, bool animate) {
  SetSeatIndexForAnimation(send, got);
  liftedSlots.clear();
  firstIndex = secondIndex = 0;
  isFirstIndexFound = false;
  pictureShown = animate;
  if (auto* seats = TCP_PlayerInfoList::instance()) {
    for (int i = 0; i < TCP_PlayerInfoList::kSeats; ++i) {
      TCP_PlayerProfileData* seat = seats->slot(i);
      if (!seat) continue;
      if (seat->seatIndex == send) {
        firstIndex = i;
        isFirstIndexFound = true;
        liftedSlots.push_back(i);
      } else if (seat->seatIndex == got) {
        // This relies on the ascending scan: the requester has been met already only if its slot
        // is lower, and the marks leave that slot out. Requester 2 and asked 5 give entry 4.
        secondIndex = isFirstIndexFound ? i - 1 : i;
        liftedSlots.push_back(i);
      }
    }
  }
  dimShown = true;
  liftLayers(liftedSlots);
  syncViews();
  const PlayersRotation::Mark* start = mark(true);
  const PlayersRotation::Mark* end = mark(false);
  if (animate && start && end && sideshowImgObj) {
    // Position and turn are set before the move starts; the tween changes only the position, so
    // the start mark's turn holds for the whole run.
    sideshowImgObj->transform().setLocalPosition({start->x, start->y, 0});
    sideshowImgObj->transform().setLocalEulerAngles({0, 0, start->rotation});
    movePicture(*end, 1, {});
  }
}

void TCP_SideshowAnimation::AddCanvasGrpToSideShowRequestedPanel() {
  requestPanelInFront = true;
  syncViews();
}

// A second accept leaves the kept text empty. If the picture is still moving back, its ending then
// resets the display instead of just closing the popup.
void TCP_SideshowAnimation::OnClickAccepted(const std::string& text, bool bar) {
  winnerDataPriorityString.clear();
  if (mCurrentStatus == SideShowStatus::eSideShowAccepted) return;
  winnerDataPriorityString = text;
  mCurrentStatus = SideShowStatus::eSideShowAccepted;
  ShowSideShowStatusAnimation(mCurrentStatus, bar);
}

// The guard keeps a repeated rejection from starting a second wait.
void TCP_SideshowAnimation::OnClickRejected() {
  if (mCurrentStatus == SideShowStatus::eSideShowRejected) return;
  mCurrentStatus = SideShowStatus::eSideShowRejected;
  ShowSideShowStatusAnimation(mCurrentStatus, true);
}

void TCP_SideshowAnimation::OnCilck_ShowDown() {
  mCurrentStatus = SideShowStatus::eShowDown;
  ShowSideShowStatusAnimation(mCurrentStatus, false);
}

// Consecutive results alternate: the first gives eSideShowResult, the second eSideShowResultAgain,
// the third eSideShowResult again, each with its own data row.
void TCP_SideshowAnimation::OnClickShowResult(const std::string& text) {
  winnerDataPriorityString = text;
  mCurrentStatus = mCurrentStatus == SideShowStatus::eSideShowResult ? SideShowStatus::eSideShowResultAgain
                                                                     : SideShowStatus::eSideShowResult;
  ShowSideShowStatusAnimation(mCurrentStatus, false);
}

void TCP_SideshowAnimation::ResetDataOnRound() {
  // Routines and the tween stop before the state is cleared, so a step left over from the old show
  // cannot change the display afterwards.
  stopAllRoutines();
  pictureMove_.kill();
  liftedSlots.clear();
  dropLayers();
  mCurrentStatus = SideShowStatus::eNone;
  popupShown = dimShown = pictureShown = requestPanelInFront = false;
  core::logInfo("SIDESHOW ANIMATION OVER");
  if (auto* seats = TCP_PlayerInfoList::instance()) {
    for (auto& seat : seats->playerProfileDatas) {
      if (seat) seat->SetProfileUI(-1, -1, -1, -1, 0);
    }
  }
  statusText.clear();
  syncViews();
}

}  // namespace TeenPatti
