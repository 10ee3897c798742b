#include "pool_rummy_table_contoller.h"

#include "pool_rummy_card_controler.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_tag_controller.h"
#include "tolvi/shell/scene_parts.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}
void show(ui::Button* button, bool on) {
  if (button != nullptr) button->object().setActive(on);
}
void destroyChildren(core::Object* holder) {
  if (holder == nullptr) return;
  for (core::Object* child : holder->children()) core::destroy(child);
}

bool pointsRummy() {
  const auto* gm = PoolRummy_GameManager::instance();
  return gm != nullptr && gm->rummyType == "POINT_RUMMY";
}

}  // namespace

void PoolRummy_TableContoller::onWake() {
  registerOperation("SetGroupButton", [this] { SetGroupButton(); });
  registerOperation("SetDiscardAndFinishButton", [this] { SetDiscardAndFinishButton(); });
}

void PoolRummy_TableContoller::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

void PoolRummy_TableContoller::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

void PoolRummy_TableContoller::build(TolviSDK::SceneArt& art, PoolRummy_CardControler& hand) {
  hand_ = &hand;
  core::Object* root = &object();
  const core::Vec2 card{PoolRummy_CardDetailHolder::kCardWidth, PoolRummy_CardDetailHolder::kCardHeight};
  tableCard = TolviSDK::node("TableCard", root, {{0, 110}, {900, 260}}, false);
  tableCardsHolderCanvasGroup = tableCard->addComponent<ui::CanvasGroup>();
  wildCardHolder = TolviSDK::node("WildCard", tableCard.get(), {{-330, 0}, card});
  closedDeskHolder = TolviSDK::node("ClosedCard", tableCard.get(), {{-170, 0}, card});
  openCardHolder = TolviSDK::node("OpenCardBg", tableCard.get(), {{0, 0}, card});
  TolviSDK::picture(art, "Slot", openCardHolder.get(), "", {{0, 0}, card}, core::Color{0, 0, 0, 0.2f});
  finishCardHolder = TolviSDK::node("FinishCard", tableCard.get(), {{200, 0}, card});
  TolviSDK::picture(art, "Slot", finishCardHolder.get(), "", {{0, 0}, card}, core::Color{1, 1, 1, 0.15f}, true);
  wildCard_ = hand.CreateCard(wildCardHolder.get());

  playerScore = TolviSDK::label(art, "PlayerScore", root, "0", {{-820, -250}, {200, 60}}, {.size = 34, .bold = true});
  show(&playerScore->object(), false);

  allButtonHolder = TolviSDK::node("AllButtonHolder", root, {{0, -170}, {1400, 90}});
  const TolviSDK::TextLook look{.size = 30, .bold = true};
  const auto make = [&](const char* name, const char* caption, float x) {
    ui::Button* b = TolviSDK::button(art, name, allButtonHolder.get(), "Button", {{x, 0}, {200, 76}}, caption, look);
    b->object().setActive(false);
    return b;
  };
  sortButton = make("SortButton", "SORT", -450);
  groupButton = make("GroupButton", "GROUP", -225);
  descardButton = make("DiscardButton", "DISCARD", 0);
  finishButton = make("FinishButton", "FINISH", 225);
  declairButton = make("DeclareButton", "DECLARE", 450);
  dropButton = make("DropButton", "DROP", 650);
  switchTableButton = make("SwitchTableButton", "SWITCH", -650);
}

PoolRummy_CardDetailHolder* PoolRummy_TableContoller::DeckCard(core::Object* holder) {
  PoolRummy_CardDetailHolder* view = hand_ != nullptr ? hand_->CreateCard(holder) : nullptr;
  return view;
}

void PoolRummy_TableContoller::ShowTableCard() { show(tableCard.get(), true); }

void PoolRummy_TableContoller::SetWildCardSprite(const std::vector<std::string>& trumpCard) {
  if (trumpCard.empty()) return;
  wildCardName = trumpCard.front();
  if (wildCard_ && hand_ != nullptr) hand_->SetCardSprite(*wildCard_, wildCardName);
}

