/*
 * Drives the UI from code: finds objects by path, plays input against them and captures images.
 * The input helpers build an InputScript and hand it to play, which steps the engine until the
 * script reports that it has finished, so they block and advance the engine by some frames. A tap
 * or drag given a path aims at that object's centre as it is when the call starts.
 */
#include "tolvi/ui/driver.h"

#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace tolvi::ui {

Driver::Driver(UiSystem& ui) : ui_(ui), script_(ui) {}

void Driver::step(int frames) {
  for (int i = 0; i < frames; ++i) ui_.engine().stepFrame(frameDelta);
}

core::Object* Driver::find(std::string_view path) const { return ui_.engine().find(path); }

std::optional<NodeState> Driver::state(std::string_view path) const {
  core::Object* o = find(path);
  if (o == nullptr) return std::nullopt;
  return inspect(*o);
}

std::optional<Vec2> Driver::centreOf(std::string_view path) const { return screenCentre(find(path)); }

void Driver::play(InputScript::Steps steps) {
  bool finished = false;
  script_.run(std::move(steps), [&finished] { finished = true; });
  // Bounded: a script takes one frame a step.
  for (int guard = 0; !finished && guard < 100000; ++guard) step();
}

bool Driver::tap(std::string_view path) {
  auto c = centreOf(path);
  if (!c) {
    core::logError("Driver || tap || " + std::string(path) + " is not on the screen");
    return false;
  }
  tapAt(*c);
  return true;
}

// Looks the path up once; if the object moves during the drag, the start point does not follow it.
bool Driver::drag(std::string_view path, Vec2 to, int steps) {
  auto c = centreOf(path);
  if (!c) {
    core::logError("Driver || drag || " + std::string(path) + " is not on the screen");
    return false;
  }
  drag(*c, to, steps);
  return true;
}

void Driver::tapAt(Vec2 p) { play(InputScript::tap(p)); }
void Driver::press(Vec2 p) { play(InputScript::press(p)); }
void Driver::move(Vec2 p) { play(InputScript::move(p)); }
void Driver::release(Vec2 p) { play(InputScript::release(p)); }
void Driver::drag(Vec2 from, Vec2 to, int steps) { play(InputScript::drag(from, to, steps)); }
void Driver::touch(int finger, TouchPhase phase, Vec2 p) { play(InputScript::touch(finger, phase, p)); }
void Driver::back() { play(InputScript::key(Key::Escape)); }
void Driver::key(Key k) { play(InputScript::key(k)); }

// An empty path captures without singling out an object; a path that finds nothing logs an error
// and gives an empty image.
image::Image Driver::capture(std::string_view path) {
  if (path.empty()) return ui_.capture();
  core::Object* o = find(path);
  if (o == nullptr) {
    core::logError("Driver || capture || no object " + std::string(path));
    return {};
  }
  return ui_.capture(o);
}

bool Driver::capturePng(const std::string& file, std::string_view path) {
  image::Image img = capture(path);
  // The empty check comes first, so a failed capture returns false and writes no file.
  return !img.empty() && image::writePng(img, file);
}

}  // namespace tolvi::ui
