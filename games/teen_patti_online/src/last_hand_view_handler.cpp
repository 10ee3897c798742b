/*
 * Requests the finished hands, keeps the parsed list and shows one hand at a time as rows of
 * players. The answer to the button goes through the event receiver under the LAST_HAND name.
 * `LastHandDataFromServer` stores the list and opens on its last entry, and the step buttons move
 * `multipleLastHandCounter` within it. Every change of hand clears the old rows before `ShowHand`,
 * which only appends. The round reset runs the same path as the close button.
 */
#include "last_hand_view_handler.h"

#include <algorithm>

#include "tcp_generic_strings.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tcp_winner_info_model.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti::ThreeCard {

namespace core = tolvi::core;

namespace {
constexpr const char* kPrefix = "LastHandViewHandler || ";

void setText(const core::Ref<tolvi::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}
void interactable(const core::Ref<tolvi::ui::Button>& button, bool on) {
  if (auto* b = button.get()) b->setInteractable(on);
}
std::string n2(double amount) { return core::formatGrouped(amount, 2); }
}  // namespace

void LastHandViewHandler::onStart() {
  // Leaving before joining keeps a single subscription if this runs more than once.
  TCP_StackManager::action_OnReset().leave(this);
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
}

void LastHandViewHandler::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void LastHandViewHandler::OnClick_LastHandButton() {
  // Disabled before sending so that a second press cannot send another request while the answer is
  // pending.
  LastHandBtnInteractableOrNot(false);
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  connection->SendDataToSocket(TCP_SocketEventManager::Empty(), [this](const std::string& ack) { Ack_LastHand(ack); },
                               Enum_CustomEvents::MULTIPLE_LAST_HAND);
}

void LastHandViewHandler::Ack_LastHand(const std::string& text) {
  core::logInfo(std::string(kPrefix) + "Ack_LastHand || " + text.substr(0, 400));
  if (TCP_SocketEventReceiver::CheckFailureEvent(text)) {
    LastHandBtnInteractableOrNot(true);
    return;
  }
  if (auto* popup = popup_LastHand.get()) popup->FadeInAnim();
  // On success the button stays disabled; stepping to another hand or closing the popup enables it
  // again.
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd(eventName(Enum_CustomEvents::LAST_HAND), text);
}

void LastHandViewHandler::LastHandDataFromServer(std::string_view text) {
  auto parsed = TCP_Utils::ConvertStringToModelClass<TCP_MultipleLastHandSelectChipsSlider_Model>(text, "LastHandViewHandler || LAST_HAND");
  if (!parsed) return;
  // The raw text is kept even when its list is empty, whereas `getSelectChipsData` changes only
  // for a list with hands. Text that fails to parse changes neither.
  lastHandData = std::string(text);
  if (parsed->data.empty()) {
    core::logInfo(std::string(kPrefix) + "no hands");
    return;
  }
  getSelectChipsData = std::move(*parsed);
  DeleteProfileItem();
  // With three hands the counter starts at 2, Previous is on and Next is off. With one hand it
  // starts at 0 and both are off.
  multipleLastHandCounter = lastIndex();
  ShowHand(getSelectChipsData.data[multipleLastHandCounter]);
  interactable(button_Previous, getSelectChipsData.data.size() > 1);
  interactable(button_Next, false);
}

// Returns null when there is no list or the new row carries no `ProfileItem`; callers have to
// check before filling.
ProfileItem* LastHandViewHandler::NewRow(const std::string& name) {
  auto* list = m_VerticalLayoutScript.get();
  core::Object* row = list ? list->InitializeNewItem(name) : nullptr;
  ProfileItem* item = row ? row->getComponent<ProfileItem>() : nullptr;
  if (!item) return nullptr;
  profileItem = item;
  m_ProfileItemList.emplace_back(item);
  return item;
}

void LastHandViewHandler::ShowHand(const TCP_SelectChipsSliderData& hand) {
  const TableGamePlay table = hand.tableGamePlay.value_or(TableGamePlay{});
  setText(m_Text_Timer, table.timeStemp);
  // The own row is created before any player is looked at, which fixes its place at the top. For
  // players A, B, C with `playerId` B, row "1" is B, "2" is A and "3" is C.
  ProfileItem* own = NewRow("1");
  playerDataListsFromServer = table.playerList;
  setText(m_Text_HandIdAndUserId, table.handId);
  if (!table.playerId.empty()) {
    for (const PlayerList& p : table.playerList) {
      if (p.entityId == table.playerId && own) FillRow(*own, p, hand);
    }
    // The own player is removed from the member copy so that the loop below does not list them
    // twice. With an empty `playerId` nobody is removed and all players start from row "2".
    std::erase_if(playerDataListsFromServer, [&](const PlayerList& p) { return p.entityId == table.playerId; });
  }
  int number = 2;
  for (const PlayerList& p : playerDataListsFromServer) {
    if (ProfileItem* row = NewRow(std::to_string(number++))) FillRow(*row, p, hand);
  }
}

