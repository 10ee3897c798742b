// The table's second half: the player's requests, the actions shown, the result with its coin
// flight, players leaving and the previous-history screen.

#include "card_view.h"
#include "custom_events.h"
#include "ftu_manager.h"
#include "game_events.h"
#include "game_master.h"
#include "player_detail.h"
#include "previous_history_player_detail.h"
#include "socket_connection.h"
#include "socket_event_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "GameMaster || ";

void send(CustomEvents event, const std::string& text) {
  SocketConnection::SendDataToServer(std::string(eventName(event)), text);
}

void click() { GameEvents::PlaySoundEvent(SoundEffects::Click); }

void setText(const core::Ref<ui::Text>& text, const std::string& content) {
  if (text) text->setText(content);
}

void setShown(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

// The image is switched on even when the sprite is null, which is what callers pass when there is
// no UIMaster.
void badge(const core::Ref<ui::Image>& image, const std::shared_ptr<ui::Sprite>& sprite) {
  if (!image) return;
  image->object().setActive(true);
  image->setSprite(sprite);
}

bool tutorial() { return SocketConnection::isFTUShowed; }

}  // namespace

// ---- requests ----

void GameMaster::HitBtnClick() {
  core::logInfo("GameMaster || HitBtnClick");
  // A tutorial press goes to FTUManager and sends no request. In a real game the press only asks
  // the server and does not touch the cards; StandBtnClick works the same way.
  if (tutorial()) {
    if (auto* ftu = FTUManager::instance()) ftu->HitPressed();
  } else {
    send(CustomEvents::HIT, SocketEventManager::FeatureRequest());
  }
  click();
}

void GameMaster::StandBtnClick() {
  core::logInfo("GameMaster || StandBtnClick");
  if (tutorial()) {
    if (auto* ftu = FTUManager::instance()) ftu->StandPressed();
  } else {
    send(CustomEvents::STAND, SocketEventManager::FeatureRequest());
  }
  click();
}

void GameMaster::FoldBtnClick() {
  core::logInfo("GameMaster || FoldBtnClick");
  send(CustomEvents::FOLD, SocketEventManager::FeatureRequest());
  click();
}

void GameMaster::SwitchTableBtnClick() {
  // The button is locked and the loading panel raised before the request goes out, so a second tap
  // does not send another one. Nothing in this method undoes either of them or clears
  // isSwitchingTable.
  if (switchBtn) switchBtn->setInteractable(false);
  if (auto* u = UIMaster::instance()) u->LoadingPanelOn(true);
  isSwitchingTable = true;
  send(CustomEvents::SWITCH_TABLE, SocketEventManager::FeatureRequest());
  click();
}

void GameMaster::LeaveYesBtn() {
  // The tutorial exits at once without sending LEAVE_TABLE. A real game sends the request and
  // stays; the table is reset or the game closed in LeaveGame, when the data names the own user.
  if (tutorial()) {
    click();
    ExitBtn();
    return;
  }
  if (auto* u = UIMaster::instance()) u->OnePanelOn(GameScreens::GamePlay);
  send(CustomEvents::LEAVE_TABLE, SocketEventManager::FeatureRequest());
  click();
}

void GameMaster::PreviousHistoryBtnClick() {
  send(CustomEvents::PREVIOUS_HISTORY, SocketEventManager::PreviousHistoryRequest());
  click();
}

void GameMaster::EmojiBtnClick(int emojiBtn) {
  send(CustomEvents::EMOJIES, SocketEventManager::EmojiRequestEvent(emojiBtn));
  if (auto* u = UIMaster::instance()) u->OnePanelFalse(GameScreens::EmojiPopup);
  click();
}

void GameMaster::ExitBtn() {
  if (auto* connection = SocketConnection::instance()) {
    connection->ExitGame();
  } else {
    core::logError(std::string(kPrefix) + "ExitBtn || no game connection");
  }
}

// ---- actions ----

