#pragma once
// One player panel's name and picture (the table's two profile slots and the winner screen's
// two panels). Pictures come through the kit's picture loader on the HTTP client's shared cache,
// so a link downloaded once is shown at once by every panel afterwards; one download per panel
// at a time; an empty link shows the default picture; a failed download keeps the picture shown.

#include <memory>
#include <string>

#include "bingo_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class SelfUserProfileDownload : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Image> userProfile;
  tolvi::core::Ref<tolvi::ui::Text> usenameText;
  std::shared_ptr<tolvi::ui::Sprite> userDeafultSprite;
  std::string userId;
  PlayersArrayJoinTable players;

  void SetUserInformation(const std::string& playerProfilePic);
  void UserNameSet(const std::string& userName);
  // Both emptied: the default picture, no name.
  void Clear();

 private:
  std::unique_ptr<tolvi::gamenet::PictureLoader> loader_;
};

}  // namespace Bingo
