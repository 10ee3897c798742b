/*
 * Derives the stakes from the chosen boot, deals a hand as a timed routine and watches the pot for
 * its limit. A press on the deal control gathers the seats and checks the deck, then the routine
 * collects the boots, deals, ranks the hands and passes the first turn. Coins landing in the pot
 * come in through incremntCoin, which can start the showdown. The stakes are shared state: the
 * local player's panel changes the same Table that is filled here.
 */
#include "table_manager.h"

#include "all_card_manager.h"
#include "card_parant.h"
#include "player.h"
#include "staticlass.h"
#include "table_coin_bucket.h"
#include "teen_patti_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/tween/transform_tweens.h"
#include "turn_manager.h"
#include "user_input_manager.h"
#include "winer_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void TableManager::onStart() {
  auto* manager = TeenPattiGameManager::Instance();
  if (manager != nullptr) manager->tableManager = this;
  if (tableCoinBucket != nullptr) tableCoinBucket->object().setActive(true);
  onValyuchanged(0);
  if (potLimitText != nullptr) potLimitText->object().setActive(false);
}

void TableManager::onValyuchanged(int val) {
  auto* manager = TeenPattiGameManager::Instance();
  if (manager != nullptr && (manager->isplay || manager->restartPending)) {
    core::logInfo("TableManager || onValyuchanged || a hand runs: the table stays at boot " +
                  core::formatGeneral(table.BootAmount));
    return;
  }
  if (val < 0 || val >= static_cast<int>(TableAmountsList.size())) {
    core::logError("TableManager || onValyuchanged || no table " + std::to_string(val) + " of " +
                   std::to_string(TableAmountsList.size()));
    return;
  }
  // A boot of 10 gives both stakes 10, a chaal limit of 320 and a pot limit of 10 * 32 * 4 = 1280.
  table.choose(static_cast<float>(TableAmountsList[val]));
}

void TableManager::ShowTabaleDetail() {
  if (Tableinfo != nullptr) Tableinfo->setActive(false);
}

void TableManager::incremntCoin(float amount) {
  if (tableCoinBucket == nullptr) return;
  tableCoinBucket->IncrementAmount(amount);
  // The coins are already counted at this point, so a landing after the limit still adds to the
  // pot without a second showdown. With a boot of 10, a pot of 1270 returns here and one of 1280
  // goes on.
  if (potLimitReached || tableCoinBucket->getamount() < table.PotLimit) return;
  auto* manager = TeenPattiGameManager::Instance();
  // Once the hand's showdown has run, a late landing changes nothing more.
  if (manager != nullptr && manager->winerManager != nullptr && manager->winerManager->Ischecked) return;
  potLimitReached = true;
  if (potLimitText != nullptr) potLimitText->object().setActive(true);
  if (turnManager != nullptr) turnManager->StopAllTimer();
  core::logInfo("pot Limit Reached..... " + core::formatGeneral(table.PotLimit));
  if (manager != nullptr && manager->winerManager != nullptr) manager->winerManager->CheckWinner();
}

void TableManager::CardSendNow() {
  auto* manager = TeenPattiGameManager::Instance();
  if (manager == nullptr || turnManager == nullptr) return;
  if (manager->isplay || manager->restartPending) {
    core::logInfo("TableManager || CardSendNow || a hand runs or the table is about to start over");
    return;
  }
  // Rebuilt for this deal in the order TurnManager uses for its own list, local seat first, so
  // that index 0 means the same seat in both.
  AllPlayer.clear();
  if (turnManager->myPlayer != nullptr) AllPlayer.push_back(turnManager->myPlayer);
  for (Player* seat : turnManager->OtherPlayersPosition) {
    if (seat != nullptr && seat->isPlayerAvailable) AllPlayer.push_back(seat);
  }
  auto* deck = manager->allCardManager;
  // Three cards a seat: five seats need 15. Checked before isplay is set, so a refused deal leaves
  // the table free for another try.
  if (deck == nullptr || deck->AllCard.size() < AllPlayer.size() * 3) {
    core::logError("TableManager || CardSendNow || the deck has too few cards for " + std::to_string(AllPlayer.size()) +
                   " seats");
    return;
  }
  // Set before the routine starts, so a second press already finds the hand running.
  manager->isplay = true;
  startRoutine(CardSending());
}

