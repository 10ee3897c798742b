#pragma once
// The Trivella scene in code, portrait 1080x1920: the table's canvas with its background, the
// header (exit, sit-out, switch table, rebuy, table information, hand rank, music), the signal
// bars, the pot, the hand id, the countdown and the popups, and the network side built beside it
// and wired to them. The table proper (seats, cards, chips) joins it with the table's issue.

#include "tcp_tolvi_game_config.h"
#include "tolvi/core/scenes.h"
#include "trivella_network.h"

namespace TeenPatti {

struct TrivellaScene {
  TrivellaNetwork network;
  tolvi::core::Object* root = nullptr;
};

TrivellaScene buildTrivellaScene(tolvi::core::SceneContext& context, const TrivellaSceneSettings& settings);

}  // namespace TeenPatti
