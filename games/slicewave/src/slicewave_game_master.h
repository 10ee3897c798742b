#pragma once
// The start countdown: the blades live from its start, the clip once a tick on the effect channel
// (nothing while a rejoin countdown runs), the title animation.

#include <memory>
#include <string>
#include <vector>

#include "tolvi/audio/clip.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Slicewave {

class GameMaster : public tolvi::core::SingleComponent<GameMaster, tolvi::core::InstancePolicy::LastWins> {
 public:
  GameMaster();
  static GameMaster* instance() { return current(); }

  static inline std::string playerID;
  static inline std::string playername;
  static inline int gameStartCountTimer = 0;

  tolvi::ui::Text* gamestartCountDowntext = nullptr;
  tolvi::ui::Animator* titleAnimation = nullptr;
  std::vector<tolvi::ui::Image*> titleImages;
  bool isPlay = false;
  std::shared_ptr<const tolvi::audio::AudioClip> coundownClip;

  void GameCountDownStart(int time);
  void ResetAllGame();
  // The screens' reset: the ticks stop; the title hides its images.
  void StopCountdown();
  void ResetTitle();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void ReduceTime();
};

}  // namespace Slicewave
