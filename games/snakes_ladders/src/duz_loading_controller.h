#pragma once
// The loading overlay: "Please Wait..." while connecting or signing up, "Reconnecting..." after a
// drop or a trip to the background.

#include <string_view>

#include "tolvi/core/component.h"
#include "tolvi/ui/text.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_LoadingController : public tolvi::core::Component {
 public:
  tolvi::ui::Text* statusText = nullptr;
  tolvi::core::Object* dashboard = nullptr;

  void OpenLoadingScreen(std::string_view status);
  void CloseLoadingScreen();
  bool open() const { return object().activeSelf(); }
};

}  // namespace DUZ_MARLO_TOLVI
