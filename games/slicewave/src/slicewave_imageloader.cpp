/*
 * Loads a player's picture into the first image of the slot and copies it to the others.
 * SetProfile calls spread right after asking for the load, and the loader's end callback calls it
 * again, so a picture is copied whether it is there at once or arrives later.
 */
#include "slicewave_imageloader.h"

#include "slicewave_all_action.h"
#include "slicewave_ui_manager.h"

namespace Slicewave {

Imageloader::Imageloader() {
  for (std::size_t slot = 0; slot < loaders_.size(); ++slot) {
    tolvi::gamenet::PictureLoaderSettings s;
    s.owner = "Imageloader";
    loaders_[slot] = std::make_unique<tolvi::gamenet::PictureLoader>(s);
    // The slot is captured by value because the loop variable is gone when a download ends.
    loaders_[slot]->onDownloadEnd = [this, slot](const tolvi::http::Request&, bool aborted) {
      if (!aborted) spread(slot);
    };
  }
}

void Imageloader::onEnable() {
  AllAction::SetProfileTexture().join(this, [this](bool isOpponent, const std::string& url) { SetProfile(isOpponent, url); });
}

void Imageloader::onDisable() { AllAction::SetProfileTexture().leave(this); }

void Imageloader::SetProfile(bool isOpponent, const std::string& url) {
  UIManager* screens = UIManager::instance();
  if (screens == nullptr) return;
  const std::size_t slot = isOpponent ? 1 : 0;
  auto& pictures = screens->playerDetails[slot].userProfilesPics;
  if (pictures.empty() || pictures[0] == nullptr) return;
  loaders_[slot]->target = pictures[0];
  // Stored before the load starts, because spread compares the sprite's name with this link and
  // would otherwise judge the new picture by the old one.
  links_[slot] = url;
  loaders_[slot]->load(url);
  spread(slot);
}

void Imageloader::spread(std::size_t slot) {
  UIManager* screens = UIManager::instance();
  if (screens == nullptr) return;
  auto& pictures = screens->playerDetails[slot].userProfilesPics;
  if (pictures.empty() || pictures[0] == nullptr || !pictures[0]->sprite()) return;
  // Only a picture this loader put there is copied.
  if (links_[slot].empty() || pictures[0]->sprite()->name() != links_[slot]) return;
  userSprite = pictures[0]->sprite();
  for (auto* picture : pictures) {
    if (picture != nullptr) picture->setSprite(userSprite);
  }
}

}  // namespace Slicewave
