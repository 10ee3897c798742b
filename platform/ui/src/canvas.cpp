#include "tolvi/ui/canvas.h"

#include <cmath>

#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {

Canvas* Canvas::parentCanvas() const {
  for (core::Object* o = object().parent(); o != nullptr; o = o->parent()) {
    for (Canvas* c : o->getComponents<Canvas>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

const Canvas* Canvas::sortingCanvas() const {
  const Canvas* c = this;
  while (!c->overrideSorting_) {
    Canvas* p = c->parentCanvas();
    if (p == nullptr) break;
    c = p;
  }
  return c;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (auto* scaler = root->object().getComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) {
    return scaler->scaleFactor();
  }
  return 1;
}

bool Canvas::receivesTouches() const {
  auto* r = object().getComponent<TouchReceiver>();
  return r != nullptr && r->enabled() && isActiveAndEnabled();
}

// Showing or hiding a canvas moves the tree version on (as every enable and disable does), which
// is all the frame walk, the root canvas list and the layout pass need: the UI epoch stays, so the
// per-node lookups and the layout groups' kept keys stay good.
void Canvas::onEnable() {}
void Canvas::onDisable() {}

float CanvasScaler::computeScale(Vec2 screen, Vec2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float logW = std::log2(screen.x / reference.x);
  float logH = std::log2(screen.y / reference.y);
  float m = core::clamp01(match);
  return std::exp2(logW + (logH - logW) * m);
}

float CanvasScaler::scaleFactor() const {
  if (mode_ == Mode::ConstantPixelSize) return constant_ > 0 ? constant_ : 1;
  UiSystem* ui = UiSystem::currentOrNull();
  Vec2 screen = ui != nullptr ? ui->screen().size() : Vec2{1920, 1080};
  return computeScale(screen, reference_, match_);
}

CanvasGroup::Effect CanvasGroup::effectOn(const core::Object& object) {
  Effect e;
  for (const core::Object* o = &object; o != nullptr; o = o->parent()) {
    auto* g = o->getComponent<CanvasGroup>();
    if (g == nullptr || !g->isActiveAndEnabled()) continue;
    e.alpha *= g->alpha_;
    e.interactable = e.interactable && g->interactable_;
    e.blocksTouches = e.blocksTouches && g->blocks_;
    if (g->ignoreParent_) break;
  }
  return e;
}

}  // namespace tolvi::ui
