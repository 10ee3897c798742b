/*
 * Builds the community cards, card pile, main pot and side pots of the table view, then mirrors
 * the table state onto them. buildBoard creates the nodes hidden, apart from the empty slot
 * frames, and keeps pointers to them. syncBoard uses those pointers unchecked, so buildBoard has
 * to run first. syncBoard holds no state of its own: it derives what is visible from table_ on
 * each call, and can be repeated freely.
 */
#include "poker_scene_views.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

using views::kBoardStep;
constexpr float kBoardY = 40, kBoardCardW = 110, kBoardCardH = 154;
const core::Color kDimmed = core::Color::rgb8(120, 120, 120);

// Calls setActive only on a real change, so repeated syncs do not switch objects needlessly; a
// null object is ignored.
void shown(core::Object* object, bool on) {
  if (object != nullptr && object->activeSelf() != on) object->setActive(on);
}

}  // namespace

void Poker_TableView::buildBoard(core::Object* table) {
  TolviSDK::SceneArt& art = *art_;
  core::Object* board = TolviSDK::node("DeskCards", table, {{0, kBoardY}, {5 * kBoardStep, kBoardCardH}});
  for (int i = 0; i < 5; ++i) {
    // Subtracting 2 centres the row: positions 0 to 4 land at -2 to 2 steps, with the third card
    // at x 0.
    const float x = kBoardStep * (static_cast<float>(i) - 2);
    TolviSDK::picture(art, "Slot" + std::to_string(i), board, "", {{x, 0}, {kBoardCardW, kBoardCardH}},
                      core::Color::black().withAlpha(0.18f));
    board_[static_cast<std::size_t>(i)] =
        TolviSDK::picture(art, "DeskCard" + std::to_string(i), board, "CardBack", {{x, 0}, {kBoardCardW, kBoardCardH}});
    shown(&board_[static_cast<std::size_t>(i)]->object(), false);
  }
  pile_ = TolviSDK::picture(art, "CardPile", table, "CardBack", {{0, 250}, {76, 106}});
  shown(&pile_->object(), false);

  potHolder_ = &TolviSDK::picture(art, "MainPotHolder", table, "PotHolder", {{0, 200}, {320, 90}})->object();
  potText_ = TolviSDK::label(art, "TotalChipsText", potHolder_, "", {{0, 0}, {300, 84}}, {.size = 28, .bold = true});
  potText_->setRichText(true);
  shown(potHolder_, false);
  core::Object* side = TolviSDK::node("SidePots", table, {{0, -90}, {900, 50}});
  for (int i = 0; i < static_cast<int>(sidePots_.size()); ++i) {
    // The offset of 2.5 centres a row of six: index 0 lands at x -375 and index 5 at 375.
    ui::Image* marker = TolviSDK::picture(art, "SidePot" + std::to_string(i), side, "PotHolder",
                                          {{150.0f * (static_cast<float>(i) - 2.5f), 0}, {140, 46}});
    // Only the label is kept; syncBoard reaches the marker as the label's parent, so the label
    // must stay a direct child of it.
    sidePots_[static_cast<std::size_t>(i)] =
        TolviSDK::label(art, "Text", &marker->object(), "", {{0, 0}, {130, 40}}, {.size = 22, .bold = true});
    shown(&marker->object(), false);
  }
}

void Poker_TableView::syncBoard() {
  const Poker_TableState& t = *table_;
  // Cards are sorted by their slot, not by their order in the list. A slot outside 0 to 4 is
  // skipped, and of two cards in one slot the later wins. The pointers refer into CardsPlaced and
  // are good only within this call.
  std::array<const PlacedCard*, 5> bySlot{};
  for (const PlacedCard& card : t.CardsPlaced) {
    if (card.slot >= 0 && card.slot < 5) bySlot[static_cast<std::size_t>(card.slot)] = &card;
  }
  for (std::size_t i = 0; i < board_.size(); ++i) {
    ui::Image* image = board_[i];
    const PlacedCard* card = bySlot[i];
    shown(&image->object(), card != nullptr);
    if (card == nullptr) continue;
    showCard(image, card->face, true);
    image->setColor(card->enabledTint ? core::Color::white() : kDimmed);
    image->transform().setLocalScale({card->scale, card->scale, 1});
  }
  shown(&pile_->object(), t.cardBacksOnPile > 0);

  shown(potHolder_, t.mainPotShown);
  if (t.mainPotShown && potText_->text() != t.totalChipsText) potText_->setText(t.totalChipsText);
  for (std::size_t i = 0; i < sidePots_.size(); ++i) {
    ui::Text* text = sidePots_[i];
    core::Object* marker = text->object().parent();
    // Markers past the end of the state's list are hidden, and pots beyond the number of markers
    // are not drawn.
    const bool on = i < t.sidePots.size();
    shown(marker, on);
    if (on && text->text() != t.sidePots[i].text) text->setText(t.sidePots[i].text, true);
  }
}

}  // namespace Merge_Poker
