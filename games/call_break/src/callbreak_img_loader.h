#pragma once
// A player's profile picture from a web link, on every player panel and score board column: the
// game kit's picture loader (tolvi/gamenet/picture_loader.h, where the cache, download, abort and
// showing rules are written) with Call Break's settings.
//
// Rules:
// - The shared download cache, a 20 s timeout, the picture round-cropped as a sprite named by its
//   exact link (centre pivot, 100 pixels per unit). A failed download logs its outcome, reason and
//   link and leaves the shown picture as it was (the placeholder stays).
// - Retry: when a download ends without the link's picture shown, it is made once more, but
//   only for the first download this loader ever finished (`tryCounter` 1, never reset) and only
//   while the loader was not cleared.
// - A load of another link, a clear (`UnLoadIMG`) or a disable aborts the running download; an
//   aborted download counts as a finished failure and is never retried. A load of the link
//   already downloading lets that download go on. A load while the loader is disabled does
//   nothing but its log line.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/http/request.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace MarloGamesCallBreak {

class CallBreak_IMGLoader : public tolvi::core::Component {
 public:
  static constexpr double kTimeout = 20;  // seconds of real time

  CallBreak_IMGLoader();

  // Its own image, found when it wakes.
  tolvi::core::Ref<tolvi::ui::Image> icon;
  // The spinner shown while loading (its object is shown and hidden).
  tolvi::core::Ref<tolvi::ui::Image> preloader;
  // The empty picture a cleared loader shows: the table controller's `emptyProfileImage`.
  std::shared_ptr<tolvi::ui::Sprite> emptyProfileImage;
  // Set when the loader is cleared; blocks the retry.
  bool isSeatEmpty = false;
  // The running download, if any.
  std::shared_ptr<tolvi::http::Request> www;
  // Downloads this loader finished (aborted ones included); never reset.
  int tryCounter = 0;

  // Shows the picture of `url`; `offline` is ignored.
  void LoadIMG(const std::string& url, bool offline = false);
  // Clears the loader to the empty picture.
  void UnLoadIMG();

 protected:
  void onWake() override;
  void onDisable() override;

 private:
  void SetSpinner(bool shown);

  tolvi::gamenet::PictureLoader loader_;
};

}  // namespace MarloGamesCallBreak
