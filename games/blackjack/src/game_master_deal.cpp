// The deal, the choice of the shown card, its reveal and the card of a hit.

#include <algorithm>

#include "card_view.h"
#include "custom_events.h"
#include "ftu_manager.h"
#include "game_events.h"
#include "game_master.h"
#include "player_detail.h"
#include "socket_connection.h"
#include "socket_event_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "GameMaster || ";
// This is both the flight time of a dealt card and the pause before the next one, so a card lands
// as the following one starts: three seats make six cards and 1.2 seconds.
constexpr double kDealStep = 0.2;

void setText(const core::Ref<ui::Text>& text, const std::string& content) {
  if (text) text->setText(content);
}

}  // namespace

// Takes a usable spare or builds a card, then puts it at the spawn point. With a holder the card
// becomes that object's child and still appears in the same place. The result is null when the
// scene lacks the template or the spawn point, or when the build fails, so callers must check it.
core::Object* GameMaster::NewCardView(core::Object* holder) {
  if (!cardPrefab || !cardSpawnPoint) {
    core::logError(std::string(kPrefix) + "the scene gives no card template or spawn point");
    return nullptr;
  }
  // A hit would otherwise build the card's five objects with their images while the message is
  // handled; a spare was given the template's look when it was put aside.
  core::Object* card = nullptr;
  while (card == nullptr && !spareCards.empty()) {
    card = spareCards.back().get();
    spareCards.pop_back();
    if (card != nullptr && (card->destroying() || card->parent() != cardSpawnPoint->parent())) card = nullptr;
  }
  const bool kept = card != nullptr;
  if (!kept) {
    card = MakeCardView();
    if (card == nullptr) return nullptr;
  }
  core::Transform& place = card->transform();
  const core::Vec3 cardScale{kCardScale, kCardScale, kCardScale};
  if (holder == nullptr || holder == card->parent()) {
    if (kept) card->setActive(true);
    place.setPosition(cardSpawnPoint->transform().position());
    place.setLocalScale(cardScale);
    return card;
  }
  // Straight under the holder with the world place it would have at the spawn point: the card is
  // placed once instead of at the spawn point and again when it changes parents.
  const SpawnPlace& at = SpawnPlaceIn(*holder, *card->parent());
  // The local rotation is relative to the old parent, so it is read and turned into a world
  // rotation before setParent. The scale goes the same way through world size: with the old parent
  // at 2 and the holder at 4, the card gets half of kCardScale as its local scale.
  const core::Quat rotation = at.fromRotation * place.localRotation();
  const core::Vec3 scale = core::Vec3::scale(at.fromScale, cardScale);
  card->setParent(holder, false);
  place.setLocalPosition(at.position);
  place.setLocalRotation(at.holderRotationInverse * rotation);
  auto div = [](float v, float s) { return s == 0 ? v : v / s; };
  place.setLocalScale({div(scale.x, at.holderScale.x), div(scale.y, at.holderScale.y), div(scale.z, at.holderScale.z)});
  if (kept) card->setActive(true);
  return card;
}

// Answers from a stored entry while the holder, the old parent and all three chains still match,
// and otherwise works the values out again. A later call may overwrite the entry behind the
// reference, so use it before asking for another place.
const GameMaster::SpawnPlace& GameMaster::SpawnPlaceIn(const core::Object& holder, const core::Object& from) {
  const core::Object& spawn = *cardSpawnPoint;
  for (const SpawnPlace& at : spawnPlaces) {
    if (at.holder == &holder && at.from == &from && at.holderChain.matches(holder) && at.spawnChain.matches(spawn) &&
        at.fromChain.matches(from)) {
      return at;
    }
  }
  auto it = std::find_if(spawnPlaces.begin(), spawnPlaces.end(), [&](const SpawnPlace& at) { return at.holder == &holder; });
  if (it == spawnPlaces.end()) it = spawnPlaces.emplace(spawnPlaces.end());
  SpawnPlace& at = *it;
  at.holder = &holder;
  at.from = &from;
  // As the holder's transform would place the spawn point: the same values as setting the world
  // place on the card under it.
  const core::Transform& to = holder.transform();
  at.position = to.inverseTransformPoint(spawn.transform().position());
  at.holderRotationInverse = to.rotation().inverse();
  at.holderScale = to.lossyScale();
  at.fromRotation = from.transform().rotation();
  at.fromScale = from.transform().lossyScale();
  at.holderChain.take(holder);
  at.spawnChain.take(spawn);
  at.fromChain.take(from);
  return at;
}

