/*
 * Builds and moves the player's hand: the timed deal, the toss for each seat, the grouped layout
 * with its labels, and the dropped, finished and rejoined states. Deal and rejoin both create
 * cards under my13CardHolder, and SetCardsInGroup then arranges whatever cards that holder has,
 * following the plan from planHand. The deal and the toss are routines that run over many frames,
 * so they hold cards through refs and are stopped before a reset clears the lists. groupCount
 * carries over from one layout to the next step calculation, and the game manager supplies the
 * card scale, drag flag and selection.
 */
#include "pool_rummy_card_controler.h"

#include <algorithm>

#include "pool_rummy_card_drag_and_drop.h"
#include "pool_rummy_card_id.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_hand_layout.h"
#include "pool_rummy_tag_controller.h"
#include "pool_rummy_table_setting.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kPrefix = "PoolRummy_CardControler || ";
constexpr const char* kRaycastOn = "PalyerCardRaycastOn";
constexpr float kFirstCard = 115;
constexpr float kLabelHeight = 55;
constexpr float kLabelTextRoom = 76;
constexpr float kDealStartY = 348;
constexpr int kDealtCards = 13;
constexpr std::size_t kFullHand = 14;
constexpr float kRejoinFirstX = -760;
const core::Color kDimmed{0.55f, 0.55f, 0.55f, 1};

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

// These two ids contain a J too, so SetCardSprite has to test for them first or they would get the
// wild mark.
bool printedJoker(const std::string& id) { return id == "J_J_J_1" || id == "J_J_J_2"; }

}  // namespace

// Registering the two operations by name is what lets callLater and cancel find them; the names
// must match the ones used there.
void PoolRummy_CardControler::onWake() {
  groupCount = 1;
  registerOperation(kRaycastOn, [this] { PalyerCardRaycastOn(); });
  registerOperation("TossCardDestroyImmediate", [this] { TossCardDestroyImmediate(); });
}

void PoolRummy_CardControler::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

void PoolRummy_CardControler::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

float PoolRummy_CardControler::cardScale() const {
  const auto* gm = PoolRummy_GameManager::instance();
  return gm != nullptr ? gm->cardScale : 1.2f;
}

void PoolRummy_CardControler::build(TolviSDK::SceneArt& art, const Settings& values) {
  art_ = &art;
  settings = values;
  // The number of lists fixed here is the most groups a layout can place; later code empties the
  // lists but keeps their number.
  GroupLists.assign(settings.groupListCount, GroupList{});
  core::Object* area = &object();
  my13CardHolder = TolviSDK::node("MyCards", area, {{0, 0}, {settings.handWidth, PoolRummy_CardDetailHolder::kCardHeight}});
  my13CardHolderCanvasGroup = my13CardHolder->addComponent<ui::CanvasGroup>();
  groupTypeGamobjectHolder = TolviSDK::node("GroupTypeHolder", area, {{0, 130}, {settings.handWidth, kLabelHeight}});
}

PoolRummy_CardDetailHolder* PoolRummy_CardControler::CreateCard(core::Object* parent) {
  const core::Vec2 size{PoolRummy_CardDetailHolder::kCardWidth, PoolRummy_CardDetailHolder::kCardHeight};
  core::Object* object = TolviSDK::node("Card", parent, {{0, 0}, size});
  auto* card = object->addComponent<PoolRummy_CardDetailHolder>();
  object->addComponent<PoolRummy_TagController>();
  object->addComponent<PoolRummy_CardDragAndDrop>();
  card->cardRectTransfrom = object->getComponent<ui::RectTransform>();
  card->cardCanvasGroup = object->addComponent<ui::CanvasGroup>();
  if (art_ != nullptr) {
    card->cardImage = TolviSDK::picture(*art_, object, "CardBack", core::Color::white(), true);
    ui::Image* mark = TolviSDK::picture(*art_, "WildCard", object, "WildMark", {{-38, 62}, {36, 36}});
    card->wildCard = &mark->object();
    ui::Image* glow = TolviSDK::picture(*art_, "Highlight", object, "CardHighlight", {{0, 0}, {size.x + 16, size.y + 16}});
    card->highlight = &glow->object();
    show(&mark->object(), false);
    show(&glow->object(), false);
  }
  return card;
}

