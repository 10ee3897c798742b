/*
 * Loads a picture from a link into the target image, from the cache if possible and otherwise by
 * download with retries. load() drops the previous download, tries showCached() and then calls
 * download(), whose completion enters finished() to show the picture, retry or fall back to the
 * placeholder. request_ and link_ describe the download in progress, and busy_ stays true across
 * retries. The sprite's name holds the link, which is how finished() recognises success.
 */
#include "tolvi/gamenet/picture_loader.h"

#include <utility>

#include "tolvi/core/log.h"
#include "tolvi/ui/texture.h"

namespace tolvi::gamenet {

PictureLoader::PictureLoader(PictureLoaderSettings settings) : settings_(std::move(settings)) {}

PictureLoader::~PictureLoader() {
  // Quietly: the loader's owner is going, nobody is told any more.
  onBusy = nullptr;
  onRequest = nullptr;
  onDownloadEnd = nullptr;
  // request_ is emptied before the abort, so nothing reached from abort() finds it still set.
  if (request_) std::exchange(request_, nullptr)->abort();
}

http::Client* PictureLoader::client() const {
  return settings_.client != nullptr ? settings_.client : http::Client::current();
}

void PictureLoader::load(const std::string& url) {
  // The same link is already downloading, so that download goes on and keeps its attempt count.
  if (request_ && link_ == url) {
    setBusy(true);
    return;
  }
  abortDownload();
  setBusy(true);
  if (url.empty()) {
    if (!settings_.emptyLinkLog.empty()) core::logError(settings_.emptyLinkLog);
    if (settings_.placeholderOnEmptyLink && target) target->setSprite(settings_.placeholder);
    setBusy(false);
    return;
  }
  if (showCached(url)) {
    setBusy(false);
    return;
  }
  // attempt_ restarts here and not in download(), which finished() also calls for retries.
  attempt_ = 0;
  download(url);
}

void PictureLoader::download(const std::string& url) {
  http::Client* http = client();
  if (http == nullptr) {
    core::logError(settings_.owner + " || GetTexture || no HTTP client || " + url);
    setBusy(false);
    return;
  }
  http::Options options;
  options.timeout = settings_.timeout;
  options.useCache = settings_.useCache;
  ++attempt_;
  link_ = url;
  std::shared_ptr<http::Request> request = http->picture(url, options);
  // An aborted request never runs this, so the loader is alive whenever it does.
  request->onComplete = [this, url](http::Request& done) { finished(done.shared_from_this(), url); };
  setRequest(std::move(request));
}

// done is held by value because setRequest(nullptr) gives up the loader's own reference, while the
// request is still read below.
void PictureLoader::finished(std::shared_ptr<http::Request> done, const std::string& url) {
  link_.clear();
  setRequest(nullptr);
  if (done->succeeded() && done->picture()) {
    show(*done->picture(), url);
  } else {
    core::logError(settings_.owner + " || GetTexture || " + std::string(http::outcomeName(done->outcome())) + " || " +
                   done->error() + " || " + url);
  }
  // Called for each finished attempt, so one load() can report several ends.
  if (onDownloadEnd) onDownloadEnd(*done, false);
  // Success is judged by what the target shows, not by the request's outcome: an empty or replaced
  // target counts as not loaded.
  if (shown() == url) {
    setBusy(false);
    return;
  }
  // attempt_ already includes the download that just ended. With attempts at 3, the first and
  // second failures may retry and the third does not.
  if (attempt_ < settings_.attempts && (!mayRetry || mayRetry())) {
    // The link may have reached the cache through another request in the meantime.
    if (showCached(url)) {
      setBusy(false);
      return;
    }
    download(url);
    return;
  }
  if (settings_.placeholderOnFailure && target) target->setSprite(settings_.placeholder);
  setBusy(false);
}

bool PictureLoader::showCached(const std::string& url) {
  if (!settings_.useCache) return false;
  http::Client* http = client();
  if (http == nullptr) return false;
  std::shared_ptr<const image::Image> picture = http->cache().find(url);
  if (!picture) return false;
  show(*picture, url);
  return true;
}

void PictureLoader::show(const image::Image& picture, const std::string& url) {
  if (!target) return;
  auto texture = ui::Texture::fromImage(picture);
  if (settings_.roundCrop) ui::roundCrop(*texture);
  // shown() reads the sprite's name back, so the sprite must carry the exact link or finished()
  // would take the load for a failure.
  texture->setName(url);
  target->setSprite(ui::Sprite::create(std::move(texture), url, settings_.pivot, settings_.pixelsPerUnit));
}

void PictureLoader::cancel() {
  abortDownload();
  setBusy(false);
}

void PictureLoader::clear() {
  setBusy(false);
  abortDownload();
  if (target) target->setSprite(settings_.placeholder);
}

void PictureLoader::abortDownload() {
  link_.clear();
  if (!request_) return;
  // The local pointer keeps the request alive for the log and onDownloadEnd, while callbacks
  // already see the loader without a request.
  const std::shared_ptr<http::Request> aborted = std::exchange(request_, nullptr);
  aborted->abort();
  if (onRequest) onRequest(nullptr);
  core::logError(settings_.owner + " || GetTexture || aborted || " + aborted->url());
  if (onDownloadEnd) onDownloadEnd(*aborted, true);
}

void PictureLoader::setRequest(std::shared_ptr<http::Request> request) {
  request_ = std::move(request);
  if (onRequest) onRequest(request_);
}

void PictureLoader::setBusy(bool busy) {
  busy_ = busy;
  if (onBusy) onBusy(busy);
}

// Empty when there is no target or no sprite.
std::string PictureLoader::shown() const {
  const ui::Image* image = target.get();
  return image != nullptr && image->sprite() ? image->sprite()->name() : std::string();
}

}  // namespace tolvi::gamenet
