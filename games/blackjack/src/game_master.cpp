// The table's first half: wake and the reset hub, the seat mapping and the table set-up, the boot
// collection, totals, status badges and the helpers the other parts share.

#include "game_master.h"

#include "card_view.h"
#include "game_events.h"
#include "player_detail.h"
#include "previous_history_player_detail.h"
#include "socket_connection.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "GameMaster || ";

void setShown(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}
void setShown(const core::Ref<ui::Image>& image, bool shown) {
  if (image) image->object().setActive(shown);
}
void setText(const core::Ref<ui::Text>& text, const std::string& content) {
  if (text) text->setText(content);
}

std::string rupees(double amount) { return std::string(core::kRupeeSign) + core::formatGeneral(amount); }

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < text.size() && n < count; ++n) {
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the inner loop moves past the
    // rest of the character and the cut never splits one. For a two-byte letter followed by "ab"
    // and a count of 2, i goes 0, 2, 3 and three bytes are kept.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

std::size_t characterCount(const std::string& text) {
  std::size_t n = 0;
  // Adds 1 for each byte that isn't a continuation byte, the same rule as firstCharacters, so the
  // limit and the cut in GetName agree.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

UIMaster* uiMaster() { return UIMaster::instance(); }

}  // namespace

// ---- lifetime ----

void GameMaster::onWake() {
  // A scene start begins without the table of an earlier one.
  myUserId.clear();
  // These fields are static and outlive the component, so a new table would otherwise start with
  // the last one's values.
  TableID.clear();
  mySeatIndex = 0;
  isRejoin = isWatching = isBusted = isMyTurnComplete = isWinAnimation = isSwitchingTable = false;
  // The pot object is read by position: child 0 is the icon and child 1 carries the amount text.
  // With fewer children both references stay as they were.
  if (mainBootObj && mainBootObj->childCount() >= 2) {
    mainBootIcon = mainBootObj->child(0);
    mainBootValueText = mainBootObj->child(1)->getComponent<ui::Text>();
  }
  SetCardAreaShown(false);
  // Until PlayerSetupOnTable builds a mapping, seat i is simply slot i.
  allPlayerDetails = allPlayerDetailsOrigin;
}

void GameMaster::onEnable() { ResetGame.join(this, [this] { ResetGameMasterPlayerData(); }); }

// The hub is static and outlives this object, so the entry joined in onEnable has to be taken out
// here.
void GameMaster::onDisable() { ResetGame.leave(this); }

// ---- helpers ----

PlayerDetail* GameMaster::SeatView(int seatIndex, const char* what) const {
  // The sign is tested before the cast to an unsigned type. An empty slot inside the range also
  // gives null, which happens when the scene has fewer views than kSeats. Callers that pass no
  // `what` get the null without a log line.
  if (seatIndex >= 0 && static_cast<std::size_t>(seatIndex) < allPlayerDetails.size() && allPlayerDetails[seatIndex]) {
    return allPlayerDetails[seatIndex].get();
  }
  if (what != nullptr) {
    core::logError(std::string(kPrefix) + what + " || seat " + std::to_string(seatIndex) + " is no seat of the table: skipped");
  }
  return nullptr;
}

void GameMaster::SetSeatStatusText(int seatIndex, const std::string& status) {
  // Changes the stored status but no badge; DisablePlayerStatus reads it later to decide whether
  // the badge stays.
  if (PlayerDetail* seat = SeatView(seatIndex, "LEAVE_TABLE")) seat->userStatus = status;
}

void GameMaster::SetCardAreaShown(bool shown) {
  if (cardSpawnPoint && cardSpawnPoint->parent() != nullptr) cardSpawnPoint->parent()->setActive(shown);
}

bool GameMaster::CardAreaShown() const {
  return cardSpawnPoint && cardSpawnPoint->parent() != nullptr && cardSpawnPoint->parent()->activeSelf();
}

void GameMaster::HideChipsIcons() {
  // Walks the scene's own list, so every slot is reached whatever the current seat mapping is.
  for (const auto& seat : allPlayerDetailsOrigin) {
    if (seat) setShown(seat->chipsIconForAnimation, false);
  }
}

void GameMaster::ChipsToRest() {
  for (const auto& seat : allPlayerDetailsOrigin) {
    if (seat && seat->chipsIconForAnimation) {
      // A chip still in flight has its move stopped first, or the tween would carry it away from
      // the rest position again.
      tween::killTarget(seat->chipsIconForAnimation->transform());
      seat->chipsIconForAnimation->transform().setPosition(seat->fakeIconPos);
    }
  }
}

void GameMaster::SetWalletText(double balance) {
  setText(walletText, std::string(core::kRupeeSign) + " " + core::formatGeneral(balance));
}

void GameMaster::ShowWallet(double balance) {
  if (switchBtn) switchBtn->setInteractable(true);
  if (walletText) {
    core::Object* holder = walletText->object().parent();
    if (holder != nullptr && holder->parent() != nullptr) holder->parent()->setActive(true);
  }
  SetWalletText(balance);
}

int GameMaster::ShownSum(int seatIndex) const {
  PlayerDetail* seat = SeatView(seatIndex);
  if (seat == nullptr || !seat->sumOfCardObj || !seat->sumOfCardObj->object().activeSelf() || !seat->sumOfCardText) return 0;
  // Reads the label, so during SetCardSum's count this returns the number reached so far, not the
  // final total. Text that isn't a number gives 0.
  return core::parseInt(seat->sumOfCardText->text()).value_or(0);
}

std::string GameMaster::GetName(const std::string& name) {
  // The limit is in characters, not bytes: a name of 12 is returned whole and one of 13 loses its
  // last character, with no mark of the cut.
  return characterCount(name) > 12 ? firstCharacters(name, 12) : name;
}

std::shared_ptr<ui::Sprite> GameMaster::FindCardSprite(const std::string& cardName) const {
  // The scene lists the faces suit by suit ("S", "H", "C", "D"), ace to king: a key's own place
  // is looked at first, and any other list is searched.
  if (cardName.size() >= 3 && cardName.size() <= 4 && cardName[1] == '-') {
    const std::size_t suit = std::string_view("SHCD").find(cardName[0]);
    const std::optional<int> rank = core::parseInt(std::string_view(cardName).substr(2));
    if (suit != std::string_view::npos && rank && *rank >= 1 && *rank <= 13) {
      // For "H-12" the suit is 1 and the rank 12, so the place is 1 * 13 + 11 = 24. The name is
      // compared as well, so a list in another order falls through to the search below instead of
      // giving a wrong face.
      const std::size_t at = suit * 13 + static_cast<std::size_t>(*rank - 1);
      if (at < cardSprites.size() && cardSprites[at] && cardSprites[at]->name() == cardName) return cardSprites[at];
    }
  }
  for (const auto& sprite : cardSprites) {
    if (sprite && sprite->name() == cardName) return sprite;
  }
  return nullptr;
}

void GameMaster::AssignCardSprite(const std::vector<core::Ref<core::Object>>& cards, const std::vector<Text>& cardNames) {
  // The shorter list sets the count, so surplus cards keep their face and surplus names are
  // ignored.
  const std::size_t n = std::min(cards.size(), cardNames.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!cards[i]) continue;
    auto sprite = FindCardSprite(cardNames[i].str());
    if (!sprite) core::logError(std::string(kPrefix) + "AssignCardSprite || no picture for the card \"" + cardNames[i].str() + "\"");
    CardView::setFace(cards[i].get(), sprite);
    cards[i]->setName(cardNames[i].str());
  }
}

