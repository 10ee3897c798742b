/*
 * Plays the big picture for an accepted claim: it hides the banner, makes a copy of the template
 * and chains the copy's tweens. Growing and fading in run together for 1.2 s; their end starts the
 * shrink and the fade-out and turns off the banner's glow and particles. The whole run takes about
 * 2.7 s.
 */
#include "bingo_bingos_anim_script.h"

#include "bingo_game_play_handling.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void BingosAnimScript::BingosAnimation(const std::string& bingosAnimText) {
  // The banner is hidden even when no copy can be made.
  if (gamePlayHandling != nullptr) gamePlayHandling->HideBanner();
  if (!bingosAnimImage || !bingoAnimationTextParent) return;
  tolvi::ui::Image* copy = bingosAnimImage(bingoAnimationTextParent.get());
  if (copy == nullptr) return;
  if (bingosAnimText != "Bingos") copy->setSprite(bingosImageSprite);
  core::Ref<tolvi::ui::Image> held = copy;
  GamePlayHandling* banner = gamePlayHandling;
  // The raw pointer reaches the banner's members, while this Ref only tells whether the banner
  // still exists when the callback runs 1.2 s later.
  core::Ref<core::Component> bannerAlive = gamePlayHandling;
  tolvi::ui::fade(*copy, 2, 1.2)
      .setEase(tween::Ease::OutQuad)
      .onStart([held] {
        if (held) tween::scale(held->transform(), 1.4f, 1.2);
      })
      .onComplete([held, banner, bannerAlive] {
        if (!held) return;
        tween::scale(held->transform(), 1.1f, 1.2).setEase(tween::Ease::InQuad);
        tolvi::ui::fade(*held, 0, 1.5);
        if (bannerAlive) {
          if (banner->glowImage) banner->glowImage->setActive(false);
          if (banner->dotParticleSystem) banner->dotParticleSystem->setActive(false);
        }
      });
}

}  // namespace Bingo
