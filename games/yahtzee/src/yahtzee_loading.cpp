/*
 * Drives the loading screen: the logo fades in, then gives way to a ring that empties and refills
 * once a second. Connecting_Loader keeps itself going through a named delayed call, so that name
 * must be registered on waking before the first turn. LoadMatchMakingPanel uses the same fade as a
 * delay before the waiting loader.
 */
#include "yahtzee_loading.h"

#include "yahtzee_serialize_data.h"
#include "yahtzee_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/value_tweens.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kConnecting = "Connecting_Loader";

// A missing image runs the follow-up at once, so the steps chained behind the fade still happen.
void fadeIn(tolvi::ui::Image* image, double seconds, std::function<void()> done) {
  if (image == nullptr) {
    if (done) done();
    return;
  }
  core::Ref<tolvi::ui::Image> held(image);
  tween::value<float>(image->alpha(), 1.0f, seconds, [held](float a) {
    if (held) held->setAlpha(a);
  }).onComplete(std::move(done));
}

}  // namespace

void Yahtzee_Loading::onWake() { registerOperation(kConnecting, [this] { Connecting_Loader(); }); }

void Yahtzee_Loading::onStart() {
  // The tween can outlive this component, so the watch is checked before any member is used.
  fadeIn(Yatzhy_Logo, 1.5, [this, watch = watch()] {
    if (!watch.alive()) return;
    if (Yatzhy_Logo != nullptr) Yatzhy_Logo->object().setActive(false);
    if (Loader != nullptr && Loader->object().parent() != nullptr) Loader->object().parent()->setActive(true);
    Connecting_Loader();
  });
}

void Yahtzee_Loading::SetShown(bool shown) {
  if (LoadingPanel != nullptr) LoadingPanel->setActive(shown);
}

bool Yahtzee_Loading::shown() const { return LoadingPanel != nullptr && LoadingPanel->activeSelf(); }

// One turn is two halves of 0.5 s: the fill falls from 1 to 0, the ring is mirrored vertically,
// and it fills again. The next call comes after 1 s, as the turn ends, and first undoes the
// mirroring.
void Yahtzee_Loading::Connecting_Loader() {
  if (Loader != nullptr) {
    core::Ref<tolvi::ui::Image> ring(Loader);
    Loader->object().transform().setLocalScale({1, 1, 1});
    tween::value<float>(1.0f, 0.0f, 0.5, [ring](float v) {
      if (ring) ring->setFillAmount(v);
    }).onComplete([ring] {
      if (!ring) return;
      ring->object().transform().setLocalScale({1, -1, 1});
      tween::value<float>(0.0f, 1.0f, 0.5, [ring](float v) {
        if (ring) ring->setFillAmount(v);
      });
    });
  }
  callLater(kConnecting, 1);
}

void Yahtzee_Loading::LoadMatchMakingPanel(double time) {
  fadeIn(Yatzhy_Logo, time, [watch = watch()] {
    if (!watch.alive()) return;
    auto* data = Yahtzee_Serialize_Data::instance();
    // Checked when the fade ends, so a rejoin flag that arrives during the fade still suppresses
    // the waiting loader.
    if (data != nullptr && !data->signUpSerialize.rejoin) {
      if (auto* ui = Yahtzee_UIManager::instance()) ui->Waiting_Loader();
    }
  });
}

}  // namespace Yahtzee
