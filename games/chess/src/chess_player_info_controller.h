#pragma once
// One shown player (seat 0 the local player, seat 1 the opponent, on the game panel, the
// matchmaking panel and the result panels): the player's entry, name and picture.
//
// Rules:
// - Pictures are kept by address for the scene's run (the game manager's `downloadSprites`): an
//   address seen before shows its picture at once. An empty address shows the default picture.
// - A new address stops this seat's running download first; a failed download changes nothing
//   and keeps nothing, with a log line.
// - Names come from outside and are shown escaped.

#include <memory>
#include <string>

#include "chess_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/http/request.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Quick_Classic {

class PlayerInfoController : public tolvi::core::Component {
 public:
  PlayerList player;
  tolvi::core::Ref<tolvi::ui::Text> selfUserName;
  tolvi::core::Ref<tolvi::ui::Image> userprofile;
  std::string userId;

  void UpdateUserName(const std::string& name);
  void SetUserInformation(const std::string& playerProfilePic);
  void PlayerInfoClick();
  // The address of the download running now ("" when none).
  const std::string& downloading() const { return downloading_; }

 protected:
  void onDestroy() override;

 private:
  void GetTexture(const std::string& url);
  std::shared_ptr<tolvi::http::Request> request_;
  std::string downloading_;
};

}  // namespace Quick_Classic
