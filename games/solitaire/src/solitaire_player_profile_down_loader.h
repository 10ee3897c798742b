#pragma once
// One avatar slot (a seat or a side of the result screen): the player's name and picture.
//
// Rules:
// - A picture link is shown from the scene's shared download cache when a slot already fetched
//   it, else downloaded (one download per slot at a time; a new link aborts the running one).
// - An empty link shows the default avatar; a failed download keeps the picture shown and is
//   not cached, so the next request for that link tries again.

#include <memory>
#include <string>

#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Solitaire {

class PlayerProfileDownLoader {
 public:
  explicit PlayerProfileDownLoader(std::string owner = "PlayerProfileDownLoader");

  tolvi::core::Ref<tolvi::ui::Text> selfUserName;
  tolvi::core::Ref<tolvi::ui::Image> userprofile;
  std::string userId;

  void setDefaultAvatar(std::shared_ptr<tolvi::ui::Sprite> avatar);
  void SetUserInformation(const std::string& address);
  void UpdateUserName(const std::string& name);
  void StopDownload() { loader_.cancel(); }
  const tolvi::gamenet::PictureLoader& loader() const { return loader_; }

 private:
  std::string owner_;
  tolvi::gamenet::PictureLoader loader_;
};

}  // namespace Solitaire
