#pragma once
// The power bar and the stack of power icons in the footer.
//
// Rules:
// - The server's bar values are percentages. After a daub the bar tweens to its amount in 0.5 s;
//   with a grant it tweens to full in 0.6 s instead, and as the tween back to the amount (0.7 s)
//   starts the bar is set to 0 and the power is granted. An answer that comes while the bar runs
//   to full never cuts the grant short: the tween back goes to the latest amount (a second grant
//   meanwhile is granted with the first). The full label shows exactly when the answer says the
//   bar is full.
// - A grant makes an icon under the spawn point that grows in 0.3 s while it flies (in-expo) to
//   the stack; then it joins the stack (newest last, drawn on top), grows in 0.4 s, the glow
//   restarts and icon k sits at (0, -10 k). A rejoin puts its icons under the stack at once.
// - Using up a power removes the newest icon of that power's name (another power's icon keeps its
//   picture and request), then the glow restarts.
// - The glow: after 1.5 s and then every 2 s, up to 1.1 in 1.2 s and down to 0.2 in 1.1 s, while
//   the stack holds an icon.
// - Power names: "FreeDaub", "DoubleScore", "ExtraTime", "GoldenBall"; any other has no picture.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bingo_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"

namespace Bingo {

class AllSuperPowerClick;

class SuperPowerStack : public tolvi::core::SingleComponent<SuperPowerStack, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SuperPowerStack* Instance() { return current(); }
  static constexpr double kBarTo = 0.5, kBarFull = 0.6, kBarBack = 0.7;
  static constexpr double kIconGrow = 0.3, kIconSettle = 0.4, kRejoinGrow = 0.1;
  static constexpr double kGlowFirst = 1.5, kGlowEvery = 2, kGlowUp = 1.2, kGlowDown = 1.1;
  static constexpr float kIconStep = 10;
  // More icons than this are not made (a snapshot's list past it is logged and cut).
  static constexpr std::size_t kMostIcons = 20;

  enum class Power { None, FreeDaub, DoubleScore, ExtraTime, GoldenBall };

  SuperPowerStack();

  tolvi::core::Ref<tolvi::ui::Image> footerFillBar;
  tolvi::core::Ref<tolvi::core::Object> fullText, noPowerShowBtn, powerIconEmptyObj, superPowerGlowImage;
  std::shared_ptr<tolvi::ui::Sprite> freeDaub, doubleScore, extraTimer, goldenBall;
  // Makes one icon object under the parent with its AllSuperPowerClick.
  std::function<AllSuperPowerClick*(tolvi::core::Object* parent)> superPowerPrefab;
  // The icons held, oldest first.
  std::vector<tolvi::core::Ref<AllSuperPowerClick>> superPowerCloneList;

  void FooterFillImageAnim(float fillAmount, bool isSuperPower, const std::string& typeOfSuperPower);
  void FillBarFullText(bool isFillBarFull);
  // The bar at `percent` of full at once (a power's answer, a rejoin).
  void SetBar(float percent);
  AllSuperPowerClick* SuperPower(const std::string& typeOfPower);
  void RejoinSuperPowerGenerate(const std::vector<Text>& powerNameList);
  void DestroySuperPower(std::string_view powerName);
  void GlowImage();
  void CancelGlowImage();
  void BtnGlowAnim();
  // The newest icon is shown but no longer clickable (the own game is over).
  void DisableNewestIcon();
  std::shared_ptr<tolvi::ui::Sprite> SuperPowerSpriteChange(std::string_view typeOfPower) const;
  Power powerOf(const tolvi::ui::Sprite* picture) const;
  static Power powerNamed(std::string_view name);
  void ResetPowers();
  // The bar's amount (0 to 1) the last answer set.
  float barTarget() const { return barTarget_; }

 private:
  AllSuperPowerClick* makeIcon(tolvi::core::Object* parent, const std::string& name);
  void layoutStack();
  void startGrant();

  tolvi::tween::Tween bar_, glowUp_, glowDown_;
  float barTarget_ = 0;
  bool granting_ = false;
  std::vector<std::string> pendingGrants_;
};

}  // namespace Bingo