// Turns a card back into a spare. The caller must first drop it from cardList or playerCards, as
// CardSpawn does, or one object could stand in two hands once NewCardView gives it out again. With
// no parent to keep it under, the card is destroyed instead.
void GameMaster::RecycleCard(core::Object* card) {
  if (card == nullptr || card->destroying()) return;
  if (!cardSpawnPoint || cardSpawnPoint->parent() == nullptr) {
    core::destroy(card);
    return;
  }
  // A flip or move still running would go on changing the card once it is dealt again.
  tween::killTarget(card->transform());
  if (auto* image = CardView::face(card)) tween::killTarget(*image);
  // NewCardView rejects a spare that hangs under another parent, so a card coming from a seat's
  // holder has to return here first.
  card->setParent(cardSpawnPoint->parent(), true);
  // The template's look: named "Card", face down, upright, no overlay.
  card->setName("Card");
  CardView::setFace(card, cardBackSprite);
  for (CardView::Overlay overlay : {CardView::LeftArrow, CardView::Highlight, CardView::RightArrow}) {
    CardView::setOverlay(card, overlay, false);
  }
  // NewCardView builds on the rotation it finds and does not reset it, so a card left turned would
  // be dealt turned.
  card->transform().setLocalEulerAngles({0, 0, 0});
  PutAside(card);
}

// A spare stays awake, out of sight at scale 0: waking a card's objects is most of what taking
// one costs, and a hit takes it while its message is handled. The card area's own show and
// hide wake and hide the spares with it, between rounds.
void GameMaster::PutAside(core::Object* card) {
  card->setActive(true);
  card->transform().setLocalScale({0, 0, 0});
  spareCards.emplace_back(card);
}

core::Object* GameMaster::MakeCardView() {
  core::Object* card = core::instantiate(cardPrefab, cardSpawnPoint->parent());
  if (card == nullptr) return nullptr;
  // The back picture is read off a newly built card, before a flip or setFace can replace it.
  // RecycleCard needs it to turn used cards face down again.
  if (auto* image = CardView::face(card); image != nullptr && !cardBackSprite) cardBackSprite = image->sprite();
  return card;
}

// Dead references go first because they would count as stock: with a target of four and three
// kept, one of them destroyed, two cards are built. A list that RecycleCard has made longer than
// the target is not cut back.
void GameMaster::KeepSpareCards() {
  if (!cardPrefab || !cardSpawnPoint || cardSpawnPoint->parent() == nullptr) return;
  std::erase_if(spareCards, [](const core::Ref<core::Object>& card) { return !card || card->destroying(); });
  while (spareCards.size() < kSpareCards) {
    core::Object* card = MakeCardView();
    // A failed build adds nothing to the list, so going on could loop forever.
    if (card == nullptr) return;
    PutAside(card);
  }
}

// Sends a card to the slot at cardCounter and adds it to playerCards. The caller raises the
// counter afterwards; raising it earlier would leave a slot empty. When the slot has no position
// the card still joins the list but does not fly.
void GameMaster::PlaceCard(PlayerDetail& seat, core::Object* card, double duration, bool forDeal) {
  const std::optional<core::Vec3> to = seat.MarkerPosition(seat.cardCounter);
  if (seat.cardHolder) card->setParent(seat.cardHolder.get(), true);
  if (forDeal) {
    tween::localRotate(card->transform(), {0, 0, 0}, duration).setEase(tween::Ease::Linear);
    if (to) tween::move(card->transform(), *to, duration).setEase(tween::Ease::Linear);
    card->transform().setLocalScale({kCardScale, kCardScale, kCardScale});
  } else {
    if (to) tween::move(card->transform(), *to, duration).setEase(tween::Ease::Linear);
    tween::localRotate(card->transform(), {0, 0, 0}, duration).setEase(tween::Ease::Linear);
    tween::scale(card->transform(), kCardScale, 0.1).setEase(tween::Ease::Linear);
  }
  seat.playerCards.emplace_back(card);
}

void GameMaster::StartCardSpawn(const PlayerCardData& data) {
  // A deal still running is stopped first, so that two routines do not draw from cardList and fill
  // the same seats at once.
  stopRoutine(cardSpawnRoutine);
  cardSpawnRoutine = startRoutine(CardSpawn(data));
}