void PoolRummy_TableContoller::SetClosedCard() {
  destroyChildren(closedDeskHolder.get());
  closedCardList.clear();
  if (PoolRummy_CardDetailHolder* view = DeckCard(closedDeskHolder.get())) {
    view->getComponent<PoolRummy_TagController>()->Mytag = Tag::CloseCard;
    closedCardList.emplace_back(view);
  }
}

void PoolRummy_TableContoller::SetOpenCard(const std::vector<std::string>& opendDeck) {
  for (auto& view : openCardDeskList) {
    if (view) core::destroy(&view->object());
  }
  openCardDeskList.clear();
  for (const std::string& id : opendDeck) {
    PoolRummy_CardDetailHolder* view = DeckCard(openCardHolder.get());
    if (view == nullptr) break;
    view->getComponent<PoolRummy_TagController>()->Mytag = Tag::OpenCard;
    hand_->SetCardSprite(*view, id);
    openCardDeskList.emplace_back(view);
    if (openCardDeskList.size() > kOpenCardsShown) {
      if (openCardDeskList.front()) core::destroy(&openCardDeskList.front()->object());
      openCardDeskList.erase(openCardDeskList.begin());
    }
  }
}

void PoolRummy_TableContoller::SetPlayerScore(const std::string& score) {
  if (!pointsRummy() || !playerScore) return;
  show(&playerScore->object(), true);
  playerScore->setText(score, true);
}

int PoolRummy_TableContoller::HandCardCount() const {
  if (hand_ == nullptr || !hand_->my13CardHolder) return 0;
  int n = 0;
  for (core::Object* child : hand_->my13CardHolder->children()) n += !child->destroying();
  return n;
}

void PoolRummy_TableContoller::SetSortButton() { show(sortButton.get(), hand_ != nullptr && hand_->groupCount == 1); }

void PoolRummy_TableContoller::SetGroupButton() {
  const auto* gm = PoolRummy_GameManager::instance();
  show(groupButton.get(), gm != nullptr && gm->selectCardCount > 1);
}

void PoolRummy_TableContoller::SetDiscardAndFinishButton() {
  const auto* gm = PoolRummy_GameManager::instance();
  const bool on = gm != nullptr && HandCardCount() == 14 && gm->selectCardCount == 1;
  show(descardButton.get(), on);
  show(finishButton.get(), on);
}

void PoolRummy_TableContoller::SetDropButton(bool /*isYrTurn*/) {
  auto* gm = PoolRummy_GameManager::instance();
  if (gm == nullptr) return;
  gm->isRejoin = 0.7f;
  const bool over = gm->poolTableState == PoolRummyCustom_TableState::ROUND_OVER ||
                    gm->poolTableState == PoolRummyCustom_TableState::FINISH_TIMER_START;
  show(dropButton.get(), !over && HandCardCount() == 13);
}

void PoolRummy_TableContoller::SetDeckInput(bool on) {
  for (core::Object* holder : {closedDeskHolder.get(), openCardHolder.get()}) {
    if (holder == nullptr) continue;
    for (core::Object* child : holder->children()) {
      if (auto* group = child->getComponent<ui::CanvasGroup>()) group->setBlocksTouches(on);
    }
  }
}

void PoolRummy_TableContoller::ResetAllGame() {
  destroyChildren(closedDeskHolder.get());
  for (auto& view : openCardDeskList) {
    if (view) core::destroy(&view->object());
  }
  if (finishCardHolder) {
    for (core::Object* child : finishCardHolder->children()) {
      if (child->getComponent<PoolRummy_CardDetailHolder>() != nullptr) core::destroy(child);
    }
  }
  show(switchTableButton.get(), false);
  if (switchTableButton) switchTableButton->setInteractable(true);
  show(tableCard.get(), false);
  isClick = true;
  if (pointsRummy() && playerScore) playerScore->setText("0", true);
  closedCardList.clear();
  openCardDeskList.clear();
}

}  // namespace PoolRummy
