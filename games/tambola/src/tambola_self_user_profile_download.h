#pragma once
// One player view: picture, name, score or prize, amount won, rank, rank badge and own-player
// marker. Its picture comes from a URL through the scene's shared picture cache.
//
// Rules of `SetUserInformation(url)`:
// - A picture of that URL in the cache is shown at once.
// - Otherwise this view's running download stops and a new one starts: an empty URL logs and
//   shows the default picture (nothing cached); any other URL is fetched (HTTP GET) and, on
//   success, the whole image becomes a picture named by the URL (pivot at its centre, 100 pixels
//   per unit), shown and added to the cache. A failure is logged and the view keeps its picture.
// - A destroyed view's download never shows anything.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/http/request.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Tambola {

class SelfUserProfileDownload : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Image> userProfile, profileStatus;
  std::shared_ptr<tolvi::ui::Sprite> userDeafultSprite;
  tolvi::core::Ref<tolvi::ui::Text> usenameText, scoreText, simpleTypeText, index;
  tolvi::core::Ref<tolvi::core::Object> selfStatus;

  void SetUserInformation(const std::string& playerProfilePic);
  void ShowDefault();
  bool downloading() const { return download_ && download_->pending(); }

 protected:
  void onDestroy() override;

 private:
  void stopDownload();
  std::shared_ptr<tolvi::http::Request> download_;
};

}  // namespace Tambola