core::Routine TableManager::CardSending() {
  auto* manager = TeenPattiGameManager::Instance();
  if (manager == nullptr) co_return;
  manager->isplay = true;
  for (Player* seat : AllPlayer) seat->GiveCoinForGame(tableCoinBucket != nullptr ? &tableCoinBucket->object() : nullptr,
                                                     table.BootAmount);
  co_await core::wait::seconds(0.6);
  co_await core::wait::seconds(0.2);
  if (tableCoinBucket != nullptr) tableCoinBucket->object().setActive(true);
  AllCard.clear();
  if (manager->allCardManager != nullptr) {
    // The table deals from the scene's deck itself: drawn cards leave it.
    std::vector<CardDetail>& deck = manager->allCardManager->AllCard;
    Staticlass::Shuffle(deck);
    AllCard = deck;
  }
  if (CardStartPos != nullptr) CardStartPos->setActive(true);
  if (CardBackImage != nullptr) CardBackImage->setActive(true);
  // Four seats with holders take 3 * 4 flights, about 3.6 s at the default 0.3 s a card.
  for (int pass = 0; pass < 3; ++pass) {
    for (Player* seat : AllPlayer) {
      CardParant* holder = seat->myCardParant;
      if (holder == nullptr) continue;
      if (CardBackImage != nullptr && CardStartPos != nullptr) {
        CardBackImage->transform().setPosition(CardStartPos->transform().position());
        CardBackImage->transform().setRotation(CardStartPos->transform().rotation());
      }
      const core::Vec3 to = holder->GetNextCardPos();
      const core::Vec3 turn = holder->GetNextCardRot();
      if (CardBackImage != nullptr) {
        tween::move(CardBackImage->transform(), to, CardSendTime);
        tween::rotate(CardBackImage->transform(), turn, CardSendTime);
      }
      // Waits as long as the flight, so the slot's card appears when the moving back reaches it.
      co_await core::wait::seconds(CardSendTime);
      holder->ActiveCard(GetRandomCard());
    }
  }
  if (CardStartPos != nullptr) CardStartPos->setActive(false);
  if (CardBackImage != nullptr) CardBackImage->setActive(false);
  for (Player* seat : AllPlayer) seat->GetAllCard(this);
  // The hands are ranked before the first turn, which may already end the hand.
  if (manager->winerManager != nullptr) manager->winerManager->SetList(AllPlayer);
  // The panel is reset with the opening stake before TimerUp, which opens it again for the local
  // seat's turn and starts that seat's timer.
  if (!AllPlayer.empty() && AllPlayer.front()->userInputManager != nullptr) {
    AllPlayer.front()->userInputManager->StartGame(table.lastBlindChall);
  }
  // CurrentPlayer starts at -1, so the first step lands on index 0, the local seat.
  TurnManager::TimerUp();
}

CardDetail TableManager::GetRandomCard() {
  auto* manager = TeenPattiGameManager::Instance();
  std::vector<CardDetail>* deck = manager != nullptr && manager->allCardManager != nullptr ? &manager->allCardManager->AllCard : nullptr;
  if (deck == nullptr || deck->empty()) {
    core::logError("TableManager || GetRandomCard || the deck is empty");
    return {};
  }
  const int index = core::Random::shared().intRange(0, static_cast<int>(deck->size()));
  // Copied out before erase shifts the later cards down; erasing it keeps the same card from being
  // dealt twice.
  CardDetail card = (*deck)[static_cast<std::size_t>(index)];
  deck->erase(deck->begin() + index);
  AllCard = *deck;
  return card;
}

}  // namespace OfflineTeenPatti
