/*
 * Turns taps on the table's buttons into server requests and applies the server's answers to the
 * hand, the decks and the popups. A tap handler fills a record with the user and table ids and
 * passes it to the socket connection; the cards are laid out later, by the matching response
 * method, from the list the server sends back. The manager's selection (clickCardList with
 * selectCardCount) links the two halves: it has to survive from the tap to the answer, which uses
 * it to find the card view and then clears it. The hand and the table centre are unset until
 * attach has run, so methods test them before use. Flights end in tween callbacks that hold
 * weak-style references and test them, because a reset can remove the views meanwhile.
 */
#include "pool_rummy_all_button_controller.h"

#include <algorithm>

#include "pool_rummy_card_controler.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_request_records.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_table_contoller.h"
#include "pool_rummy_score_board.h"
#include "pool_rummy_tag_controller.h"
#include "pool_rummy_table_setting.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "PoolRummy_AllButtonController || ";
// A hand card whose anchored y is above this counts as raised. On declaring, a card at 30 is
// lowered to 0, while one at exactly 22 stays where it is.
constexpr float kSelectedHeight = 22;
// Length of both pick flights: into the own hand and to another player's seat.
constexpr double kPickSeconds = 0.3;
// Length of the flights onto the open deck and onto the finish place.
constexpr double kDiscardSeconds = 0.5;

// Cuts a card name at its underscores and keeps empty parts, so "H_10_0_1" gives H, 10, 0 and 1.
// The result has at least one entry, even for a text without an underscore; callers must check the
// size before indexing further.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('_', start);
    // On the last part `end` is npos; the oversized length is clamped by substr, which then takes
    // the rest of the text.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Replaces each zero character, not each zero field: "0_0_0_1" becomes "J_J_J_1", but "H_10_0_1"
// would become "H_1J_J_1". That is why the rank 10 is handled apart in SetCardOrignalName.
std::string zerosToJ(std::string text) {
  std::replace(text.begin(), text.end(), '0', 'J');
  return text;
}

PoolRummy_GameManager* gm() { return PoolRummy_GameManager::instance(); }

// The ids that go into the requests. Without a manager they keep the record's defaults and the
// request is still built.
TableRequestData tableData() {
  TableRequestData data;
  if (auto* m = gm()) {
    data.userId = m->playerUniqueId;
    data.tableId = m->tableUniqueId;
  }
  return data;
}

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

// The seat view showing a server seat, among the first `playerCount`.
PoolRummy_UserData* seatView(int seatIndex) {
  auto* seats = PoolRummy_TableSetting::Inst();
  if (seats == nullptr) return nullptr;
  // Several views can match one seat; the first is the end point for flying cards. Callers must
  // handle null, which means no settings object or no matching view.
  const auto views = seats->ViewsOfSeat(seatIndex);
  return views.empty() ? nullptr : views.front();
}

}  // namespace

