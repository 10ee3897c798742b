/*
 * Seats the players: every seat view is a child of one of six anchor nodes that build makes, and
 * playerList holds the views in seating order. TableSetting starts a table from nothing,
 * ResetTableBeforeLockIn reorders the list when a player leaves, and ResetTableProfile later cuts
 * the list to the new count and slides the remaining views to their anchors. build has to run
 * before views are made, because the anchors are indexed without a bounds check. The player count
 * is also written to the game manager, where ViewsOfSeat reads it as its limit.
 */
#include "pool_rummy_table_setting.h"

#include <algorithm>
#include <utility>

#include "pool_rummy_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "PoolRummy_TableSetting || ";
// AnchorsFor returns indexes into this table, so changing the order here moves the seats of every
// layout.
const ui::Vec2 kAnchorPlaces[PoolRummy_TableSetting::kAnchors] = {{-840, -190}, {-820, 160}, {-450, 340},
                                                                  {0, 370},     {450, 340},  {820, 160}};

}  // namespace

std::vector<int> PoolRummy_TableSetting::AnchorsFor(int count) {
  switch (count) {
    case 2: return {0, 3};
    case 3: return {0, 2, 4};
    case 4: return {0, 1, 3, 5};
    case 5: return {0, 1, 2, 4, 5};
    case 6: return {0, 1, 2, 3, 4, 5};
    default: return {};
  }
}

void PoolRummy_TableSetting::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

// Uses the same key as the join in onEnable, so the reset action no longer calls into this object
// once it is disabled.
void PoolRummy_TableSetting::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

void PoolRummy_TableSetting::build(TolviSDK::SceneArt& art) {
  art_ = &art;
  for (int i = 0; i < kAnchors; ++i) {
    user.push_back(TolviSDK::node("User" + std::to_string(i), &object(), {kAnchorPlaces[i], {240, 260}}));
  }
  chipsCollectObject = TolviSDK::node("ChipsCollect", &object(), {{0, 250}, {80, 80}});
}

PoolRummy_UserData* PoolRummy_TableSetting::NewView(int anchor) {
  core::Object* view = TolviSDK::node("PoolRummy_UserData", user[static_cast<std::size_t>(anchor)], {{0, 0}, {240, 260}});
  auto* data = view->addComponent<PoolRummy_UserData>();
  // Without art the view still exists but its parts stay null, which the view's own methods check
  // for.
  if (art_ != nullptr) data->build(*art_);
  data->chipsCollect = chipsCollectObject;
  return data;
}

void PoolRummy_TableSetting::TableSetting(int count, int currentPlayerCount) {
  for (auto& view : playerList) {
    if (view) core::destroy(&view->object());
  }
  playerList.clear();
  activeSeatsList.clear();
  tablePlayerCount = count != currentPlayerCount ? currentPlayerCount : count;
  if (auto* gm = PoolRummy_GameManager::instance()) {
    gm->playerCount = currentPlayerCount;
    gm->maxPlayerCount = count;
  }
  // A count outside 2 to 6 gives no anchors, so both lists stay empty.
  activeSeatsList = AnchorsFor(currentPlayerCount);
  for (int anchor : activeSeatsList) playerList.emplace_back(NewView(anchor));
}

void PoolRummy_TableSetting::ResetTableBeforeLockIn(int seatIndex) {
  leaveUserSeatIndex = seatIndex;
  const auto* gm = PoolRummy_GameManager::instance();
  const int n = static_cast<int>(playerList.size());
  int p = -1;
  for (int k = 0; k < n; ++k) {
    if (playerList[static_cast<std::size_t>(k)] && playerList[static_cast<std::size_t>(k)]->playerSeatIndex == seatIndex) {
      p = k;
      break;
    }
  }
  if (p < 0 || gm == nullptr) return;
  // A seat above the own one moves towards the end by at most 5 - seatIndex places: seat 3 found
  // at position 2 is swapped twice and ends at position 4. Any other seat moves towards the front
  // by at most seatIndex places and lowers uniqueNoForResetTableProfile, which later shifts the
  // range that ResetTableProfile removes.
  if (gm->playerUniqueNo < seatIndex) {
    for (int s = 0; s < kAnchors - 1 - seatIndex && p + 1 < n; ++s, ++p) {
      std::swap(playerList[static_cast<std::size_t>(p)], playerList[static_cast<std::size_t>(p + 1)]);
    }
  } else {
    uniqueNoForResetTableProfile -= 1;
    for (int s = 0; s < seatIndex && p > 0; ++s, --p) {
      std::swap(playerList[static_cast<std::size_t>(p)], playerList[static_cast<std::size_t>(p - 1)]);
    }
  }
}