// Shows a card's face and names its object after the id, the name TossCardWinner searches for. An
// id with a J turns the wild mark on and a printed joker turns it off; any other id leaves the
// mark as it was, so a reused card must have it hidden first.
void PoolRummy_CardControler::SetCardSprite(PoolRummy_CardDetailHolder& card, const std::string& id) {
  card.object().setName(id);
  if (printedJoker(id)) {
    show(card.wildCard.get(), false);
  } else if (id.find('J') != std::string::npos) {
    show(card.wildCard.get(), true);
  }
  if (card.cardImage && art_ != nullptr) {
    const std::string face = cardFaceName(id);
    // An id without a face name clears the picture instead of leaving the previous card's face.
    card.cardImage->setSprite(face.empty() ? nullptr : art_->sprite(face));
  }
}

// Sets aside one card width per group and splits the rest into 13 steps. For example, with a hand
// 1430 wide and cards 130 wide, one group gives a step of 100 and four groups give 70.
float PoolRummy_CardControler::FindSpaceBetweenCards() {
  spaceBetWeenTwoCards = (settings.handWidth - PoolRummy_CardDetailHolder::kCardWidth * groupCount) / kDealtCards;
  return spaceBetWeenTwoCards;
}

// Creates the children in the order background, mark, text, blur. SetCardsInGroup reaches the text
// as child 2, so a new child must go after it. Without art the label is a bare object with no
// children.
GroupTypeDetailHolder PoolRummy_CardControler::CreateLabel(const std::string& text, bool valid, float width) {
  GroupTypeDetailHolder label;
  core::Object* object = TolviSDK::node("GroupType", groupTypeGamobjectHolder.get(), {{0, 0}, {width, kLabelHeight}});
  label.object = object;
  label.valid = valid;
  if (art_ == nullptr) return label;
  label.groupTypeBackground =
      TolviSDK::picture(*art_, "Background", object, valid ? "LabelValid" : "LabelInvalid", {{0, 0}, {width, kLabelHeight}});
  ui::Text* mark = TolviSDK::label(*art_, "Mark", object, valid ? "\u2714" : "\u2716", {{-width / 2 + 20, 0}, {30, 40}},
                                   {.size = 24, .bold = true});
  label.groupTypeSprite = &mark->object();
  ui::Text* words = TolviSDK::label(*art_, "Text", object, "", {{0, 0}, {width, kLabelHeight}}, {.size = 24, .bold = true});
  words->setText(text, true);
  label.groupType = words;
  core::Object* blur =
      &TolviSDK::picture(*art_, "Blur", object, "", {{0, 0}, {width, kLabelHeight}}, core::Color{0, 0, 0, 0.5f})->object();
  show(blur, false);
  label.blurImageGroupType = blur;
  return label;
}

