// The second side-show presentation of `Animations` (its bar, status texts, side cards and winner
// pictures).

#include "tcp_animations.h"

#include "tolvi/core/object.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/tweens.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

// Gives the first row with this status, or null. The pointer reaches into `m_SideShowDataList`, so
// it must not be kept across a change of that list.
const Animations::SideShowData* Animations::row(SideShowStatus status) const {
  for (const SideShowData& r : m_SideShowDataList) {
    if (r.m_SideShowStatus == status) return &r;
  }
  return nullptr;
}

// `textsIn` looks these heights up by the same row and view index, which is why a missing view
// still takes an entry of 0. Call it before a text has moved, or the moved height becomes its
// place.
void Animations::RememberTextPlaces() {
  textPlaces_.clear();
  for (const SideShowData& r : m_SideShowDataList) {
    std::vector<float> places;
    for (const auto& view : r.m_StatusTexts) places.push_back(view ? view->object().transform().localPosition().y : 0);
    textPlaces_.push_back(std::move(places));
  }
}

void Animations::OnClickStartSideshowAnim() {
  if (mCurrentStatus != SideShowStatus::eNone) return;
  swapCards();
  mPreviousStatus = mCurrentStatus;
  mCurrentStatus = SideShowStatus::eSideShowRequested;
  showStatus(mCurrentStatus);
}

void Animations::enterStatus(SideShowStatus status) {
  // Without this check a repeated status would become its own predecessor, and `textsOut` and
  // `textsIn` would move the same texts at once.
  if (mCurrentStatus == status) return;
  mPreviousStatus = mCurrentStatus;
  mCurrentStatus = status;
  showStatus(status);
}

void Animations::showStatus(SideShowStatus status) {
  const SideShowData* r = row(status);
  if (auto* popup = m_SideShowPopupImage.get()) {
    popup->setEnabled(true);
    if (r && r->m_SideShowPopup) popup->setSprite(r->m_SideShowPopup);
  }
  // The popup picture above changes even on an inactive object; the texts, the bar and the winner
  // pictures need an active one.
  if (!object().activeInHierarchy()) return;
  // A request starts from `eNone`, so it has no earlier texts to take out.
  if (status != SideShowStatus::eSideShowRequested) {
    stopRoutine(textsOut_);
    textsOut_ = startRoutine(textsOut(mPreviousStatus));
  }
  stopRoutine(textsIn_);
  textsIn_ = startRoutine(textsIn(status));
  // The result leaves the bar as it is: neither its picture nor its move is touched.
  if (status == SideShowStatus::eSideShowResult) {
    playWinnerSequence();
    return;
  }
  if (auto* bar = m_SideShowBar.get(); bar && r && r->m_SideShowBarImage) bar->setSprite(r->m_SideShowBarImage);
  if (status == SideShowStatus::eSideShowRequested) moveBar(m_MoveTowards.get(), false);
  else moveBar(m_MoveFrom.get(), true);
}

void Animations::moveBar(core::Object* to, bool hideAfter) {
  auto* bar = m_SideShowBar.get();
  if (!bar || !to) return;
  core::Object& o = bar->object();
  // Shown before it moves in; on the way out it is hidden only on arrival.
  if (!hideAfter) o.setActive(true);
  // Otherwise a request's move still in progress and the move back would both write the bar's
  // position.
  tween::killTarget(o.transform());
  core::Ref<core::Object> ref(&o);
  auto move = tween::localMove(o.transform(), to->transform().localPosition(), 1.5);
  if (hideAfter) move.onComplete([ref] { if (auto* b = ref.get()) b->setActive(false); });
}

void Animations::swapCards() {
  core::Object* one = mSideCard1.get();
  core::Object* two = mSideCard2.get();
  if (!one || !two) return;
  // The loops below never finish by themselves, so those of an earlier call have to be killed
  // here.
  tween::killTarget(one->transform());
  tween::killTarget(two->transform());
  // Both places are read before a tween exists, so each card heads for the other's starting place.
  const core::Vec3 a = one->transform().localPosition(), b = two->transform().localPosition();
  // Restart puts a card back at its own place after each 1 s crossing. The Yoyo scales below take
  // 0.5 s each way, so one full swing fits one crossing.
  tween::localMove(one->transform(), b, 1).setEase(tween::Ease::InOutSine).setLoops(-1, tween::LoopType::Restart);
  tween::localMove(two->transform(), a, 1).setEase(tween::Ease::InOutSine).setLoops(-1, tween::LoopType::Restart);
  tween::scale(one->transform(), 0.7f, 0.5).setLoops(-1, tween::LoopType::Yoyo);
  tween::scale(two->transform(), 1.2f, 0.5).setLoops(-1, tween::LoopType::Yoyo);
}