void GameMaster::TurnAction(const PlayerActionData& data) {
  PlayerDetail* seat = SeatView(data.seatIndex, "TurnAction");
  if (seat == nullptr) return;
  if (seat->userFillTimerImage) seat->userFillTimerImage->object().setActive(false);
  // The action buttons belong to the own turn, so another player's action leaves them alone.
  if (data.seatIndex == mySeatIndex) {
    if (auto* u = UIMaster::instance()) u->FeatureBtnActive(false);
  }
  ShowPlayerStatus(data.seatIndex, data.status.str());
}

// ---- result ----

void GameMaster::RevealCards(PlayerDetail& seat, const std::vector<Text>& cards, const char* what) {
  // A difference in the counts is logged and no more: the pictures are still assigned from the
  // lists as they are.
  if (cards.size() != seat.playerCards.size()) {
    core::logError(std::string(kPrefix) + what + " || seat " + std::to_string(seat.seatIndex) + " shows " +
                   std::to_string(seat.playerCards.size()) + " cards, the result names " + std::to_string(cards.size()));
  }
  AssignCardSprite(seat.playerCards, cards);
}

// Shows one winner's badge, sum and winnings. With iswin set and no win animation marked yet, the
// chips fly to the seat; otherwise the new balance is written at once. A winner marked isBust gets
// the lost badge.
void GameMaster::WinPlayer(const Winner& winner, bool last, bool iswin) {
  PlayerDetail* seat = SeatView(winner.seatIndex, "WinPlayer");
  if (seat == nullptr) return;
  auto* u = UIMaster::instance();
  badge(seat->playerStatus, u == nullptr ? nullptr : (winner.isBust ? u->lostStatusSprite : u->winStatusSprite));
  SetCardSum(winner.seatIndex, winner.sumOfCard);
  if (!isWinAnimation && iswin) {
    // The flag is raised at the last winner, because raising it at the first would deny the others
    // their flight. With two winners both fly and the sound plays once; a further call then takes
    // the plain branch until the flag is cleared.
    if (last) {
      isWinAnimation = true;
      GameEvents::PlaySoundEvent(SoundEffects::Win);
    }
    if (seat->chipsIconForAnimation) {
      core::Object* icon = seat->chipsIconForAnimation.get();
      // A flight still running would pull the icon away from the new start, so it is ended before
      // the icon is set on the pot.
      tween::killTarget(icon->transform());
      if (mainBootIcon) icon->transform().setPosition(mainBootIcon->transform().position());
      if (icon->childCount() > 0) icon->child(0)->setActive(true);
      if (ui::Text* amount = seat->ChipAmountText()) amount->setText(core::formatGeneral(winner.winnigAmount));
      if (icon->childCount() > 1) icon->child(1)->setActive(false);
      icon->setActive(true);
      // The flight takes 1 second, the same time GameWinnerAndLoser waits before it hides the
      // icons. Change the two together.
      tween::move(icon->transform(), seat->fakeIconPos, 1);
    }
  } else {
    setText(seat->chipsValueText, std::string(core::kRupeeSign) + " " + core::formatGeneral(winner.maxAmount));
  }
  if (winner.seatIndex != mySeatIndex) RevealCards(*seat, winner.cards, "WinPlayer");
}

void GameMaster::LosePlayer(const Looser& looser) {
  PlayerDetail* seat = SeatView(looser.seatIndex, "LosePlayer");
  if (seat == nullptr) return;
  auto* u = UIMaster::instance();
  badge(seat->playerStatus, u ? u->lostStatusSprite : nullptr);
  // For a player who switched tables the sum is not switched on here, though its value is still
  // set below.
  if (!looser.isSwitch && seat->sumOfCardObj) seat->sumOfCardObj->object().setActive(true);
  SetCardSum(looser.seatIndex, looser.sumOfCard);
  setText(seat->chipsValueText, std::string(core::kRupeeSign) + core::formatGeneral(looser.maxAmount));
  if (looser.seatIndex != mySeatIndex) RevealCards(*seat, looser.cards, "LosePlayer");
}

