/*
 * Takes a snapshot of one object's UI state and writes it, or a whole subtree, as JSON. inspect()
 * reads the components into a NodeState whose optional fields stay empty when the matching
 * component is missing, and the JSON leaves those keys out. Two further queries give the screen
 * point in the middle of an object and the reason why an object or one of its parents keeps it
 * from showing.
 */
#include "tolvi/ui/node_state.h"

#include "json_text.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/input_field.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace tolvi::ui {

NodeState inspect(const core::Object& o) {
  NodeState s;
  s.path = o.path();
  s.name = o.name();
  s.tag = o.tag();
  s.activeSelf = o.activeSelf();
  s.activeInHierarchy = o.activeInHierarchy();
  s.scale = o.transform().localScale();
  // The combined effect of the canvas groups on this object. Its alpha and interactable values are
  // merged with the object's own further down.
  CanvasGroup::Effect effect = CanvasGroup::effectOn(o);
  s.blocksTouches = effect.blocksTouches;
  s.effectiveAlpha = effect.alpha;
  if (auto* rt = o.getComponent<RectTransform>()) s.screenRect = rt->screenRect();
  for (const auto& c : o.components()) {
    // Only live, enabled components are listed, so a name missing here may still belong to a
    // disabled component.
    if (!c->destroyed() && c->enabled()) s.components.push_back(c->typeName());
  }
  for (core::Object* child : o.children()) s.children.push_back(child->name());
  if (auto* g = o.getComponent<Graphic>()) {
    s.color = g->color();
    // Multiplied onto the group alpha: a group at 0.5 and a colour alpha of 0.5 give 0.25. The
    // colour's alpha is clamped first, so a value above 1 can't brighten the result.
    s.effectiveAlpha *= core::clamp01(g->color().a);
    s.touchTarget = g->touchTarget();
  } else if (auto* sr = o.getComponent<SpriteRenderer>()) {
    s.color = sr->color();
    s.effectiveAlpha *= core::clamp01(sr->color().a);
    if (sr->sprite()) s.sprite = sr->sprite()->name();
  }
  if (auto* img = o.getComponent<Image>()) {
    if (img->sprite()) s.sprite = img->sprite()->name();
    // Other image types leave fillAmount empty, even though the image has a value for it.
    if (img->type() == Image::Type::Filled) s.fillAmount = img->fillAmount();
  }
  if (auto* t = o.getComponent<Text>()) {
    s.text = t->text();
    s.shownText = t->displayedText();
  }
  // True only if both the control itself and the canvas groups allow it.
  if (auto* sel = o.getComponent<Selectable>()) s.interactable = sel->interactable() && effect.interactable;
  if (auto* sl = o.getComponent<Slider>()) s.sliderValue = sl->value();
  if (auto* tg = o.getComponent<Toggle>()) s.toggleOn = tg->isOn();
  if (auto* f = o.getComponent<InputField>()) s.inputText = f->text();
  if (auto* d = o.getComponent<Dropdown>()) s.dropdownValue = d->value();
  if (auto* p = o.getComponent<PagedScrollView>()) s.page = p->page();
  if (auto* cv = o.getComponent<Canvas>()) {
    s.canvasEnabled = cv->enabled();
    s.sortingOrder = cv->effectiveSortingOrder();
    s.touchReceiver = cv->receivesTouches();
  }
  return s;
}

// Gives nothing for null, for an object without a RectTransform and for a rect with no extent on
// both axes. A rect flat on one axis still has a centre: 100 by 0 is accepted.
std::optional<Vec2> screenCentre(const core::Object* o) {
  if (o == nullptr) return std::nullopt;
  auto* rt = o->getComponent<RectTransform>();
  if (rt == nullptr) return std::nullopt;
  Rect r = rt->screenRect();
  if (r.width <= 0 && r.height <= 0) return std::nullopt;
  return r.center();
}

