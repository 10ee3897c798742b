#pragma once
// One card place of a seat: a face card, a face-down card or a target of the deal.
//
// Rules:
// - `FlipCard` names the holder after the card text, keeps the face and sets the animator's "Flip";
//   the animation puts the face on the image when the card is edge-on (`ChangeCardSprite`) and the
//   completion runs 0.5 s (game time) after the start.
// - The look flags (shown, shadow, dim overlay, highlight frame, scale) are kept beside the
//   objects so that a headless table reads them; the objects follow when the scene gave them.
// - `KillAnim` (also the reset) stops the flip, rebinds the animator and clears "Flip".

#include <functional>
#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"

namespace tolvi::ui {
class Image;
class Animator;
class Sprite;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_CardHolder : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Image> cardImage;
  tolvi::core::Ref<tolvi::ui::Image> cardShadow;
  tolvi::core::Ref<tolvi::core::Object> highlightFrame;
  tolvi::core::Ref<tolvi::core::Object> dimOverlay;
  tolvi::core::Ref<tolvi::ui::Animator> anim;
  std::shared_ptr<tolvi::ui::Sprite> cardSprite;

  // The card text the image shows ("" for a back), and the look.
  std::string cardName;
  bool imageOn = false;
  bool shadowOn = false;
  bool dimOn = false;
  bool highlightOn = false;
  float scale = 1;
  bool flipping = false;

  void FlipCard(std::shared_ptr<tolvi::ui::Sprite> face, const std::string& name, std::function<void()> OnComplete);
  void ChangeCardSprite();
  void ShowFace(std::shared_ptr<tolvi::ui::Sprite> face, const std::string& name);
  void ShowBack(std::shared_ptr<tolvi::ui::Sprite> back);
  void SetImage(bool on);
  void SetShadow(bool on);
  void SetDim(bool on);
  void SetHighlight(bool on, float toScale);
  void KillAnim();
  void ResetDataOnRound() { KillAnim(); }

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  tolvi::core::RoutineHandle flip_;
};

}  // namespace TeenPatti
