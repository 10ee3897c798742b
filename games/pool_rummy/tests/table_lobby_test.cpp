// The developer lobby picker in the whole scene: the count and the variant written into the host
// configuration as the sign-up reads them, nothing written in host mode, and the play button.
#include <gtest/gtest.h>

#include "pool_rummy_loby_selection_handler.h"
#include "table_world.h"

namespace PoolRummy::testing {
namespace {

PoolRummy_LobySelectionHandler& picker() { return *PoolRummy_LobySelectionHandler::Inst(); }

struct Written {
  int players;
  std::string id, pool, deal;
  bool operator==(const Written&) const = default;
};

Written written(TableWorld& w) {
  const auto& lobby = w.config().lobbyData;
  return {lobby.noOfPlayer, lobby._id.str(), lobby.gameModeName.str(), lobby.subMode.str()};
}

void PrintTo(const Written& v, std::ostream* os) { *os << v.players << " " << v.id << " " << v.pool << " " << v.deal; }

TEST(PoolRummyLobby, EachChoiceWritesTheConfigurationTheSignUpReads) {
  TableWorld w;
  w.load(false, [](nlohmann::json& settings) { settings["developerLobby"] = true; });
  PoolRummy_LobySelectionHandler& p = picker();
  ASSERT_TRUE(p.object().activeInHierarchy());
  EXPECT_EQ(written(w), (Written{2, "dev-points-2", "0 Pool", "0 Deal"}));
  EXPECT_EQ(w.gm().rummyType, "POINT_RUMMY");

  struct Step {
    std::function<void()> press;
    Written then;
    const char* rummyType;
  };
  const std::vector<Step> steps = {
      {[&] { p.Player(4); }, {4, "dev-points-4", "0 Pool", "0 Deal"}, "POINT_RUMMY"},
      {[&] { p.PoolType(101); }, {4, "dev-pool101-6", "101 Pool", "0 Deal"}, "POOL_RUMMY"},
      // The count after a variant writes the player button's id; the pool stays.
      {[&] { p.Player(2); }, {2, "dev-points-2", "101 Pool", "0 Deal"}, "POOL_RUMMY"},
      {[&] { p.PoolType(201); }, {2, "dev-pool201-2", "201 Pool", "0 Deal"}, "POOL_RUMMY"},
      {[&] { p.PoolType(61); }, {2, "dev-pool61", "61 Pool", "0 Deal"}, "POOL_RUMMY"},
      {[&] { p.Player(6); }, {6, "dev-points-6", "61 Pool", "0 Deal"}, "POOL_RUMMY"},
      {[&] { p.PoolType(61); }, {6, "dev-pool61", "61 Pool", "0 Deal"}, "POOL_RUMMY"},
      {[&] { p.DealTyoe(3); }, {6, "dev-deal3-6", "0 Pool", "3 Deal"}, "DEALS_RUMMY"},
      {[&] { p.PointType(); }, {6, "dev-points-6", "0 Pool", "0 Deal"}, "POINT_RUMMY"},
      // Counts and variants that are no button change nothing written.
      {[&] { p.Player(5); }, {6, "dev-points-6", "0 Pool", "0 Deal"}, "POINT_RUMMY"},
      {[&] { p.DealTyoe(9); }, {6, "dev-points-6", "0 Pool", "0 Deal"}, "DEALS_RUMMY"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].press();
    EXPECT_EQ(written(w), steps[i].then);
    EXPECT_EQ(w.gm().rummyType, steps[i].rummyType);
  }
  EXPECT_EQ(p.playerCount, 5);

  // Play: disabled for good, and the connection is asked to connect.
  ASSERT_TRUE(w.tap(p.platNowButton->object()));
  EXPECT_FALSE(p.platNowButton->interactable());
  EXPECT_TRUE(w.log.contains("PlayNowButtonClick"));
  EXPECT_TRUE(w.log.contains("CheckConnection"));
}

TEST(PoolRummyLobby, InHostModeNothingIsWritten) {
  TableWorld w;
  w.load(true, [](nlohmann::json& settings) { settings["developerLobby"] = true; });
  const Written before = written(w);
  PoolRummy_LobySelectionHandler& p = *sceneTable().lobbyPicker;
  EXPECT_FALSE(p.object().activeInHierarchy()) << "the host chose the lobby";
  p.PoolType(101);
  p.Player(6);
  EXPECT_EQ(written(w), before);
}

}  // namespace
}  // namespace PoolRummy::testing