void LastHandViewHandler::FillRow(ProfileItem& row, const PlayerList& player, const TCP_SelectChipsSliderData& hand) {
  row.SetProfilename(player.userName);
  row.SetProfileId(player.entityId);
  row.SetPlayerSeatIndex(player.seatIndex);
  row.SetBetAmountValue(n2(player.lastCallAmount));
  row.SetWinAmountValue(n2(player.winningAmount));
  row.SetEndingStack(n2(player.availableChips));
  row.SetShowProfitOrLoss(player.winningAmount, player.lastCallAmount);
  if (player.winner) row.SetWinnerTag();
  if (player.delaer) row.SetDealerTag();
  row.ShowUsersCardNumberConfig(static_cast<int>(ProfileItem::kCards));
  row.SetSelfPlayerCardImage(player);
  row.ShowCommunityCardNumberConfig(hand.NUMBER_OF_OPEN_CARD_CUMMINITY_CARD);
  // A hand without a table still needs a list to pass; a static one stays valid after the call
  // returns.
  static const std::vector<std::string> none;
  row.SetCommunityCardImage(player, hand.tableGamePlay ? hand.tableGamePlay->communityCard : none);
  row.SetCardHandRank(TCP_WinnerInfo_Model::HandName(player.priority, player.type));
}

void LastHandViewHandler::OnCilck_PreviousBtn() {
  // Rejects a step from the first hand, and any step while no hands are stored, since
  // `lastIndex()` is then -1.
  if (multipleLastHandCounter <= 0 || multipleLastHandCounter > lastIndex()) return;
  interactable(button_Next, true);
  LastHandBtnInteractableOrNot(true);
  // Has to precede `ShowHand`, both because the new rows are appended and because this call
  // empties the player list that `ShowHand` fills.
  DeleteProfileItem();
  clearTexts();
  --multipleLastHandCounter;
  ShowHand(getSelectChipsData.data[multipleLastHandCounter]);
  // From index 2 of three hands, two presses reach 0 and the button turns off there.
  if (multipleLastHandCounter <= 0) interactable(button_Previous, false);
}

void LastHandViewHandler::OnCilck_NextBtn() {
  // With no hands stored the counter 0 is already above `lastIndex()`, so nothing is indexed.
  if (multipleLastHandCounter < 0 || multipleLastHandCounter >= lastIndex()) return;
  interactable(button_Previous, true);
  LastHandBtnInteractableOrNot(true);
  DeleteProfileItem();
  clearTexts();
  ++multipleLastHandCounter;
  ShowHand(getSelectChipsData.data[multipleLastHandCounter]);
  if (multipleLastHandCounter >= lastIndex()) interactable(button_Next, false);
}

void LastHandViewHandler::OnClick_LastHandCloseBtn() {
  // Only the position is reset; the stored hands stay until the next list replaces them, which
  // also sets the counter anew.
  multipleLastHandCounter = 0;
  if (auto* popup = popup_LastHand.get()) popup->FadeOutAnim();
  LastHandBtnInteractableOrNot(true);
  interactable(button_Previous, false);
  interactable(button_Next, false);
  DeleteProfileItem();
  clearTexts();
}

void LastHandViewHandler::LastHandBtnInteractableOrNot(bool value) {
  core::logInfo(std::string(kPrefix) + "last-hand button interactable || " + (value ? "True" : "False"));
  // Recorded even when the canvas group is missing, so the state can be read without the scene
  // object.
  lastHandInteractable = value;
  if (auto* group = button_LastHandGroup.get()) {
    group->setInteractable(value);
    group->setBlocksTouches(value);
  }
}

void LastHandViewHandler::LastHandBtnVisibleOrNot(bool value) {
  lastHandVisible = value;
  if (auto* b = button_LastHand.get()) b->object().setActive(value);
}

void LastHandViewHandler::DeleteProfileItem() {
  if (auto* list = m_VerticalLayoutScript.get()) list->ClearOldElement();
  // The references are dropped along with the rows, so the list matches what the layout shows.
  m_ProfileItemList.clear();
  profileItem.reset();
  playerDataListsFromServer.clear();
}

void LastHandViewHandler::clearTexts() {
  setText(m_Text_HandIdAndUserId, "");
  setText(m_Text_Timer, "");
}

}  // namespace TeenPatti::ThreeCard
