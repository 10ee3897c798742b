/*
 * Ranks the dealt hands once and settles the hand by comparing the stored sets. SetList must run
 * after the deal, as CheckWinner and the side show read each seat's myCardSet without ranking
 * again. A showdown marks the winner, stops the turn cycle, sends the pot and asks for the
 * restart; a side show packs one of two seats and passes the turn on.
 */
#include "winer_manager.h"

#include "card_parant.h"
#include "player.h"
#include "staticlass.h"
#include "table_coin_bucket.h"
#include "table_manager.h"
#include "teen_patti_game_manager.h"
#include "tolvi/core/log.h"
#include "turn_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

void WinerManager::onStart() {
  if (auto* manager = TeenPattiGameManager::Instance()) manager->winerManager = this;
  if (WinnerText != nullptr) WinnerText->object().setActive(false);
}

void WinerManager::SetList(const std::vector<Player*>& players) {
  PlayerList = players;
  checkList();
  Ischecked = false;
}

void WinerManager::checkList() {
  for (Player* seat : PlayerList) {
    if (seat->myCardParant != nullptr) seat->myCardParant->CheckMyCatagory(seat->playerID);
  }
}

std::vector<CardSet> WinerManager::FindHighstCardSet(const std::vector<CardSet>& sets) {
  bool tied = false;
  std::vector<CardSet> best = bestSets(sets, &tied);
  if (tied) core::logInfo("Match Tied ");
  return best;
}

void WinerManager::CheckWinner() {
  if (Ischecked) return;
  std::vector<CardSet> sets;
  for (Player* seat : PlayerList) {
    if (!seat->ispack && seat->myCardParant != nullptr) sets.push_back(seat->myCardParant->myCardSet);
  }
  if (sets.empty()) {
    core::logError("WinerManager || CheckWinner || no seat is in the hand");
    return;
  }
  // A tie is logged but not split: the first set returned takes the whole pot.
  const std::vector<CardSet> best = FindHighstCardSet(sets);
  Player* winner = nullptr;
  for (Player* seat : PlayerList) {
    // Seats are matched by playerID, so ids must differ within a hand; with equal ids the earlier
    // seat would be taken.
    if (seat->playerID == best.front().playerID) {
      winner = seat;
      break;
    }
  }
  if (winner == nullptr) return;
  if (winner->WinnerTaj != nullptr) winner->WinnerTaj->setActive(true);
  if (WinnerText != nullptr) {
    WinnerText->setText(Staticlass::EnumToString(best.front().catagory));
    WinnerText->object().setActive(true);
  }
  // Set before the payout: a pack, the show button and the pot limit can each ask for a showdown,
  // and later requests return at the top.
  Ischecked = true;
  core::logInfo("WinerManager || CheckWinner || " + winner->playerID + " wins with " +
                Staticlass::EnumToString(best.front().catagory));
  TurnManager::StopTimer();
  auto* manager = TeenPattiGameManager::Instance();
  if (manager != nullptr && manager->tableManager != nullptr && manager->tableManager->tableCoinBucket != nullptr) {
    manager->tableManager->tableCoinBucket->SendCoinBucket(winner);
  }
  if (manager != nullptr) {
    manager->isplay = false;
    manager->Restartgame();
  }
}

Player* WinerManager::getLastPlayer() const {
  // Searches from the end of the list: with the second seat seen, the third packed and the fourth
  // blind, the second is returned.
  for (auto it = PlayerList.rbegin(); it != PlayerList.rend(); ++it) {
    Player* seat = *it;
    if (seat->isMyPlayer) continue;
    if (!seat->ispack && !seat->isBlind) return seat;
  }
  return nullptr;
}

void WinerManager::CheckWinnerinSlideshow() {
  Player* partner = getLastPlayer();
  Player* local = PlayerList.empty() ? nullptr : PlayerList.front();
  if (partner == nullptr || local == nullptr || local->myCardParant == nullptr || partner->myCardParant == nullptr) {
    core::logInfo("WinerManager || CheckWinnerinSlideshow || no partner; the turn goes on");
  } else {
    core::logInfo("Other =  " + partner->playerID);
    const std::vector<CardSet> pair = {partner->myCardParant->myCardSet, local->myCardParant->myCardSet};
    core::logInfo(pair[0].playerID + "    " + pair[1].playerID);
    const std::vector<CardSet> best = FindHighstCardSet(pair);
    core::logInfo("Return =  " + std::to_string(best.size()));
    // Exactly one seat packs, even on a tie: the one whose set does not come first.
    Player* loser = best.front().playerID == partner->playerID ? local : partner;
    loser->Setpack(true);
  }
  auto* manager = TeenPattiGameManager::Instance();
  // Set before TimerUp, which does nothing while the side show button's StopTimer is in force.
  // This also runs without a partner, so the turn is not stuck.
  if (manager != nullptr && manager->turnManager != nullptr) manager->turnManager->isNextTurn = true;
  TurnManager::TimerUp();
}

}  // namespace OfflineTeenPatti