void Animations::playWinnerSequence() {
  stopRoutine(frames_);
  auto* image = mSequenceImage.get();
  if (!image) return;
  image->object().setActive(true);
  // A fade left from an earlier run would go on lowering the alpha after the colour is set back to
  // white.
  tween::killTarget(image);
  image->setColor(core::Color::white());
  tolvi::ui::fade(*image, 0, 1).setDelay(1);
  frames_ = startRoutine(winnerFrames(m_WinnerImageSequence));
}

// Takes the pictures by value, because the routine outlives the call that starts it and must not
// depend on later changes to the member list. At 0.025 s each, 40 pictures last about 1 s.
core::Routine Animations::winnerFrames(std::vector<std::shared_ptr<tolvi::ui::Sprite>> frames) {
  for (const auto& sprite : frames) {
    // A missing picture leaves the one before it on view for another 0.025 s.
    if (auto* image = mSequenceImage.get(); image && sprite) image->setSprite(sprite);
    co_await core::wait::realSeconds(0.025);
  }
}

core::Routine Animations::textsIn(SideShowStatus status) {
  co_await core::wait::seconds(0.1);
  for (std::size_t k = 0; k < m_SideShowDataList.size(); ++k) {
    // This reference is held across the waits below, so rows must not be added or removed while
    // the routine runs.
    const SideShowData& r = m_SideShowDataList[k];
    if (r.m_SideShowStatus != status) continue;
    // The shorter list sets the end: 3 strings with 2 views show 2 texts.
    for (std::size_t i = 0; i < r.m_Status.size() && i < r.m_StatusTexts.size(); ++i) {
      tolvi::ui::Text* view = r.m_StatusTexts[i].get();
      if (!view) continue;
      // Falls back to the current height when `RememberTextPlaces` has stored none for this view.
      const float place = k < textPlaces_.size() && i < textPlaces_[k].size() ? textPlaces_[k][i] : view->object().transform().localPosition().y;
      core::Transform& t = view->object().transform();
      tween::killTarget(t);
      view->setText(r.m_Status[i]);
      t.setLocalPosition({t.localPosition().x, place - m_MoveBy, t.localPosition().z});
      view->object().setActive(true);
      tween::localMoveY(t, place, m_MoveIn);
      // With the default times the texts start 0.1, 0.3 and 0.5 s after the routine does.
      co_await core::wait::seconds(m_TimeBetween);
    }
    break;
  }
}

core::Routine Animations::textsOut(SideShowStatus status) {
  const SideShowData* r = row(status);
  if (!r) co_return;
  // A copy, so that neither the waits nor the completion below depend on the row staying where it
  // is.
  const std::vector<core::Ref<tolvi::ui::Text>> views = r->m_StatusTexts;
  // Runs from the last view to the first: 3 views give 2, 1, 0, and an empty list gives no pass.
  for (std::size_t n = views.size(); n-- > 0;) {
    tolvi::ui::Text* view = views[n].get();
    if (!view) continue;
    core::Transform& t = view->object().transform();
    tween::killTarget(t);
    view->object().setActive(true);
    auto up = tween::localMoveY(t, t.localPosition().y + m_MoveBy, m_MoveIn);
    if (n == 0) {
      // The first view's end takes the whole status out and back down to its places.
      up.onComplete([views, by = m_MoveBy] {
        for (const auto& v : views) {
          if (auto* text = v.get()) {
            core::Transform& vt = text->object().transform();
            text->object().setActive(false);
            // The first view starts last and all moves take `m_MoveIn`, so the others have arrived
            // by now and each comes down by the distance it rose.
            vt.setLocalPosition({vt.localPosition().x, vt.localPosition().y - by, vt.localPosition().z});
          }
        }
      });
    }
    co_await core::wait::seconds(m_TimeBetween);
  }
}

}  // namespace TeenPatti
