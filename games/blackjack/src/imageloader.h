#pragma once
// A player's profile picture into a seat's image or a history row's, through the game kit's
// picture loader (tolvi/gamenet/picture_loader.h) and the platform's HTTP client (http and https
// only, with its timeout and size caps).
//
// Rules:
// - One pending download per seat index: a new request for a seat index stops the earlier one,
//   whichever image it was for (a seat or a history row).
// - The table's default picture shows until the download succeeds; a failure is logged and
//   keeps it. Nothing is cached: every request downloads again.
// - A seat index without a seat view is logged and ignored.
// - It listens on `DownloadImage` while it is enabled.

#include <memory>
#include <string>

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace Blackjack {

class Imageloader : public tolvi::core::SingleComponent<Imageloader, tolvi::core::InstancePolicy::LastWins> {
 public:
  static Imageloader* instance() { return current(); }

  // The last downloaded picture.
  static inline std::shared_ptr<tolvi::ui::Sprite> userSprite;

  void SetProfile(tolvi::core::Ref<tolvi::ui::Image> profile, const std::string& url, int seatIndex);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Blackjack
