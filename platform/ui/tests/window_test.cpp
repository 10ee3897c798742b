/*
 * Runs the display against real SDL windows, headless, and offscreen. The window test starts a
 * private X server, points SDL at it through the environment, pushes SDL events into the queue and
 * reads pixels back from the window. The offscreen test renders one scene through both SDL drawing
 * paths and compares each with the software capture. The server must be running before a display
 * opens and must outlive it, which SetUp and TearDown arrange.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

// GCC names AddressSanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TOLVI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check is nested because a preprocessor without __has_feature could not parse the call, even
// behind a defined() test on the same line.
#define TOLVI_ASAN 1
#endif
#endif
#if defined(TOLVI_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

#include "tolvi/ui/camera.h"
#include "tolvi/ui/display.h"
#include "tolvi/ui/widgets.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

// The X11 and D-Bus libraries SDL loads keep (and, unloaded, cannot name) a few blocks for the
// process; what SDL allocates while the window lives is not ours to check for leaks.
struct LeakCheckOff {
#if defined(TOLVI_ASAN)
  // The two calls must pair up on the same thread, which tying them to a scope guarantees.
  LeakCheckOff() { __lsan_disable(); }
  ~LeakCheckOff() { __lsan_enable(); }
#else
  LeakCheckOff() {}
  ~LeakCheckOff() {}
#endif
};

// An X server of our own on a free display number, for the length of one test.
class Xvfb {
 public:
  // An empty result means no executable server was found, and SetUp then skips the test.
  static std::string binary() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
      if (::access(p, X_OK) == 0) return p;
    }
    return {};
  }
  Xvfb() {
    std::string bin = binary();
    // A positive pid_ doubles as the success flag that ends the search. If displays 91 to 139 are
    // all unusable, it stays -1 and display() stays empty.
    for (int n = 91; n < 140 && pid_ <= 0; ++n) {
      std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (std::filesystem::exists(lock) || std::filesystem::exists(socket)) continue;
      pid_t pid = ::fork();
      if (pid == 0) {
        // This branch is the child process. If exec fails it exits with 127, which the parent sees
        // as a dead server and moves to the next number.
        std::string d = ":" + std::to_string(n);
        ::execl(bin.c_str(), bin.c_str(), d.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
        ::_exit(127);
      }
      // Wait (bounded) for the server's socket: outside I/O, not a timer.
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      bool died = false;
      while (std::chrono::steady_clock::now() < until && !std::filesystem::exists(socket)) {
        int status = 0;
        // With WNOHANG this returns 0 while the child runs and its pid once it has ended. That
        // also reaps the child, so the result must be remembered: a second wait would no longer
        // report it.
        died = ::waitpid(pid, &status, WNOHANG) == pid;
        if (died) break;  // the display was taken meanwhile: next number
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      // A socket that appeared while ours died is another suite's server, gone when that suite ends.
      int status = 0;
      if (died || ::waitpid(pid, &status, WNOHANG) == pid) continue;
      // The server is alive here, so the socket is taken as its own. If the ten seconds ran out
      // with no socket, the child is killed and reaped before the next number.
      if (std::filesystem::exists(socket)) {
        pid_ = pid;
        display_ = ":" + std::to_string(n);
      } else {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
    }
  }
  ~Xvfb() {
    // Needed because kill with -1 would signal every process the user may signal.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

class WindowTest : public testing::UiTest {
 protected:
  void SetUp() override {
    // A skip here leaves out the test body but TearDown still runs, so it must cope with a display
    // that was never made.
    if (Xvfb::binary().empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs the xvfb package)";
    xvfb_ = std::make_unique<Xvfb>();
    ASSERT_FALSE(xvfb_->display().empty()) << "could not start Xvfb";
    ::setenv("DISPLAY", xvfb_->display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  void TearDown() override {
    {
      LeakCheckOff off;
      // The window closes while its X server still runs; xvfb_ is destroyed later, with the
      // fixture.
      display_.reset();
    }
    ::unsetenv("SDL_VIDEODRIVER");
  }
  static std::array<int, 3> rgb(const image::Image& img, int x, int y) {
    const std::uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2]};
  }
  void push(SDL_Event e) {
    // SDL returns 1 when the event was queued, 0 when it was filtered out and a negative number on
    // error. The event is copied, so passing a local is fine.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void mouse(Uint32 type, Vec2 canvasPoint) {
    // Tests name points in canvas units, and this maps them to window pixels, black bars included.
    auto [x, y] = display_->canvasToWindow(canvasPoint);
    SDL_Event e{};
    e.type = type;
    e.button.windowID = display_->windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = display_->windowId();
    e.window.event = what;
    push(e);
  }
  void key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = display_->windowId();
    e.key.keysym.sym = k;
    push(e);
  }
  void playerFrame() {
    LeakCheckOff off;
    // Events are pumped before the step, so the frame that follows already sees them.
    display_->pumpEvents();
    frame();
  }

  std::unique_ptr<Xvfb> xvfb_;
  std::unique_ptr<Display> display_;
};

TEST_F(WindowTest, RealWindowLetterboxesTheCanvasAndFeedsTheEngine) {
  core::Object* cam = core::Object::create("Main Camera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>()->setBackgroundColor(Color::rgb8(50, 50, 50));
  core::Object* c = canvas("C");
  box("Red", c, {0, 0}, {200, 200})->getComponent<Image>()->setColor(Color::rgb8(255, 0, 0));
  core::Object* b = box("Button", c, {600, 300}, {200, 100});
  int clicks = 0;
  b->addComponent<Button>()->onClick().addListener([&] { ++clicks; });
  struct Probe : core::Component {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void onPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void onFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
  };
  std::vector<std::string> app;
  core::Object::create("Probe")->addComponent<Probe>(&app);

  display_ = std::make_unique<Display>(engine, ui, DisplayOptions{false, 960, 540, "window test", true, true});
  {
    LeakCheckOff off;
    ASSERT_TRUE(display_->open());
  }
  playerFrame();
  app.clear();  // the new window's own focus
  image::Image shot = display_->readWindow();
  ASSERT_EQ(shot.width, 960);
  ASSERT_EQ(shot.height, 540);
  // The window is half the canvas size, so the canvas centre (960, 540) lands at (480, 270).
  EXPECT_EQ(rgb(shot, 480, 270), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(rgb(shot, 10, 10), (std::array<int, 3>{50, 50, 50}));
  EXPECT_TRUE(image::writePng(shot, std::string(TOLVI_BINARY_DIR) + "/window_capture.png"));

  // A square window: the 16:9 canvas sits between black bars.
  display_->setWindowSize(1000, 1000);
  playerFrame();
  playerFrame();
  shot = display_->readWindow();
  ASSERT_EQ(shot.width, 1000);
  // At 1000 wide the canvas is 562.5 high, leaving bars of 218.75 above and below. Row 100 is
  // therefore in the bar, and row 300 is canvas background above the red square.
  EXPECT_EQ(rgb(shot, 500, 500), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(rgb(shot, 500, 100), (std::array<int, 3>{0, 0, 0})) << "bar above the canvas";
  EXPECT_EQ(rgb(shot, 500, 300), (std::array<int, 3>{50, 50, 50})) << "canvas";
  EXPECT_EQ(display_->windowToCanvas(500, 500).x, 960);

  // The mouse is the finger: a click on the button through window coordinates.
  mouse(SDL_MOUSEBUTTONDOWN, {1560, 840});
  // The point is the button's centre: 960 + 600 and 540 + 300.
  playerFrame();
  mouse(SDL_MOUSEBUTTONUP, {1560, 840});
  playerFrame();
  EXPECT_EQ(clicks, 1);

  key(SDL_KEYDOWN, SDLK_ESCAPE);
  playerFrame();
  EXPECT_TRUE(ui.input().backPressed());
  key(SDL_KEYUP, SDLK_ESCAPE);

  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  playerFrame();
  EXPECT_TRUE(engine.suspended());
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  playerFrame();
  EXPECT_FALSE(engine.suspended());
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  playerFrame();
  // Minimising pauses, and restoring alone brings both resume and focus, in that order. The last
  // blur has no pause after it: losing focus by itself does not suspend the engine.
  EXPECT_EQ(app, (std::vector<std::string>{"blur", "pause", "resume", "focus", "blur"}));

  windowEvent(SDL_WINDOWEVENT_CLOSE);
  playerFrame();
  EXPECT_TRUE(engine.stopping());
}

TEST(HeadlessDisplayTest, NeedsNoVideo) {
  core::Engine engine;
  UiSystem ui(engine, Orientation::Portrait);
  Display d(engine, ui, DisplayOptions{});
  EXPECT_TRUE(d.open());
  EXPECT_FALSE(d.windowed());
  d.pumpEvents();
  d.present();
  EXPECT_TRUE(d.readWindow().empty());
  // With no window, the size reported is that of the portrait canvas.
  EXPECT_EQ(d.windowSize(), (std::pair<int, int>{1080, 1920}));
}

}  // namespace
}  // namespace tolvi::ui

namespace tolvi::ui {
namespace {

class OffscreenTest : public testing::UiTest {};

TEST_F(OffscreenTest, BothSdlPathsDrawWhatTheCaptureDraws) {
  core::Object* c = canvas("C");
  core::Object* panel = box("Panel", c, {0, 0}, {400, 300});
  panel->getComponent<Image>()->setColor(Color::rgb8(0, 0, 200));
  box("Red", panel, {-100, 50}, {100, 100})->getComponent<Image>()->setColor(Color::rgb8(255, 0, 0));
  core::Object* half = box("Half", panel, {100, -50}, {100, 100});
  half->getComponent<Image>()->setColor(Color::rgb8(255, 255, 255));
  half->addComponent<CanvasGroup>()->setAlpha(0.5f);
  core::Object* clipped = box("View", panel, {0, 0}, {50, 50});
  // The mask's own picture is hidden but still clips: its child is 300 wide, yet shows just
  // between 935 and 985.
  clipped->addComponent<Mask>()->setShowGraphic(false);
  box("Inside", clipped, {0, 0}, {300, 300})->getComponent<Image>()->setColor(Color::rgb8(0, 255, 0));

  for (bool geometry : {false, true}) {
  // The rounds differ in the last option alone, and each display is destroyed before the next one
  // opens.
  Display d(engine, ui, DisplayOptions{true, 0, 0, "", true, false, true, geometry});
  ASSERT_TRUE(d.open());
  EXPECT_TRUE(d.rendering());
  frame();
  image::Image sdl = d.readWindow();
  image::Image soft = ui.capture();
  ASSERT_EQ(sdl.width, 1920);
  ASSERT_EQ(soft.width, 1920);
  struct Probe {
    const char* what;
    int x, y;
  };
  // Image rows count down from the top while canvas y goes up, so the red box, 50 above the
  // centre, is probed at row 490.
  const Probe probes[] = {{"red", 860, 490}, {"half white over blue", 1060, 590}, {"blue", 1100, 420},
                          {"mask clips", 1000, 540}, {"inside the mask", 960, 540}, {"outside the panel", 100, 100}};
  for (const Probe& p : probes) {
    for (int k = 0; k < 3; ++k) {
      // Compares red, green and blue within 3 levels, which leaves room for rounding in the
      // half-transparent blend.
      EXPECT_NEAR(sdl.pixel(p.x, p.y)[k], soft.pixel(p.x, p.y)[k], 3) << p.what << (geometry ? " (geometry)" : "");
    }
  }
  // Fixed values as well, because two renderers could agree and both be wrong about the mask.
  EXPECT_EQ(sdl.pixel(960, 540)[1], 255);
  EXPECT_EQ(sdl.pixel(1000, 540)[1], 0);
  }
}

}  // namespace
}  // namespace tolvi::ui
