#pragma once
// The table's scene built in code: the game manager with the table, turn, deck and showdown
// components, the seats round the table (three card slots, timer, crown, coin flight, see and
// profile controls each), deck, pot, the local panel, the home panel with the deal control and
// the boot selector, the information and profile panels, and the connection with its request
// builder, event receiver and heartbeat monitor; all wired to the scene's settings.

#include "tolvi/core/scenes.h"

namespace OfflineTeenPatti {

void buildOfflineTeenPattiScene(tolvi::core::SceneContext& context);

}  // namespace OfflineTeenPatti
