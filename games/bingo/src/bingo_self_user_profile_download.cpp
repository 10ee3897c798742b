/*
 * Fills one player panel with a name and a picture. The picture loader is made at the first
 * request and reused, while its target image is set again before each load. `Clear` works before
 * any load too.
 */
#include "bingo_self_user_profile_download.h"

#include "tolvi/core/log.h"

namespace Bingo {

void SelfUserProfileDownload::SetUserInformation(const std::string& playerProfilePic) {
  tolvi::core::logInfo(" SetUserData || SetUserInformation || SetUserName And UserProfile " + playerProfilePic);
  if (!loader_) {
    tolvi::gamenet::PictureLoaderSettings settings;
    settings.owner = "SelfUserProfileDownload";
    // The default picture is copied into the settings once, so `userDeafultSprite` must be set
    // before the first call; a later change reaches only `Clear`.
    settings.placeholder = userDeafultSprite;
    settings.placeholderOnEmptyLink = true;
    settings.emptyLinkLog = "v52KD_SetUserData ||GetTexture||  URL NOT FOUND   ";
    loader_ = std::make_unique<tolvi::gamenet::PictureLoader>(settings);
  }
  loader_->target = userProfile;
  loader_->load(playerProfilePic);
}

void SelfUserProfileDownload::UserNameSet(const std::string& userName) {
  if (usenameText) usenameText->setText(userName, true);
}

void SelfUserProfileDownload::Clear() {
  // Cancelled first, so a download still under way does not replace the default picture set next.
  if (loader_) loader_->cancel();
  if (userProfile) userProfile->setSprite(userDeafultSprite);
  if (usenameText) usenameText->setText("");
  userId.clear();
  players = {};
}

}  // namespace Bingo
