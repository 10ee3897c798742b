// A small scene on the UI toolkit, to see the display at work and to show how the player wires
// it: options, a display (window or headless), the frame loop, the control channel.
//
//   tolvi_ui_demo [--headless] [--frames N] [--portrait] [--window WxH] [--software]
//                 [--control PATH|-] [--capture FILE]

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tolvi/core/engine.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/control_channel.h"
#include "tolvi/ui/display.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace {
using namespace tolvi;
using namespace tolvi::ui;

// Leaves the anchors as rectOf made them; callers that need a stretched panel set the geometry
// afterwards.
core::Object* panel(const std::string& name, core::Object* parent, Vec2 at, Vec2 size, Color c) {
  core::Object* o = core::Object::create(name, parent);
  RectTransform* rt = rectOf(o);
  rt->setSizeDelta(size);
  rt->setAnchoredPosition(at);
  o->addComponent<Image>()->setColor(c);
  return o;
}

Text* label(core::Object* parent, const std::string& text, int size) {
  core::Object* o = core::Object::create("Label", parent);
  // Anchors at opposite corners with no size of its own make the label fill its parent, whatever
  // size that has.
  rectOf(o)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  auto* t = o->addComponent<Text>();
  t->setText(text);
  t->setFontSize(size);
  t->setAlignment(Alignment::MiddleCenter);
  // The text lies on top of its parent, so it must let touches through to the button or panel
  // beneath.
  t->setTouchTarget(false);
  return t;
}

void buildScene() {
  core::Object* canvas = core::Object::create("Canvas");
  // Called only for its effect: the object needs its RectTransform, and the returned pointer is
  // not used.
  rectOf(canvas);
  canvas->addComponent<Canvas>();
  canvas->addComponent<TouchReceiver>();
  // At 0.5 width and height weigh the same. Against the default 1920x1080 reference, a 1080x1920
  // screen has ratios of 0.5625 and 1.778, whose logarithms cancel out to a factor of 1.
  canvas->addComponent<CanvasScaler>()->setMatchWidthOrHeight(0.5f);
  // Created first, so it draws below its later siblings. The zero size is replaced by the
  // stretched geometry on the next line.
  core::Object* bg = panel("Background", canvas, {0, 0}, {0, 0}, Color::rgb8(18, 60, 40));
  rectOf(bg)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  core::Object* title = panel("Title", canvas, {0, 380}, {900, 120}, Color::rgb8(0, 0, 0, 90));
  label(title, "<b>Tolvi</b> table \xE2\x82\xB9 <color=#FFD700>2,500.00</color>", 56);

  core::Object* counter = panel("Counter", canvas, {0, 150}, {500, 100}, Color::rgb8(0, 0, 0, 0));
  Text* count = label(counter, "taps: 0", 48);
  core::Object* play = panel("Play", canvas, {0, 0}, {320, 110}, Color::rgb8(230, 140, 20));
  label(play, "<b>PLAY</b>", 52);
  auto* sparks = play->addComponent<ParticleSystem>();
  sparks->main.playOnAwake = false;
  sparks->main.loop = false;
  sparks->main.duration = 0.5f;
  sparks->main.startLifetime = 0.6f;
  sparks->main.startSpeed = 500;
  sparks->main.gravity = 900;
  sparks->main.startSize = 14;
  // No steady flow: the sparks come from one burst of 40 at time 0, so each restart throws them
  // all at once.
  sparks->emission.rateOverTime = 0;
  sparks->emission.bursts = {{0, 40}};
  sparks->shape.angle = 50;
  sparks->colorOverLifetime = Gradient::between(Color::rgb8(255, 230, 80), Color::rgb8(255, 60, 0, 0));
  auto* button = play->addComponent<Button>();
  // The listener outlives this function, so the count lives on the heap and the lambda's copy of
  // the pointer keeps it alive. The captured count and sparks are raw pointers and rely on their
  // objects staying in the scene.
  auto taps = std::make_shared<int>(0);
  button->onClick().addListener([count, sparks, taps] {
    count->setText("taps: " + std::to_string(++*taps));
    sparks->restart();
  });

  core::Object* row = core::Object::create("Chips", canvas);
  RectTransform* rrt = rectOf(row);
  rrt->setSizeDelta({900, 90});
  rrt->setAnchoredPosition({0, -200});
  auto* h = row->addComponent<HorizontalLayoutGroup>();
  // Negative spacing overlaps neighbours by 20: eight chips of 90 take 720 - 140 = 580 of the
  // row's 900.
  h->spacing = -20;
  h->childAlignment = Alignment::MiddleCenter;
  // The formulas below are fitted to eight chips: the fill runs from 0.3 to 1.0 and red from 40 to
  // 215. A ninth chip would ask for a fill of 1.1.
  for (int i = 0; i < 8; ++i) {
    core::Object* chip = panel("Chip" + std::to_string(i), row, {0, 0}, {90, 90}, Color::rgb8(40 + 25 * i, 80, 200 - 15 * i));
    auto* img = chip->getComponent<Image>();
    img->setType(Image::Type::Filled);
    img->setFillMethod(Image::FillMethod::Radial360);
    img->setFillAmount(0.3f + 0.1f * static_cast<float>(i));
  }
  core::Object* sliderObj = panel("Raise", canvas, {0, -360}, {600, 30}, Color::rgb8(0, 0, 0, 120));
  auto* slider = sliderObj->addComponent<Slider>();
  core::Object* fill = panel("Fill", sliderObj, {0, 0}, {0, 0}, Color::rgb8(80, 200, 120));
  // The fill covers part of the slider, so it must not take the touches meant for it.
  fill->getComponent<Image>()->setTouchTarget(false);
  slider->setFillRect(rectOf(fill));
  slider->setRange(1, 7);
  slider->setWholeNumbers(true);
  // In the range 1 to 7 this is a third of the way: (3 - 1) / (7 - 1).
  slider->setValue(3);
}

}  // namespace

