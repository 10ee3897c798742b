#pragma once
// The loading screen shown until the sign-up answer: the logo fades in, then the ring turns.

#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"

namespace Yahtzee {

class Yahtzee_Loading : public tolvi::core::SingleComponent<Yahtzee_Loading, tolvi::core::InstancePolicy::LastWins> {
 public:
  static Yahtzee_Loading* instance() { return current(); }

  tolvi::core::Object* LoadingPanel = nullptr;
  tolvi::ui::Image *Loader = nullptr, *Yatzhy_Logo = nullptr;

  void SetShown(bool shown);
  bool shown() const;
  void LoadMatchMakingPanel(double time);
  void Connecting_Loader();

 protected:
  void onWake() override;
  void onStart() override;
};

}  // namespace Yahtzee
