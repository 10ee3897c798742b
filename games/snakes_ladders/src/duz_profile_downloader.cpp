#include "duz_profile_downloader.h"

#include "duz_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/http/client.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/texture.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

void DUZ_MARLO_TOLVI_ProfileDownLoader::onWake() {
  if (myProfileImage == nullptr) myProfileImage = getComponent<ui::Image>();
}

void DUZ_MARLO_TOLVI_ProfileDownLoader::GetDisplayImage(const std::string& address) {
  if (myProfileImage == nullptr) myProfileImage = getComponent<ui::Image>();
  if (auto* manager = gameManager()) {
    for (const auto& picture : manager->profilePics) {
      if (picture && picture->name() == address) {
        if (myProfileImage != nullptr) myProfileImage->setSprite(picture);
        return;
      }
    }
  }
  GetDpAsyncInGame(address);
}

void DUZ_MARLO_TOLVI_ProfileDownLoader::GetDpAsyncInGame(const std::string& address) {
  auto* manager = gameManager();
  if (address.empty()) {
    if (myProfileImage != nullptr && manager != nullptr) myProfileImage->setSprite(manager->defaultProfilePic);
    return;
  }
  auto* client = tolvi::http::Client::current();
  if (client == nullptr) {
    core::logError("DUZ_MARLO_TOLVI_ProfileDownLoader || no HTTP client for " + address);
    return;
  }
  if (request_) request_->abort();
  request_ = client->picture(address);
  core::Ref<DUZ_MARLO_TOLVI_ProfileDownLoader> self(this);
  request_->onComplete = [self, address](tolvi::http::Request& done) {
    DUZ_MARLO_TOLVI_ProfileDownLoader* loader = self.get();
    if (loader == nullptr) return;
    loader->request_.reset();
    auto picture = done.picture();
    if (!done.succeeded() || !picture) return;
    auto texture = ui::Texture::fromImage(*picture);
    auto sprite = ui::Sprite::create(texture, address, {0, 0});
    if (auto* manager = gameManager()) manager->profilePics.push_back(sprite);
    if (loader->myProfileImage != nullptr) loader->myProfileImage->setSprite(sprite);
  };
}

}  // namespace DUZ_MARLO_TOLVI
