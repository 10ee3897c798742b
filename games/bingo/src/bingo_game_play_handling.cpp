/*
 * Plays two overlay animations over the board that replace each other: a banner image for a daub's
 * type and a text for a miss. Each has one alpha tween and one scale tween, kept in members so
 * that a new call can kill the running pair first. The alpha tween drives the sequence: its start
 * callback launches the growing scale, and its completion launches the shrinking scale and the
 * fade-out. DaubTypeAnimation passes the type on to OopsTextAnim when the score is 0.
 */
#include "bingo_game_play_handling.h"

#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {
constexpr float kTowards = 2;
constexpr core::Vec3 kSwell{1.6f, 1.6f, 1.5f};

void shown(const core::Ref<core::Object>& object, bool on) {
  if (object) object->setActive(on);
}
}  // namespace

void GamePlayHandling::killBanner() {
  bannerFade_.kill();
  bannerScale_.kill();
}

void GamePlayHandling::killOops() {
  oopsFade_.kill();
  oopsScale_.kill();
}

void GamePlayHandling::DaubTypeAnimation(const std::string& animText, int scoreToAdd) {
  killOops();
  if (oopsText) {
    oopsText->setColor(oopsText->color().withAlpha(0));
    oopsText->object().setActive(false);
  }
  if (daubTypeAnimImage) daubTypeAnimImage->object().setActive(true);
  // An empty type returns here, so a score of 0 without a type never reaches OopsTextAnim.
  if (animText.empty()) {
    shown(glowImage, false);
    shown(dotParticleSystem, false);
    if (daubTypeAnimImage) daubTypeAnimImage->object().setActive(false);
    return;
  }
  shown(glowImage, true);
  if (daubTypeAnimImage) {
    if (animText == "CORRECT") daubTypeAnimImage->setSprite(correct);
    else if (animText == "PERFECT") daubTypeAnimImage->setSprite(perfect);
    else if (animText == "GOOD") daubTypeAnimImage->setSprite(good);
  }
  shown(dotParticleSystem, true);
  if (oopsText) oopsText->object().setActive(false);
  if (daubTypeAnimImage) {
    killBanner();
    // The callbacks capture this copy and test it before use, so a later stage is skipped if the
    // reference has become empty by then.
    core::Ref<tolvi::ui::Image> banner = daubTypeAnimImage;
    bannerFade_ = tolvi::ui::fade(*banner, kTowards, 1.2);
    bannerFade_.setEase(tween::Ease::OutQuad)
        .onStart([this, banner] {
          if (banner) bannerScale_ = tween::scale(banner->transform(), kSwell, 1.2);
        })
        .onComplete([this, banner] {
          if (!banner) return;
          bannerScale_ = tween::scale(banner->transform(), 1.1f, 1.2);
          bannerScale_.setEase(tween::Ease::InQuad);
          // The fade-out is stored in the same member as the fade-in, so killBanner reaches
          // whichever stage is running.
          bannerFade_ = tolvi::ui::fade(*banner, 0, 1.5);
          shown(glowImage, false);
          shown(dotParticleSystem, false);
        });
  }
  // This comes after the banner has been started; OopsTextAnim kills those tweens again and hides
  // the banner, so only the text remains.
  if (scoreToAdd == 0) OopsTextAnim(animText);
}

void GamePlayHandling::OopsTextAnim(const std::string& animText) {
  killOops();
  shown(glowImage, false);
  shown(dotParticleSystem, false);
  if (daubTypeAnimImage) {
    killBanner();
    daubTypeAnimImage->object().setActive(false);
  }
  if (!oopsText) return;
  core::Ref<tolvi::ui::Text> oops = oopsText;
  oops->setColor(oops->color().withAlpha(0));
  oops->setText(animText, true);
  oops->object().setActive(true);
  // From alpha 0 towards 2 on an out-quad curve, the value passes 1 after about 0.29 s, so the
  // text is fully opaque while it is still growing.
  oopsFade_ = tolvi::ui::fade(*oops, kTowards, 1.0);
  oopsFade_.setEase(tween::Ease::OutQuad)
      .onStart([this, oops] {
        if (oops) oopsScale_ = tween::scale(oops->transform(), kSwell, 1.1);
      })
      .onComplete([this, oops] {
        if (!oops) return;
        oopsScale_ = tween::scale(oops->transform(), 1.1f, 1.5);
        oopsScale_.setEase(tween::Ease::InQuad);
        oopsFade_ = tolvi::ui::fade(*oops, 0, 1.0);
      });
}

// Killing the tweens comes first, as a completion callback left alive would start new tweens on
// the hidden objects.
void GamePlayHandling::HideBanner() {
  killBanner();
  killOops();
  if (daubTypeAnimImage) daubTypeAnimImage->object().setActive(false);
  if (oopsText) oopsText->object().setActive(false);
}

}  // namespace Bingo
