#pragma once
// A profile picture by its web address, on the image of the same object (the seats and the
// result rows), on the kit's picture loader. A picture already in the scene's cache (the game
// manager's `profilePics`, each named by its address) shows at once; an empty address shows
// `defaultProfilePic`; any other address is downloaded (one GET), made into a picture of the whole
// image with its pivot at the lower-left corner, named by the address, added to the cache and
// shown. A failed download leaves the image as it was.

#include <memory>
#include <optional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_ProfileDownLoader : public tolvi::core::Component {
 public:
  tolvi::ui::Image* myProfileImage = nullptr;

  void GetDisplayImage(const std::string& address);
  const tolvi::gamenet::PictureLoader* loader() const { return loader_ ? &*loader_ : nullptr; }

 protected:
  void onWake() override;

 private:
  void GetDpAsyncInGame(const std::string& address);
  tolvi::gamenet::PictureLoader& Loader();

  std::optional<tolvi::gamenet::PictureLoader> loader_;
};

}  // namespace DUZ_MARLO_TOLVI