void GameMaster::HighLightCard() {
  for (const auto& seat : allPlayerDetailsOrigin) {
    if (!seat) continue;
    for (const auto& card : seat->playerCards) CardView::setOverlay(card.get(), CardView::Highlight, true);
  }
}

// Ends the round on screen: clocks stop, old badges and arrows go, winners and losers are shown,
// and the winners' balances follow a second later. Losers do not wait for that second.
void GameMaster::GameWinnerAndLoser(const WinAndLosePlayerData& data) {
  isWinCoinAnimation = data.iswin;
  GameEvents::PlayVibrationEvent();
  auto* u = UIMaster::instance();
  if (u != nullptr) {
    // The animations are killed before the text is set, since one still running could write over
    // the 00:00.
    u->timeAnimation.kill();
    u->fillImageAnimation.kill();
    setText(u->globalTimerText, "00:00");
    setShown(u->playerTimerObj, false);
  }
  // This has to come before WinPlayer and LosePlayer, which switch the badges on again with the
  // result.
  DisablePlayerStatus();
  StopArrowAnimation();
  for (std::size_t i = 0; i < data.winner.size(); ++i) WinPlayer(data.winner[i], i + 1 == data.winner.size(), data.iswin);
  // Seats and balances are copied because the callback runs after this call has returned, when
  // data may be gone. Both lists keep the order of data.winner, so index i means the same player
  // in each.
  std::vector<int> winners;
  for (const Winner& w : data.winner) winners.push_back(w.seatIndex);
  std::vector<double> amounts;
  for (const Winner& w : data.winner) amounts.push_back(w.maxAmount);
  core::waitForTime(*this, 1, [this, winners, amounts] {
    HideChipsIcons();
    // UpdateWinningAmount
    for (std::size_t i = 0; i < winners.size(); ++i) {
      // The seat is looked up again because it may have emptied during the wait.
      if (PlayerDetail* seat = SeatView(winners[i])) {
        setText(seat->chipsValueText, std::string(core::kRupeeSign) + core::formatGeneral(amounts[i]));
      }
    }
  }, core::ClockKind::Game);
  for (const Looser& looser : data.looser) LosePlayer(looser);
  HighLightCard();
  if (u != nullptr) u->FeatureBtnActive(false);
}

// ---- leaving ----

void GameMaster::LeaveGame(const LeaveTablePlayerData& data) {
  // The test for an empty id keeps an unset myUserId from matching an entry whose userId is empty
  // too.
  if (!myUserId.empty() && data.userId == myUserId) {
    if (data.isAppkill) {
      ExitBtn();
    } else {
      ResetGame();
    }
    return;
  }
  PlayerDetail* seat = SeatView(data.seatindex, "LeaveGame");
  if (seat == nullptr) return;
  // A seat with cards gets its badge at the playing height, one without at the watching height.
  // The cards stay on the table; only the badge and userStatus change for another player.
  const bool cards = !seat->playerCards.empty();
  core::logInfo("CARD COUNT ==" + std::to_string(seat->playerCards.size()));
  core::logInfo(cards ? "CARD IF ==" : "CARD ELSE ==");
  if (seat->playerStatus) {
    ui::tweenAnchoredY(*ui::rectOf(&seat->playerStatus->object()), cards ? seat->posYForPlaying : seat->posYForWatching, 0.01);
    auto* u = UIMaster::instance();
    badge(seat->playerStatus, u ? u->leftPlayerImage : nullptr);
  }
  seat->userStatus = PlayerStatus::LEAVE;
}

// ---- previous history ----

void GameMaster::PreviousPlayerStatus(PreviousHistoryPlayerDetail& row, const std::string& status) {
  if (!row.playerStatus) return;
  if (status == PlayerStatus::FOLD) {
    row.playerStatus->setSprite(foldStatusSprite);
  } else if (status == PlayerStatus::WINNER) {
    row.playerStatus->setSprite(winStatusSprite);
  } else if (status == PlayerStatus::LEAVE) {
    row.playerStatus->setSprite(LeftStatusSprite);
  } else {
    // Any status other than the three above counts as lost.
    row.playerStatus->setSprite(loseStatusSprite);
  }
}

