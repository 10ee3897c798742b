#include "callbreak_img_loader.h"

#include <utility>

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/http/client.h"
#include "tolvi/ui/texture.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace http = tolvi::http;

void CallBreak_IMGLoader::onWake() {
  if (!icon) icon = getComponent<tolvi::ui::Image>();
}

void CallBreak_IMGLoader::onDisable() {
  AbortDownload();
  SetSpinner(false);
}

void CallBreak_IMGLoader::LoadIMG(const std::string& url, bool) {
  core::logInfo("CallBreak_IMGLoader || LoadIMG || " + core::formatTime24Millis(core::localNow()) + " || " + url);
  if (!isActiveAndEnabled()) return;
  Show(url);
}

void CallBreak_IMGLoader::Show(const std::string& url) {
  SetSpinner(true);
  isSeatEmpty = false;
  if (www && downloading_ == url) return;
  AbortDownload();
  if (ShowCached(url)) {
    SetSpinner(false);
    return;
  }
  downloading_ = url;
  download_ = startRoutine(GetTexture(url));
  if (!download_) {
    core::logError("CallBreak_IMGLoader || LoadIMG || the download did not start || " + url);
    SetSpinner(false);
  }
}

core::Routine CallBreak_IMGLoader::GetTexture(std::string url) {
  for (;;) {
    http::Client* client = http::Client::current();
    if (url.empty() || client == nullptr) {
      core::logError(url.empty() ? "SetUserData ||GetTexture||  URL NOT FOUND "
                                 : "CallBreak_IMGLoader || GetTexture || no HTTP client || " + url);
      SetSpinner(false);
      co_return;
    }
    http::Options options;
    options.timeout = kTimeout;
    www = client->picture(url, options);
    co_await core::wait::op(www);
    const std::shared_ptr<http::Request> done = std::exchange(www, nullptr);
    ++tryCounter;
    if (done->succeeded() && done->picture()) {
      ShowPicture(*done->picture(), url);
    } else {
      core::logError("CallBreak_IMGLoader || GetTexture || " + std::string(http::outcomeName(done->outcome())) +
                     " || " + done->error() + " || " + url);
    }
    SetSpinner(false);
    if (ShownName() == url || tryCounter != 1 || isSeatEmpty) co_return;
    SetSpinner(true);
    if (ShowCached(url)) {
      SetSpinner(false);
      co_return;
    }
  }
}

bool CallBreak_IMGLoader::ShowCached(const std::string& url) {
  http::Client* client = http::Client::current();
  if (client == nullptr || url.empty()) return false;
  std::shared_ptr<const tolvi::image::Image> picture = client->cache().find(url);
  if (!picture) return false;
  ShowPicture(*picture, url);
  return true;
}

void CallBreak_IMGLoader::ShowPicture(const tolvi::image::Image& picture, const std::string& url) {
  auto texture = tolvi::ui::Texture::fromImage(picture);
  tolvi::ui::roundCrop(*texture);
  texture->setName(url);
  if (icon) icon->setSprite(tolvi::ui::Sprite::create(std::move(texture), url));
}

void CallBreak_IMGLoader::UnLoadIMG() {
  SetSpinner(false);
  AbortDownload();
  isSeatEmpty = true;
  if (icon) icon->setSprite(emptyProfileImage);
}

void CallBreak_IMGLoader::AbortDownload() {
  stopRoutine(download_);
  if (www) {
    const std::shared_ptr<http::Request> aborted = std::exchange(www, nullptr);
    aborted->abort();
    ++tryCounter;
    core::logError("CallBreak_IMGLoader || GetTexture || aborted || " + aborted->url());
  }
  downloading_.clear();
}

void CallBreak_IMGLoader::SetSpinner(bool shown) {
  if (preloader) preloader->object().setActive(shown);
}

std::string CallBreak_IMGLoader::ShownName() const {
  const tolvi::ui::Image* image = icon.get();
  return image != nullptr && image->sprite() ? image->sprite()->name() : std::string();
}

}  // namespace MarloGamesCallBreak
