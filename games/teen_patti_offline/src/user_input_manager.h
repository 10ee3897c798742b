#pragma once
// The local player's action panel: chaal, raise on and off, pack, show (two seats in) and side
// show (otherwise). The raise is offered only while the raised stake is within the balance, and
// the side show only once the local seat has seen and another seat that has seen is still in.

#include <cstdint>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace OfflineTeenPatti {

class Player;

class UserInputManager : public tolvi::core::Component {
 public:
  bool IsMyTurn = false;
  tolvi::core::Object* playapanal = nullptr;
  tolvi::ui::Button* IncrementButton = nullptr;
  tolvi::ui::Button* DecrementButton = nullptr;
  tolvi::ui::Button* ShowButton = nullptr;
  tolvi::ui::Button* SlideShowButton = nullptr;
  tolvi::ui::Button* PackButton = nullptr;
  tolvi::ui::Button* ChallButton = nullptr;
  Player* myplayer = nullptr;
  tolvi::ui::Text* ChallAmountText = nullptr;
  tolvi::ui::Text* Blindtext = nullptr;
  float SelfIncrement = 0;
  bool isActioned = false;

  void setIsMyTurnEnabled(bool on) { IsMyTurn = on; }
  void StartGame(float startChall);
  void PlayPanalSelfActive(bool isActive);
  void SetCurrentChall(float chall);
  void setIsSlideShowAvailable(bool sideShow);
  void setIsblindText(bool blind);
  // Whether a side show may be asked now: the local seat has seen and a partner is in.
  bool sideShowPossible() const;
  void refreshSideShow();

  void IncrementCurrentChall();
  void DecrementCurrentChall();
  void ShowButtonClick();
  void SlideShowButtonClick();
  void PackClick();
  void ChallButtonClick();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float baseStake() const;
  bool raiseAffordable() const;
  struct Listener {
    tolvi::ui::Button* button;
    std::uint64_t id;
  };
  std::vector<Listener> listeners_;
};

}  // namespace OfflineTeenPatti
