/*
 * Runs the UI within the engine's frame. The Input phase handles events; the Late phase runs late
 * updates, fits root canvases to the screen, lays out and builds a frame walk. Drawing, raycasts
 * and captures read that walk: raycasts and captures rebuild it first, while drawLastFrame takes
 * it as it stands. The newest system is the current one, held in a global pointer.
 */
#include "tolvi/ui/ui_system.h"

#include <algorithm>

#include "frame_walk.h"
#include "software_rasterizer.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/camera.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/drawable.h"
#include "tolvi/ui/graphic.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace tolvi::ui {
namespace {
UiSystem* gCurrent = nullptr;

Screen screenFor(Orientation o) {
  return o == Orientation::Landscape ? Screen{1920, 1080} : Screen{1080, 1920};
}

// Sizes the canvas so that its scaled rect covers the screen: 1920x1080 at scale 2 gives 960x540,
// centred at (960, 540). A scale of zero or less counts as 1, which also avoids dividing by zero.
// Values are written only where they differ, so a settled canvas isn't touched each frame.
void driveRootCanvas(Canvas& canvas, const Screen& screen) {
  RectTransform* rt = rectOf(&canvas.object());
  float s = canvas.scaleFactor();
  if (s <= 0) s = 1;
  Vec2 size = screen.size() / s;
  if (!(rt->anchorMin() == Vec2{0, 0}) || !(rt->anchorMax() == Vec2{0, 0}) || !(rt->pivot() == Vec2{0.5f, 0.5f}) ||
      !(rt->sizeDelta() == size)) {
    rt->setGeometry({0, 0}, {0, 0}, {0.5f, 0.5f}, size);
  }
  core::Transform& t = canvas.transform();
  Vec3 centre{screen.size().x / 2, screen.size().y / 2, 0};
  if (!(t.localPosition() == centre)) t.setLocalPosition(centre);
  if (!(t.localRotation() == Quat{})) t.setLocalRotation({});
  if (!(t.localScale() == Vec3{s, s, s})) t.setLocalScale({s, s, s});
}
}  // namespace

UiSystem::UiSystem(core::Engine& engine, Orientation orientation)
    : engine_(engine), screen_(screenFor(orientation)), orientation_(orientation), frame_(std::make_unique<FrameWalk>()) {
  // The destructor puts this one back if the new system is still current, which suits systems
  // destroyed in reverse order of creation.
  previous_ = gCurrent;
  gCurrent = this;
  hooks_.push_back(engine_.addPhaseHook(core::Phase::Input, [this](const core::FrameTime&) { inputPhase(); }));
  hooks_.push_back(engine_.addPhaseHook(core::Phase::Late, [this](const core::FrameTime& t) { latePhase(t); }));
}

UiSystem::~UiSystem() {
  // The hooks capture `this`, so they must be gone before the object is.
  for (auto id : hooks_) engine_.removeHook(id);
  if (gCurrent == this) gCurrent = previous_;
}

UiSystem* UiSystem::currentOrNull() { return gCurrent; }

UiSystem& UiSystem::current() {
  // Ends the program if there is no system; code that may run without one uses currentOrNull.
  if (gCurrent == nullptr) {
    core::logError("UiSystem || no UI system is running");
    std::terminate();
  }
  return *gCurrent;
}

void UiSystem::record(const core::Component& c, std::string kind, std::string action, std::string detail) {
  UiSystem* ui = currentOrNull();
  // A component of another engine is skipped, so its effects don't mix into this system's records.
  if (ui == nullptr || &ui->engine_ != &c.engine()) return;
  ui->recorder_.add({ui->engine_.frameCount(), c.object().path(), std::move(kind), std::move(action), std::move(detail)});
}

// Keeps the newest kLimit records and drops the oldest.
void EffectRecorder::add(EffectRecord r) {
  records_.push_back(std::move(r));
  while (records_.size() > kLimit) records_.pop_front();
}

std::vector<EffectRecord> EffectRecorder::of(const std::string& kind) const {
  std::vector<EffectRecord> out;
  for (const auto& r : records_) {
    if (r.kind == kind) out.push_back(r);
  }
  return out;
}

std::vector<std::string> EffectRecorder::lines(const std::string& kind) const {
  std::vector<std::string> out;
  for (const auto& r : of(kind)) out.push_back(r.source + " " + r.action + (r.detail.empty() ? "" : " " + r.detail));
  return out;
}

void UiSystem::setOrientation(Orientation o) {
  orientation_ = o;
  screen_ = screenFor(o);
  // Laid out at once, so sizes fit the new screen without waiting for the next Late phase.
  layout();
}

void UiSystem::inputPhase() {
  auto changes = input_.beginFrame();
  events_.process(changes);
}

void UiSystem::latePhase(const core::FrameTime& time) {
  for (int group = 0; group < 2; ++group) {
    // Collected before running, because an update may create or destroy components and so change
    // the list being walked. Group 1 is collected after group 0 has run, so it includes those that
    // group 0 added to it.
    std::vector<std::pair<LateUpdatable*, core::Ref<core::Component>>> run;
    for (LateUpdatable* l : LateUpdatable::all()) {
      if (l->lateGroup() != group) continue;
      core::Component& c = l->asComponent();
      if (&c.engine() == &engine_) run.emplace_back(l, &c);
    }
    for (auto& [l, ref] : run) {
      core::Component* c = ref.get();
      // Checked right before the call: an earlier update may have destroyed or disabled this
      // component.
      if (c == nullptr || !c->isActiveAndEnabled()) continue;
      // An exception from one component is logged and the others still run.
      try {
        l->lateUpdate(time.deltaGame, time.deltaReal);
      } catch (const std::exception& e) {
        core::logException(c->typeName() + " || lateUpdate || " + e.what());
      }
    }
  }
  // Comes after the late updates so that the walk shows this frame's changes.
  layout();
  frame_->build(engine_, Camera::main());
}

