#pragma once
// The winner screen: one entry per winner in rank order, with a rank badge for the first three,
// the picture, the name, "Score : " and the score, "WON ₹" and the amount, the rank and the
// own-player marker. The entries stay until the next winner screen or the end of the scene.

#include <memory>
#include <vector>

#include "tambola_message_records.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/sprite.h"

namespace Tambola {

class WinningHandler : public tolvi::core::SingleComponent<WinningHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static WinningHandler* instance() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> winningPanel, winningCloneParent;
  tolvi::core::Template winningClone;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> profileStatus;  // first, second, third

  // The entries of "WINNING" (the state, the music, the reset and the clip come first).
  void WinningDataReceived(const WinningResponseDataData& data);
};

}  // namespace Tambola