void PoolRummy_AllButtonController::onEnable() {
  // Joined under this object as the key, which is what onDisable passes to leave. The two must
  // stay a pair, or a disabled controller would still be called on a reset.
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

void PoolRummy_AllButtonController::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

// Gives the controller its hand, its table centre and the event names used inside the request
// bodies, then connects the buttons. Until this has run the handlers find no hand or centre and
// skip the parts that need them.
void PoolRummy_AllButtonController::attach(PoolRummy_CardControler& hand, PoolRummy_TableContoller& centre,
                                           RecordNames names) {
  hand_ = &hand;
  centre_ = &centre;
  names_ = std::move(names);
  // Scene handlers, so the tutorial can switch a button's game handler off and on.
  const auto bind = [this](ui::Button* button, void (PoolRummy_AllButtonController::*handler)()) {
    // A button that the scene does not provide is passed over, so the remaining ones are still
    // connected.
    if (button != nullptr) button->onClick().addSceneHandler("PoolRummy_AllButtonController", [this, handler] { (this->*handler)(); });
  };
  bind(centre.sortButton.get(), &PoolRummy_AllButtonController::ClickOnSortButton);
  bind(centre.groupButton.get(), &PoolRummy_AllButtonController::ClickOnGroupButton);
  bind(centre.descardButton.get(), &PoolRummy_AllButtonController::ClickOnDesCardButton);
  bind(centre.finishButton.get(), &PoolRummy_AllButtonController::ClickOnFinishButton);
  bind(centre.declairButton.get(), &PoolRummy_AllButtonController::ClickOnDeclairButton);
  bind(centre.dropButton.get(), &PoolRummy_AllButtonController::ClickOnDropButton);
  bind(centre.dropYesButton.get(), &PoolRummy_AllButtonController::ClickOnDropButton);
  bind(centre.switchTableButton.get(), &PoolRummy_AllButtonController::clickOnSwithTableButton);
  bind(centre.opendiscardedCardButton.get(), &PoolRummy_AllButtonController::ClickOnOpenDeskCardListOpen);
  bind(centre.closediscardedCardButton.get(), &PoolRummy_AllButtonController::ClickOnOpenDeskCardListClose);
}

// Gives the name under which a card is sent to the server: a joker carries J where the plain name
// has 0. The two printed jokers are converted whatever the wild card is; another card is converted
// when its second part equals the wild card's. With the wild card "S_5_0_1", "H_5_0_1" becomes
// "H_5_J_1" and "H_6_0_1" is unchanged. A name already converted comes out the same, so a second
// pass does no harm.
std::string PoolRummy_AllButtonController::SetCardOrignalName(const std::string& cardName,
                                                              const std::string& wildCardName) {
  if (cardName == "0_0_0_1" || cardName == "0_0_0_2") return zerosToJ(cardName);
  const std::vector<std::string> card = split(cardName);
  const std::vector<std::string> wild = split(wildCardName);
  // A name with fewer than two parts has no rank to compare, so the card name is returned as it
  // came.
  if (card.size() < 2 || wild.size() < 2 || card[1] != wild[1]) return cardName;
  // Builds the name from its parts to keep the zero of the rank: "H_10_0_1" becomes "H_10_J_1". If
  // there is no fourth part, the name ends after the last underscore.
  if (card[1] == "10") return card[0] + "_10_J_" + (card.size() > 3 ? card[3] : std::string());
  return zerosToJ(cardName);
}

std::string PoolRummy_AllButtonController::SetCardOrignalName(const std::string& cardName) const {
  return SetCardOrignalName(cardName, centre_ != nullptr ? centre_->wildCardName : std::string());
}

// Decides in the response methods whether a record concerns the local player. Without a manager no
// record counts as the player's own.
bool PoolRummy_AllButtonController::own(const std::string& userId) const {
  const auto* m = gm();
  return m != nullptr && userId == m->playerUniqueId;
}

// The server name of the first selected card that still exists; references whose view is gone are
// skipped. The result is empty when nothing is selected.
std::string PoolRummy_AllButtonController::firstSelected() const {
  const auto* m = gm();
  if (m == nullptr) return {};
  for (const auto& card : m->clickCardList) {
    if (card) return SetCardOrignalName(card->name());
  }
  return {};
}

// Common way out for requests that need no acknowledgement. With armWatchdog the manager's
// IsNotGetResponse is called after the request is handed over, and it is called even if there was
// no connection to take the request.
void PoolRummy_AllButtonController::send(const std::string& event, const std::string& json, bool armWatchdog) {
  if (auto* connection = PoolRummy_SocketConnection::instance()) connection->SendDataToServer(event, json);
  if (armWatchdog) {
    if (auto* m = gm()) m->IsNotGetResponse();
  }
}

void PoolRummy_AllButtonController::ClickOnSortButton() {
  // Hidden at the tap, so the same button cannot be tapped again while the request is on its way.
  if (centre_ != nullptr && centre_->sortButton) centre_->sortButton->object().setActive(false);
  send("CARDS_IN_SORTS", tolvi::json::write(SortButtonEventSender{names_.sort, tableData()}), true);
}

// Sends the names of the selected cards. The selection stays as it is here;
// GetResponseGroupButtonClick needs it to turn the highlights off and clears it afterwards. An
// exception while the request is built or sent is logged and does not leave the tap handler.
void PoolRummy_AllButtonController::ClickOnGroupButton() {
  try {
    GroupButtonClickEventSender request;
    const TableRequestData base = tableData();
    request.data.userId = base.userId;
    request.data.tableId = base.tableId;
    if (auto* m = gm()) {
      for (const auto& card : m->clickCardList) {
        if (card) request.data.cards.push_back(SetCardOrignalName(card->name()));
      }
    }
    send("GROUP_CARDS", tolvi::json::write(request), true);
  } catch (const std::exception& e) {
    core::logError(std::string(" PointRummyAllButtonController || ClickOnGroupButton ") + e.what());
  }
}

// Asks the server to discard the first selected card. No view moves yet: the hand is locked, and
// GetResponseDiscardButtonclick moves the card once the answer is there.
void PoolRummy_AllButtonController::ClickOnDesCardButton() {
  DiscardButtonClickEventSender request;
  const TableRequestData base = tableData();
  request.data.userId = base.userId;
  request.data.tableId = base.tableId;
  request.data.cards = {firstSelected()};
  // Tells the response method that the discard came from this button, so it takes the selected
  // view and does not search the hand by name.
  if (auto* m = gm()) m->discardButtonClick = true;
  if (hand_ != nullptr) hand_->SetHandInput(false);
  send("DISCARD_CARD", tolvi::json::write(request), true);
}

// Asks for confirmation and sends nothing. ClickOnYesButton sends the finish, clickOnNoButton
// takes the choice back.
void PoolRummy_AllButtonController::ClickOnFinishButton() {
  if (auto* m = gm()) m->table->SetFinishPopup(true);
}

// Opens the question first; the drop itself is sent by ClickOnDropYesButton.
void PoolRummy_AllButtonController::ClickOnDropButton() {
  if (auto* m = gm()) m->table->SetDropPopup(true);
}

void PoolRummy_AllButtonController::ClickOnLeaveButton() {
  if (auto* m = gm()) {
    m->table->CloseSettingsMenu();
    m->table->SetLeavePopup(true);
  }
}

// Reports the group and the place within it where a card now belongs. The event travels as
// END_DRAG, while the name and the round inside the body come from the names given to attach.
// IsNotGetResponse is not started here, so a caller that wants it calls it itself, as
// clickOnNoButton does.
void PoolRummy_AllButtonController::SendEndDrag(const std::string& cardName, int groupNo, int cardIndexNo) {
  EndDragEventSender request;
  request.eventName = names_.endDrag;
  const TableRequestData base = tableData();
  request.data.userId = base.userId;
  request.data.tableId = base.tableId;
  request.data.currentRound = names_.endDragRound;
  request.data.cards = {SetCardOrignalName(cardName)};
  request.data.destinationGroupIndex = groupNo;
  request.data.cardIndexInGroup = cardIndexNo;
  send("END_DRAG", tolvi::json::write(request), false);
}

// The finish cancelled: the card goes back to its group and place.
void PoolRummy_AllButtonController::clickOnNoButton() {
  auto* m = gm();
  if (m == nullptr) return;
  if (m->selectCard) {
    if (auto* group = m->selectCard->getComponent<ui::CanvasGroup>()) group->setBlocksTouches(true);
  }
  // The view has to be fetched before the selection is cleared below, since it is reached through
  // that list.
  PoolRummy_CardDetailHolder* card = nullptr;
  if (!m->clickCardList.empty() && m->clickCardList.front()) {
    card = m->clickCardList.front()->getComponent<PoolRummy_CardDetailHolder>();
  }
  if (card != nullptr) {
    // The view still holds the group and index it had before the finish was asked for, so sending
    // them restores the old place on the server.
    SendEndDrag(card->object().name(), card->groupNo, card->cardIndexNo);
    m->IsNotGetResponse();
  }
  m->table->SetFinishPopup(false);
  // The count and the list describe the same selection and are reset together; leaving one behind
  // would make later selection checks disagree.
  m->selectCardCount = 0;
  m->clickCardList.clear();
  if (card != nullptr) {
    show(card->highlight.get(), false);
    if (card->cardRectTransfrom) ui::tweenAnchoredPosition(*card->cardRectTransfrom, {m->selectCardPose.x, 0}, 0.1);
  }
  // Runs after the same 0.1 s as the tween above, so the discard and finish buttons are worked out
  // once the card is down.
  if (centre_ != nullptr) centre_->callLater("SetDiscardAndFinishButton", 0.1);
}

// Sends the finish for the first selected card and locks the table cards and the hand until the
// answer. The selection must not be cleared here, because GetResponseFinishbuttonClick takes the
// card view from it.
void PoolRummy_AllButtonController::ClickOnYesButton() {
  if (auto* m = gm()) m->table->SetFinishPopup(false);
  FinishButtonClickEventSender request;
  request.eventName = "FINISH_TIMER_STARTED";
  const TableRequestData base = tableData();
  request.data.userId = base.userId;
  request.data.tableId = base.tableId;
  request.data.finishCard = {firstSelected()};
  if (centre_ != nullptr && centre_->tableCardsHolderCanvasGroup) centre_->tableCardsHolderCanvasGroup->setBlocksTouches(false);
  if (hand_ != nullptr) hand_->SetHandInput(false);
  if (auto* m = gm()) m->isCardOnDrag = true;
  send("FINISH_TIMER_STARTED", tolvi::json::write(request), true);
}

// Sends the declaration first, so it goes out even when no hand is attached. After that the raised
// cards are lowered and the hand is locked; the verdict arrives in GetResponseDecliarButtonClick.
void PoolRummy_AllButtonController::ClickOnDeclairButton() {
  DeclairButtonClickEventSender request;
  request.en = names_.declare;
  const TableRequestData base = tableData();
  request.data.userId = base.userId;
  request.data.tableId = base.tableId;
  send("DECLARE", tolvi::json::write(request), false);
  if (hand_ == nullptr) return;
  for (const auto& card : hand_->my13CardList) {
    if (!card || !card->cardRectTransfrom) continue;
    if (card->cardRectTransfrom->anchoredPosition().y > kSelectedHeight) ui::tweenAnchoredY(*card->cardRectTransfrom, 0, 0.2);
    if (card->cardCanvasGroup) card->cardCanvasGroup->setInteractable(false);
  }
  hand_->SetHandInput(false);
}

// Sends the confirmed drop with the current round and pool type, which keep the record's defaults
// if there is no manager. The cards are locked before the request goes out, so the hand cannot be
// changed after the decision.
void PoolRummy_AllButtonController::ClickOnDropYesButton() {
  DropEventSender request;
  request.eventName = names_.drop;
  const TableRequestData base = tableData();
  request.data.userId = base.userId;
  request.data.tableId = base.tableId;
  if (auto* m = gm()) {
    request.data.currentRound = m->currentRound;
    request.data.poolType = m->pooltype;
    m->table->SetDropPopup(false);
  }
  if (hand_ != nullptr) {
    for (const auto& card : hand_->my13CardList) {
      if (card && card->cardCanvasGroup) card->cardCanvasGroup->setInteractable(false);
    }
    hand_->SetHandInput(false);
  }
  send("DROP_ROUND", tolvi::json::write(request), false);
}

void PoolRummy_AllButtonController::ClickOnLeaveYesButton() {
  if (auto* m = gm()) m->table->SetLeavePopup(false);
  ClickOnExitButton();
}

// Tells the server that the player leaves; nothing on the table is taken down at this point.
void PoolRummy_AllButtonController::ClickOnExitButton() {
  send("LEAVE_TABLE", tolvi::json::write(LeaveEventSender{names_.leave, tableData()}), false);
}

void PoolRummy_AllButtonController::ClickOnPlayAgainButton() {
  if (auto* m = gm()) {
    // Set before ResetGame so that the flag is already in place while the reset runs.
    m->isFromScoreBord = true;
    m->ResetGame();
  }
}

// Requests another table and, without waiting for the acknowledgement, locks the hand, hides the
// button and shows the loader. Without a connection it returns before changing anything, so the
// player is not left behind a loader.
void PoolRummy_AllButtonController::clickOnSwithTableButton() {
  auto* connection = PoolRummy_SocketConnection::instance();
  if (connection == nullptr) return;
  // The acknowledgement can arrive after this controller is gone; the reference is tested then,
  // where a bare pointer would dangle.
  core::Ref<PoolRummy_AllButtonController> self(this);
  connection->SendAckEventData("SWITCH_TABLE", tolvi::json::write(TableDataRequest{tableData()}),
                               [self](const std::string& json) {
                                 if (self) self->SwitchTableAck(json);
                               });
  if (hand_ != nullptr) {
    for (const auto& card : hand_->my13CardList) {
      if (card && card->cardCanvasGroup) card->cardCanvasGroup->setInteractable(false);
    }
    hand_->SetHandInput(false);
  }
  if (centre_ != nullptr) show(centre_->switchTableButton ? &centre_->switchTableButton->object() : nullptr, false);
  if (auto* m = gm()) {
    m->table->SetDropPopup(false);
    connection->ConnectingMsg(true);
    m->table->SetLoaderExtra(false);
    m->table->SetLoaderText(true);
  }
}

// Second half of the table switch. The acknowledgement's content is just logged; its arrival is
// the signal to clear the old table and sign up again over the existing connection object.
// Clearing comes first, so that the old cards are not mixed with what the new sign-up brings.
void PoolRummy_AllButtonController::SwitchTableAck(const std::string& json) {
  core::logInfo("ACK OF SWITCH TABLE " + json);
  if (auto* board = PoolRummy_ScoreBoard::Inst()) {
    board->ClearTable();
  } else if (auto* m = gm()) {
    // Without a score board the clearing is done here, and it covers the buttons and the cards
    // flying from the closed deck.
    m->isFromScoreBord = true;
    ResetAllGame();
  }
  if (auto* connection = PoolRummy_SocketConnection::instance()) connection->SendSignUpData();
}

// Only asks for the discarded cards; the list opens when GetResponeShowOpenDeskCardEvent receives
// them.
void PoolRummy_AllButtonController::ClickOnOpenDeskCardListOpen() {
  send("SHOW_OPENDECK_CARDS", tolvi::json::write(TableDataRequest{tableData()}), false);
}

// Also called first by the pick, discard, finish and declare responses, so the open list does not
// cover a table that has just changed.
void PoolRummy_AllButtonController::ClickOnOpenDeskCardListClose() {
  if (centre_ != nullptr) centre_->CloseDiscardedCards();
}

void PoolRummy_AllButtonController::GetResponeShowOpenDeskCardEvent(const ShowOpenDeskCardEventRecieved& record) {
  if (centre_ != nullptr) centre_->ShowDiscardedCards(record.data.opendDeck);
}

// Answers for other players are ignored. The hand is laid out from the server's groups and the
// score is the server's total, so nothing is counted locally.
void PoolRummy_AllButtonController::GetResponseSortButtonClick(const SortButtonEventRecievedData& record) {
  if (!own(record.userId) || hand_ == nullptr) return;
  hand_->SetCardsInGroup(record.cards);
  if (centre_ != nullptr) centre_->SetPlayerScore(std::to_string(record.totalPoints));
}

void PoolRummy_AllButtonController::GetResponseGroupButtonClick(const GroupbuttonClickEventRecievedData& record) {
  if (!own(record.userId) || hand_ == nullptr) return;
  if (auto* m = gm()) {
    // The highlights must go off before the list is cleared, because afterwards nothing tells
    // which cards were selected.
    for (const auto& card : m->clickCardList) {
      if (!card) continue;
      if (auto* view = card->getComponent<PoolRummy_CardDetailHolder>()) show(view->highlight.get(), false);
    }
    m->clickCardList.clear();
  }
  hand_->SetCardsInGroup(record.cards);
  if (auto* m = gm()) m->selectCardCount = 0;
  if (centre_ != nullptr) {
    if (centre_->groupButton) centre_->groupButton->object().setActive(false);
    centre_->SetPlayerScore(std::to_string(record.totalPoints));
  }
}

// Lays the hand out as the server has it. This also answers the request from clickOnNoButton, so a
// cancelled finish card ends in the place the server confirms.
void PoolRummy_AllButtonController::GetResponseEndDragEvent(const EndDragEventRecievedData& record) {
  if (!own(record.userId) || hand_ == nullptr) return;
  hand_->SetCardsInGroup(record.cards);
  if (centre_ != nullptr) centre_->SetPlayerScore(std::to_string(record.totalPoints));
}

// The picked card flies from its deck into the hand, right of the last card, and the answer is
// laid out when it lands. `card` is the open deck's top view, or none for a new one at `from`.
void PoolRummy_AllButtonController::pickedIntoHand(PoolRummy_CardDetailHolder* card, core::Object* from,
                                                   const std::string& id, const std::vector<Card>& cards,
                                                   int totalPoints) {
  if (hand_ == nullptr || !hand_->my13CardHolder) return;
  // Finds the right edge of the hand. With cards at 0, 50 and 100 and a spacing of 50 the new card
  // lands at 150; an empty hand gives 0 plus the spacing. Children being destroyed are left out,
  // or a card on its way out could push the target too far right.
  float x = 0;
  for (core::Object* child : hand_->my13CardHolder->children()) {
    if (auto* rect = child->getComponent<ui::RectTransform>(); rect != nullptr && !child->destroying()) {
      x = std::max(x, rect->anchoredPosition().x);
    }
  }
  if (card == nullptr) card = hand_->CreateCard(from != nullptr ? from : hand_->my13CardHolder.get());
  // The target below is an anchored position, which is relative to the parent, so the card has to
  // be under the hand before the tween is made.
  card->object().setParent(hand_->my13CardHolder.get(), true);
  const auto* m = gm();
  const float scale = m != nullptr ? m->cardScale : 1.2f;
  card->transform().setLocalScale({scale, scale, 1});
  card->getComponent<PoolRummy_TagController>()->Mytag = Tag::Player13Card;
  hand_->SetCardSprite(*card, id);
  // Listed before it lands, so code that walks the hand during the flight, such as the lock on a
  // drop, includes this card.
  hand_->my13CardList.emplace_back(card);
  core::Ref<PoolRummy_CardControler> hand(hand_);
  // The callback keeps its own copy of the groups, as the server record may be gone after the
  // flight. The deck takes input again at the landing, even if the hand no longer exists.
  ui::tweenAnchoredPosition(*card->cardRectTransfrom, {x + hand_->spaceBetWeenTwoCards, 0}, kPickSeconds)
      .onComplete([hand, cards, centre = core::Ref<PoolRummy_TableContoller>(centre_)] {
        if (centre) centre->SetDeckInput(true);
        if (hand) hand->SetCardsInGroup(cards);
      });
  if (centre_ != nullptr) centre_->SetPlayerScore(std::to_string(totalPoints));
}

// Makes a view of another player's card at that seat and flies it to the holder. It returns at
// once, while the card is still moving, so the caller can tag and list it; touches stay blocked
// until it lands. Null means there is no hand or no holder. If no view shows the seat, the card
// starts at the holder itself.
PoolRummy_CardDetailHolder* PoolRummy_AllButtonController::FromSeat(int seatIndex, core::Object* holder,
                                                                   const std::string& id) {
  PoolRummy_UserData* seat = seatView(seatIndex);
  if (hand_ == nullptr || holder == nullptr) return nullptr;
  if (seat == nullptr) {
    core::logError(std::string(kPrefix) + "no seat view shows seat " + std::to_string(seatIndex) + ": the card is put in place");
  }
  PoolRummy_CardDetailHolder* card = hand_->CreateCard(seat != nullptr ? &seat->object() : holder);
  card->transform().setLocalScale({1, 1, 1});
  hand_->SetCardSprite(*card, id);
  card->object().setParent(holder, true);
  if (card->cardCanvasGroup) card->cardCanvasGroup->setBlocksTouches(false);
  core::Ref<PoolRummy_CardDetailHolder> flying(card);
  ui::tweenAnchoredPosition(*card->cardRectTransfrom, {0, 0}, kDiscardSeconds).onComplete([flying] {
    if (flying && flying->cardCanvasGroup) flying->cardCanvasGroup->setBlocksTouches(true);
  });
  return card;
}

// Flies a card to a seat and destroys it there, so the caller must not keep using the view. For a
// closed deck pick the landing also destroys whatever is left in pickFromclosedDeckList and
// empties it.
void PoolRummy_AllButtonController::ToSeat(PoolRummy_CardDetailHolder& view, int seatIndex, bool closedDeckPick) {
  PoolRummy_UserData* seat = seatView(seatIndex);
  if (view.cardCanvasGroup) view.cardCanvasGroup->setBlocksTouches(false);
  // Without a seat view the card's own position is the target: it stays in place for the flight
  // time and is then destroyed as usual.
  const core::Vec3 to = seat != nullptr ? seat->transform().position() : view.transform().position();
  core::Ref<PoolRummy_AllButtonController> self(this);
  core::Ref<PoolRummy_CardDetailHolder> flying(&view);
  tolvi::tween::move(view.transform(), to, kPickSeconds).onComplete([self, flying, closedDeckPick] {
    if (flying) core::destroy(&flying->object());
    if (!closedDeckPick || !self) return;
    for (auto& card : self->pickFromclosedDeckList) {
      if (card) core::destroy(&card->object());
    }
    self->pickFromclosedDeckList.clear();
  });
}

void PoolRummy_AllButtonController::GetResponsePickCardFromclosedDesk(const PickCardFromClosedDeskEventRecievedData& record) {
  ClickOnOpenDeskCardListClose();
  // Another player's pick is shown as a new card flying from the closed deck to the seat.
  // SetCardSprite is not called for it, so the card's id is not put on the view.
  if (auto* m = gm(); m != nullptr && !own(record.userId) && hand_ != nullptr && centre_ != nullptr &&
                      centre_->closedDeskHolder) {
    PoolRummy_CardDetailHolder* card = hand_->CreateCard(centre_->closedDeskHolder.get());
    card->getComponent<PoolRummy_TagController>()->Mytag = Tag::Player13Card;
    // Remembered so that ResetAllGame can remove the card if the game is reset during the flight.
    pickFromclosedDeckList.emplace_back(card);
    ToSeat(*card, record.seatIndex, true);
  }
  // After the own pick the questions about leaving, dropping and finishing are closed and the drop
  // button is hidden, then the card flies into the hand under the id from the record.
  if (auto* m = gm(); m != nullptr && own(record.userId)) {
    m->table->SetLeavePopup(false);
    m->table->SetDropPopup(false);
    m->table->SetFinishPopup(false);
    if (centre_ != nullptr && centre_->dropButton) centre_->dropButton->object().setActive(false);
    m->isOpenDeskOrClosedDeskClickIsActive = false;
    pickedIntoHand(nullptr, centre_ != nullptr ? centre_->closedDeskHolder.get() : nullptr, record.pickUpCard,
                   record.cards, record.totalPoints);
  }
}

void PoolRummy_AllButtonController::GetResponsePickCardFromOpenDesk(const PickCardFromOpenDeskEventRecievedData& record) {
  ClickOnOpenDeskCardListClose();
  if (centre_ == nullptr) return;
  std::string picked = record.pickUpCard;
  PoolRummy_CardDetailHolder* top = nullptr;
  // The back of the list is the top of the open deck. It is taken off for any player's pick, so
  // the list does not keep a view that is about to be destroyed or moved to a hand. If the list is
  // empty, the own pick still works: pickedIntoHand makes a new card at the open deck.
  if (!centre_->openCardDeskList.empty()) {
    top = centre_->openCardDeskList.back().get();
    centre_->openCardDeskList.pop_back();
    // If the server names no card, the name of the top view stands in for it.
    if (top != nullptr && picked.empty()) picked = top->object().name();
    // Another player's pick flies to the seat; the own pick goes into the hand below.
    if (top != nullptr && !own(record.userId)) ToSeat(*top, record.seatIndex, false);
  }
  if (auto* m = gm(); m != nullptr && own(record.userId)) {
    m->table->SetLeavePopup(false);
    m->table->SetDropPopup(false);
    m->table->SetFinishPopup(false);
    if (centre_->dropButton) centre_->dropButton->object().setActive(false);
    m->isOpenDeskOrClosedDeskClickIsActive = false;
    pickedIntoHand(top, centre_->openCardHolder.get(), picked, record.cards, record.totalPoints);
  }
}

// Moves the discarded card onto the open deck, from the own hand or from another player's seat,
// and then trims the deck to the number of views it shows.
void PoolRummy_AllButtonController::GetResponseDiscardButtonclick(const DiscardButtonClickEventRecievedData& record) {
  ClickOnOpenDeskCardListClose();
  if (centre_ == nullptr || hand_ == nullptr || !centre_->openCardHolder) return;
  auto* m = gm();
  PoolRummy_CardDetailHolder* card = nullptr;
  if (m != nullptr && own(record.userId)) {
    // After a tap on the discard button the selected view is the card. Otherwise, for example when
    // the server discards without a tap, the view is looked up by the name in the record.
    if (m->discardButtonClick && m->selectCardCount != 0 && !m->clickCardList.empty() && m->clickCardList.front()) {
      card = m->clickCardList.front()->getComponent<PoolRummy_CardDetailHolder>();
    } else if (!record.discardCard.empty()) {
      for (const auto& view : hand_->my13CardList) {
        if (view && view->object().name() == record.discardCard.front()) card = view.get();
      }
    }
    // Cleared after the view has been found, as the selection may have been the way to it.
    m->selectCardCount = 0;
    m->clickCardList.clear();
    if (card == nullptr) {
      core::logError(std::string(kPrefix) + "DISCARD_CARD || the discarded card is in no hand view: nothing moves");
      // With no view to move, the hand is laid out from the server's groups straight away, so it
      // still matches the server.
      hand_->SetCardsInGroup(record.cards);
    } else {
      // Taken out of the hand list before it changes parent; otherwise the next layout of the hand
      // would still count a card that lies on the open deck.
      hand_->my13CardList.erase(std::remove_if(hand_->my13CardList.begin(), hand_->my13CardList.end(),
                                               [card](const auto& v) { return v.get() == card; }),
                                hand_->my13CardList.end());
      card->object().setParent(centre_->openCardHolder.get(), true);
      core::Ref<PoolRummy_CardControler> hand(hand_);
      ui::tweenAnchoredPosition(*card->cardRectTransfrom, {0, 0}, kDiscardSeconds).onComplete([hand, cards = record.cards] {
        if (hand) hand->SetCardsInGroup(cards);
      });
      show(card->highlight.get(), false);
      centre_->SetPlayerScore(std::to_string(record.totalPoints));
    }
    m->discardButtonClick = false;
  } else if (!record.discardCard.empty()) {
    card = FromSeat(record.seatIndex, centre_->openCardHolder.get(), record.discardCard.front());
  }
  if (card != nullptr) {
    // The view now belongs to the open deck, and going to the back of the list makes it the top
    // card that the next pick takes.
    card->getComponent<PoolRummy_TagController>()->Mytag = Tag::OpenCard;
    centre_->openCardDeskList.emplace_back(card);
  }
  // New cards are added at the back, so the front is the oldest view and goes first. An entry
  // whose view is already gone is simply removed from the list.
  while (centre_->openCardDeskList.size() > PoolRummy_TableContoller::kOpenCardsShown) {
    if (auto& oldest = centre_->openCardDeskList.front()) core::destroy(&oldest->object());
    centre_->openCardDeskList.erase(centre_->openCardDeskList.begin());
  }
  centre_->SetDiscardAndFinishButton();
}

namespace {

// The seat views showing a server seat, among the first `playerCount`.
std::vector<PoolRummy_UserData*> seatViews(int seatIndex) {
  auto* seats = PoolRummy_TableSetting::Inst();
  return seats != nullptr ? seats->ViewsOfSeat(seatIndex) : std::vector<PoolRummy_UserData*>{};
}

// Declaring mode: the own seat grows, and every seat's ring runs 30 s from `time`.
void declaringMode(int seatIndex, int time) {
  auto* m = gm();
  // The growth is for the local player's seat alone; the ring below goes to the views that show
  // the given seat.
  if (m != nullptr && seatIndex == m->playerUniqueNo) m->table->ScaleOwnSeat(1.1f, 0.5);
  for (PoolRummy_UserData* view : seatViews(seatIndex)) {
    // The turn ring that may still run is stopped before the new one starts on the same view.
    view->SetPlayerTurnStop();
    view->SetPlayerTurn(30, time, false, false);
  }
}

void tableCardsTouch(PoolRummy_TableContoller* centre, bool on) {
  if (centre != nullptr && centre->tableCardsHolderCanvasGroup) centre->tableCardsHolderCanvasGroup->setBlocksTouches(on);
}

}  // namespace

void PoolRummy_AllButtonController::SetDeclairingMode(int time, int seatIndex) { declaringMode(seatIndex, time); }

// Starts the declaring phase for the finishing seat and moves the finish card to its place. The
// popups, the drop button and the table switch are closed off for every player at the table, not
// just for the one who finishes.
void PoolRummy_AllButtonController::GetResponseFinishbuttonClick(const FinishButtonClickEventRecievedData& record) {
  ClickOnOpenDeskCardListClose();
  auto* m = gm();
  if (m == nullptr || centre_ == nullptr || hand_ == nullptr || !centre_->finishCardHolder) return;
  m->table->SetFinishPopup(false);
  m->table->SetLeavePopup(false);
  m->table->SetDropPopup(false);
  if (centre_->dropButton) centre_->dropButton->object().setActive(false);
  if (centre_->switchTableButton) centre_->switchTableButton->setInteractable(false);
  declaringMode(record.seatIndex, record.turnTimer);
  PoolRummy_CardDetailHolder* card = nullptr;
  if (own(record.userId)) {
    if (!m->clickCardList.empty() && m->clickCardList.front()) {
      card = m->clickCardList.front()->getComponent<PoolRummy_CardDetailHolder>();
    }
    m->selectCardCount = 0;
    m->clickCardList.clear();
    if (card == nullptr) {
      core::logError(std::string(kPrefix) + "FINISH_TIMER_STARTED || no selected card to finish with");
      hand_->SetCardsInGroup(record.cards);
    } else {
      // Removed from the hand list first, so that the layout after the flight deals with the
      // remaining cards only.
      hand_->my13CardList.erase(std::remove_if(hand_->my13CardList.begin(), hand_->my13CardList.end(),
                                               [card](const auto& v) { return v.get() == card; }),
                                hand_->my13CardList.end());
      card->object().setParent(centre_->finishCardHolder.get(), true);
      core::Ref<PoolRummy_CardControler> hand(hand_);
      core::Ref<PoolRummy_TableContoller> centre(centre_);
      ui::tweenAnchoredPosition(*card->cardRectTransfrom, {0, 0}, kDiscardSeconds)
          .onComplete([hand, centre, cards = record.cards] {
            // The declare button appears when the card has landed and the groups are laid out, so
            // the player cannot declare during the flight.
            if (hand) hand->SetCardsInGroup(cards);
            if (centre && centre->declairButton) centre->declairButton->object().setActive(true);
          });
      show(card->highlight.get(), false);
    }
    centre_->SetPlayerScore(std::to_string(record.totalScorePoint));
  } else if (!record.finishCard.empty()) {
    card = FromSeat(record.seatIndex, centre_->finishCardHolder.get(), record.finishCard.front());
  }
  if (card != nullptr) card->getComponent<PoolRummy_TagController>()->Mytag = Tag::FinishCard;
  tableCardsTouch(centre_, false);
  centre_->SetDiscardAndFinishButton();
}

// Handles both verdicts. A valid declaration opens the declaring phase for the listed users and
// returns early; otherwise leaving and switching are allowed again, a wrong declarer's hand is
// greyed and locked, and the finish card may go back to the open deck.
void PoolRummy_AllButtonController::GetResponseDecliarButtonClick(const DeclareResponse& record) {
  ClickOnOpenDeskCardListClose();
  auto* m = gm();
  if (m == nullptr || centre_ == nullptr || hand_ == nullptr) return;
  const DeclareResponseData& d = record.data;
  const bool mine = own(d.declareUserId);
  const auto hideActions = [this] {
    if (centre_->allButtonHolder) {
      for (core::Object* child : centre_->allButtonHolder->children()) child->setActive(false);
    }
  };
  if (d.isValidDeclared) {
    if (d.massage == "VALID") {
      if (auto* board = PoolRummy_ScoreBoard::Inst()) board->CloseAndResetScoreBoard();
    }
    m->table->CloseAndResetScoreCard();
    m->table->SetFinishPopup(false);
    m->table->SetLeavePopup(false);
    m->table->SetDropPopup(false);
    // Switched on for everyone here and off again below for the player who declared, so this line
    // has to come before the `mine` block.
    if (centre_->declairButton) centre_->declairButton->object().setActive(true);
    if (centre_->dropButton) centre_->dropButton->object().setActive(false);
    if (centre_->switchTableButton) centre_->switchTableButton->setInteractable(false);
    for (PoolRummy_UserData* view : seatViews(d.declareSeatIndex)) view->SetDeclairMassage(d.massage);
    // The ring starts for each user the server lists, all with the same remaining time; the
    // declaring seat gets one only if it is in that list.
    for (const auto& user : d.startDeclarTimerUser) declaringMode(user.seatIndex, d.timer);
    if (mine) {
      hideActions();
      tableCardsTouch(centre_, false);
      for (const auto& card : hand_->my13CardList) {
        if (card && card->cardCanvasGroup) card->cardCanvasGroup->setBlocksTouches(false);
      }
      if (centre_->declairButton) centre_->declairButton->object().setActive(false);
    }
    return;
  }
  if (centre_->switchTableButton) centre_->switchTableButton->setInteractable(true);
  m->table->SetLeaveTableButton(true);
  for (PoolRummy_UserData* view : seatViews(d.declareSeatIndex)) view->SetDeclairMassage(d.massage);
  if (mine) {
    // Records that the local player is out through a wrong declaration; the cards below are
    // darkened to 55 percent and no longer take touches.
    m->userState = PoolRummy_GameManager::kWrongDeclared;
    hideActions();
    tableCardsTouch(centre_, false);
    for (const auto& card : hand_->my13CardList) {
      if (!card) continue;
      if (card->cardCanvasGroup) card->cardCanvasGroup->setBlocksTouches(false);
      if (card->cardImage) card->cardImage->setColor(core::Color{0.55f, 0.55f, 0.55f, 1});
    }
    for (GroupTypeDetailHolder& label : hand_->groupTypeList) show(label.blurImageGroupType.get(), true);
    if (centre_->declairButton) centre_->declairButton->object().setActive(false);
  }
  // Done whoever declared: the rejected finish card becomes the top of the open deck, where the
  // next pick can take it.
  if (d.massage == "INVALID" && centre_->finishCardHolder && centre_->openCardHolder) {
    for (core::Object* child : centre_->finishCardHolder->children()) {
      auto* card = child->getComponent<PoolRummy_CardDetailHolder>();
      // A child without a card view, or one already being destroyed, is not the finish card and is
      // skipped.
      if (card == nullptr || child->destroying()) continue;
      child->setParent(centre_->openCardHolder.get(), true);
      ui::tweenAnchoredPosition(*card->cardRectTransfrom, {0, 0}, kDiscardSeconds);
      card->getComponent<PoolRummy_TagController>()->Mytag = Tag::OpenCard;
      centre_->openCardDeskList.emplace_back(card);
      // One card is moved and the loop ends at once, so it does not go on over a child list that
      // setParent has just changed.
      break;
    }
  }
}

// Runs on the manager's reset action while this object is enabled, and directly from
// SwitchTableAck. Cards still flying from the closed deck are destroyed even if no centre is
// attached; hiding the action buttons needs the centre and its holder.
void PoolRummy_AllButtonController::ResetAllGame() {
  for (auto& card : pickFromclosedDeckList) {
    if (card) core::destroy(&card->object());
  }
  pickFromclosedDeckList.clear();
  if (centre_ == nullptr || !centre_->allButtonHolder) return;
  for (core::Object* child : centre_->allButtonHolder->children()) child->setActive(false);
}

}  // namespace PoolRummy
