#pragma once
// The scripted Call Break server for the table's tests, and the test's hand at the own seat: it
// bids through the bid popup's buttons and plays through the hand's cards with the test driver,
// checking at every own turn that the cards shown playable are the ones the server allows.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "callbreak_bid_select_handle.h"
#include "callbreak_card_deal.h"
#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace MarloGamesCallBreak::testing {

// The client's manual clock runs ahead of the wall clock, so the server pings every second: the
// client's ping timeout (counted on its own clock) never runs out between two pings.
inline std::vector<std::string> withQuickPings(std::vector<std::string> args) {
  args.insert(args.end(), {"--timer", "pingInterval=1000"});
  return args;
}

class ScriptedServer : public tolvi::testkit::ScriptedGameServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args)
      : ScriptedGameServer("call_break/server.js", withQuickPings(std::move(args))) {}

  std::size_t sentCount(const std::string& en) const { return node.countLines(R"("event":"sent","name":")" + en + "\""); }
};

inline std::string cardPath(const std::string& code) { return "CallBreak/MyCardsParent/" + code; }

class OwnSeat {
 public:
  OwnSeat(TableWorld& world, ScriptedServer& server) : w(world), s(server) {}

  int bid = 3;
  bool useDrag = false;
  int turnsPlayed = 0;
  int bidsMade = 0;

  // One move when the table asks for one: a bid when the bid popup is fully open, a throw when
  // the hand may move. True when it moved.
  bool step() {
    if (bidPopupReady()) {
      EXPECT_TRUE(w.driver.tap("CallBreak/BidSelectPopup/Content/Bids/Bid" + std::to_string(bid)));
      // A second press sends nothing: every button is off.
      w.driver.tap("CallBreak/BidSelectPopup/Content/Bids/Bid" + std::to_string(bid == 13 ? 1 : bid + 1));
      ++bidsMade;
      return true;
    }
    if (!handReady()) return false;
    const auto table = s.state();
    if (!table.is_object()) return false;
    std::vector<std::string> allowed = table.value("playable", std::vector<std::string>{});
    if (allowed.empty()) return false;  // the server has not started this turn yet
    EXPECT_EQ(sorted(w.playable()), sorted(allowed)) << "own turn " << turnsPlayed;
    const std::vector<std::string> mine = w.playable();
    if (mine.empty()) return false;
    const std::string code = mine.front();
    if (useDrag) {
      auto centre = w.driver.centreOf(cardPath(code));
      EXPECT_TRUE(centre.has_value());
      if (centre) w.driver.drag(*centre, *centre + tolvi::ui::Vec2{10, 100}, 4);
    } else {
      EXPECT_TRUE(w.driver.tap(cardPath(code)));
      EXPECT_TRUE(w.driver.tap(cardPath(code)));
    }
    ++turnsPlayed;
    return true;
  }

  // Runs frames, moving whenever asked, until `done`.
  bool playUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    return w.waitFor([&] { return done() || (step() && done()); }, limit);
  }

 private:
  bool bidPopupReady() const {
    auto* bids = CallBreak_BidSelectHandle::Inst();
    auto& table = w.table();
    if (bids == nullptr || !bids->itsMyBidTurn || !table.BidSelectPopup || !table.BidSelectPopup->enabled()) return false;
    if (table.BidSelectPopupContent->transform().localScale().x != 1) return false;
    return !bids->bidBtn.empty() && bids->bidBtn.front()->interactable();
  }
  bool handReady() const {
    if (!w.gs().isMyTurn) return false;
    auto* dealer = CallBreak_CardDeal::Inst();
    if (dealer == nullptr || dealer->CardDealAnimOnGoing) return false;
    const auto cards = CallBreak_UIManager::MyCards();
    if (cards.empty()) return false;
    for (CallBreak_MyCard* card : cards) {
      // Still flying from the deal, or moving up or down.
      if (card->MyCardThrowd || w.tweens.liveCount(card->object()) > 0) return false;
      if (w.tweens.liveCount(*tolvi::ui::rectOf(&card->object())) > 0) return false;
    }
    return true;
  }

  TableWorld& w;
  ScriptedServer& s;
};

}  // namespace MarloGamesCallBreak::testing