// The data is taken by value because the routine outlives the call, and dealt keeps pointers into
// that copy across the waits. Cards go out in two passes of one per seat, so seats 1 and 3 are
// served 1, 3, 1, 3. The own cards are turned up after the last one has landed.
core::Routine GameMaster::CardSpawn(PlayerCardData data) {
  SetCardAreaShown(true);
  std::vector<const PlayerData*> dealt;
  for (const PlayerData& entry : data.CardData) {
    if (SeatView(entry.seatIndex, "CardSpawn") != nullptr) dealt.push_back(&entry);
  }
  for (std::size_t i = 0; i < 2 * dealt.size(); ++i) {
    if (core::Object* card = NewCardView()) cardList.emplace_back(card);
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (const PlayerData* entry : dealt) {
      if (SocketConnection::isFTUShowed) co_await core::wait::nextFrame();
      // The seat is looked up again, and the card below is tested for null, because either may
      // have gone while the routine waited.
      PlayerDetail* seat = SeatView(entry->seatIndex);
      if (seat == nullptr || cardList.empty()) continue;
      core::Ref<core::Object> card = cardList.front();
      cardList.erase(cardList.begin());
      if (!card) continue;
      if (!seat->MarkerPosition(seat->cardCounter)) {
        core::logError(std::string(kPrefix) + "CardSpawn || seat " + std::to_string(entry->seatIndex) +
                       " has no slot for card " + std::to_string(seat->cardCounter + 1) + ": skipped");
        RecycleCard(card.get());
        continue;
      }
      PlaceCard(*seat, card.get(), kDealStep, true);
      ++seat->cardCounter;
      GameEvents::PlaySoundEvent(SoundEffects::Deal);
      co_await core::wait::seconds(kDealStep);
    }
  }
  if (!isWatching) {
    const PlayerData* own = nullptr;
    for (const PlayerData* entry : dealt) {
      if (entry->seatIndex == mySeatIndex) own = entry;
    }
    PlayerDetail* seat = SeatView(mySeatIndex);
    if (own != nullptr && seat != nullptr) {
      // A count other than two is logged, yet the first two cards are still shown when both lists
      // hold at least two. With fewer, the reveal, the sum and the tooltip are all left out.
      if (own->cardkey.size() != 2 || seat->playerCards.size() < 2) {
        core::logError(std::string(kPrefix) + "CardSpawn || the own deal holds " + std::to_string(own->cardkey.size()) +
                       " keys for " + std::to_string(seat->playerCards.size()) + " cards");
      }
      if (own->cardkey.size() >= 2 && seat->playerCards.size() >= 2) {
        for (int i = 0; i < 2; ++i) {
          const std::string& key = own->cardkey[i].str();
          auto sprite = FindCardSprite(key);
          if (!sprite) core::logError(std::string(kPrefix) + "CardSpawn || no picture for the card \"" + key + "\"");
          seat->playerCards[i]->setName(key);
          const core::Ref<ui::Image>& choice = i == 0 ? selectedCard_1 : selectedCard_2;
          if (choice) {
            choice->setSprite(sprite);
            choice->object().setName(key);
          }
          CardView::flip(seat->playerCards[i].get(), sprite);
        }
        setText(cardSelectionScoreText, std::to_string(own->sumOfCard));
        SetCardSum(mySeatIndex, own->sumOfCard);
        if (auto* u = UIMaster::instance(); u != nullptr && u->suggestionTooltip) u->suggestionTooltip->setActive(true);
      }
    }
  }
  SetChildSiblingIndex();
}

// In the tutorial FTUManager gets the choice and nothing is sent. Otherwise the selection panel is
// closed before the request goes out, and the cards on the table stay as they are.
void GameMaster::CardClicked(const std::string& cardName) {
  if (SocketConnection::isFTUShowed) {
    if (auto* ftu = FTUManager::instance()) ftu->CardChosen(cardName);
    return;
  }
  if (auto* u = UIMaster::instance()) u->OnePanelFalse(GameScreens::CardSelection);
  SocketConnection::SendDataToServer(std::string(eventName(CustomEvents::SHOW_ONE_CARD)),
                                     SocketEventManager::ShowCardRequest(cardName));
}

void GameMaster::SetCardSelectionData(const CardSelectionData& data) {
  if (auto* u = UIMaster::instance(); u != nullptr && u->pointTableObj) u->pointTableObj->setActive(true);
  setText(foropponentSumText, std::to_string(data.selctedcardSum));
  setText(playerSumText, std::to_string(data.sumOfCard));
}

