#pragma once
// The match-making screen: the two players while the server looks for an opponent. Its cancel
// control leaves the table and ends in the host quit.

#include <vector>

#include "swapfire_message_records.h"
#include "swapfire_player_controller.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Swapfire {

class Swapfire_MatchMaking
    : public tolvi::core::SingleComponent<Swapfire_MatchMaking, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr double kCloseAfter = 2;
  static constexpr double kSplashAfter = 1.5;

  Swapfire_MatchMaking();

  static Swapfire_MatchMaking* inst() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> myCanvas, splashPanal, profileAnimationObject, findAnimationObject,
      particalGamobject, cancleButton;
  tolvi::core::Ref<Swapfire_PlayerController> selfPlayer, opponentPlayer;

  // The sign-up screen's opening of this one: animations, canvas, particles and cancel shown.
  void Open();
  void SetPlayerDeatails(const std::vector<PlayerDetails>& playerData);
  // JOIN_TABLE with `isPlayScreen`: the search ends, the splash follows.
  void OpponentFound();
  void ClosedMatchMakingPanal();
  void OpenSplashScreenPanal();
  // The countdown has closed the splash: its pending opening would put it back over the board.
  void CancelSplashOpening();
  void ClickOnCancel();
  void ResetGame();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Swapfire
