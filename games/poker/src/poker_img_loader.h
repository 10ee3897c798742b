#pragma once
// A profile picture of the Poker table (every seat and every history row): the game kit's picture
// loader (tolvi/gamenet/picture_loader.h holds the download, abort and showing rules) with Poker's
// settings, and its spinner.
//
// Rules:
// - No cache: every load downloads again. Three attempts per load, each with a timeout of
//   `kTimeout` s of real time; http and https links only, the answer's size capped and a body that
//   is no picture a failure (the HTTP client's rules). A failure is logged and the picture shown
//   stays; after the last attempt the spinner is hidden.
// - An empty link changes nothing and shows no spinner. A new load stops the running download.
// - While the spinner shows it turns by -4 degrees every 0.01 s of game time.
// - The reset hub's `ResetAll` hides the spinner, stops the download and, unless the winners are
//   showing (`winnerShowing`), puts back the default picture.

#include <functional>
#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace Merge_Poker {

class Poker_IMGLoader : public tolvi::core::Component {
 public:
  static constexpr double kTimeout = 20;
  static constexpr int kAttempts = 3;
  static constexpr float kSpinStep = -4;       // degrees
  static constexpr float kSpinInterval = 0.01f;  // seconds

  Poker_IMGLoader();

  tolvi::core::Ref<tolvi::ui::Image> icon;       // its own image when not set
  tolvi::core::Ref<tolvi::ui::Image> preloader;  // the spinner
  std::shared_ptr<tolvi::ui::Sprite> defaultSprite;
  std::function<bool()> winnerShowing;
  bool isLoaded = false;

  void LoadIMG(const std::string& url, bool offline = false);
  void LoadIMG(const std::shared_ptr<tolvi::ui::Sprite>& sprite);
  void ShowPreLoader(bool show);
  void UnLoadIMG();
  void StopPreloader() { spinning_ = false; }
  void ResetAllAfterNewGame();

  bool spinning() const { return spinning_; }
  float spinAngle() const { return angle_; }
  tolvi::gamenet::PictureLoader& loader() { return loader_; }

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  tolvi::gamenet::PictureLoader loader_;
  bool spinning_ = false;
  float angle_ = 0;
  float spinClock_ = 0;
};

}  // namespace Merge_Poker
