/*
 * Ties a slot's name text and image to a picture loader that is configured once and then reused
 * for each link.
 */
#include "solitaire_player_profile_down_loader.h"

#include <utility>

#include "tolvi/core/log.h"

namespace Solitaire {

namespace {

tolvi::gamenet::PictureLoaderSettings slotSettings(const std::string& owner) {
  tolvi::gamenet::PictureLoaderSettings s;
  s.owner = owner;
  s.pixelsPerUnit = 100;
  s.placeholderOnEmptyLink = true;
  return s;
}

}  // namespace

// owner_ is declared before loader_ and so is built first; swapping the members would pass an
// unconstructed string to slotSettings.
PlayerProfileDownLoader::PlayerProfileDownLoader(std::string owner)
    : owner_(std::move(owner)), loader_(slotSettings(owner_)) {}

void PlayerProfileDownLoader::setDefaultAvatar(std::shared_ptr<tolvi::ui::Sprite> avatar) {
  loader_.settings().placeholder = std::move(avatar);
}

void PlayerProfileDownLoader::SetUserInformation(const std::string& address) {
  tolvi::core::logInfo(owner_ + " || SetUserInformation || " + address);
  // Set before each load because userprofile is public and may be assigned after construction.
  loader_.target = userprofile;
  loader_.load(address);
}

void PlayerProfileDownLoader::UpdateUserName(const std::string& name) {
  if (selfUserName) selfUserName->setText(name);
}

}  // namespace Solitaire
