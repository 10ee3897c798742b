/*
 * Builds the table's scene once and then copies the table state onto it at every update. Data
 * flows one way in the sync pass, from Poker_TableState to the scene objects; presses go back to
 * the state through the handlers bound while building. The art must be set before the first build
 * step, and the seats must exist before the talk layer, which hangs its buttons and bubbles on
 * them.
 */
#include <cmath>
#include <vector>

#include "poker_scene_views.h"
#include "poker_text_mesh_shader_loader.h"
#include "tolvi/core/frame_time.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// The view keeps a plain pointer to the table and doesn't own it, so the table has to outlive the
// view's updates.
Poker_TableView* Poker_TableView::build(core::Object* root, Poker_TableState& table, std::shared_ptr<TolviSDK::SceneArt> art) {
  auto* view = root->addComponent<Poker_TableView>();
  view->table_ = &table;
  view->art_ = std::move(art);
  view->back_ = view->art_->sprite("CardBack");
  view->defaultAvatar_ = view->art_->sprite("Avatar");

  ui::Image* background = TolviSDK::picture(*view->art_, "Background", root, "TableBG", {{0, 0}, {views::kWidth, views::kHeight}});
  TolviSDK::fill(&background->object());
  core::Object* felt = &TolviSDK::picture(*view->art_, "PokerTable", root, "PokerTable", {{0, 40}, {1500, 720}})->object();
  view->buildBoard(felt->parent());
  view->buildSeats(felt->parent());
  view->buildMotions(felt->parent());
  view->buildTalk(felt->parent());
  view->buildFurniture(root);
  view->buildFooter(root);
  view->buildPanels(root);
  view->buildEmojiPanel(root);
  // The main texts take their fonts from the shared resource bundle.
  std::vector<ui::Text*> texts = {view->potText_, view->furniture_.tableId, view->furniture_.popupTitle,
                                  view->furniture_.popupMessage, view->furniture_.preloaderText, view->footer_.amount};
  for (const views::SeatView& seat : view->seats_) {
    texts.push_back(seat.name);
    texts.push_back(seat.chips);
  }
  for (ui::Text* text : texts) text->object().addComponent<TextMeshShaderLoader>();
  view->sync();
  return view;
}

// The angle falls by 360 degrees per second of game time and fmod keeps its size below a full
// turn: -350 after a 0.1 s frame becomes -386, then -26.
void Poker_TableView::onUpdate(const core::FrameTime& time) {
  if (!table_) return;
  // The countdown ring turns once a second.
  if (table_->countDownSpinning) countDownAngle_ = std::fmod(countDownAngle_ - 360.0f * static_cast<float>(time.deltaGame), 360.0f);
  sync();
}

void Poker_TableView::sync() {
  if (!table_) return;
  for (int p = 0; p < Poker_TableState::kSeats; ++p) syncSeat(p);
  syncBoard();
  syncMotions();
  syncTalk();
  syncEmojiPanel();
  syncFooter();
  syncFurniture();
}

}  // namespace Merge_Poker
