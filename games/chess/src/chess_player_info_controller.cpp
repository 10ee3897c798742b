/*
 * Shows one player's name and picture and asks for that player's details on a click. A picture
 * address is looked up in the game manager's shared map first; a miss goes to `GetTexture`, whose
 * completion fills both the map and the image. `request_` holds the latest download and
 * `downloading_` its address while it runs.
 */
#include "chess_player_info_controller.h"

#include "chess_game_manager.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/http/client.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/texture.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// Ends the download with the component; a completion that still arrives finds `self` empty and
// returns.
void PlayerInfoController::onDestroy() {
  if (request_) request_->abort();
  request_.reset();
}

void PlayerInfoController::UpdateUserName(const std::string& name) {
  if (selfUserName) selfUserName->setText(name, true);
}

void PlayerInfoController::SetUserInformation(const std::string& playerProfilePic) {
  auto* gm = ChessGameManager::instance();
  if (gm != nullptr) {
    auto it = gm->downloadSprites.find(playerProfilePic);
    if (it != gm->downloadSprites.end()) {
      if (userprofile) userprofile->setSprite(it->second);
      return;
    }
  }
  if (request_) request_->abort();
  request_.reset();
  downloading_.clear();
  GetTexture(playerProfilePic);
}

// Counts on `SetUserInformation` having cleared `request_` and `downloading_`, because the paths
// for an empty address and for no client return without touching them.
void PlayerInfoController::GetTexture(const std::string& url) {
  auto* gm = ChessGameManager::instance();
  if (url.empty()) {
    if (userprofile && gm != nullptr) userprofile->setSprite(gm->userProfile);
    return;
  }
  auto* client = tolvi::http::Client::current();
  if (client == nullptr) {
    core::logError("PlayerInfoController || GetTexture || no HTTP client for " + url);
    return;
  }
  downloading_ = url;
  request_ = client->picture(url);
  core::Ref<PlayerInfoController> self(this);
  request_->onComplete = [self, url](tolvi::http::Request& request) {
    if (!self) return;
    self->downloading_.clear();
    // A successful outcome that carries no picture is treated as a failure too, before the map or
    // the image is touched.
    if (request.outcome() != tolvi::http::Outcome::Success || !request.picture()) {
      core::logError("PlayerInfoController || GetTexture || the picture did not download: " + url);
      return;
    }
    auto sprite = ui::Sprite::create(ui::Texture::fromImage(*request.picture()), url);
    // Stored even when this seat has no image, so another seat asking for the same address needs
    // no download.
    if (auto* manager = ChessGameManager::instance()) manager->downloadSprites[url] = sprite;
    if (self->userprofile) self->userprofile->setSprite(sprite);
  };
}

void PlayerInfoController::PlayerInfoClick() {
  if (auto* connection = SocketConnection::instance()) {
    connection->SendToSocket("PLAYER_INFO", SocketEventManager::PlayerInfoRequest(userId));
  }
}

}  // namespace Quick_Classic