// Lays out the whole hand from the holder's children, not from the old my13CardList, so the child
// order decides which card gets which id. The cards are reused: they get new faces and slide to
// new places, while the labels are destroyed and built again.
void PoolRummy_CardControler::SetCardsInGroup(const std::vector<Card>& groups) {
  show(groupTypeGamobjectHolder.get(), true);
  my13CardList.clear();
  if (my13CardHolder) {
    for (core::Object* child : my13CardHolder->children()) {
      // Destroyed cards can still be children at this point, as when SetRejoinHand has just
      // replaced the hand; taking them in would give ids to cards about to vanish.
      if (auto* card = child->getComponent<PoolRummy_CardDetailHolder>(); card != nullptr && !child->destroying()) {
        my13CardList.emplace_back(card);
      }
    }
  }
  groupTypePos.clear();
  groupTypeWidth.clear();
  for (GroupList& list : GroupLists) list.group.clear();

  const float scale = cardScale();
  const HandPlan plan =
      planHand(groups, static_cast<int>(my13CardList.size()), settings.handWidth, scale, GroupLists.size());
  if (plan.skippedGroups > 0 || plan.skippedIds > 0) {
    core::logError(std::string(kPrefix) + "SetCardsInGroup || " + std::to_string(plan.skippedGroups) +
                   " groups past the group lists and " + std::to_string(plan.skippedIds) +
                   " ids past the hand's cards are not placed");
  }
  // Capped at the number of lists, since groups past it are not placed and should take no room in
  // the next step calculation.
  groupCount = static_cast<float>(std::min(groups.size(), GroupLists.size()));
  avilableCards = static_cast<int>(my13CardList.size());
  spaceBetWeenTwoCards = plan.step;

  for (GroupTypeDetailHolder& label : groupTypeList) {
    if (label.object) core::destroy(label.object.get());
  }
  groupTypeList.clear();
  if (groupTypeGamobjectHolder) {
    for (core::Object* child : groupTypeGamobjectHolder->children()) core::destroy(child);
  }

  // With the score board up or no groups, the cards keep their faces and places, but the labels
  // and group lists have already been emptied above.
  if (!scoreBoardShowing() && !groups.empty()) {
    groupTypeWidth = plan.groupTypeWidth;
    groupTypePos = plan.groupTypePos;
    for (const PlannedLabel& planned : plan.labels) {
      GroupTypeDetailHolder label = CreateLabel(planned.text, planned.valid, planned.width);
      // The child count guards the child(2) lookup below, because a label made without art has no
      // text child.
      if (label.groupType && label.object && label.object->childCount() > 2) {
        const float t = label.groupType->preferredWidth();
        if (t > kLabelTextRoom) {
          if (auto* rect = label.object->child(2)->getComponent<ui::RectTransform>()) {
            // Text wider than 76 is moved left by half of each extra unit: a width of 97 gives x =
            // 90, and 177 gives x = 50.
            rect->setAnchoredPosition({(77 - t) / 2 + 100, 0});
          }
        }
      }
      if (auto* rect = label.object ? label.object->getComponent<ui::RectTransform>() : nullptr) {
        rect->setAnchoredPosition({planned.x, planned.y});
      }
      if (label.object) label.object->setName("GroupType" + std::to_string(groupTypeList.size()));
      groupTypeList.push_back(std::move(label));
    }
    auto* gm = PoolRummy_GameManager::instance();
    for (std::size_t k = 0; k < plan.cards.size(); ++k) {
      PoolRummy_CardDetailHolder* card = my13CardList[k].get();
      if (card == nullptr) continue;
      const PlannedCard& planned = plan.cards[k];
      // Hidden before the face is set, because SetCardSprite leaves the mark alone for an id
      // without a J and the card may have been a wild one before.
      show(card->wildCard.get(), false);
      SetCardSprite(*card, planned.id);
      // Keeps the child order equal to the plan's order, which the next layout reads back as the
      // order of the hand.
      card->object().setSiblingIndex(static_cast<int>(k));
      if (card->cardRectTransfrom) ui::tweenAnchoredPosition(*card->cardRectTransfrom, {planned.x, 0}, 0.1);
      card->groupNo = planned.group;
      card->cardIndexNo = planned.index;
      show(card->highlight.get(), false);
      // A new layout drops the player's selection, in step with the highlights being hidden.
      if (gm != nullptr) {
        gm->selectCardCount = 0;
        gm->clickCardList.clear();
      }
      // The planned group is used as an index without a check, so planHand must keep it below the
      // list count it was given.
      GroupLists[static_cast<std::size_t>(planned.group)].group.emplace_back(card);
    }
  }
  afterLayout();
  // Cancelling first restarts the wait, so several layouts in a row leave one pending call. The
  // 0.2 s outlasts the 0.1 s slide of the cards.
  cancel(kRaycastOn);
  callLater(kRaycastOn, 0.2);
}

void PoolRummy_CardControler::PalyerCardRaycastOn() {
  auto* gm = PoolRummy_GameManager::instance();
  // Without a drag in progress the input stays as it is, so a layout alone does not switch the
  // hand back on.
  if (gm == nullptr || !gm->isCardOnDrag) return;
  SetHandInput(true);
  gm->isCardOnDrag = false;
}

void PoolRummy_CardControler::SetHandInput(bool on) {
  if (my13CardHolderCanvasGroup) {
    my13CardHolderCanvasGroup->setInteractable(on);
    my13CardHolderCanvasGroup->setBlocksTouches(on);
  }
}

