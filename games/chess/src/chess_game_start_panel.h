#pragma once
// The start countdown: from `roundTime` down to 1, one number a second (the first after 0.1 s),
// each scaling in over 0.5 s, shaking for 0.1 s and scaling out over 0.2 s. Half a second after
// the number 1 shows, the panel hides, the turn panel announces whose turn it is and the music
// starts; a countdown of 3 thus announces the turn about 2.6 s after it starts.

#include "chess_panel.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace Quick_Classic {

class GameStartPanel : public ChessPanel {
 public:
  tolvi::core::Ref<tolvi::ui::Text> timerText;
  int timer = 0;

  void GameStartCountDown(int roundTime);
  void Waiting();
  // The reset: the counter 0 and the text empty.
  void Clear();

 protected:
  void onWake() override;
};

}  // namespace Quick_Classic