void GameMaster::WriteTableText() {
  if (auto* u = uiMaster()) {
    setText(u->msgToolTiptext, "Betting is all set");
    setText(u->tablemsgText, "Select any one card to show the other player");
    setShown(u->msgToolTipObj, true);
    setShown(u->tableMsgObj, true);
  }
}

// ---- table set-up ----

const PlayerList* GameMaster::OwnEntry(const JoinTableData& data, const char* where) {
  const PlayerList* own = nullptr;
  for (const PlayerList& entry : data.playerList) {
    // An empty own id matches nothing, so entries with a blank id can't be taken for the player.
    // The loop runs to the end, so the last match wins if the id occurs twice. The pointer leads
    // into `data` and is valid only as long as that list.
    if (!myUserId.empty() && entry.userId == myUserId) own = &entry;
  }
  if (own == nullptr) {
    core::logError(std::string(kPrefix) + where + " || the player list has no own user id: the table is ignored");
    return nullptr;
  }
  if (own->seatIndex < 0 || own->seatIndex >= kSeats) {
    core::logError(std::string(kPrefix) + where + " || the own seat " + std::to_string(own->seatIndex) +
                   " is no seat of the table: the table is ignored");
    return nullptr;
  }
  return own;
}

bool GameMaster::PlayerSetupOnTable(const JoinTableData& data) {
  // The own seat anchors the whole seat mapping: without it the previous mapping stays.
  const PlayerList* own = OwnEntry(data, "PlayerSetupOnTable");
  if (own == nullptr) return false;
  UIMaster* u = uiMaster();
  const bool waiting = data.state == GamePlayState::WAITING_FOR_PLAYER;
  if (waiting && u != nullptr) u->ShowWaitingText(0.5f);
  if (switchBtn) switchBtn->object().setActive(waiting);
  if (emojiBtn) emojiBtn->object().setActive(!waiting);
  if (u != nullptr) {
    // A started round timer always restarts the countdown, while a table lock starts it only when
    // none is running, which keeps a countdown already on screen from jumping.
    if (data.state == GamePlayState::ROUND_TIMER_STARTED ||
        (data.state == GamePlayState::TABLE_LOCK && !UIMaster::isTimeRunning)) {
      u->GamebeginTimerStart(data.gameTimer);
    }
  }
  if (!data.tableId.empty()) {
    const std::string& id = data.tableId.str();
    // The label shows the last 8 characters, so a 24-character id is cut from position 16. TableID
    // keeps the full id.
    setText(tableIDText, "#" + (id.size() > 8 ? id.substr(id.size() - 8) : id));
    TableID = id;
  }
  mySeatIndex = own->seatIndex;
  core::logInfo(" GameMaster || PlayerSetupOnTable || MySeatIndex " + std::to_string(mySeatIndex));

  updateIndexList.clear();
  // Rotates the seats so the own one comes first. With mySeatIndex 4 the list is 4, 5, 0, 1, 2, 3,
  // and below server seat 4 gets slot 0, seat 5 slot 1 and seat 0 slot 2. SeatView depends on
  // this, so it must be done before the seats are filled.
  for (int k = 0; k < kSeats; ++k) updateIndexList.push_back((mySeatIndex + k) % kSeats);
  allPlayerDetails.assign(kSeats, {});
  for (int k = 0; k < kSeats && static_cast<std::size_t>(k) < allPlayerDetailsOrigin.size(); ++k) {
    allPlayerDetails[updateIndexList[k]] = allPlayerDetailsOrigin[k];
  }

  // Has to follow the button settings above, because a watcher gets the switch button and loses
  // the emoji button whatever the table state. Nothing here sets isWatching back to false; the
  // reset does that.
  if (own->userStatus == PlayerStatus::WATCHING) {
    isWatching = true;
    if (u != nullptr) u->SetLeaveInteractable(true);
    if (switchBtn) switchBtn->object().setActive(true);
    if (emojiBtn) emojiBtn->object().setActive(false);
  }
  for (const PlayerList& entry : data.playerList) {
    PlayerDetail* seat = SeatView(entry.seatIndex, "PlayerSetupOnTable");
    if (seat == nullptr) continue;
    seat->PlayerDetailSetup(data, entry);
    // Any other status leaves the seat's badge as it is.
    if (entry.userStatus == PlayerStatus::WATCHING) {
      ShowPlayerStatus(entry.seatIndex, PlayerStatus::WATCHING);
    } else if (entry.userStatus == PlayerStatus::PLAYING) {
      setShown(seat->playerStatus, false);
    }
  }
  return true;
}

