/*
 * Shows a picture by looking for its address in the list of sprites kept on the game manager, and
 * hands a miss to a picture loader that is built on first use. When a download succeeds, the
 * loader's callback adds the shown sprite to that list, so a later request for the same address,
 * from this or another component, ends in the search loop.
 */
#include "duz_profile_downloader.h"

#include "duz_game_manager.h"

namespace DUZ_MARLO_TOLVI {

namespace gamenet = tolvi::gamenet;
namespace ui = tolvi::ui;

void DUZ_MARLO_TOLVI_ProfileDownLoader::onWake() {
  if (myProfileImage == nullptr) myProfileImage = getComponent<ui::Image>();
}

gamenet::PictureLoader& DUZ_MARLO_TOLVI_ProfileDownLoader::Loader() {
  if (!loader_) {
    gamenet::PictureLoaderSettings s;
    s.owner = "DUZ_MARLO_TOLVI_ProfileDownLoader";
    s.useCache = false;  // the scene keeps its own cache, `profilePics`
    s.pivot = {0, 0};
    s.placeholderOnEmptyLink = true;
    // Read once, when the loader is built; without a manager at that moment the placeholder stays
    // unset.
    if (auto* manager = gameManager()) s.placeholder = manager->defaultProfilePic;
    loader_.emplace(std::move(s));
    loader_->onDownloadEnd = [this](const tolvi::http::Request& request, bool aborted) {
      auto* manager = gameManager();
      if (aborted || !request.succeeded() || manager == nullptr || myProfileImage == nullptr) return;
      // The image may have been given another sprite while the download ran, so only one that
      // carries this request's address as its name goes into the cache.
      const auto& shown = myProfileImage->sprite();
      if (shown && shown->name() == request.url()) manager->profilePics.push_back(shown);
    };
  }
  // Runs on each call, not just the first, so the loader follows a changed `myProfileImage`.
  if (myProfileImage == nullptr) myProfileImage = getComponent<ui::Image>();
  loader_->target = myProfileImage;
  return *loader_;
}

void DUZ_MARLO_TOLVI_ProfileDownLoader::GetDisplayImage(const std::string& address) {
  if (auto* manager = gameManager()) {
    for (const auto& picture : manager->profilePics) {
      if (picture && picture->name() == address) {
        if (myProfileImage == nullptr) myProfileImage = getComponent<ui::Image>();
        if (myProfileImage != nullptr) myProfileImage->setSprite(picture);
        return;
      }
    }
  }
  GetDpAsyncInGame(address);
}

void DUZ_MARLO_TOLVI_ProfileDownLoader::GetDpAsyncInGame(const std::string& address) { Loader().load(address); }

}  // namespace DUZ_MARLO_TOLVI
