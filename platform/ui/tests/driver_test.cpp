/*
 * Exercises UI automation at two levels: Driver called directly, and text commands sent to
 * ControlChannel over a socket. Both use the scene that DriverTest builds, whose listeners count
 * clicks and record drops. ControlTest adds a socket pair and a request helper that steps the
 * engine while it waits, since the test itself plays the main loop. Commands are then tried on
 * visible and hidden objects, in the background, across reconnecting clients and with an oversized
 * line.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <nlohmann/json.hpp>

#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/temp_folder.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/control_channel.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

// Builds a centred 800x600 panel on a 1920x1080 screen. Screen positions are the centre (960, 540)
// plus the offsets given to box, with y upwards: the first Play button is centred at (960, 340),
// the slot at (710, 690) and the card at (1210, 690). Tests rely on these numbers and on the order
// in which the children are added.
class DriverTest : public testing::UiTest {
 protected:
  Driver driver{ui};
  int clicks = 0;
  std::vector<std::string> drops;

  void SetUp() override {
    core::Object* c = canvas("Canvas");
    c->getComponent<Canvas>()->setSortingOrder(2);
    core::Object* panel = box("Panel", c, {0, 0}, {800, 600});
    panel->getComponent<Image>()->setColor(Color::rgb8(20, 20, 60));
    panel->addComponent<CanvasGroup>()->setAlpha(0.5f);
    core::Object* b = box("Play", panel, {0, -200}, {200, 80});
    b->addComponent<Button>()->onClick().addListener([this] { ++clicks; });
    b->setTag("PlayButton");
    auto* label = box("Label", b, {0, 0}, {200, 80}, false)->addComponent<Text>();
    label->setText("<b>PLAY</b>");
    // The label covers the whole button, so as a touch target it would be hit in the button's
    // place.
    label->setTouchTarget(false);
    box("Play", panel, {300, -200}, {100, 80});  // a second child of the same name
    auto* slot = box("Slot", panel, {-250, 150}, {100, 100})->addComponent<PointerEvents>();
    slot->drop = [this](PointerEvent& e) { drops.push_back(e.dragged->name()); };
    core::Object* card = box("Card", panel, {250, 150}, {100, 100});
    auto* ev = card->addComponent<PointerEvents>();
    auto* group = card->addComponent<CanvasGroup>();
    // The card follows the pointer during the drag. It must stop blocking touches, or it would
    // cover the slot and take the hit that decides the drop; endDrag turns blocking back on.
    ev->beginDrag = [group](PointerEvent&) { group->setBlocksTouches(false); };
    ev->drag = [card](PointerEvent& e) { card->transform().setPosition({e.position.x, e.position.y, 0}); };
    ev->endDrag = [group](PointerEvent&) { group->setBlocksTouches(true); };
    frame();
  }
};

TEST_F(DriverTest, FindReadTapDragAndHit) {
  auto s = driver.state("Canvas/Panel/Play");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->tag, "PlayButton");
  // The rectangle starts at the lower-left corner: 960 - 200 / 2 = 860 and 340 - 80 / 2 = 300.
  EXPECT_EQ(s->screenRect, (Rect{860, 300, 200, 80}));
  EXPECT_FLOAT_EQ(s->effectiveAlpha, 0.5f);
  EXPECT_EQ(s->interactable, true);
  // The shown text has its markup removed, unlike the string given to setText.
  EXPECT_EQ(driver.state("Canvas/Panel/Play/Label")->shownText, "PLAY");
  EXPECT_EQ(driver.state("Canvas")->sortingOrder, 2);
  EXPECT_EQ(driver.state("Canvas/Panel")->children,
            (std::vector<std::string>{"Play", "Play", "Slot", "Card"}));
  // The index counts from zero among children of the same name; a path without one finds the
  // first.
  EXPECT_EQ(driver.state("Canvas/Panel/Play[1]")->screenRect, (Rect{1210, 300, 100, 80}));
  EXPECT_FALSE(driver.state("Canvas/Nope").has_value());

  EXPECT_TRUE(driver.tap("Canvas/Panel/Play"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(driver.hitAt({960, 340})->path(), "Canvas/Panel/Play") << "the label is not a touch target";
  testkit::LogCapture logs;
  EXPECT_FALSE(driver.tap("Canvas/Panel/Missing"));
  EXPECT_TRUE(logs.contains("Canvas/Panel/Missing is not on the screen"));

  // The target is the centre of the slot, so the drop handler there must receive the card.
  EXPECT_TRUE(driver.drag("Canvas/Panel/Card", {710, 690}, 6));
  EXPECT_EQ(drops, (std::vector<std::string>{"Card"}));
  // Shows that endDrag ran, as beginDrag had switched blocking off.
  EXPECT_TRUE(driver.state("Canvas/Panel/Card")->blocksTouches);

  driver.back();
  EXPECT_FALSE(ui.input().backPressed()) << "back is a down frame then an up frame";
  driver.touch(4, TouchPhase::Began, {100, 100});
  ASSERT_EQ(ui.input().touchCount(), 1);
  EXPECT_EQ(ui.input().touches()[0].fingerId, 4);

  image::Image img = driver.capture("Canvas/Panel");
  EXPECT_EQ(img.width, 800);
  EXPECT_EQ(nlohmann::json::parse(toJson(*driver.state("Canvas/Panel/Play")))["tag"], "PlayButton");
}

// The control channel over a socket pair, with the main loop stepped by the test.
class ControlTest : public DriverTest {
 protected:
  // The channel is given a reference to these commands, so a command added later in a test is
  // known to it at once.
  ControlCommands commands{ui};
  int fds[2] = {-1, -1};
  std::unique_ptr<ControlChannel> channel;
  std::string received;

  void SetUp() override {
    // The scene has to exist before commands can name its objects.
    DriverTest::SetUp();
    // The test talks through fds[0] and the channel reads and writes fds[1]. The test's end is
    // made non-blocking so that a read with nothing waiting returns and lets the engine run on to
    // produce the answer.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    channel = ControlChannel::fromFd(engine, commands, fds[1], fds[1]);
  }
  void TearDown() override {
    // The channel goes first because it still uses fds[1], which is closed below.
    channel.reset();
    ::close(fds[0]);
    ::close(fds[1]);
  }
  // Gives an empty string if no answer came in time, so a caller's comparison fails instead of
  // indexing an empty vector.
  std::string ask(const std::string& line, int client = -1) {
    std::vector<std::string> answers = askAll(line, 1, client);
    return answers.empty() ? std::string() : answers[0];
  }
  // Sends `lines` at once and reads `count` answers.
  std::vector<std::string> askAll(const std::string& lines, std::size_t count, int client = -1) {
    if (client < 0) client = fds[0];
    // The line break ends the last command; `lines` may hold further breaks between commands.
    std::string out = lines + "\n";
    // The descriptor does not block, so a partial write is possible and is caught here.
    EXPECT_EQ(::write(client, out.data(), out.size()), static_cast<ssize_t>(out.size()));
    std::vector<std::string> answers;
    // Steps the engine until enough answers have come or five seconds pass. Waiting without
    // stepping would hang, as commands are carried out by the loop this thread runs.
    bool got = testkit::runUntil(engine, [&] {
      // As the player's loop does: in the background the channel is read between the stood frames.
      if (engine.suspended()) channel->runPending();
      char buf[4096];
      ssize_t n;
      while ((n = ::read(client, buf, sizeof(buf))) > 0) received.append(buf, static_cast<std::size_t>(n));
      // Answers may arrive in pieces or several at a time. Only complete lines are taken, up to
      // `count`; the rest stays in `received` for the next call.
      for (auto nl = received.find('\n'); nl != std::string::npos && answers.size() < count; nl = received.find('\n')) {
        answers.push_back(received.substr(0, nl));
        received.erase(0, nl + 1);
      }
      return answers.size() == count;
    }, std::chrono::seconds(5), 1.0 / 60.0);
    EXPECT_TRUE(got) << "no answer to " << lines;
    return answers;
  }
};

TEST_F(ControlTest, CommandsAnswerOneLineEach) {
  struct Case {
    const char* command;
    const char* answerStart;
  };
  // Answers are compared by their beginning, so JSON bodies and usage texts need not be spelled
  // out. The last case fails here because the network command is added further down.
  const Case cases[] = {
      {"hit 960 340", "ok Canvas/Panel/Play"},
      {"hit 5 5", "ok -"},
      {"find Canvas/Panel/Play[1]", "ok Canvas/Panel/Play"},
      {"find Canvas/None", "error no object Canvas/None"},
      {"state \"Canvas/Panel\"", "ok {"},
      {"tree Canvas 1", "ok {"},
      {"tap", "error usage: tap PATH | tap X Y"},
      {"tap 10", "error no object 10"},
      {"drag Canvas/Panel/Card 2", "error usage"},
      {"step -3", "error usage"},
      {"touch 0 sideways 1 2", "error usage"},
      {"network lan", "error unknown command network"},
  };
  for (const Case& k : cases) {
    std::string a = ask(k.command);
    EXPECT_EQ(a.substr(0, std::string(k.answerStart).size()), k.answerStart) << k.command << " -> " << a;
  }
  EXPECT_EQ(ask("tap Canvas/Panel/Play").substr(0, 8), "ok frame");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ask("tap 960 340").substr(0, 2), "ok");
  EXPECT_EQ(clicks, 2);
  auto frameBefore = engine.frameCount();
  EXPECT_EQ(ask("step 5").substr(0, 2), "ok");
  // At least five, as waiting for the answer may step the engine further.
  EXPECT_GE(engine.frameCount(), frameBefore + 5);
  // Skips the leading "ok " to reach the JSON.
  auto tree = nlohmann::json::parse(ask("tree Canvas/Panel 1").substr(3));
  EXPECT_EQ(tree["children"].size(), 4u);
  EXPECT_EQ(tree["children"][0]["tag"], "PlayButton");
  // A folder of its own: copies of this test running side by side never share the file.
  testkit::TempFolder folder("control");
  std::string file = folder.file("control_capture.png");
  EXPECT_EQ(ask("capture " + file + " Canvas/Panel"), "ok " + file + " 800x600");

  // Other layers add commands.
  commands.add("network", "network MODE", [](const std::vector<std::string>& a, ControlCommands::Reply reply) {
    // Element 0 is the command word itself, so the mode is element 1: "network lan" gives "lan".
    reply("ok network=" + a.at(1));
  });
  EXPECT_EQ(ask("network lan"), "ok network=lan");
  EXPECT_EQ(ask("quit"), "ok");
  frame();
  // The answer to quit has been read by now, so stopping does not cut it off.
  EXPECT_TRUE(engine.stopping());
}

TEST_F(ControlTest, TapsAndDragsOnHiddenObjectsAreRefusedWithTheReason) {
  core::Object* panel = engine.find("Canvas/Panel");
  core::Object* play = engine.find("Canvas/Panel/Play");
  struct Case {
    std::function<void(bool)> hide;
    std::string answer;
  };
  // Each entry hides the button in another way and undoes it when called with false. The expected
  // reason names the object responsible, which may be an ancestor of the one asked for.
  const Case cases[] = {
      {[&](bool h) { play->setActive(!h); }, "error Canvas/Panel/Play is not shown: Canvas/Panel/Play is inactive"},
      {[&](bool h) { panel->setActive(!h); }, "error Canvas/Panel/Play is not shown: Canvas/Panel is inactive"},
      {[&](bool h) { panel->transform().setLocalScale(h ? Vec3{0, 0, 0} : Vec3{1, 1, 1}); },
       "error Canvas/Panel/Play is not shown: Canvas/Panel is scaled to nothing"},
      {[&](bool h) { engine.find("Canvas")->getComponent<Canvas>()->setEnabled(!h); },
       "error Canvas/Panel/Play is not shown: Canvas is a disabled canvas"},
  };
  for (const Case& k : cases) {
    k.hide(true);
    // A frame after each change lets the UI take it in before the command is judged.
    frame();
    EXPECT_EQ(ask("tap Canvas/Panel/Play"), k.answer);
    EXPECT_EQ(ask("drag Canvas/Panel/Play 100 100"), k.answer);
    k.hide(false);
    frame();
  }
  // Counts over the whole loop: a refused tap must not reach the button either.
  EXPECT_EQ(clicks, 0);
  panel->getComponent<CanvasGroup>()->setAlpha(0);  // see-through is still there to touch
  EXPECT_EQ(ask("tap Canvas/Panel/Play").substr(0, 8), "ok frame");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, TheChannelIsReadInTheBackgroundAndBringsThePlayerBack) {
  const std::string background = ask("background");
  ASSERT_EQ(background.substr(0, 9), "ok frame=") << "after the frame that delivered the pause";
  EXPECT_TRUE(engine.suspended());
  // Later compared with the count after the refused commands, to prove that none of them ran a
  // frame.
  const auto frameThere = engine.frameCount();
  EXPECT_EQ(ask("background"), "error already in the background");
  // These need frames to deliver their input, so they are refused at once instead of leaving the
  // client waiting.
  for (const char* command : {"step 2", "tap Canvas/Panel/Play", "tap 960 340", "key space", "type abc", "drag 1 1 50 50"}) {
    EXPECT_EQ(ask(command), "error in the background: no frames run until foreground") << command;
  }
  // Queries need no frame and still answer.
  EXPECT_EQ(ask("find Canvas/Panel/Play"), "ok Canvas/Panel/Play");
  EXPECT_EQ(ask("time").substr(0, 9), "ok frame=");
  EXPECT_EQ(engine.frameCount(), frameThere) << "no frame ran meanwhile";
  EXPECT_EQ(clicks, 0);
  // Coming back takes exactly one frame, and the answer carries its number.
  EXPECT_EQ(ask("foreground"), "ok frame=" + std::to_string(frameThere + 1));
  EXPECT_FALSE(engine.suspended());
  EXPECT_EQ(ask("tap Canvas/Panel/Play").substr(0, 8), "ok frame");
  EXPECT_EQ(clicks, 1);
  // Lines sent at once: each finds the player where the lines before it took it.
  const auto answers = askAll("background\ntap Canvas/Panel/Play\nforeground\ntap Canvas/Panel/Play", 4);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0].substr(0, 9), "ok frame=");
  EXPECT_EQ(answers[1], "error in the background: no frames run until foreground");
  EXPECT_EQ(answers[2].substr(0, 9), "ok frame=");
  EXPECT_EQ(answers[3].substr(0, 9), "ok frame=");
  // One click from the single tap before and one from the last line of the batch; the tap sent
  // while in the background adds none.
  EXPECT_EQ(clicks, 2);

  // A quit in the background ends the run.
  ask("background");
  EXPECT_EQ(ask("quit"), "ok");
  frame();
  EXPECT_TRUE(engine.finished());
}

TEST_F(ControlTest, LocalSocketTakesOneClientAfterAnother) {
  // A folder of its own: a copy running beside this one would replace a shared socket file.
  testkit::TempFolder folder("control");
  std::string path = folder.file("control_test.sock");
  auto server = ControlChannel::listen(engine, commands, path);
  ASSERT_NE(server, nullptr);
  // The second round shows that the server accepts a new client after the first has closed its
  // end.
  for (int round = 0; round < 2; ++round) {
    int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; addr starts zeroed, so the path stays
    // terminated.
    std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::fcntl(client, F_SETFL, O_NONBLOCK);
    EXPECT_EQ(ask("hit 960 340", client), "ok Canvas/Panel/Play");
    ::close(client);
  }
  testkit::LogCapture logs;
  // A path of 200 characters does not fit in sun_path, so no channel is made and the reason is
  // logged.
  EXPECT_EQ(ControlChannel::listen(engine, commands, std::string(200, 'x')), nullptr);
  EXPECT_TRUE(logs.contains("bad socket path"));
}

TEST_F(ControlTest, OverlongLinesAreRefused) {
  // 70 * 1024 = 71680 bytes, over the limit of 65536.
  std::string big(70 * 1024, 'a');
  EXPECT_EQ(ask(big), "error line longer than 64 KiB");
  // The remainder of the long line must be dropped up to its line break, or it would be taken as
  // part of this command.
  EXPECT_EQ(ask("hit 5 5"), "ok -") << "the channel goes on";
}

}  // namespace
}  // namespace tolvi::ui
