/*
 * Shows and hides the overlay by switching the component's own object, so open() follows these two
 * calls; both scene references are optional.
 */
#include "duz_loading_controller.h"

namespace DUZ_MARLO_TOLVI {

void DUZ_MARLO_TOLVI_LoadingController::OpenLoadingScreen(std::string_view status) {
  object().setActive(true);
  if (statusText != nullptr) statusText->setText(std::string(status), true);
}

void DUZ_MARLO_TOLVI_LoadingController::CloseLoadingScreen() {
  object().setActive(false);
  if (dashboard != nullptr) dashboard->setActive(false);
}

}  // namespace DUZ_MARLO_TOLVI
