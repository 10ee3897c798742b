/*
 * Turns touches on one card view into a selection, a local reorder or a request to the server. A
 * press records the card, its position and its neighbours in the game manager; each drag step
 * moves the card and compares it with those neighbours; the drop reads the group and place left by
 * the last pass and chooses between discard, finish and END_DRAG. Clicks take a separate path
 * through `Click`, which toggles a hand card or goes on to `Pick` for a deck. The press must come
 * before the drag, because the drag steps rely on the neighbours it stored.
 */
#include "pool_rummy_card_drag_and_drop.h"

#include <algorithm>

#include "pool_rummy_card_controler.h"
#include "pool_rummy_card_detail_holder.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_request_records.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_table_contoller.h"
#include "pool_rummy_tag_controller.h"
#include "pool_rummy_all_button_controller.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr double kSelectSeconds = 0.2;
// Shorter than the 0.2 s raise, so the buttons are refreshed while the card is still moving; they
// cannot count on its final height.
constexpr double kButtonRefreshSeconds = 0.1;
constexpr float kHintSeconds = 1.5f;
constexpr double kRaycastOnSeconds = 0.7;

// A card without a parent gives an empty name, which matches none of the place names compared
// below.
std::string parentName(const core::Object& card) {
  return card.parent() != nullptr ? card.parent()->name() : std::string();
}

bool playing(const PoolRummy_GameManager* gm) {
  return gm != nullptr && gm->currentgameStatus == PoolRummy_GameManager::GameStaus::gamePlayStart;
}

}  // namespace

void PoolRummy_CardDragAndDrop::onPointerClick(ui::PointerEvent& event) {
  // A click reported while a drag is on is dropped, so letting go of a dragged card does not also
  // select it.
  if (!event.dragging) Click();
}

void PoolRummy_CardDragAndDrop::onPointerDown(ui::PointerEvent&) {
  auto* gm = PoolRummy_GameManager::instance();
  if (!playing(gm)) return;
  gm->selectCard = &object();
  // A "FakeCard" is still recorded as the pressed card, but gets no pose or neighbours.
  if (object().compareTag("FakeCard")) return;
  auto* card = getComponent<PoolRummy_CardDetailHolder>();
  if (card == nullptr || !card->cardRectTransfrom) return;
  const ui::Vec2 at = card->cardRectTransfrom->anchoredPosition();
  gm->selectCardPose = {at.x, at.y, 0};
  if (parentName(object()) != "ClosedCard" && object().parent() != nullptr) {
    core::Object* parent = object().parent();
    const int i = object().siblingIndex();
    // These neighbours are what OnDragPlayCard compares the card with. At either end of the row
    // the missing one is null, and no pass happens on that side.
    gm->nextCard = i + 1 < parent->childCount() ? parent->child(i + 1) : nullptr;
    gm->previousCard = i > 0 ? parent->child(i - 1) : nullptr;
  }
  gm->endDragEventPointerDownGroupNo = card->groupNo;
}

// Puts the card on a sorting layer of its own while it is dragged, so it draws over the hand.
// Repeated calls do no harm: a layer is added only when there is none and removed only when there
// is one.
void PoolRummy_CardDragAndDrop::DropLayer(bool on) {
  auto* layer = getComponent<ui::Canvas>();
  if (on && layer == nullptr) {
    layer = object().addComponent<ui::Canvas>();
    layer->setOverrideSorting(true);
    layer->setSortingOrder(2);
  } else if (!on && layer != nullptr) {
    core::destroy(layer);
  }
}

void PoolRummy_CardDragAndDrop::onBeginDrag(ui::PointerEvent&) {
  if (!playing(PoolRummy_GameManager::instance())) return;
  const std::string place = parentName(object());
  if (place == "ClosedCard" || place == "OpenCardBg") return;
  // The dragged card lies under the pointer, so it must stop taking touches for the drop's
  // `event.hit` to be what lies beneath it. onEndDrag turns them on again.
  if (auto* group = getComponent<ui::CanvasGroup>()) group->setBlocksTouches(false);
  DropLayer(true);
}

void PoolRummy_CardDragAndDrop::onDrag(ui::PointerEvent& event) {
  auto* gm = PoolRummy_GameManager::instance();
  if (!playing(gm)) return;
  const std::string place = parentName(object());
  if (place == "ClosedCard" || place == "OpenCardBg" || place == "FinishCard") return;
  auto* card = getComponent<PoolRummy_CardDetailHolder>();
  if (card == nullptr || !card->cardRectTransfrom) return;
  // Screen points to the canvas's units: the card follows the pointer.
  float scale = 1;
  // The pointer's step is in screen points and the card's position in canvas units: at a scale
  // factor of 1.5, a step of 30 points moves the card 20 units. A factor of zero or less counts as
  // 1, which also avoids dividing by zero.
  if (auto* canvas = getComponentInParent<ui::Canvas>()) scale = canvas->rootCanvas()->scaleFactor();
  if (scale <= 0) scale = 1;
  const ui::Vec2 at = card->cardRectTransfrom->anchoredPosition();
  card->cardRectTransfrom->setAnchoredPosition({at.x + event.delta.x / scale, at.y + event.delta.y / scale});
  auto* tag = getComponent<PoolRummy_TagController>();
  if (tag != nullptr && tag->Mytag == Tag::Player13Card) OnDragPlayCard();
  // Moving a card gives up the selection list, so a drop starts from an empty one.
  gm->clickCardList.clear();
}

