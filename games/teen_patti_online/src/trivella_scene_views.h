#pragma once
// The Trivella scene in code, portrait 1080x1920: the table's canvas with its background, the
// header (exit, sit-out, switch table, rebuy, table information, hand rank, music), the signal
// bars, the pot, the hand id, the countdown and the popups, the table (six seats, cards, chips,
// the action buttons and the raise panel), and the network side built beside it and wired to
// them.

#include <memory>

#include "tcp_tolvi_game_config.h"
#include "tolvi/core/scenes.h"
#include "tolvi/ui/rect_transform.h"
#include "trivella_network.h"
#include "trivella_table.h"

namespace TolviSDK {
class SceneArt;
}

namespace TeenPatti {

class TCP_PopUpAnim;
class TCP_UIConfigurable;

struct TrivellaScene {
  TrivellaNetwork network;
  TCP_UIConfigurable* alerts = nullptr;
  TrivellaTable* table = nullptr;
  tolvi::core::Object* root = nullptr;
};

// A popup's look: a group for its fade, a panel of `size`, its message; the caller adds buttons.
tolvi::core::Object* dressPopup(TolviSDK::SceneArt& art, TCP_PopUpAnim* popup, tolvi::ui::Vec2 size);
// The buy-in and rebuy panels, the rebuy alert, the low-balance exit popup and the second rebuy
// button under `popups`, wired to the buy-in component (trivella_buy_in_views.cpp).
void buildBuyInViews(TolviSDK::SceneArt& art, tolvi::core::Object* popups, const TrivellaSceneSettings& settings,
                     const TrivellaNetwork& network);

// The result screen with its new-battle and rematch buttons under `popups`; the table routes to
// its components (trivella_result_views.cpp).
void buildResultViews(TolviSDK::SceneArt& art, tolvi::core::Object* popups, const TrivellaSceneSettings& settings,
                      TrivellaTable& table);

// The last-hand button (on `root`), its popup with the row list and the step buttons (under
// `popups`), and the hand strength meter beside the own seat (trivella_last_hand_views.cpp).
void buildLastHandViews(const std::shared_ptr<TolviSDK::SceneArt>& art, tolvi::core::Object* root, tolvi::core::Object* popups,
                        const TrivellaSceneSettings& settings, TrivellaTable& table);

// The tutorial: its background layer (`backgroundOrder`, between the table and the raised parts),
// its callout layer (`calloutOrder`), its component with the scene's recorded messages and
// callouts, and the highlight layers on the table's parts (trivella_ftue_views.cpp).
void buildFtueViews(TolviSDK::SceneArt& art, tolvi::core::Object* root, int backgroundOrder, int calloutOrder,
                    const TrivellaSceneSettings& settings, TrivellaScene& s);

TrivellaScene buildTrivellaScene(tolvi::core::SceneContext& context, const TrivellaSceneSettings& settings);

}  // namespace TeenPatti
