#pragma once
// One seat view: name, avatar, points (pool and deals), dealer mark, boot chips, the turn ring
// with its countdown, and the status label.
//
// Rules:
// - A name longer than 10 characters shows its first 10 and "...".
// - The ring fills from 0 to 1 over the turn, ticking every 0.01 s from 0.1 s; a turn joined late
//   starts filled to 1 - left / total. A secondary turn is red, a primary one green.
// - The avatar comes through the kit's picture loader: http(s) only, 20 s, the HTTP client's size
//   cap and its shared cache (one download a link); a failure keeps the picture shown and logs, an
//   empty link shows the default picture.
// - In the last second of the last time available to the own turn, the table's cards and the hand
//   stop taking touches and the discard and finish buttons hide.
// - The marker runs round the ring with its fill; the dot beside the name takes the ring's colour.
// - Boot chips fly to the table's pile in 1.5 s, grow to 1.2 in 0.1 s, and go on to the winner's
//   place when the game manager has a winner; then they hide and return.

#include <memory>
#include <string>

#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummy_UserData : public tolvi::core::Component {
 public:
  static constexpr double kTick = 0.01;
  static constexpr double kChipsFlight = 1.5;

  void build(TolviSDK::SceneArt& art);

  void SetUserInformation(const std::string& profilePic, const std::string& userName, int seatIndex, int gameScore,
                          const std::string& userState);
  void SetPlayerDealer();
  void SetPlayerTurn(int totalTurnTime, int turnTimer, bool isSecondary, bool isRemainSecondary);
  void SetPlayerTurnStop();
  void SetDeclairMassage(const std::string& msg);
  void SetUserView();
  void HideMyPlayerUserName();
  void CollectBootValueFromUSer();
  void ChipsGamObjectInActive();
  void ResetView();

  static std::string ShortName(const std::string& name);
  static std::string DeclairLabel(const std::string& msg);

  int playerSeatIndex = -1;
  tolvi::ui::Text* playerUserName = nullptr;
  tolvi::ui::Text* userScore = nullptr;
  tolvi::ui::Text* timerText = nullptr;
  tolvi::ui::Text* userDropViewText = nullptr;
  tolvi::core::Object* userDropView = nullptr;
  tolvi::core::Object* dealer = nullptr;
  tolvi::core::Object* timer = nullptr;
  tolvi::ui::Image* timerImage = nullptr;
  tolvi::core::Object* userNameObject = nullptr;
  tolvi::ui::Image* playerProfilePic = nullptr;
  tolvi::core::Object* blurImage = nullptr;
  tolvi::core::Object* greenDot = nullptr;
  tolvi::ui::Image* dot = nullptr;
  tolvi::core::Object* winnerAnimation = nullptr;
  tolvi::core::Object* chipsToCut = nullptr;
  // The table's chip pile the boot chips fly to.
  tolvi::core::Object* chipsCollect = nullptr;
  std::unique_ptr<tolvi::gamenet::PictureLoader> avatar;
  int totalTime = 0;
  float turnTimr = 0, totalTurnTime = 0, timerTexts = 0;
  bool issdy = false, isrmnsdy = false;

 protected:
  void onWake() override;

 private:
  void Tick();
};

}  // namespace PoolRummy
