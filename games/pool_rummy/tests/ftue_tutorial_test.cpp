// The tutorial on the whole scene: the practice deal played through by taps with its timings
// stepped by hand, nothing reaching the server before the end and one sign-up after it; a skip at
// every step leaving no mark, layer, muted handler or stopped clock; the network watch.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pool_rummy_ftue_manager.h"
#include "pool_rummy_table_setting.h"
#include "pool_rummy_user_data.h"
#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/widgets.h"

namespace PoolRummy::testing {
namespace {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

constexpr double kFrame = 1.0 / 60.0;

struct Census {
  int layers = 0, receivers = 0, buttons = 0, pointers = 0, glows = 0;
  bool operator==(const Census&) const = default;
};

void countIn(core::Object* object, Census& c) {
  if (object == nullptr || object->destroying()) return;
  c.layers += static_cast<int>(object->getComponents<ui::Canvas>().size());
  c.receivers += static_cast<int>(object->getComponents<ui::TouchReceiver>().size());
  c.buttons += static_cast<int>(object->getComponents<ui::Button>().size());
  c.pointers += object->name() == "Hand" ? 1 : 0;
  c.glows += object->name() == "GreenGlow" ? 1 : 0;
  for (core::Object* child : object->children()) countIn(child, c);
}

// Layers, touch receivers, tap targets, pointers and glows in the whole tree, inactive included.
Census census(core::Engine& engine) {
  Census c;
  for (core::Object* root : engine.roots()) countIn(root, c);
  return c;
}

std::ostream& operator<<(std::ostream& out, const Census& c) {
  return out << "{layers " << c.layers << ", receivers " << c.receivers << ", buttons " << c.buttons << ", pointers "
             << c.pointers << ", glows " << c.glows << "}";
}

// The tutorial played by hand: frames of 1/60 s, and the tap each waiting step asks for.
class Tutor {
 public:
  // With `taps`, the presses are the driver's taps where the objects are (else button clicks).
  explicit Tutor(TableWorld& world, bool taps = false) : w(world), taps_(taps) {}

  PoolRummy_FTUEManager& ftue() { return *PoolRummy_FTUEManager::Inst(); }

  // The press the running step waits for, once its handler is in place.
  ui::Button* pending() {
    PoolRummy_TableContoller& c = w.centre();
    const auto listening = [](ui::Button* b) { return b != nullptr && b->onClick().listenerCount() > 0; };
    switch (ftue().STAPENo) {
      case 3: return listening(c.sortButton.get()) ? c.sortButton.get() : nullptr;
      case 4: return ftue().closeDeckButton.get();
      case 5: return ftue().heart10Button.get();
      case 6: return listening(c.descardButton.get()) ? c.descardButton.get() : nullptr;
      case 8: return ftue().openDeckButton.get();
      case 10: return ftue().heart4Button.get();
      case 11: return listening(c.finishButton.get()) ? c.finishButton.get() : nullptr;
      case 16: return listening(c.declairButton.get()) ? c.declairButton.get() : nullptr;
      default: return nullptr;
    }
  }

  // Frames (pressing what a step waits for) until step `step` runs; the game seconds it took.
  double until(int step, double limit = 120) {
    const double start = w.engine.gameTime();
    while (ftue().STAPENo < step && !ftue().ended) {
      if (w.engine.gameTime() - start > limit) {
        ADD_FAILURE() << "step " << step << " not reached; at " << ftue().STAPENo;
        break;
      }
      if (ui::Button* b = pending()) {
        if (!taps_) {
          b->click();
          continue;
        }
        const int before = ftue().STAPENo;
        EXPECT_TRUE(w.tap(b->object())) << "step " << before;
        w.frame(kFrame);
        if (ftue().STAPENo == before && pending() == b) {
          ADD_FAILURE() << "the tap in step " << before << " on " << b->object().path() << " did nothing";
          break;
        }
        continue;
      }
      w.frame(kFrame);
    }
    return w.engine.gameTime() - start;
  }

  // Frames until `done`; the game seconds it took (a failure past `limit`).
  double frames(const std::function<bool()>& done, double limit = 30) {
    const double start = w.engine.gameTime();
    while (!done()) {
      if (w.engine.gameTime() - start > limit) {
        ADD_FAILURE() << "not reached in " << limit << " s";
        break;
      }
      w.frame(kFrame);
    }
    return w.engine.gameTime() - start;
  }

  TableWorld& w;

