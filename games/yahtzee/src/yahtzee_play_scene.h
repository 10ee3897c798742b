#pragma once
// The play area of the scene in code: the own dice and their holders, the roll and play buttons,
// the roll counter, both score sheets, the bonus rings, the Yahtzee panels, the settings toggles
// and the tooltips, with the components that run them.

#include <memory>

#include "yahtzee_play_table.h"
#include "tolvi/shell/scene_parts.h"

namespace Yahtzee {

class Yahtzee_UIManager;

// Builds the area on the board panel and the components on `managers`; the returned play side is
// what the message handlers call.
std::unique_ptr<YahtzeePlay> buildPlayArea(TolviSDK::SceneArt& art, tolvi::core::Object* boardPanel,
                                           tolvi::core::Object* managers, tolvi::core::Object* settingsBox,
                                           Yahtzee_UIManager& screens);

}  // namespace Yahtzee