// Returns 2 for an unknown option, 1 when the display, the control socket or the capture fails,
// and 0 otherwise.
int main(int argc, char** argv) {
  DisplayOptions options;
  options.headless = false;
  // Negative means no limit.
  long frames = -1;
  bool portrait = false;
  std::string control, capture;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument and moves i past it. At the end of the line it gives an empty
    // string, which makes --frames 0 and leaves the window size as it was.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--frames") {
      frames = std::strtol(next().c_str(), nullptr, 10);
    } else if (a == "--portrait") {
      portrait = true;
    } else if (a == "--software") {
      options.softwareRenderer = true;
    } else if (a == "--window") {
      std::string v = next();
      std::sscanf(v.c_str(), "%dx%d", &options.windowWidth, &options.windowHeight);
    } else if (a == "--control") {
      control = next();
    } else if (a == "--capture") {
      capture = next();
    } else {
      std::fprintf(stderr, "usage: tolvi_ui_demo [--headless] [--frames N] [--portrait] [--window WxH] "
                           "[--software] [--control PATH|-] [--capture FILE]\n");
      return 2;
    }
  }
  // Each object below refers to the ones before it, so the order of these declarations matters:
  // locals are destroyed in reverse, the engine last.
  core::Engine engine(core::Engine::Options{false});
  UiSystem ui(engine, portrait ? Orientation::Portrait : Orientation::Landscape);
  Display display(engine, ui, options);
  if (!display.open()) return 1;
  buildScene();
  ControlCommands commands(ui);
  std::unique_ptr<ControlChannel> channel;
  if (control == "-") {
    channel = ControlChannel::fromFd(engine, commands, STDIN_FILENO, STDOUT_FILENO);
  } else if (!control.empty()) {
    channel = ControlChannel::listen(engine, commands, control);
    if (!channel) return 1;
  }
  for (long f = 0; !engine.finished() && (frames < 0 || f < frames); ++f) {
    Uint64 start = SDL_GetTicks64();
    display.runFrame();
    // Only a headless run with a frame limit goes at full speed; the others are paced. A frame
    // that took 5 ms sleeps 11, one that took 20 does not sleep, and the test also keeps the
    // unsigned subtraction from wrapping.
    if (!display.headless() || frames < 0) {
      Uint64 spent = SDL_GetTicks64() - start;
      if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));  // about 60 frames a second
    }
  }
  // Taken after the loop, so the picture shows the state the last frame left.
  if (!capture.empty() && !ui.capturePng(capture)) return 1;
  // Closes the channel while the commands and the engine it refers to still exist.
  channel.reset();
  return 0;
}
