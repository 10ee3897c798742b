/*
 * Turns a DownloadImage event into a download run by the PictureLoader that belongs to the seat's
 * own view, so the seat index decides which loader is used and the image only where the picture
 * goes.
 */
#include "imageloader.h"

#include "game_events.h"
#include "game_master.h"
#include "player_detail.h"
#include "tolvi/core/log.h"

namespace Blackjack {

namespace core = tolvi::core;

void Imageloader::onEnable() {
  GameEvents::DownloadImage.join(this, [this](core::Ref<tolvi::ui::Image> image, const std::string& url, int seat) {
    SetProfile(std::move(image), url, seat);
  });
}

void Imageloader::onDisable() { GameEvents::DownloadImage.leave(this); }

void Imageloader::SetProfile(core::Ref<tolvi::ui::Image> profile, const std::string& url, int seatIndex) {
  auto* table = GameMaster::instance();
  PlayerDetail* seat = table != nullptr ? table->SeatView(seatIndex) : nullptr;
  if (seat == nullptr) {
    core::logError("Imageloader || SetProfile || no seat view for seat " + std::to_string(seatIndex) + ": ignored");
    return;
  }
  tolvi::gamenet::PictureLoader& download = seat->pictureDownload;
  // The earlier download is cancelled before the target and callback are replaced, while both
  // still belong to it.
  download.cancel();
  if (profile && table != nullptr) profile->setSprite(table->defaultSprite);
  download.target = profile;
  download.onDownloadEnd = [target = profile](const tolvi::http::Request& request, bool aborted) {
    if (aborted || !request.succeeded()) return;
    // userSprite is shared by all seats, so the download that finishes last decides it.
    if (target) userSprite = target->sprite();
    core::logInfo("Imageloader || SetProfile ");
  };
  download.load(url);
}

}  // namespace Blackjack