// Exchanges the two cards on the table but not in playerCards, where index 0 still means the first
// card dealt. Nothing changes unless both cards and both slots exist.
void GameMaster::SwapOwnCards(PlayerDetail& seat) {
  core::Object* first = seat.CardView(0);
  core::Object* second = seat.CardView(1);
  const std::optional<core::Vec3> slot0 = seat.MarkerPosition(0);
  const std::optional<core::Vec3> slot1 = seat.MarkerPosition(1);
  if (first == nullptr || second == nullptr || !slot0 || !slot1) return;
  tween::move(first->transform(), *slot1, kDealStep);
  tween::move(second->transform(), *slot0, kDealStep);
  // With the first card at child index 0 and the second at 1, the second moves to 0 and pushes the
  // first to 1, so the child order follows the new places.
  second->setSiblingIndex(std::max(0, first->siblingIndex()));
  CardView::setOverlay(second, CardView::LeftArrow, true);
  CardView::setOverlay(first, CardView::LeftArrow, false);
}

// Another player's choice is turned up on the second card of that hand, whichever one was chosen,
// while the own cards at most change places. For a watcher each seat counts as another player's.
void GameMaster::ShowOneCard(const ShowCardResponseData& data) {
  auto* u = UIMaster::instance();
  if (mainBootObj) mainBootObj->setActive(true);
  if (u != nullptr && u->tableMsgObj) u->tableMsgObj->setActive(false);
  for (const PlayerResDatum& entry : data.playerResData) {
    PlayerDetail* seat = SeatView(entry.seatIndex, "ShowOneCard");
    if (seat == nullptr) continue;
    ShowArrow(*seat);
    if (entry.seatIndex != mySeatIndex || isWatching) {
      auto sprite = FindCardSprite(entry.card.str());
      if (!sprite) core::logError(std::string(kPrefix) + "ShowOneCard || no picture for the card \"" + entry.card.str() + "\"");
      SetCardSum(entry.seatIndex, entry.opponentSum);
      seat->showOneCardName = entry.card.str();
      core::Object* shown = seat->CardView(1);
      if (shown == nullptr) {
        core::logError(std::string(kPrefix) + "ShowOneCard || seat " + std::to_string(entry.seatIndex) + " has no second card");
        continue;
      }
      shown->setName(entry.card.str());
      CardView::flip(shown, sprite);
      continue;
    }
    if (!SocketConnection::isFTUShowed) {
      setText(foropponentSumText, std::to_string(entry.opponentSum));
      setText(playerSumText, std::to_string(entry.sumOfCard));
    }
    core::Object* second = seat->CardView(1);
    // The chosen card belongs in slot 1. With own cards named A and B, choosing B leaves them
    // alone and choosing A swaps them.
    if (second != nullptr && entry.card.str() != second->name()) SwapOwnCards(*seat);
  }
  if (!isWatching) {
    if (PlayerDetail* own = SeatView(mySeatIndex); own != nullptr && own->sumOfCardObj) own->sumOfCardObj->object().setActive(true);
  }
}

void GameMaster::HitDataSet(const PlayerActionData& data) {
  GameEvents::PlaySoundEvent(SoundEffects::Hit);
  PlayerDetail* seat = SeatView(data.seatIndex, "HitDataSet");
  if (seat == nullptr) return;
  if (!seat->HasMarker(seat->cardCounter)) {
    core::logError(std::string(kPrefix) + "HitDataSet || seat " + std::to_string(data.seatIndex) + " has no slot for card " +
                   std::to_string(seat->cardCounter + 1) + ": skipped");
    return;
  }
  core::Object* card = NewCardView(seat->cardHolder.get());
  if (card == nullptr) return;
  // PlaceCard reads cardCounter and adds the card to playerCards, so the reordering below already
  // includes the new card and the counter goes up last.
  PlaceCard(*seat, card, 0.3, false);
  SetCardSum(data.seatIndex, data.seatIndex == mySeatIndex ? data.sumOfCard : data.opponentSum);
  card->setName(data.OneCard.str());
  auto sprite = FindCardSprite(data.OneCard.str());
  if (!sprite) core::logError(std::string(kPrefix) + "HitDataSet || no picture for the card \"" + data.OneCard.str() + "\"");
  CardView::flip(card, sprite);
  if (seat->isRightPlayer) {
    const int n = static_cast<int>(seat->playerCards.size());
    // Reverses the child order for this seat: three cards get the indexes 2, 1 and 0, which puts
    // the newest card first.
    for (int i = 0; i < n; ++i) {
      if (seat->playerCards[i]) seat->playerCards[i]->setSiblingIndex(n - 1 - i);
    }
  }
  ++seat->cardCounter;
}

}  // namespace Blackjack