void GameMaster::FillHistoryRow(PreviousHistoryPlayerDetail& row, const std::vector<Text>& cards, const Text& name,
                                const Text& picture, int seatIndex) {
  row.object().setActive(true);
  setText(row.playerName, GetName(name.str()));
  if (cards.size() > row.cardRef.size()) {
    core::logError(std::string(kPrefix) + "HistoryDataSetup || a row shows " + std::to_string(row.cardRef.size()) +
                   " cards, the history names " + std::to_string(cards.size()));
  }
  // Stops at the shorter of the two lists: seven cards on a row with five images show the first
  // five. Images beyond the hand stay hidden, because HistoryDataSetup switched them all off
  // beforehand.
  for (std::size_t j = 0; j < cards.size() && j < row.cardRef.size(); ++j) {
    if (!row.cardRef[j]) continue;
    row.cardRef[j]->object().setActive(true);
    row.cardRef[j]->setSprite(FindCardSprite(cards[j].str()));
  }
  GameEvents::DownloadImage(row.profileImage, picture.str(), seatIndex);
}

void GameMaster::HistoryDataSetup(const History& history) {
  if (auto* u = UIMaster::instance()) u->OnePanelOn(GameScreens::PreviousHistory);
  // The panel opens on each call, but the rows are filled once, until isHistorySet is cleared
  // elsewhere.
  if (isHistorySet) return;
  isHistorySet = true;
  playerCounter = 0;
  setText(historyTotalPotText, "Price Pool :  " + std::string(core::kRupeeSign) + core::formatGeneral(history.totalPot));
  // Rows and their cards are all hidden first, so a shorter history leaves nothing of a longer one
  // on screen.
  for (const auto& row : allPreviousPlayerDetail) {
    if (!row) continue;
    row->object().setActive(false);
    for (const auto& card : row->cardRef) {
      if (card) card->object().setActive(false);
    }
  }
  // Hands out the rows in order, with one counter for winners and losers: one winner takes row 0
  // and three losers take rows 1 to 3. A null result, from running out of rows or from an unset
  // row, ends the loop that asked.
  auto nextRow = [this]() -> PreviousHistoryPlayerDetail* {
    if (static_cast<std::size_t>(playerCounter) >= allPreviousPlayerDetail.size()) {
      core::logError(std::string(kPrefix) + "HistoryDataSetup || more players than the " +
                     std::to_string(allPreviousPlayerDetail.size()) + " rows: skipped");
      return nullptr;
    }
    return allPreviousPlayerDetail[playerCounter++].get();
  };
  for (const Winner& w : history.winner) {
    PreviousHistoryPlayerDetail* row = nextRow();
    if (row == nullptr) break;
    FillHistoryRow(*row, w.cards, w.playerName, w.profilePic, w.seatIndex);
    // A winner marked isBust keeps its place among the winners and the plus sign, but gets no
    // crown and the losing badge and background.
    setShown(row->crownObj, !w.isBust);
    if (row->playerStatus) row->playerStatus->setSprite(w.isBust ? loseStatusSprite : winStatusSprite);
    if (row->playerBG) row->playerBG->setSprite(w.isBust ? loseBG : winBG);
    setText(row->chipsAmount, "+" + core::formatGeneral(w.winnigAmount));
  }
  for (const Looser& l : history.looser) {
    PreviousHistoryPlayerDetail* row = nextRow();
    if (row == nullptr) break;
    FillHistoryRow(*row, l.cards, l.playerName, l.profilePic, l.seatIndex);
    setShown(row->crownObj, false);
    if (row->playerBG) row->playerBG->setSprite(loseBG);
    PreviousPlayerStatus(*row, l.userStatus.str());
    setText(row->chipsAmount, "-" + core::formatGeneral(l.lostAmount));
  }
}

}  // namespace Blackjack