// ---- boot ----

void GameMaster::CollectBootAnimation(const CollectBootValueData& data) {
  setShown(mainBootObj, true);
  // Chips return to their rest positions first, so a second collection starts from the seats and
  // not from the pot.
  ChipsToRest();
  const core::Vec3 pot = mainBootObj ? mainBootObj->transform().position() : core::Vec3{};
  for (const PlayerDatum& entry : data.playerData) {
    PlayerDetail* seat = SeatView(entry.seatIndex, "CollectBootAnimation");
    if (seat == nullptr) continue;
    setText(seat->chipsValueText, rupees(entry.maxAmount));
    if (ui::Text* amount = seat->ChipAmountText()) amount->setText(core::formatGeneral(entry.bootValue));
    if (seat->chipsIconForAnimation) {
      seat->chipsIconForAnimation->setActive(true);
      tween::move(seat->chipsIconForAnimation->transform(), pot, 1).setEase(tween::Ease::Linear);
    }
  }
  GameEvents::PlaySoundEvent(SoundEffects::Chips);
  setText(mainBootValueText, "0");
  // Copied because the callbacks run after this call has returned, when `data` may no longer
  // exist.
  const double collected = data.colletedAmount;
  // The first second matches the chips' 1 s flight, so the pot changes from "0" to the collected
  // amount as they arrive. The icons are hidden one second later, about 2 s after the start.
  core::waitForTime(*this, 1, [this, collected] {
    setText(mainBootValueText, std::string(core::kRupeeSign) + " " + core::formatGeneral(collected));
    core::waitForTime(*this, 1, [this] { HideChipsIcons(); }, core::ClockKind::Game);
  }, core::ClockKind::Game);
}

