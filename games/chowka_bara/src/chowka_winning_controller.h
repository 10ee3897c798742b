#pragma once
// The result screen of WINNER_DECLARE: the win or loss sound for the local player (the particles
// only on a win) and one row per entry, 0.5 s apart, each sliding through the middle to its place
// (250, 50, -150, -350).

#include <memory>
#include <vector>

#include "chowka_message_records.h"
#include "tolvi/audio/clip.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/widgets.h"

namespace Quelvar::Chowka_Bara {

class ResultController;
class SoundSettings;
class SettingPanelController;

class WinningController : public tolvi::core::Component {
 public:
  static constexpr double kRowGap = 0.5;
  static constexpr double kToMiddle = 0.05;
  static constexpr double kToPlace = 0.1;
  static constexpr float kFirstRow = 250;
  static constexpr float kRowStep = 200;

  tolvi::core::Template rowTemplate;
  tolvi::core::Object* resultTransform = nullptr;
  tolvi::core::Object* parentSetObj = nullptr;
  tolvi::ui::RectTransform* middleObjs = nullptr;
  std::vector<tolvi::core::Ref<ResultController>> rows;
  tolvi::ui::ParticleSystem* winParticals = nullptr;
  std::shared_ptr<const tolvi::audio::AudioClip> winClip, lossClip;
  SoundSettings* soundManager = nullptr;
  SettingPanelController* settingPanelController = nullptr;
  tolvi::ui::Button* playAgainButton = nullptr;
  tolvi::ui::Button* exitButton = nullptr;

  void WinningDataSet(const WinnerResponseData& winnerData);
  tolvi::core::Routine WinnerAnimations(WinnerResponseData winnerData, std::string amount);
  void LeaveButtonClick();
  void ResetWinningController();

 private:
  std::vector<tolvi::core::Ref<tolvi::core::Object>> made_;
};

}  // namespace Quelvar::Chowka_Bara
