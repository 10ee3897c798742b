/*
 * Adds the table's own touches to the shell's generic parts: the press animation, the backdrop's
 * name and the bid grid's measures.
 */
#include "callbreak_scene_kit.h"

#include "callbreak_button_click_animation.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

ui::Button* button(SceneArt& art, const std::string& name, core::Object* parent, std::string_view sprite, const Place& place,
                   const std::string& caption, const TextLook& look) {
  ui::Button* b = TolviSDK::button(art, name, parent, sprite, place, caption, look);
  core::Object* object = &b->object();
  auto* press = object->addComponent<CallBreak_ButtonClickAnimation>();
  // The raw pointers are to the button's own object and a component on it, so they last as long as
  // the button that holds the handler.
  b->onClick().addSceneHandler("ButtonClickAnim", [press, object] { press->ButtonClickAnim(object); });
  return b;
}

ui::Image* backdrop(SceneArt& art, core::Object* parent, float alpha, bool touchable) {
  return TolviSDK::backdrop(art, parent, "PopupBackdrop", alpha, touchable);
}

core::Object* bidGrid(core::Object* parent, float y) {
  constexpr int kColumns = 7;
  // Each column takes 110 of cell and 8 of gap, so the width is 7 * 118 = 826, just over the 818
  // that seven cells and six gaps need. Two rows take 110 + 12 + 110 = 232 of the 240 height.
  core::Object* grid = node("Bids", parent, {{0, y}, {kColumns * 118.0f, 240}});
  auto* layout = grid->addComponent<ui::GridLayoutGroup>();
  layout->cellSize = {110, 110};
  layout->spacing = {8, 12};
  layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  layout->childAlignment = ui::Alignment::UpperCenter;
  return grid;
}

}  // namespace MarloGamesCallBreak::scene