// Passes at most one neighbour per drag step. With a spacing of 60 and cards A, B, C at 0, 60 and
// 120, dragging A to 61 gives it B's child index, slides B to 0 and stores 60 as A's resting x. B
// is then the previous card and C the next, so dragging back under B's position swaps them again.
void PoolRummy_CardDragAndDrop::OnDragPlayCard() {
  auto* gm = PoolRummy_GameManager::instance();
  auto* hand = PoolRummy_CardControler::Inst();
  auto* card = getComponent<PoolRummy_CardDetailHolder>();
  core::Object* parent = object().parent();
  if (gm == nullptr || hand == nullptr || card == nullptr || parent == nullptr) return;
  const float step = hand->spaceBetWeenTwoCards;
  const ui::Vec2 at = card->cardRectTransfrom->anchoredPosition();
  const auto neighbour = [](core::Object* o) { return o != nullptr ? o->getComponent<PoolRummy_CardDetailHolder>() : nullptr; };
  PoolRummy_CardDetailHolder* next = neighbour(gm->nextCard.get());
  PoolRummy_CardDetailHolder* previous = neighbour(gm->previousCard.get());
  if (next != nullptr && next->cardRectTransfrom && at.x > next->cardRectTransfrom->anchoredPosition().x &&
      at.y - next->cardRectTransfrom->anchoredPosition().y < kPassHeight) {
    object().setSiblingIndex(next->object().siblingIndex());
    // Read before the tween starts, since the neighbour's old position becomes the dragged card's
    // resting pose.
    const ui::Vec2 pose = next->cardRectTransfrom->anchoredPosition();
    gm->selectCardPose = {pose.x, pose.y, 0};
    ui::tweenAnchoredPosition(*next->cardRectTransfrom, {pose.x - step, pose.y}, 0.03);
    card->groupNo = next->groupNo;
    // Going right, the card lands just after the neighbour, hence one more than its place; going
    // left it takes the neighbour's own place. The neighbour's numbers stay as the last layout set
    // them.
    card->cardIndexNo = next->cardIndexNo + 1;
    gm->previousCard = &next->object();
    const int i = object().siblingIndex();
    gm->nextCard = i + 1 < parent->childCount() ? parent->child(i + 1) : nullptr;
  } else if (previous != nullptr && previous->cardRectTransfrom && at.x < previous->cardRectTransfrom->anchoredPosition().x &&
             at.y - previous->cardRectTransfrom->anchoredPosition().y < kPassHeight) {
    object().setSiblingIndex(previous->object().siblingIndex());
    const ui::Vec2 pose = previous->cardRectTransfrom->anchoredPosition();
    gm->selectCardPose = {pose.x, pose.y, 0};
    ui::tweenAnchoredPosition(*previous->cardRectTransfrom, {pose.x + step, pose.y}, 0.03);
    card->groupNo = previous->groupNo;
    card->cardIndexNo = previous->cardIndexNo;
    gm->nextCard = &previous->object();
    const int i = object().siblingIndex();
    gm->previousCard = i > 0 ? parent->child(i - 1) : nullptr;
  }
}

// Tests the targets in order: open deck, finish slot, then the hand itself. The first match acts
// and returns, so a drop sends one request at most.
void PoolRummy_CardDragAndDrop::onEndDrag(ui::PointerEvent& event) {
  auto* gm = PoolRummy_GameManager::instance();
  if (!playing(gm)) return;
  DropLayer(false);
  auto* card = getComponent<PoolRummy_CardDetailHolder>();
  auto* tag = getComponent<PoolRummy_TagController>();
  auto* buttons = PoolRummy_AllButtonController::Inst();
  auto* centre = PoolRummy_TableContoller::Inst();
  auto* hand = PoolRummy_CardControler::Inst();
  if (card == nullptr || buttons == nullptr || centre == nullptr || hand == nullptr) return;
  const bool handCard = tag != nullptr && tag->Mytag == Tag::Player13Card;
  // Thirteen cards plus the one picked this turn: only then is there a card to give away.
  const bool fourteen = centre->HandCardCount() == 14;
  core::Object* target = event.hit;
  // The tag is also looked for in the parents, so a drop on a picture inside the open deck counts
  // as one on the deck.
  const auto* targetTag = target != nullptr ? target->getComponentInParent<PoolRummy_TagController>() : nullptr;
  const bool onFinish = target != nullptr && (target->name() == "FinishCard" ||
                                              (target->parent() != nullptr && target->parent()->name() == "FinishCard"));
  const auto again = [this] {
    if (auto* group = getComponent<ui::CanvasGroup>()) group->setBlocksTouches(true);
  };
  if (targetTag != nullptr && targetTag->Mytag == Tag::OpenCard && gm->isMyturn && fourteen && handCard) {
    again();
    // The list is emptied first so that the discard button finds this card alone in it.
    gm->clickCardList.clear();
    gm->clickCardList.emplace_back(&object());
    buttons->ClickOnDesCardButton();
    return;
  }
  if (onFinish && gm->isMyturn && fourteen) {
    again();
    gm->clickCardList.emplace_back(&object());
    buttons->ClickOnFinishButton();
    return;
  }
  if (parentName(object()) == "MyCards") {
    again();
    // The group and place are those OnDragPlayCard took from the last neighbour passed; without a
    // pass they are still those of the last layout.
    buttons->SendEndDrag(object().name(), card->groupNo, card->cardIndexNo);
    hand->SetHandInput(false);
    gm->isCardOnDrag = true;
    gm->IsNotGetResponse();
  }
}

