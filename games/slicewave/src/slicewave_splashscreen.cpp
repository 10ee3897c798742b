#include "slicewave_splashscreen.h"

#include "slicewave_ui_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Slicewave {

namespace tween = tolvi::tween;

void Splashscreen::onStart() {
  if (slider != nullptr) tolvi::ui::tweenValue(*slider, 1, duration).setEase(tween::Ease::InOutCirc);
  tolvi::core::Ref<tolvi::ui::Text> text = percentageText;
  tween::value<float>(0, 1, duration,
                      [text](float share) {
                        if (text) text->setText(tolvi::core::formatFixed(share * 100.0, 0) + "%");
                      })
      .setEase(tween::Ease::Linear)
      .onComplete([] {
        UIManager* screens = UIManager::instance();
        if (screens == nullptr) return;
        // A fast table (or a rejoin) may already be on another panel: hiding its game panel would
        // leave the blades dead for the rest of the match.
        if (!screens->panelShown(GamePanels::LoadingScreen)) {
          tolvi::core::logInfo("Splashscreen || the table has moved on: its panel stays");
          return;
        }
        screens->OnlyOnePanelOn(GamePanels::MatchcMaking);
      });
}

}  // namespace Slicewave
