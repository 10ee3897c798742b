#pragma once
// The tools' parts of the game canvas, built in code after the panels: the covers and the
// hammer's prompt, the hammer, the hint marks and line, the rocket group with its routes; the
// tool buttons bound to the board.

#include <memory>

#include "swapfire_board.h"
#include "swapfire_scene_settings.h"
#include "swapfire_socket_event_receiver.h"
#include "tolvi/shell/scene_parts.h"

namespace Swapfire {

void buildTools(const std::shared_ptr<TolviSDK::SceneArt>& art, tolvi::core::Object* game, Swapfire_Board& board,
                Swapfire_SocketEventReceiver& receiver, const SwapfireSceneSettings& settings);

}  // namespace Swapfire
