/*
 * Puts a picture on the icon, either downloaded from a link or given as a sprite, and turns a
 * spinner while a download runs. Each new picture, unload, disable or reset first cancels the
 * running download, so a late answer cannot replace what came after it.
 */
#include "poker_img_loader.h"

#include "poker_event_manager.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

namespace {

tolvi::gamenet::PictureLoaderSettings settings() {
  tolvi::gamenet::PictureLoaderSettings s;
  s.owner = "Poker_IMGLoader";
  s.timeout = Poker_IMGLoader::kTimeout;
  s.attempts = Poker_IMGLoader::kAttempts;
  s.useCache = false;
  return s;
}

}  // namespace

Poker_IMGLoader::Poker_IMGLoader() : loader_(settings()) {
  // Only the end of a load matters here, because `LoadIMG` shows the spinner itself.
  loader_.onBusy = [this](bool busy) {
    if (busy) return;
    ShowPreLoader(false);
  };
  loader_.onDownloadEnd = [this](const tolvi::http::Request& request, bool aborted) {
    if (aborted || !request.succeeded() || !request.picture()) return;
    isLoaded = true;
    // Undoes the zero scale that `UnLoadIMG` leaves on the icon.
    if (icon) icon->transform().setLocalScale({1, 1, 1});
  };
}

void Poker_IMGLoader::onWake() {
  if (!icon) icon = getComponent<tolvi::ui::Image>();
}

void Poker_IMGLoader::onEnable() {
  Poker_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}

void Poker_IMGLoader::onDisable() {
  Poker_EventManager::ResetAll.leave(this);
  loader_.cancel();
  ShowPreLoader(false);
}

void Poker_IMGLoader::onUpdate(const tolvi::core::FrameTime& time) {
  if (!spinning_ || !preloader) return;
  spinClock_ += static_cast<float>(time.deltaGame);
  bool turned = false;
  // Takes whole steps and keeps the rest for the next frame: 0.035 s gives three steps, -12
  // degrees, and leaves about 0.005 s.
  while (spinClock_ >= kSpinInterval) {
    spinClock_ -= kSpinInterval;
    angle_ += kSpinStep;
    turned = true;
  }
  if (angle_ <= -360) angle_ += 360;
  if (turned) preloader->transform().setLocalEulerAngles({0, 0, angle_});
}

void Poker_IMGLoader::LoadIMG(const std::string& url, bool) {
  if (!isActiveAndEnabled()) return;
  loader_.cancel();
  if (url.empty()) return;
  ShowPreLoader(true);
  // Set on every load, as `icon` may be filled in only by `onWake` or changed later.
  loader_.target = icon;
  loader_.load(url);
  // A link the client refuses ends the load inside `load`.
  if (!loader_.busy()) ShowPreLoader(false);
}

void Poker_IMGLoader::LoadIMG(const std::shared_ptr<tolvi::ui::Sprite>& sprite) {
  loader_.cancel();
  ShowPreLoader(false);
  if (icon) {
    icon->setSprite(sprite);
    icon->transform().setLocalScale({1, 1, 1});
  }
}

// Hides by scaling to zero and always enables the image, since `UnLoadIMG` disables it. The angle
// is kept, so the next spin goes on from there.
void Poker_IMGLoader::ShowPreLoader(bool show) {
  spinning_ = show;
  spinClock_ = 0;
  if (!preloader) return;
  preloader->setEnabled(true);
  preloader->transform().setLocalScale(show ? tolvi::core::Vec3{1, 1, 1} : tolvi::core::Vec3{0, 0, 0});
}

void Poker_IMGLoader::UnLoadIMG() {
  loader_.cancel();
  spinning_ = false;
  if (icon) icon->transform().setLocalScale({0, 0, 0});
  if (preloader) preloader->setEnabled(false);
}

void Poker_IMGLoader::ResetAllAfterNewGame() {
  loader_.cancel();
  ShowPreLoader(false);
  // An unset `winnerShowing` counts as no winners showing.
  if (winnerShowing && winnerShowing()) return;
  if (icon && defaultSprite) icon->setSprite(defaultSprite);
}

}  // namespace Merge_Poker
