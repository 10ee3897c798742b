#pragma once
// The tutorial's objects as the connection uses them: the table display it hides, its panel and
// its reconnection panel. The tutorial itself ends with `CreateSocket`.

#include "tolvi/core/object.h"
#include "tolvi/core/single_component.h"

namespace LudoClassic {

class FTUEManager : public tolvi::core::SingleComponent<FTUEManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static FTUEManager* instance() { return current(); }

  tolvi::core::Object* display = nullptr;
  tolvi::core::Object* FTUE_Panel = nullptr;
  tolvi::core::Object* FTUEReconnationPanel = nullptr;

  bool panelShowing() const { return FTUE_Panel != nullptr && FTUE_Panel->activeInHierarchy(); }
  void ShowTutorial();
};

}  // namespace LudoClassic
