#pragma once
// The Trivella scene in code, portrait 1080x1920: the table's canvas with its background, the
// header (exit, sit-out, switch table, rebuy, table information, hand rank, music), the signal
// bars, the pot, the hand id, the countdown and the popups, the table (six seats, cards, chips,
// the action buttons and the raise panel), and the network side built beside it and wired to
// them.

#include "tcp_tolvi_game_config.h"
#include "tolvi/core/scenes.h"
#include "trivella_network.h"
#include "trivella_table.h"

namespace TeenPatti {

class TCP_UIConfigurable;

struct TrivellaScene {
  TrivellaNetwork network;
  TCP_UIConfigurable* alerts = nullptr;
  TrivellaTable* table = nullptr;
  tolvi::core::Object* root = nullptr;
};

TrivellaScene buildTrivellaScene(tolvi::core::SceneContext& context, const TrivellaSceneSettings& settings);

}  // namespace TeenPatti
