/*
 * Places the finished tokens gathered in one home area and destroys them on a reset. The number of
 * entries picks one row of a fixed table, and token i takes offset i of that row.
 */
#include "chowka_destination_tiles_handling.h"

#include <array>

#include "chowka_token_controller.h"
#include "tolvi/core/engine.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara {

namespace ui = tolvi::ui;

namespace {

struct HomeLayout {
  std::vector<ui::Vec2> offsets;
  bool resize = false;
};

// Count n maps to row n - 1, so three tokens get x of -15, 0 and 15. Zero or more than four give
// null, and the caller then moves nothing.
const HomeLayout* homeLayout(std::size_t count) {
  static const std::array<HomeLayout, 4> kLayouts = {{
      {{{0, 10}}, false},
      {{{-15, 0}, {15, 0}}, true},
      {{{-15, 0}, {0, 0}, {15, 0}}, true},
      {{{-20, 0}, {-5, 0}, {10, 0}, {25, 0}}, true},
  }};
  if (count < 1 || count > kLayouts.size()) return nullptr;
  return &kLayouts[count - 1];
}

}  // namespace

void DestinationTilesHandling::onWake() { object().setTag(myTag); }

void DestinationTilesHandling::DestinationTokenSetting() {
  const HomeLayout* layout = homeLayout(destinationTokens.size());
  if (layout == nullptr) return;
  for (std::size_t i = 0; i < destinationTokens.size(); ++i) {
    TokenController* token = destinationTokens[i].get();
    // A missing token still uses up its offset, so the others do not close the gap.
    if (token == nullptr || token->myRectTransform == nullptr) continue;
    token->myRectTransform->setAnchoredPosition(layout->offsets[i]);
    if (layout->resize && token->mySprite != nullptr) {
      if (auto* picture = token->mySprite->rectTransform()) picture->setSizeDelta({60, 60});
    }
  }
}

void DestinationTilesHandling::ResetDestinationHandling() {
  for (const tolvi::core::Ref<TokenController>& token : destinationTokens) {
    if (token) tolvi::core::destroyImmediate(&token->object());
  }
  destinationTokens.clear();
}

}  // namespace Quelvar::Chowka_Bara
