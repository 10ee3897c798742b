#pragma once
// The winner screen: both players' results by user id, the own stars and status, Continue (a new
// sign-up on the open connection) and Home (the host quit). While it shows, the background keeps
// the connection open.
//
// Rules:
// - Panels by user id, not by order; `starEarn` outside the star pictures is logged and the star
//   stays; an unknown status leaves the status picture as it was.

#include <memory>
#include <vector>

#include "swapfire_message_records.h"
#include "swapfire_player_controller.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"

namespace Swapfire {

class Swapfire_WinnerScreen
    : public tolvi::core::SingleComponent<Swapfire_WinnerScreen, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static Swapfire_WinnerScreen* inst() { return current(); }
  static bool Shown();

  tolvi::core::Ref<tolvi::core::Object> myCanvas;
  tolvi::core::Ref<tolvi::ui::Canvas> mainCanvas;
  tolvi::core::Ref<tolvi::ui::Image> star, winstatus;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> starSpritesList;
  std::shared_ptr<tolvi::ui::Sprite> winSprite, lossSprite, tieSprite;
  tolvi::core::Ref<Swapfire_PlayerController> selfPlayer, opponentPlayer;

  void SetPlayerDeatails(const std::vector<WinnerResponseData>& list);
  void OpenWinnerScreen();
  void SetWinnerStar(int no);
  void ClickOnContinueButton();
  void ClickOnHomebutton();
  void ResetGame();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Swapfire