void PoolRummy_CardDragAndDrop::Click() {
  auto* gm = PoolRummy_GameManager::instance();
  if (gm == nullptr || gm->currentgameStatus != PoolRummy_GameManager::GameStaus::gamePlayStart) return;
  if (object().compareTag("FakeCard")) return;
  gm->clickCard = &object();
  const std::string place = parentName(object());
  const bool onDeck = place == "ClosedCard" || place == "OpenCardBg";
  auto* centre = PoolRummy_TableContoller::Inst();
  // Without a table centre the hand counts as 0 cards, so the 14-card hint does not appear.
  const int inHand = centre != nullptr ? centre->HandCardCount() : 0;
  if (onDeck && !gm->isMyturn) {
    gm->table->OpenOffline_MiddleToastPopup(" Please wait for your turn ", true, kHintSeconds);
    return;
  }
  if (onDeck && inHand > 13) {
    gm->table->OpenOffline_MiddleToastPopup(" You have already picked a card ", true, kHintSeconds);
    return;
  }
  auto* card = getComponent<PoolRummy_CardDetailHolder>();
  auto* tag = getComponent<PoolRummy_TagController>();
  if (!onDeck && tag != nullptr && tag->Mytag == Tag::Player13Card && card != nullptr && card->cardRectTransfrom) {
    // The height decides the state, not a flag. A card at 12 is on its way between 0 and 25 and
    // matches neither branch, so a quick second click cannot count it twice.
    const float y = card->cardRectTransfrom->anchoredPosition().y;
    if (y > kAboveSelected) {
      if (card->highlight) card->highlight->setActive(false);
      ui::tweenAnchoredY(*card->cardRectTransfrom, 0, kSelectSeconds);
      gm->selectCardCount -= 1;
      auto& list = gm->clickCardList;
      // Removed by identity and not by name, which leaves the other selected cards in their order.
      list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == &object(); }),
                 list.end());
    } else if (y < kBelowResting) {
      if (card->highlight) card->highlight->setActive(true);
      ui::tweenAnchoredY(*card->cardRectTransfrom, kSelectedY, kSelectSeconds);
      gm->selectCardCount += 1;
      gm->clickCardList.emplace_back(&object());
    }
  } else if (place == "OpenCardBg" && gm->isOpenDeskOrClosedDeskClickIsActive && inHand <= 13) {
    // The name holds a 'J' both for a wild joker ("C_6_J_1") and a printed one ("J_J_J_1"), but
    // not for an ordinary card ("S_12_0_2").
    Pick("PICK_CARD_FROM_OPEN_DECK", object().name().find('J') != std::string::npos);
  } else if (place == "ClosedCard" && gm->isOpenDeskOrClosedDeskClickIsActive && inHand <= 13) {
    Pick("PICK_CARD_FROM_CLOSE_DECK", false);
  }
  if (centre != nullptr) {
    centre->callLater("SetGroupButton", kButtonRefreshSeconds);
    centre->callLater("SetDiscardAndFinishButton", kButtonRefreshSeconds);
  }
}

// Sends the pick and then blocks the hand, so no second move goes out before the answer. Unless
// `keepClickable` is set, this card and both decks are blocked too. The game manager's RaycastOn
// is scheduled 0.7 s later.
void PoolRummy_CardDragAndDrop::Pick(const char* event, bool keepClickable) {
  auto* gm = PoolRummy_GameManager::instance();
  gm->selectCardCount = 0;
  TableDataRequest request;
  request.data.userId = gm->playerUniqueId;
  request.data.tableId = gm->tableUniqueId;
  if (auto* connection = PoolRummy_SocketConnection::instance()) {
    connection->SendDataToServer(event, tolvi::json::write(request));
  }
  if (!keepClickable) {
    if (auto* group = getComponent<ui::CanvasGroup>()) group->setBlocksTouches(false);
    if (auto* centre = PoolRummy_TableContoller::Inst()) centre->SetDeckInput(false);
  }
  if (auto* hand = PoolRummy_CardControler::Inst()) hand->SetHandInput(false);
  gm->callLater("RaycastOn", kRaycastOnSeconds);
  gm->IsNotGetResponse();
}

}  // namespace PoolRummy
