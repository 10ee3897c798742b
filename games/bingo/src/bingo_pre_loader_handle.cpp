/*
 * Switches the loader panel and ties the spinner's tween to the component being enabled.
 */
#include "bingo_pre_loader_handle.h"

#include "tolvi/tween/transform_tweens.h"

namespace Bingo {

void PreLoaderHandle::Show(bool shown) {
  if (preLoaderPanel) preLoaderPanel->setActive(shown);
}

bool PreLoaderHandle::shown() const { return preLoaderPanel && preLoaderPanel->activeInHierarchy(); }

void PreLoaderHandle::onEnable() {
  if (!preLoader) return;
  // Ends an earlier spin first, so two never turn the same object.
  spin_.kill();
  spin_ = tolvi::tween::spin(preLoader->transform(), {0, 0, 1}, -360.0f * kTurnsPerSecond);
}

void PreLoaderHandle::onDisable() { spin_.kill(); }

}  // namespace Bingo
