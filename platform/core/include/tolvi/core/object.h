#pragma once
// Objects: the nodes of the scene tree. An object has a name, one tag, an active flag, a
// transform, ordered children and ordered components (in the order they were added).
//
// Lifecycle rules (the order every game relies on):
// - A component wakes once, when its object is first active in the hierarchy. Objects created
//   or loaded inactive wake later, when first shown.
// - It is enabled each time (enabled && activeInHierarchy) becomes true and disabled when that
//   becomes false. Parents' components come before their children's, in add order.
// - It starts once, before its first update, in the start phase after it was enabled, and only
//   while enabled. So within one scene load (or one instantiate) every wake+enable runs before
//   any start.
// - Objects created inside a `ConstructionScope` (scene builders and templates run inside one)
//   get their wake and enable hooks when the outermost scope closes, in tree order; outside a
//   scope `addComponent` wakes and enables the new component inside the call.
// - `destroy(obj, delay)` takes effect in the destroy phase (or when its game-time delay is due);
//   until then the object stays in the tree and in child counts. `destroyImmediate` detaches the
//   object at once, so same-frame child counts see it gone. Teardown goes children first; each
//   component is disabled (if enabled) and then gets its destroy hook (only if it ever woke);
//   its routines, delayed calls and weak references end with it.
// - Out-of-range child indices give nullptr, never undefined behaviour.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tolvi/core/lifeline.h"
#include "tolvi/core/transform.h"

namespace tolvi::core {

class Component;
class Engine;

class Object {
 public:
  // Creates an active object under `parent` (or as a root of the current scene).
  static Object* create(std::string name, Object* parent = nullptr);
  static Object* create(std::string name, Object* parent, bool active);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Object* parent() const { return parent_; }
  // keepWorld: keep the world placement (the local values change); otherwise keep local values.
  void setParent(Object* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Object* child(int index) const;
  std::vector<Object*> children() const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  Object* root();
  bool isChildOf(const Object* ancestor) const;

  // Direct child by exact name.
  Object* findChild(std::string_view name) const;
  // Descendant by exact name, depth-first pre-order (inactive ones included).
  Object* findDescendant(std::string_view name) const;
  // Path of child names "A/B/C"; a step "Name[n]" takes the n-th (from 0) child of that name.
  Object* find(std::string_view path) const;
  // Names from the root, joined by "/".
  std::string path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    markFrameHooks(*raw, T::template declaresFrameHooks<T>());
    attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !isDoomed(*c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !isDoomed(*c)) out.push_back(t);
    }
    return out;
  }
  // This object first, then descendants depth-first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  // This object first, then up the parent chain.
  template <class T>
  T* getComponentInParent() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Marks the root of this object to survive scene loads.
  void keepAcrossLoads();
  bool keptAcrossLoads() const;

  // True once destroy was asked for (the object may still be in the tree until the destroy phase).
  bool destroying() const { return destroying_; }
  LifelineWatch watch() const { return lifeline_.watch(); }
  Engine& engine() const { return engine_; }

  // Moves on whenever the shape or the activity of any tree may have changed: an object made,
  // moved, reordered, shown, hidden or destroyed; a component added, enabled, disabled or torn
  // down. Structures kept between frames (the UI's draw order) are rebuilt when it has moved.
  static std::uint64_t treeVersion() { return treeVersion_; }
  static void treeChanged() { ++treeVersion_; }

 private:
  friend class Engine;
  friend class Component;
  Object(Engine& engine, std::string name, bool active);
  void attach(std::unique_ptr<Component> component);
  static void markFrameHooks(Component& component, bool declared);
  static bool isDoomed(const Component& c);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->collect<T>(out, includeInactive);
  }
  std::unique_ptr<Object> detach();
  void refreshHierarchy();

  Engine& engine_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool kept_ = false;
  bool destroying_ = false;
  bool tornDown_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
  Lifeline lifeline_;
  static inline std::uint64_t treeVersion_ = 1;
};

// A template is code that builds a subtree under a parent and returns its root.
using Template = std::function<Object*(Object* parent)>;

// Builds a copy of `tmpl` under `parent`; its components wake and enable inside the call (when
// active) and start in the next start phase.
Object* instantiate(const Template& tmpl, Object* parent = nullptr);

// Deferred destroy after `delaySeconds` of game time (0: in this frame's destroy phase).
void destroy(Object* object, double delaySeconds = 0);
void destroy(Component* component, double delaySeconds = 0);
// Tears down and detaches at once (memory is released in the destroy phase).
void destroyImmediate(Object* object);

}  // namespace tolvi::core