void PoolRummy_CardControler::CardSpradeAnimation(const ProvidedCardRecievedData& record) {
  // The step must be known before the routine starts. It uses groupCount, which is 1 after a
  // reset, so a fresh deal is spread as one group.
  FindSpaceBetweenCards();
  stopRoutine(deal_);
  deal_ = startRoutine(Deal(record));
}

// Takes the record by value because the routine goes on after its caller has returned. It sends
// out 13 cards 0.1 s apart, then turns them over from the last to the first at the same pace, and
// calls dealDone at the end, about 2.7 s in for 13 ids.
core::Routine PoolRummy_CardControler::Deal(ProvidedCardRecievedData record) {
  co_await core::wait::seconds(0.1);
  show(my13CardHolder.get(), true);
  const float scale = cardScale();
  // With a hand 1430 wide the first card lands at -600; a step of 100 then puts the thirteenth at
  // 600.
  float x = -settings.handWidth / 2 + kFirstCard;
  for (int i = 0; i < kDealtCards; ++i) {
    PoolRummy_CardDetailHolder* card = CreateCard(my13CardHolder.get());
    card->cardRectTransfrom->setAnchoredPosition({0, kDealStartY});
    card->transform().setLocalScale({scale, scale, 1});
    tween::Tween flight = ui::tweenAnchoredPosition(*card->cardRectTransfrom, {x, 0}, 2.0);
    flight.setEase(settings.ease, settings.overLap, settings.overRideLap).setSnapping(true);
    card->cardIndexNo = i;
    card->getComponent<PoolRummy_TagController>()->Mytag = Tag::Player13Card;
    x += spaceBetWeenTwoCards;
    my13CardList.emplace_back(card);
    co_await core::wait::seconds(0.1);
  }
  const std::vector<std::string> dealt = record.cards.empty() ? std::vector<std::string>{} : record.cards.front().group;
  if (dealt.size() > my13CardList.size()) {
    core::logError(std::string(kPrefix) + "CardSpradeAnimation || " + std::to_string(dealt.size()) +
                   " dealt ids for " + std::to_string(my13CardList.size()) + " cards: the rest are not shown");
  }
  // Counting down from the smaller size keeps both lookups in range; with no dealt ids the loop is
  // skipped and dealDone follows at once.
  for (int i = static_cast<int>(std::min(dealt.size(), my13CardList.size())) - 1; i >= 0; --i) {
    PoolRummy_CardDetailHolder* card = my13CardList[static_cast<std::size_t>(i)].get();
    if (card != nullptr) {
      core::Ref<PoolRummy_CardDetailHolder> ref(card);
      const std::string id = dealt[static_cast<std::size_t>(i)];
      // The face is swapped when the card stands edge-on at 90 degrees, so the change is not seen.
      // The ref is tested because a reset may have destroyed the card during the turn.
      tween::localRotate(card->transform(), {0, -90, 0}, 0.1).onComplete([this, ref, id] {
        if (!ref) return;
        SetCardSprite(*ref.get(), id);
        tween::localRotate(ref->transform(), {0, 0, 0}, 0.1);
      });
    }
    co_await core::wait::seconds(0.1);
  }
  dealDone(record);
}

void PoolRummy_CardControler::SetTossCardAnimation(const TossCardEventRecievedData& record) {
  stopRoutine(toss_);
  toss_ = startRoutine(Toss(record));
}

