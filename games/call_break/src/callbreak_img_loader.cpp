/*
 * Connects a panel's picture fields to the kit's picture loader: the constructor installs
 * callbacks for the spinner, the running request and the retry test, and loading or clearing then
 * only sets the target and calls the kit.
 */
#include "callbreak_img_loader.h"

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

namespace {

tolvi::gamenet::PictureLoaderSettings settings() {
  tolvi::gamenet::PictureLoaderSettings s;
  s.owner = "CallBreak_IMGLoader";
  s.timeout = CallBreak_IMGLoader::kTimeout;
  s.attempts = 2;
  s.roundCrop = true;
  s.emptyLinkLog = "SetUserData ||GetTexture||  URL NOT FOUND ";
  return s;
}

}  // namespace

CallBreak_IMGLoader::CallBreak_IMGLoader() : loader_(settings()) {
  loader_.onBusy = [this](bool busy) { SetSpinner(busy); };
  loader_.onRequest = [this](const std::shared_ptr<tolvi::http::Request>& request) { www = request; };
  // The retry test below reads 1 as "the first download has just ended", so it relies on this
  // count being raised before it is asked.
  loader_.onDownloadEnd = [this](const tolvi::http::Request&, bool) { ++tryCounter; };
  loader_.mayRetry = [this] { return tryCounter == 1 && !isSeatEmpty; };
}

void CallBreak_IMGLoader::onWake() {
  if (!icon) icon = getComponent<tolvi::ui::Image>();
}

void CallBreak_IMGLoader::onDisable() { loader_.cancel(); }

void CallBreak_IMGLoader::LoadIMG(const std::string& url, bool) {
  core::logInfo("CallBreak_IMGLoader || LoadIMG || " + core::formatTime24Millis(core::localNow()) + " || " + url);
  if (!isActiveAndEnabled()) return;
  isSeatEmpty = false;
  // Set on each call because the constructor runs before `onWake` has found the icon.
  loader_.target = icon;
  loader_.load(url);
}

void CallBreak_IMGLoader::UnLoadIMG() {
  isSeatEmpty = true;
  loader_.target = icon;
  // Copied at clear time, since the empty picture is assigned to the field after the settings were
  // built.
  loader_.settings().placeholder = emptyProfileImage;
  loader_.clear();
}

void CallBreak_IMGLoader::SetSpinner(bool shown) {
  if (preloader) preloader->object().setActive(shown);
}

}  // namespace MarloGamesCallBreak