// Walks from the object to the root and reports the first obstacle, so the nearest one wins when
// several apply. An empty result rules out just the causes tested here; transparency, for one,
// isn't considered.
std::optional<std::string> whyHidden(const core::Object& object) {
  for (const core::Object* o = &object; o != nullptr; o = o->parent()) {
    if (!o->activeSelf()) return o->path() + " is inactive";
    const Vec3 scale = o->transform().localScale();
    // One zero axis is enough to flatten the object to a line.
    if (scale.x == 0 || scale.y == 0) return o->path() + " is scaled to nothing";
    if (auto* canvas = o->getComponent<Canvas>(); canvas != nullptr && !canvas->enabled()) {
      return o->path() + " is a disabled canvas";
    }
  }
  return std::nullopt;
}

namespace {
// A key is missing rather than null when its field is empty, so readers must test for its
// presence.
nlohmann::json toJsonValue(const NodeState& s) {
  nlohmann::json j;
  j["path"] = s.path;
  j["name"] = s.name;
  j["tag"] = s.tag;
  j["activeSelf"] = s.activeSelf;
  j["activeInHierarchy"] = s.activeInHierarchy;
  j["scale"] = {s.scale.x, s.scale.y, s.scale.z};
  if (s.screenRect) j["screenRect"] = {s.screenRect->x, s.screenRect->y, s.screenRect->width, s.screenRect->height};
  if (s.text) j["text"] = *s.text;
  if (s.shownText) j["shownText"] = *s.shownText;
  if (s.sprite) j["sprite"] = *s.sprite;
  if (s.color) j["color"] = {s.color->r, s.color->g, s.color->b, s.color->a};
  j["effectiveAlpha"] = s.effectiveAlpha;
  if (s.fillAmount) j["fillAmount"] = *s.fillAmount;
  if (s.sliderValue) j["sliderValue"] = *s.sliderValue;
  if (s.toggleOn) j["toggleOn"] = *s.toggleOn;
  if (s.page) j["page"] = *s.page;
  if (s.inputText) j["inputText"] = *s.inputText;
  if (s.dropdownValue) j["dropdownValue"] = *s.dropdownValue;
  if (s.interactable) j["interactable"] = *s.interactable;
  if (s.touchTarget) j["touchTarget"] = *s.touchTarget;
  j["blocksTouches"] = s.blocksTouches;
  if (s.canvasEnabled) j["canvasEnabled"] = *s.canvasEnabled;
  if (s.sortingOrder) j["sortingOrder"] = *s.sortingOrder;
  if (s.touchReceiver) j["touchReceiver"] = *s.touchReceiver;
  j["components"] = s.components;
  // Plain names go under their own key, because tree() uses "children" for the nested objects.
  j["childNames"] = s.children;
  return j;
}

// depth counts the levels below the object: 0 leaves out the "children" key, 1 adds the direct
// children, and a negative value goes to the leaves. A leaf reached with depth left gets an empty
// array.
nlohmann::json tree(const core::Object& o, int depth) {
  nlohmann::json j = toJsonValue(inspect(o));
  if (depth != 0) {
    nlohmann::json kids = nlohmann::json::array();
    // Any negative depth is passed on as -1, so unlimited descent doesn't count further down.
    for (core::Object* c : o.children()) kids.push_back(tree(*c, depth < 0 ? -1 : depth - 1));
    j["children"] = std::move(kids);
  }
  return j;
}
}  // namespace

std::string toJson(const NodeState& s) {
  return compactJson(toJsonValue(s));
}

std::string treeJson(const core::Object& o, int depth) {
  return compactJson(tree(o, depth));
}

// Writes one array with a tree per root, in the given order. The pointers are dereferenced without
// a check, so none may be null.
std::string treeJson(const std::vector<core::Object*>& roots, int depth) {
  nlohmann::json all = nlohmann::json::array();
  for (core::Object* r : roots) all.push_back(tree(*r, depth));
  return compactJson(all);
}

}  // namespace tolvi::ui