// Collects the seats in play that have a toss entry, gives each a card that flies out and turns
// over, then waits a second and marks the winner. The record is copied so that it outlives the
// caller.
core::Routine PoolRummy_CardControler::Toss(TossCardEventRecievedData record) {
  tossCardList.clear();
  std::vector<core::Ref<PoolRummy_UserData>> active;
  auto* seats = PoolRummy_TableSetting::Inst();
  const auto* gm = PoolRummy_GameManager::instance();
  if (seats != nullptr && gm != nullptr) {
    // A negative player count is treated as 0, since converting it to an unsigned size would make
    // it huge and the limit useless.
    const std::size_t n = std::min(seats->playerList.size(), static_cast<std::size_t>(std::max(0, gm->playerCount)));
    for (std::size_t k = 0; k < n; ++k) {
      const auto& view = seats->playerList[k];
      if (!view) continue;
      for (const TossCardArr& e : record.tossDetail) {
        if (e.seatIndex == view->playerSeatIndex) active.emplace_back(view.get());
      }
    }
  }
  const std::string own = gm != nullptr ? gm->playerUniqueId : std::string();
  for (const auto& seat : active) {
    for (const TossCardArr& e : record.tossDetail) {
      // The seat is tested again for every entry because the routine sleeps inside this loop and
      // the seat may be gone when it resumes.
      if (seat && e.seatIndex == seat->playerSeatIndex && seat->object().parent() != nullptr &&
          seat->object().parent()->parent() != nullptr) {
        core::Object* anchor = seat->object().parent();
        // The card is made beside the anchor, under the same parent, so the anchor's position can
        // serve directly as the card's starting point.
        PoolRummy_CardDetailHolder* card = CreateCard(anchor->parent());
        // Named at once, without waiting for the turn to finish, so the winner can be found by
        // name.
        card->object().setName(e.card);
        tossCardList.emplace_back(card);
        const bool mine = e.userId == own;
        const ui::Vec2 base = anchor->getComponent<ui::RectTransform>()->anchoredPosition();
        // The player's own card goes up and to the right, the others straight down: from (0, -300)
        // an own card goes to (105, -100), and from (0, 400) another player's goes to (0, 155).
        const ui::Vec2 to{base.x + (mine ? 105.0f : 0.0f), base.y + (mine ? 200.0f : -245.0f)};
        card->cardRectTransfrom->setAnchoredPosition(base);
        ui::tweenAnchoredPosition(*card->cardRectTransfrom, to, 0.1);
        core::Ref<PoolRummy_CardDetailHolder> ref(card);
        const std::string id = e.card;
        tween::localRotate(card->transform(), {0, -90, 0}, 0.1).onComplete([this, ref, id] {
          if (!ref) return;
          SetCardSprite(*ref.get(), id);
          tween::localRotate(ref->transform(), {0, 0, 0}, 0.1);
        });
      }
      // The pause follows every entry, matching or not, so three seats with three entries take
      // nine pauses.
      co_await core::wait::seconds(0.01);
    }
  }
  co_await core::wait::seconds(1.0);
  TossCardWinner(record);
}

// Finds the first toss card named after the winning card, punches its scale and shows the server's
// message. All toss cards go 0.7 s after the 0.7 s punch ends. If no name matches, neither the
// message nor the removal is started.
void PoolRummy_CardControler::TossCardWinner(const TossCardEventRecievedData& record) {
  for (auto& card : tossCardList) {
    if (!card || card->object().name() != record.tossWinnerPlayer.card) continue;
    tween::punchScale(card->transform(), {0.2f, 0.2f, 0}, 0.7, 10, 1).onComplete([this] {
      cancel("TossCardDestroyImmediate");
      callLater("TossCardDestroyImmediate", 0.7);
    });
    if (auto* gm = PoolRummy_GameManager::instance()) {
      gm->table->OpenOffline_MiddleToastPopup(record.tossWinnerPlayer.message, true, 1.5f);
    }
    return;
  }
}

void PoolRummy_CardControler::TossCardDestroyImmediate() {
  // ResetAllGame also calls this directly; cancelling the pending call keeps it from destroying
  // the cards of a later toss.
  cancel("TossCardDestroyImmediate");
  for (auto& card : tossCardList) {
    if (card) core::destroy(&card->object());
  }
  tossCardList.clear();
}

// Turns the hand face down, dims it and puts a banner over it. The wild marks are hidden too, as
// they would still tell which cards are jokers. The cards stay in my13CardList.
void PoolRummy_CardControler::ShowDroppedHand() {
  SetHandInput(false);
  for (const auto& card : my13CardList) {
    if (!card) continue;
    if (card->cardCanvasGroup) card->cardCanvasGroup->setBlocksTouches(false);
    if (card->cardImage && art_ != nullptr) {
      card->cardImage->setSprite(art_->sprite("CardBack"));
      card->cardImage->setColor(kDimmed);
    }
    show(card->wildCard.get(), false);
  }
  if (groupTypeGamobjectHolder) {
    for (core::Object* child : groupTypeGamobjectHolder->children()) core::destroy(child);
  }
  groupTypeList.clear();
  // Removing the old banner first leaves one banner when this runs twice.
  if (dropImageOnMyCards) core::destroy(dropImageOnMyCards.get());
  dropImageOnMyCards = TolviSDK::node("DropImageOnMyCards", &object(), {{0, 0}, {600, 90}});
  if (art_ != nullptr) {
    TolviSDK::picture(*art_, "Back", dropImageOnMyCards.get(), "Panel", {{0, 0}, {600, 90}}, core::Color{0, 0, 0, 0.7f});
    TolviSDK::label(*art_, "Text", dropImageOnMyCards.get(), "DROPPED", {{0, 0}, {560, 80}}, {.size = 40, .bold = true});
  }
}

