#pragma once
// The loading panel: its loader turns while the panel shows.

#include "chess_panel.h"
#include "tolvi/core/ref.h"

namespace Quick_Classic {

class PreloaderPanel : public ChessPanel {
 public:
  static constexpr float kDegreesPerSecond = 360;
  tolvi::core::Ref<tolvi::core::Object> loader;

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;
};

}  // namespace Quick_Classic
