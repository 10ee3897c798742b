/*
 * Shows a player's picture from a list of sprites on the game manager, using the sprite's name as
 * the key, and otherwise fetches it over HTTP and adds it to that list. The list is shared, so a
 * picture fetched by one view can serve the others.
 */
#include "tambola_self_user_profile_download.h"

#include "tambola_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/http/client.h"
#include "tolvi/ui/texture.h"

namespace Tambola {

namespace core = tolvi::core;

namespace {

constexpr const char* kTag = "SelfUserProfileDownload || SetUserInformation || ";

// Null when there is no manager; pictures are then fetched and shown but not remembered.
std::vector<std::shared_ptr<tolvi::ui::Sprite>>* cache() {
  auto* manager = GameManager::instance();
  return manager != nullptr ? &manager->userProfileDownloadSprites : nullptr;
}

}  // namespace

void SelfUserProfileDownload::ShowDefault() {
  if (userProfile) userProfile->setSprite(userDeafultSprite);
}

void SelfUserProfileDownload::stopDownload() {
  if (download_) download_->abort();
  download_.reset();
}

void SelfUserProfileDownload::onDestroy() { stopDownload(); }

void SelfUserProfileDownload::SetUserInformation(const std::string& url) {
  if (auto* pictures = cache()) {
    for (const auto& picture : *pictures) {
      // The empty check keeps a nameless sprite from matching an empty URL.
      if (picture && picture->name() == url && !url.empty()) {
        if (userProfile) userProfile->setSprite(picture);
        return;
      }
    }
  }
  stopDownload();
  if (url.empty()) {
    core::logError(std::string(kTag) + "no picture URL; the default picture shows");
    ShowDefault();
    return;
  }
  auto* client = tolvi::http::Client::current();
  if (client == nullptr) {
    core::logError(std::string(kTag) + "no HTTP client; the picture stays");
    return;
  }
  download_ = client->picture(url);
  // The handler runs after this call has returned, so it copies the URL and tests its reference to
  // the view before touching it.
  core::Ref<SelfUserProfileDownload> self = this;
  download_->onComplete = [self, url](tolvi::http::Request& request) {
    if (!self) return;
    if (!request.succeeded() || !request.picture()) {
      core::logError(std::string(kTag) + "the picture did not come: " + request.error());
      return;
    }
    auto texture = tolvi::ui::Texture::fromImage(*request.picture());
    auto sprite = tolvi::ui::Sprite::create(texture, url, {0.5f, 0.5f}, 100);
    if (self->userProfile) self->userProfile->setSprite(sprite);
    if (auto* pictures = cache()) pictures->push_back(sprite);
  };
}

}  // namespace Tambola
