// Claims against the scripted server: the player's own accepted claim celebrates; another
// player's closes its slot silently; a refused claim, answered with the patterns unchanged, is
// not taken for a later claim of another player; a claim the ticket does not hold makes the
// ticket invalid.
#include <gtest/gtest.h>

#include "table_player.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

std::vector<std::string> effects(TablePlayer& p) {
  std::vector<std::string> clips;
  for (const auto& call : p.world.audio.recorder().callsOf("TambolaSound/Effects")) {
    if (call.kind == tolvi::audio::SoundCallKind::PlayOneShot) clips.push_back(call.clip);
  }
  return clips;
}

ClaimTicketDetails& slot(const std::string& type) {
  for (auto& s : TambolaResHendler::instance()->allClaimButtons) {
    if (s && s->typeName == type) return *s;
  }
  throw std::runtime_error("no slot " + type);
}

// Up to the first ball, balls held.
void toPlay(TablePlayer& p) {
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  ASSERT_TRUE(p.waitFor([&] { return p.world.state() == GameState::COUNTDOWNSTART; }));
  ASSERT_TRUE(p.waitFor([&] { return !p.world.shown(path::kCountDown); }));
  p.world.run(2.5, 0.05);  // the interim panel
  ASSERT_NE(p.nextBall(), 0);
}

void openPanel(TablePlayer& p) {
  if (p.world.manager().isPatternPanelOn) return;
  p.tap(kClaimArrow);
  p.world.run(0.6, 0.05);
}

// Presses the claim button and waits for the server's answer of `answer`.
void claim(TablePlayer& p, const std::string& type, const std::string& answer) {
  openPanel(p);
  const std::size_t before = p.server.count("sent", answer);
  const std::string received = "SocketResponseData || " + answer;
  const std::size_t receivedBefore = p.world.log.count(received);
  p.tap(claimButton(type));
  ASSERT_TRUE(p.server.waitForCount(p.world, "sent", answer, before + 1, 0.05));
  // The client's own line of this answer, not of an earlier one.
  ASSERT_TRUE(p.waitFor([&] { return p.world.log.count(received) > receivedBefore; }));
  p.world.run(0.1, 0.05);
}

TEST(TambolaClaimsAgainstTheServer, OwnOthersRefusedAndFalseClaims) {
  TablePlayer p;
  toPlay(p);

  // Another player's claim: the slot closes, nothing celebrates.
  p.world.audio.recorder().clear();
  const std::size_t patterns = p.server.count("sent", "PATTERN");
  ASSERT_TRUE(p.server.command({{"cmd", "botClaim"}, {"type", "Corners"}}).value("ok", false));
  ASSERT_TRUE(p.server.waitForCount(p.world, "sent", "PATTERN", patterns + 1, 0.05));
  ASSERT_TRUE(p.waitFor([&] { return slot("Corners").isClaimed; }));
  p.world.run(1.0, 0.05);
  EXPECT_TRUE(p.world.shown(claimButton("Corners") + "/Claimed"));
  EXPECT_TRUE(effects(p).empty());
  EXPECT_FALSE(p.world.driver.find(claimButton("Corners") + "/ClaimCopy"));

  // A refused claim, then another player closes that pattern: still no celebration.
  p.server.command({{"cmd", "set"}, {"claims", "refuse"}});
  claim(p, "Top Line", "PATTERN");
  EXPECT_FALSE(slot("Top Line").isClaimed);
  EXPECT_FALSE(p.world.manager().patternClickObject);
  p.world.audio.recorder().clear();
  ASSERT_TRUE(p.server.command({{"cmd", "botClaim"}, {"type", "Top Line"}}).value("ok", false));
  ASSERT_TRUE(p.waitFor([&] { return slot("Top Line").isClaimed; }));
  p.world.run(1.0, 0.05);
  EXPECT_TRUE(effects(p).empty());
  EXPECT_FALSE(p.world.driver.find(claimButton("Top Line") + "/ClaimCopy"));

  // A claim the ticket does not hold: the server makes it invalid, the panel closes, the arrow
  // stays hidden on that ticket.
  p.server.command({{"cmd", "set"}, {"claims", "judge"}});
  claim(p, "Full House", "ERROR_TICKET");
  auto& screen = *TambolaResHendler::instance();
  EXPECT_TRUE(screen.allGamePlayTicket[0]->isInvalid);
  EXPECT_FALSE(screen.allGamePlayTicket[1]->isInvalid);
  EXPECT_EQ(p.world.text("Tambola/GamePlay/Center/Tickets/Content/Ticket[0]/Invalid/Message"), "This ticket has no Full House.");
  p.world.run(0.5, 0.05);
  EXPECT_FALSE(p.world.manager().isPatternPanelOn);
  EXPECT_FALSE(p.world.shown(kClaimArrow));
  EXPECT_FALSE(slot("Full House").isClaimed);

  // The own claim on the second ticket, once its marks hold Early Five: it celebrates.
  p.showTicket(2);
  EXPECT_TRUE(p.world.shown(kClaimArrow));
  while (p.marked[1].size() < 5) {
    const int number = p.nextBall();
    ASSERT_NE(number, 0);
    p.mark(number);
  }
  p.showTicket(2);
  p.world.audio.recorder().clear();
  claim(p, "Early Five", "PATTERN");
  EXPECT_TRUE(slot("Early Five").isClaimed);
  EXPECT_EQ(effects(p), std::vector<std::string>{"Early Five"});
  EXPECT_TRUE(p.world.driver.find(claimButton("Early Five") + "/ClaimCopy"));
  EXPECT_EQ(p.server.events("refused", "PATTERN").size(), 1u);
  EXPECT_EQ(p.server.events("invalid").size(), 1u);
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Tambola::testing