 private:
  bool taps_;
};

void expectCleanEnd(TableWorld& w, const Census& before, const std::string& where) {
  SCOPED_TRACE(where);
  PoolRummy_FTUEManager& ftue = *PoolRummy_FTUEManager::Inst();
  EXPECT_TRUE(ftue.ended);
  EXPECT_TRUE(w.connection().isFTUEStart);
  EXPECT_FALSE(w.connection().needToShowFTUE);
  EXPECT_DOUBLE_EQ(w.engine.timeScale(), 1.0);
  PoolRummy_TableContoller& c = w.centre();
  for (ui::Button* b : {c.sortButton.get(), c.descardButton.get(), c.finishButton.get(), c.declairButton.get()}) {
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(PoolRummy_FTUEManager::HandlerMuted(b)) << b->object().name();
    EXPECT_EQ(b->onClick().listenerCount(), 0) << b->object().name();
    EXPECT_TRUE(b->interactable()) << b->object().name();
  }
  EXPECT_FALSE(c.declairButton->object().activeSelf());
  EXPECT_TRUE(c.opendiscardedCardButton->interactable());
  EXPECT_FALSE(ftue.fTUEBlurImg->activeSelf());
  EXPECT_FALSE(ftue.fTUEPopupParent->activeSelf());
  EXPECT_FALSE(ftue.skipButton->object().activeSelf());
  EXPECT_TRUE(ftue.hand.empty());
  EXPECT_TRUE(ftue.myCardCanvas.empty());
  EXPECT_TRUE(ftue.myGroupCanvas.empty());
  EXPECT_TRUE(ftue._glowRectTransform.empty());
  w.frame(0);
  w.frame(0);
  EXPECT_EQ(census(w.engine), before);
  EXPECT_TRUE(w.log.contains("CheckConnection || None: the connection is rebuilt"));
}

// The tree's census of a scene loaded without the tutorial, once no card is left on it.
Census plainCensus() {
  TableWorld w;
  w.load();
  return census(w.engine);
}

TEST(PoolRummyTutorial, SkippingAtEveryStepLeavesNoMarkLayerMutedHandlerOrStoppedClock) {
  const Census plain = plainCensus();
  for (int step = 0; step <= 17; ++step) {
    SCOPED_TRACE("skipped in step " + std::to_string(step));
    TableWorld w;
    w.config().lobbyData.IsFTUE = true;
    w.load();
    Tutor t(w);
    ASSERT_NE(PoolRummy_FTUEManager::Inst(), nullptr);
    ASSERT_TRUE(w.connection().isFTUEStart);
    ASSERT_TRUE(t.ftue().skipButton->object().activeSelf());
    t.until(step);
    ASSERT_EQ(t.ftue().STAPENo, step);
    // Mid-step: half a second into it (the opponent's moves in step 7 are two seconds apart).
    if (step > 0 && step != 9) w.run(0.5, kFrame);
    t.ftue().skipButton->click();
    // What a response handler started runs out; the connection path has reset the table.
    w.run(3, kFrame);
    expectCleanEnd(w, plain, "step " + std::to_string(step));
    EXPECT_EQ(t.ftue().STAPENo, step) << "no step runs after the skip";
  }
}

TEST(PoolRummyTutorial, TheNetworkWatchStopsTheGameClockAndTheSkipSetsItGoingAgain) {
  TableWorld w;
  w.config().lobbyData.IsFTUE = true;
  w.load();
  Tutor t(w);
  t.until(2);
  w.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  w.run(1.1, kFrame);
  EXPECT_DOUBLE_EQ(w.engine.timeScale(), 0.0);
  EXPECT_TRUE(sceneTable().internetGonePanal->activeSelf());
  const std::string typed = t.ftue().fTUEPopupText->text();
  const double gameTime = w.engine.gameTime();
  w.run(3, kFrame);
  EXPECT_EQ(t.ftue().fTUEPopupText->text(), typed) << "the typewriter stands still";
  EXPECT_EQ(t.ftue().STAPENo, 2);
  EXPECT_DOUBLE_EQ(w.engine.gameTime(), gameTime);
  EXPECT_TRUE(w.log.contains("start"));
  // The network comes back: the tutorial goes on where it stood.
  w.device.setReachabilityOverride(std::nullopt);
  w.run(1.1, kFrame);
  EXPECT_DOUBLE_EQ(w.engine.timeScale(), 1.0);
  EXPECT_FALSE(sceneTable().internetGonePanal->activeSelf());
  // Gone again, then skipped while the clock stands: the end sets it going.
  w.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  w.run(1.1, kFrame);
  ASSERT_DOUBLE_EQ(w.engine.timeScale(), 0.0);
  t.ftue().skipButton->click();
  EXPECT_DOUBLE_EQ(w.engine.timeScale(), 1.0);
  w.device.setReachabilityOverride(std::nullopt);
}

TEST(PoolRummyTutorial, TheScenesSettingsDocumentSetsTheTextsAndTheOpponentsPause) {
  TableWorld w;
  w.config().lobbyData.IsFTUE = true;
  w.load(true, [](nlohmann::json& document) {
    document["ftue"]["stap1MSG"] = "HiX!";
    document["ftue"]["stap1MSGduration"] = 0.25;
    document["ftue"]["enemyMoveTime"] = 1;
  });
  Tutor t(w);
  EXPECT_EQ(t.ftue().settings.enemyMoveTime, 1);
  EXPECT_EQ(t.ftue().settings.stap2MSG, "Let's play a practice match before you Join a real game!");
  t.until(1);
  // Step 1's text after its 1 s wait: the first letter 0.5 s in, then one every 0.25 s (each seen
  // within three frames of its time).
  const double start = w.engine.gameTime();
  const auto at = [&](double seconds) {
    t.frames([&] { return w.engine.gameTime() - start >= seconds + 3 * kFrame; });
  };
  at(1.5);
  EXPECT_EQ(t.ftue().fTUEPopupText->text(), "H");
  at(1.75);
  EXPECT_EQ(t.ftue().fTUEPopupText->text(), "Hi");
  EXPECT_FALSE(t.ftue().heart->activeSelf());
  at(2.0);
  EXPECT_EQ(t.ftue().fTUEPopupText->text(), "Hi");
  EXPECT_TRUE(t.ftue().heart->activeSelf());
  EXPECT_EQ(t.ftue().STAPENo, 1);
  at(2.25);
  EXPECT_EQ(t.ftue().fTUEPopupText->text(), "Hi!");
  EXPECT_EQ(t.ftue().STAPENo, 2) << "step 1 advances on its complete text";
}

class TutorialScene : public tolvi::testkit::ScriptedScene<TableWorld> {
 public:
  TutorialScene() : ScriptedScene("pool_rummy/server.js", {"--pace", "fast", "--set", "holdStart=true"}) {}
};

std::vector<std::string> groupLabels(TableWorld& w) {
  std::vector<std::string> out;
  for (const auto& label : w.hand().groupTypeList) {
    if (label.groupType && label.object && !label.object->destroying()) out.push_back(label.groupType->text());
  }
  return out;
}

TEST(PoolRummyTutorial, ThePracticeDealPlaysThroughByTapsWithNothingSentUntilTheEnd) {
  TutorialScene s;
  ASSERT_TRUE(s.server.started());
  TableWorld& w = s.world;
  w.config().lobbyData.IsFTUE = true;
  w.load();
  Tutor t(w, true);
  PoolRummy_FTUEManager& ftue = t.ftue();
  PoolRummy_TableContoller& c = w.centre();
  ASSERT_TRUE(ftue.fTUEBlurImg->activeSelf());

  // Step 1 starts when the popup has slid in and advances on its complete text.
  t.until(1);
  EXPECT_TRUE(ftue.fTUEPopupParent->activeSelf());
  t.until(2);
  EXPECT_EQ(ftue.fTUEPopupText->text(), "Welcome to Rummy Game!");
  ASSERT_EQ(PoolRummy_TableSetting::Inst()->playerList.size() >= 2, true);
  EXPECT_EQ(w.gm().playerCount, 2);

  // The deal: 13 cards in one group, the wild card and the open card; the own seat lifted.
  t.until(3);
  EXPECT_EQ(w.handCards().size(), 13u);
  ASSERT_TRUE(ftue.playerCanvas);
  EXPECT_EQ(ftue.playerCanvas->sortingOrder(), 12);
  EXPECT_EQ(ftue.my13CardCanvas->sortingOrder(), 11);
  t.frames([&] { return t.pending() != nullptr; });
  EXPECT_TRUE(PoolRummy_FTUEManager::HandlerMuted(c.sortButton.get()));
  ASSERT_EQ(ftue.hand.size(), 1u);
  EXPECT_EQ(ftue.hand[0]->parent(), &c.sortButton->object());

  // Sort: four labelled groups, only the last with points; the game handler back.
  t.until(4);
  EXPECT_EQ(groupLabels(w), (std::vector<std::string>{"Pure Sequence", "Impure Sequence", "Set", "Invalid (8)"}));
  EXPECT_FALSE(PoolRummy_FTUEManager::HandlerMuted(c.sortButton.get()));
  EXPECT_EQ(ftue.my13CardCanvas->sortingOrder(), 3);

  // The draw, the selection (the buttons show, still disabled) and the discard.
  t.until(5);
  w.run(1, kFrame);
  EXPECT_EQ(w.handCards().size(), 14u);
  EXPECT_EQ(groupLabels(w).back(), "Invalid (18)");
  t.until(6);
  w.run(0.2, kFrame);
  EXPECT_TRUE(w.shown(c.descardButton.get()));
  t.frames([&] { return t.pending() != nullptr; });
  EXPECT_TRUE(c.descardButton->interactable());
  EXPECT_FALSE(c.finishButton->interactable());

  // The opponent: its draw enemyMoveTime after the turn starts, its discard as long after that.
  t.until(7);
  const double toDraw = t.frames([&] { return w.log.count("V52KD_FTUE || STAPE4 || ClickOnCloseDeck") >= 3; });
  EXPECT_NEAR(toDraw, 0.5 + ftue.settings.enemyMoveTime, 0.6);
  EXPECT_NEAR(t.until(8), ftue.settings.enemyMoveTime, 2 * kFrame);
  w.run(0.6, kFrame);
  ASSERT_FALSE(c.openCardDeskList.empty());
  EXPECT_EQ(c.openCardDeskList.back()->object().name(), "S_4_0_1");

  // The pick from the open deck makes a pure sequence of the last group.
  t.until(10);
  w.run(1, kFrame);
  EXPECT_EQ(groupLabels(w), (std::vector<std::string>{"Pure Sequence", "Impure Sequence", "Set", "Pure Sequence"}));
  EXPECT_EQ(w.handCards().size(), 14u);

  // The finish, then the finished hand's groups for 3, 4, 3 and 4 s, with nothing to press.
  t.until(12);
  EXPECT_TRUE(PoolRummy_FTUEManager::HandlerMuted(c.finishButton.get()));
  EXPECT_FALSE(ftue.myCardGraphicRaycaster->enabled());
  EXPECT_NEAR(t.until(13), 3, 2 * kFrame);
  EXPECT_EQ(ftue._glowRectTransform.size(), 2u);
  const PoolRummy_CardControler& h = w.hand();
  ASSERT_GE(h.groupTypeWidth.size(), 4u);
  auto* glowRect = ftue._glowRectTransform[0]->getComponent<ui::RectTransform>();
  EXPECT_FLOAT_EQ(glowRect->sizeDelta().x, h.groupTypeWidth[0] + 105);
  EXPECT_FLOAT_EQ(glowRect->anchoredPosition().x, h.groupTypePos[0]);
  EXPECT_NEAR(t.until(14), 4, 2 * kFrame);
  EXPECT_EQ(ftue._glowRectTransform.size(), 1u);
  EXPECT_EQ(h.GroupLists[1].group.size(), 3u);
  EXPECT_NEAR(t.until(15), 3, 2 * kFrame);
  const double set = t.frames([&] { return ftue.STAPENo >= 16; });
  EXPECT_NEAR(set, 4, 2 * kFrame);
  EXPECT_TRUE(ftue._glowRectTransform.empty());

  // Declare sends nothing; the win text stays 5 s, then the end hands over to the connection.
  t.until(17);
  EXPECT_FALSE(c.declairButton->object().activeSelf());
  EXPECT_EQ(s.count("connection"), 0u) << "nothing reaches the server during the tutorial";
  EXPECT_NEAR(t.frames([&] { return ftue.ended; }), 5, 2 * kFrame);
  EXPECT_EQ(ftue.fTUEPopupText->text(), "Congratulations, You Won!");
  ASSERT_TRUE(w.waitFor([&] { return w.connection().isSignupRecived; }));
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
  for (const char* name : {"CARDS_IN_SORTS", "PICK_CARD_FROM_CLOSE_DECK", "DISCARD_CARD", "FINISH_TIMER_STARTED", "DECLARE"}) {
    EXPECT_EQ(s.count("request", name), 0u) << name;
  }
  // Once per scene: a later check connects, it starts no tutorial.
  w.connection().CheckConnection();
  EXPECT_EQ(ftue.STAPENo, 17);
}

}  // namespace
}  // namespace PoolRummy::testing