// ---- totals and badges ----

void GameMaster::SetCardSum(int seatIndex, int Sum) {
  // A zero leaves an earlier total and its background untouched.
  if (Sum == 0) return;
  PlayerDetail* seat = SeatView(seatIndex, "SetCardSum");
  if (seat == nullptr || !seat->sumOfCardObj) return;
  seat->sumOfCardObj->object().setActive(true);
  seat->sumOfCardObj->setSprite(Sum > 17 ? highScoreBG : lowScoreBG);
  if (!seat->sumOfCardText) return;
  ui::Text* text = seat->sumOfCardText.get();
  // The count starts from the number now on the label, read before the running count is stopped.
  // Going from 12 to 20 over 0.5 s passes 16 about halfway; a label without a number starts from
  // 0.
  const int from = core::parseInt(text->text()).value_or(0);
  tween::killTarget(*text);
  // The text is the count's target: once it is gone the count ends without calling back, so the
  // callback holds it plainly (and fits in the function without a heap block).
  tween::value<int>(from, Sum, 0.5, [text](int n) { text->setText(std::to_string(n)); }, text)
      .setEase(tween::Ease::Linear);
}

void GameMaster::ShowPlayerStatus(int seatIndex, const std::string& status) {
  PlayerDetail* seat = SeatView(seatIndex, "ShowPlayerStatus");
  if (seat == nullptr) return;
  // Stored before any badge is chosen, so the status is kept even when the seat has no badge
  // image.
  seat->userStatus = status;
  UIMaster* u = uiMaster();
  auto badge = [&](const core::Ref<ui::Image>& image, const std::shared_ptr<ui::Sprite>& sprite) {
    if (!image) return;
    image->object().setActive(true);
    image->setSprite(sprite);
  };
  // Hit and stand use their own image, separate from playerStatus, so a later bust or winner badge
  // doesn't replace them. DisablePlayerStatus hides both images.
  if (status == PlayerStatus::HIT) {
    badge(seat->hitAndStandActionImage, u ? u->hitStatusSprite : nullptr);
  } else if (status == PlayerStatus::STAND) {
    badge(seat->hitAndStandActionImage, u ? u->standStatusSprite : nullptr);
  } else if (status == PlayerStatus::BUST) {
    badge(seat->playerStatus, u ? u->bustStatusSprite : nullptr);
    if (seatIndex == mySeatIndex) {
      isMyTurnComplete = true;
      isBusted = true;
    }
  } else if (status == PlayerStatus::LEAVE) {
    badge(seat->playerStatus, u ? u->leftPlayerImage : nullptr);
    if (seat->playerStatus) {
      // The badge's height depends on whether the seat holds cards, so playerCards must still be
      // filled when a player leaves in the middle of a hand.
      const float y = seat->playerCards.empty() ? seat->posYForWatching : seat->posYForPlaying;
      ui::tweenAnchoredY(*ui::rectOf(&seat->playerStatus->object()), y, 0.05);
    }
  } else if (status == PlayerStatus::WATCHING) {
    badge(seat->playerStatus, u ? u->watchingStatusSprite : nullptr);
  } else if (status == PlayerStatus::WINNER) {
    badge(seat->playerStatus, u ? u->winStatusSprite : nullptr);
  } else {
    // An unknown or empty status hides the main badge but leaves the hit or stand image alone.
    setShown(seat->playerStatus, false);
  }
}

