/*
 * Runs the countdown as a repeating operation registered on wake. Each run of Waiting shows the
 * number and starts its tweens, and the scale-in's completion lowers the counter or ends the
 * countdown.
 */
#include "chess_game_start_panel.h"

#include <string>

#include "chess_game_manager.h"
#include "chess_socket_event_receiver.h"
#include "chess_sound_controller.h"
#include "chess_turn_panel.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"

namespace Quick_Classic {

namespace tween = tolvi::tween;

namespace {
constexpr const char* kWaiting = "Waiting";
}

void GameStartPanel::onWake() { registerOperation(kWaiting, [this] { Waiting(); }); }

void GameStartPanel::GameStartCountDown(int roundTime) {
  // Drops a countdown still running, so a restart does not tick twice.
  cancel(kWaiting);
  timer = roundTime;
  callRepeating(kWaiting, 0.1, 1);
}

void GameStartPanel::Clear() {
  timer = 0;
  if (timerText) timerText->setText("");
}

void GameStartPanel::Waiting() {
  if (!timerText) return;
  timerText->setText(std::to_string(timer));
  tolvi::core::Transform& t = timerText->transform();
  // The completion runs half a second later, when the panel or text may be gone, hence the checked
  // references.
  tolvi::core::Ref<GameStartPanel> self(this);
  tolvi::core::Ref<tolvi::ui::Text> text = timerText;
  tween::scale(t, 1.0f, 0.5).onComplete([self, text] {
    if (!self || !text) return;
    tolvi::tween::ShakeOptions shake;
    shake.vibrato = 10;
    shake.randomness = 90;
    shake.fadeOut = true;
    tween::sequence()
        .append(tween::shakePosition(text->transform(), 0.1, 20.0f, shake))
        .append(tween::scale(text->transform(), 0.0f, 0.2));
    // Tested before the decrement: from 3, the completions see 3, 2 and 1, and the third ends it.
    // A start of 0 ends after one number.
    if (self->timer <= 1) {
      self->Show(false);
      self->cancel(kWaiting);
      auto* gm = ChessGameManager::instance();
      auto* receiver = SocketEventReceiver::instance();
      if (gm != nullptr && gm->turnPanel) {
        gm->turnPanel->Show(true);
        gm->turnPanel->TurnPanelAnimation(receiver != nullptr ? receiver->selfUserColorString : "WHITE");
      }
      if (auto* sound = SoundController::instance()) sound->BgAudioPlay();
    }
    --self->timer;
  });
}

}  // namespace Quick_Classic