// Replaces the hand with new cards, one per id up to 14, and leaves faces, groups and final places
// to SetCardsInGroup. The deal is stopped first, or it would go on adding its own cards to the new
// hand.
void PoolRummy_CardControler::SetRejoinHand(const std::vector<Card>& groups) {
  stopRoutine(deal_);
  if (dropImageOnMyCards) core::destroy(dropImageOnMyCards.get());
  if (my13CardHolder) {
    for (core::Object* child : my13CardHolder->children()) core::destroy(child);
  }
  my13CardList.clear();
  std::size_t ids = 0;
  for (const Card& g : groups) ids += g.group.size();
  if (ids > kFullHand) {
    core::logError(std::string(kPrefix) + "SetRejoinHand || " + std::to_string(ids) + " ids for a hand of " +
                   std::to_string(kFullHand) + ": the rest are not shown");
  }
  FindSpaceBetweenCards();
  show(my13CardHolder.get(), true);
  const float scale = cardScale();
  float x = kRejoinFirstX;
  for (const Card& g : groups) {
    // The limit counts cards over all groups: with groups of 10 and 6 ids, the second group gets
    // only 4 cards.
    for (std::size_t k = 0; k < g.group.size() && my13CardList.size() < kFullHand; ++k) {
      PoolRummy_CardDetailHolder* card = CreateCard(my13CardHolder.get());
      card->transform().setLocalScale({scale, scale, 0});
      card->getComponent<PoolRummy_TagController>()->Mytag = Tag::Player13Card;
      card->cardIndexNo = static_cast<int>(k);
      my13CardList.emplace_back(card);
      // This place is provisional, since the step still comes from the previous groupCount; the
      // layout below moves the cards to their planned places.
      ui::tweenAnchoredPosition(*card->cardRectTransfrom, {x, 0}, 0.01);
      x += spaceBetWeenTwoCards;
    }
  }
  SetCardsInGroup(groups);
}

// Unlike the dropped hand, the cards keep their faces and the labels stay, darkened by their blur
// child.
void PoolRummy_CardControler::DimFinishedHand() {
  SetHandInput(false);
  for (const auto& card : my13CardList) {
    if (!card) continue;
    if (card->cardCanvasGroup) card->cardCanvasGroup->setBlocksTouches(false);
    if (card->cardImage) card->cardImage->setColor(kDimmed);
  }
  for (GroupTypeDetailHolder& label : groupTypeList) show(label.blurImageGroupType.get(), true);
}

// Empties the hand for the next game, and runs when the game manager raises ResetAllGameAction
// while this component is enabled. Both routines are stopped before anything is destroyed, so
// neither can add cards to the cleared lists.
void PoolRummy_CardControler::ResetAllGame() {
  if (dropImageOnMyCards) core::destroy(dropImageOnMyCards.get());
  SetHandInput(false);
  stopRoutine(deal_);
  stopRoutine(toss_);
  TossCardDestroyImmediate();
  groupCount = 1;
  if (my13CardHolder) {
    for (core::Object* child : my13CardHolder->children()) core::destroy(child);
  }
  if (groupTypeGamobjectHolder) {
    for (core::Object* child : groupTypeGamobjectHolder->children()) core::destroy(child);
  }
  my13CardList.clear();
  groupTypeList.clear();
  groupTypePos.clear();
  groupTypeWidth.clear();
  // Only the contents go; the lists themselves must remain, because their number is the group
  // limit for the next layout.
  for (GroupList& list : GroupLists) list.group.clear();
}

}  // namespace PoolRummy