void GameMaster::DisablePlayerStatus() {
  for (const auto& seat : allPlayerDetailsOrigin) {
    if (!seat) continue;
    setShown(seat->playerStatus, false);
    setShown(seat->hitAndStandActionImage, false);
    const std::string& s = seat->userStatus;
    // Bust, watching and leave outlast a turn, so their badge is shown again after the general
    // hiding. Hit, stand and winner badges stay hidden.
    if (s == PlayerStatus::BUST || s == PlayerStatus::WATCHING || s == PlayerStatus::LEAVE) setShown(seat->playerStatus, true);
  }
}

void GameMaster::SetChildSiblingIndex() {
  for (const auto& seat : allPlayerDetailsOrigin) {
    if (!seat || !seat->isRightPlayer) continue;
    const int n = static_cast<int>(seat->playerCards.size());
    for (int i = 0; i < n; ++i) {
      // Reverses the sibling order for right-hand seats: with three cards, cards 0, 1 and 2 get
      // the indices 2, 1 and 0.
      if (seat->playerCards[i]) seat->playerCards[i]->setSiblingIndex(n - 1 - i);
    }
  }
}

void GameMaster::StopArrowAnimation() {
  for (const auto& seat : allPlayerDetailsOrigin) {
    if (!seat) continue;
    for (const auto& card : seat->playerCards) {
      // Both arrows are cleared on every card because nothing records which seat has one showing.
      CardView::setOverlay(card.get(), CardView::LeftArrow, false);
      CardView::setOverlay(card.get(), CardView::RightArrow, false);
    }
  }
}

void GameMaster::ShowArrow(PlayerDetail& seat) {
  if (seat.playerCards.empty()) return;
  // The arrow goes on the seat's first card, on the side given by isRightPlayer.
  CardView::setOverlay(seat.playerCards[0].get(), seat.isRightPlayer ? CardView::RightArrow : CardView::LeftArrow, true);
}

// ---- reset ----

void GameMaster::ResetGameMasterPlayerData() {
  SetCardAreaShown(false);
  setShown(mainBootObj, false);
  StopArrowAnimation();
  for (const auto& card : cardList) RecycleCard(card.get());
  cardList.clear();
  if (auto* u = uiMaster()) {
    u->FeatureBtnActive(false);
    u->fillImageAnimation.kill();
  }
  if (switchBtn) switchBtn->object().setActive(false);
  if (emojiBtn) emojiBtn->object().setActive(false);
  // A deal still running would go on handing out cards while the lists are being emptied.
  stopRoutine(cardSpawnRoutine);
  // Unlike onWake, the reset keeps myUserId, TableID, mySeatIndex and the seat mapping, and it
  // leaves isWinAnimation and isSwitchingTable alone.
  isRejoin = false;
  isWatching = false;
  isBusted = false;
  isMyTurnComplete = false;
  isHistorySet = false;
  for (const auto& seat : allPlayerDetailsOrigin) {
    if (!seat) continue;
    // The cards are handed back before playerCards is cleared at the end of this loop; clearing
    // first would lose the references needed to recycle them.
    for (const auto& card : seat->playerCards) RecycleCard(card.get());
    for (const auto& effect : seat->allAnimationsObj) setShown(effect, false);
    setShown(seat->chipsIconForAnimation, false);
    // Cancelled before the default picture is set below, so a late download can't put the previous
    // player's picture back.
    seat->pictureDownload.cancel();
    seat->cardCounter = 0;
    seat->showOneCardName.clear();
    seat->userStatus.clear();
    setShown(seat->playerStatus, false);
    setShown(seat->sumOfCardObj, false);
    setShown(seat->emojiAnimation, false);
    setShown(seat->hitAndStandActionImage, false);
    setShown(seat->playerDetailParent, false);
    if (seat->profilePic) seat->profilePic->setSprite(defaultSprite);
    setText(seat->playerNameText, "");
    setText(seat->chipsValueText, "");
    if (seat->sumOfCardText) {
      // A running count would overwrite the "0", and the next SetCardSum starts from whatever the
      // label says.
      tween::killTarget(*seat->sumOfCardText);
      seat->sumOfCardText->setText("0");
    }
    // Brings the badge back to its playing height in case a leave moved it to the watching height.
    if (seat->playerStatus) ui::tweenAnchoredY(*ui::rectOf(&seat->playerStatus->object()), seat->posYForPlaying, 0.05);
    seat->playerCards.clear();
  }
  // Comes last, when the cards of the finished round have already been recycled.
  KeepSpareCards();
}

}  // namespace Blackjack