void PoolRummy_TableSetting::LayOut(int count) {
  const std::vector<int> anchors = AnchorsFor(count);
  // Surplus views go from the back, which keeps the own seat at position 0. No views are added, so
  // a list shorter than the layout leaves its last anchors empty.
  while (playerList.size() > anchors.size()) {
    if (playerList.back()) core::destroy(&playerList.back()->object());
    playerList.pop_back();
  }
  for (std::size_t k = 0; k < playerList.size(); ++k) {
    if (!playerList[k]) continue;
    core::Object& view = playerList[k]->object();
    view.setParent(user[static_cast<std::size_t>(anchors[k])], true);
    if (auto* rect = view.getComponent<ui::RectTransform>()) ui::tweenAnchoredPosition(*rect, {0, 0}, 0.5);
  }
  activeSeatsList = anchors;
}

void PoolRummy_TableSetting::ResetTableProfile(int count) {
  if (count < 2 || count > kAnchors) {
    core::logError(std::string(kPrefix) + "ResetTableProfile || " + std::to_string(count) + " seats: nothing moves");
    return;
  }
  tablePlayerCount = count;
  if (auto* gm = PoolRummy_GameManager::instance()) gm->playerCount = count;
  // The moves of the new seating point at six anchors; on any other table the seats are laid out
  // again for the count.
  if (count == kAnchors || activeSeatsList.size() != static_cast<std::size_t>(kAnchors) ||
      playerList.size() != static_cast<std::size_t>(kAnchors)) {
    LayOut(count);
    return;
  }
  // The removed range starts at count - u. With count 4 and u 0, positions 4 and 5 go; with u 1,
  // from is 3 and until is 5, so positions 3 and 4 go and the last view stays. The clamp at 1
  // spares position 0.
  const int u = std::clamp(uniqueNoForResetTableProfile, 0, kAnchors - 1);
  const int from = std::clamp(count - u, 1, static_cast<int>(playerList.size()));
  const int until = u != 0 ? std::clamp(kAnchors - u, from, static_cast<int>(playerList.size()))
                           : static_cast<int>(playerList.size());
  for (int k = from; k < until; ++k) {
    if (playerList[static_cast<std::size_t>(k)]) core::destroy(&playerList[static_cast<std::size_t>(k)]->object());
  }
  for (int r = 0; r < kAnchors - count && from < static_cast<int>(playerList.size()); ++r) {
    playerList.erase(playerList.begin() + from);
  }
  // This also stores the shorter anchor list, so the next call takes the early branch above.
  LayOut(count);
}

std::vector<PoolRummy_UserData*> PoolRummy_TableSetting::ViewsOfSeat(int seatIndex) const {
  std::vector<PoolRummy_UserData*> out;
  const auto* gm = PoolRummy_GameManager::instance();
  // A negative playerCount counts as 0, and without a game manager the result is empty.
  const std::size_t n = std::min(playerList.size(), static_cast<std::size_t>(std::max(0, gm != nullptr ? gm->playerCount : 0)));
  for (std::size_t k = 0; k < n; ++k) {
    if (playerList[k] && playerList[k]->playerSeatIndex == seatIndex) out.push_back(playerList[k].get());
  }
  return out;
}

void PoolRummy_TableSetting::ResetAllGame() {
  for (auto& view : playerList) {
    if (view) view->ResetView();
  }
  const auto* gm = PoolRummy_GameManager::instance();
  // Coming from the score board, the views are kept and only reset; otherwise, or without a game
  // manager, they are destroyed too.
  if (gm != nullptr && gm->isFromScoreBord) return;
  for (auto& view : playerList) {
    if (view) core::destroy(&view->object());
  }
  playerList.clear();
}

}  // namespace PoolRummy
