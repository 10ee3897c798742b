#pragma once
// A fresh engine with a UI system, and builders for small scenes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui::testing {

class UiTest : public ::testing::Test {
 protected:
  core::Engine engine;
  UiSystem ui{engine};

  core::Object* canvas(const std::string& name, int order = 0, bool receiver = true) {
    core::Object* o = core::Object::create(name);
    rectOf(o);
    auto* c = o->addComponent<Canvas>();
    c->setSortingOrder(order);
    if (receiver) o->addComponent<TouchReceiver>();
    ui.layout();
    return o;
  }
  // A box with a centre anchor at `centre` (canvas units from the parent's centre).
  core::Object* box(const std::string& name, core::Object* parent, Vec2 centre, Vec2 size, bool image = true) {
    core::Object* o = core::Object::create(name, parent);
    RectTransform* rt = rectOf(o);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    if (image) o->addComponent<Image>();
    return o;
  }
  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Pointer steps of finger 0, one frame each.
  void press(Vec2 p) { ui.input().touchDown(0, p); frame(); }
  void moveTo(Vec2 p) { ui.input().touchMove(0, p); frame(); }
  void release(Vec2 p) { ui.input().touchUp(0, p); frame(); }
  void dragPath(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) moveTo(Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    release(to);
  }
  std::string hitName(Vec2 p) {
    core::Object* o = ui.hitAt(p);
    return o != nullptr ? o->name() : "";
  }
};

// Screen point of a canvas-space position on a default 1920x1080 canvas.
inline Vec2 screenAt(Vec2 centreOffset) { return {960 + centreOffset.x, 540 + centreOffset.y}; }

}  // namespace tolvi::ui::testing
