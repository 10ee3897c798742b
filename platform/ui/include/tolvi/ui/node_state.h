#pragma once
// What the test hooks read of an object: activity, scale, screen rect, text, sprite, colour and
// effective alpha, fill, widget values, interactable, touch target, blocking, canvas state, tag,
// children. Fields an object has no component for stay empty.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/object.h"
#include "tolvi/ui/geometry.h"

namespace tolvi::ui {

struct NodeState {
  std::string path;
  std::string name;
  std::string tag;
  bool activeSelf = false;
  bool activeInHierarchy = false;
  Vec3 scale{1, 1, 1};
  std::optional<Rect> screenRect;
  std::optional<std::string> text;        // as set (markup included)
  std::optional<std::string> shownText;   // what is shown (markup interpreted)
  std::optional<std::string> sprite;
  std::optional<Color> color;
  float effectiveAlpha = 1;               // colour alpha times every canvas group above
  std::optional<float> fillAmount;
  std::optional<float> sliderValue;
  std::optional<bool> toggleOn;
  std::optional<int> page;
  std::optional<std::string> inputText;
  std::optional<int> dropdownValue;
  std::optional<bool> interactable;       // selectables: own flag and the groups above
  std::optional<bool> touchTarget;        // graphics
  bool blocksTouches = true;              // no group above stops blocking
  std::optional<bool> canvasEnabled;
  std::optional<int> sortingOrder;        // canvases: the order they draw in
  std::optional<bool> touchReceiver;
  std::vector<std::string> components;    // type names of the enabled components
  std::vector<std::string> children;      // child names in order
};

NodeState inspect(const core::Object& object);
// Centre of an object's screen rect, when it has a rect transform with a size on the screen.
std::optional<Vec2> screenCentre(const core::Object* object);
// Why the object is not shown, when it is not: it or an object above it is inactive, scaled to
// nothing, or a disabled canvas ("Canvas/Panel is inactive"). A see-through object is shown.
std::optional<std::string> whyHidden(const core::Object& object);
std::string toJson(const NodeState& state);
// The subtree as nested JSON: state fields plus "children" (to `depth` levels, -1: all).
std::string treeJson(const core::Object& object, int depth = -1);
// Every root when `object` is null.
std::string treeJson(const std::vector<core::Object*>& roots, int depth = -1);

}  // namespace tolvi::ui
