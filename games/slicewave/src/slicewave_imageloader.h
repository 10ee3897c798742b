#pragma once
// The players' pictures: a picture link from the join goes into every picture of the player's
// slot (the opponent's slot 1, the player's slot 0). A failed download keeps the picture shown and
// logs the error.

#include <array>
#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/sprite.h"

namespace Slicewave {

class Imageloader : public tolvi::core::Component {
 public:
  Imageloader();
  static inline std::shared_ptr<tolvi::ui::Sprite> userSprite;
  static inline std::shared_ptr<tolvi::ui::Sprite> opponentSprite;

  void SetProfile(bool isOpponent, const std::string& url);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void spread(std::size_t slot);
  std::array<std::unique_ptr<tolvi::gamenet::PictureLoader>, 2> loaders_;
  std::array<std::string, 2> links_;
};

}  // namespace Slicewave