void UiSystem::layout() {
  // Which canvases are screen-space roots changes only with the tree's shape.
  const RootsKey key{core::Object::treeVersion(), UiComponent::epoch(), UiComponent::shapeVersion()};
  // The cached list holds bare pointers, so destroying or disabling a canvas has to move one of
  // the three counters.
  if (!(key == rootsKey_)) {
    rootsKey_ = key;
    screenRoots_.clear();
    for (Canvas* c : Canvas::all()) {
      if (&c->engine() != &engine_ || !c->isActiveAndEnabled()) continue;
      if (c->renderMode() != RenderMode::ScreenSpace || !c->isRootCanvas()) continue;
      screenRoots_.push_back(c);
    }
  }
  // Roots come before the layout pass, since what lies inside them is laid out against their size.
  for (Canvas* c : screenRoots_) driveRootCanvas(*c, screen_);
  layoutPass_.run(engine_);
}

// The result is the shared walk, overwritten by the next build, so it shouldn't be kept.
const FrameWalk& UiSystem::walkNow() {
  layout();
  frame_->build(engine_, Camera::main());
  return *frame_;
}

std::vector<RaycastHit> UiSystem::raycastAll(Vec2 p) {
  const FrameWalk& f = walkNow();
  std::vector<RaycastHit> hits;
  // Walked against drawing order, so the topmost hit comes first and raycast can take the front
  // one.
  for (auto it = f.items.rbegin(); it != f.items.rend(); ++it) {
    if (!it->touchable || it->graphic == nullptr || !f.insideClip(*it, p)) continue;
    Vec2 local;
    // A transform that can't be inverted, such as one scaled to zero, is never hit.
    if (!it->toScreen.invert2(p, local) || !it->graphic->hitLocal(local)) continue;
    hits.push_back({it->object, const_cast<Graphic*>(it->graphic), it->sortingOrder});
  }
  return hits;
}

RaycastHit UiSystem::raycast(Vec2 p) {
  auto hits = raycastAll(p);
  return hits.empty() ? RaycastHit{} : hits.front();
}

Vec2 UiSystem::worldToScreen(Vec3 world) const {
  if (Camera* c = Camera::main()) return c->worldToScreen(world);
  // Without a camera, world x and y are taken as screen coordinates.
  return world.xy();
}

Vec3 UiSystem::screenToWorld(Vec2 screen, float distance) const {
  if (Camera* c = Camera::main()) return c->screenToWorld(screen, distance);
  return {screen.x, screen.y, distance};
}

Color UiSystem::clearColor() const {
  if (Camera* c = Camera::main()) return c->backgroundColor();
  return Color::black();
}

namespace {
void fillDrawList(const FrameWalk& f, DrawList& list, const core::Object* subtree) {
  list.clear();
  // All clips go in, in order, even for a subtree, since each item passes its `clip` on unchanged.
  for (const Rect& c : f.clips) list.addClip(c);
  for (const WalkItem& item : f.items) {
    if (!item.visible) continue;
    if (subtree != nullptr && item.object != subtree && !item.object->isChildOf(subtree)) continue;
    DrawContext ctx{list, item.toScreen, item.alpha, item.clip};
    // A drawable that throws doesn't stop the rest; what it had already added stays in the list.
    try {
      item.drawable->draw(ctx);
    } catch (const std::exception& e) {
      core::logException(item.drawable->typeName() + " || draw || " + e.what());
    }
  }
}
}  // namespace

DrawList UiSystem::drawList(const core::Object* subtree) {
  DrawList list;
  fillDrawList(walkNow(), list, subtree);
  return list;
}

// Neither lays out nor rebuilds the walk, so changes since the last build don't show.
void UiSystem::drawLastFrame(DrawList& list) { fillDrawList(*frame_, list, nullptr); }

// The whole screen is drawn on the opaque clear colour, a subtree on transparency and cropped. An
// empty image means there was nothing to show.
image::Image UiSystem::capture(const core::Object* subtree) {
  DrawList list = drawList(subtree);
  Rect area{0, 0, screen_.size().x, screen_.size().y};
  if (subtree != nullptr) {
    // Cropped to the subtree's rect (or, without one, to what it draws).
    Rect bounds;
    if (list.empty()) {
      core::logWarning("UiSystem || capture || " + subtree->path() + " draws nothing");
      return {};
    }
    if (auto* rt = subtree->getComponent<RectTransform>()) {
      bounds = rt->screenRect();
    } else {
      // Starts inside out, so the first vertex sets both corners.
      Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
      for (const Vertex& v : list.vertices()) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
      }
      bounds = Rect::minMax(lo, hi);
    }
    area = bounds.intersect(area);
    // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide. A sliver
    // from 10.1 to 10.4 shrinks to nothing and counts as off the screen.
    area = Rect::minMax({std::round(area.x), std::round(area.y)}, {std::round(area.xMax()), std::round(area.yMax())});
    if (area.empty()) {
      core::logWarning("UiSystem || capture || " + subtree->path() + " is off the screen");
      return {};
    }
  }
  image::Image img(static_cast<int>(area.width), static_cast<int>(area.height));
  fill(img, subtree != nullptr ? Color::clear() : clearColor().withAlpha(1));
  rasterize(list, img, area.min());
  return img;
}

bool UiSystem::capturePng(const std::string& path, const core::Object* subtree) {
  image::Image img = capture(subtree);
  // capture has already logged why a subtree gave no picture.
  if (img.empty()) return false;
  if (!image::writePng(img, path)) {
    core::logError("UiSystem || capturePng || cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace tolvi::ui
