/*
 * Builds and edits a tree of objects. Each one is owned by its parent's child list or, at the top,
 * by the engine's root list, so a move hands the unique_ptr from one list to the other. Creating,
 * switching and re-parenting refresh the cached active state down the subtree, and the last two
 * tell the engine when the object's own state flips. While the engine is in construction, created
 * objects and the owners of attached components are noted in its list. Destruction is passed on to
 * the engine.
 */
#include "tolvi/core/object.h"

#include <algorithm>
#include <charconv>

#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace tolvi::core {

Object::Object(Engine& engine, std::string name, bool active)
    : engine_(engine), name_(std::move(name)), activeSelf_(active) {}

Object::~Object() {
  // Children and components go with their object; teardown hooks ran before.
  children_.clear();
  // Cleared after the children, so this object's components still exist while its children are
  // being destroyed.
  components_.clear();
}

Object* Object::create(std::string name, Object* parent) { return create(std::move(name), parent, true); }

Object* Object::create(std::string name, Object* parent, bool active) {
  // A child joins its parent's engine; only an object made without a parent asks for the current
  // one.
  Engine& engine = parent != nullptr ? parent->engine_ : Engine::current();
  std::unique_ptr<Object> owned(new Object(engine, std::move(name), active));
  Object* raw = owned.get();
  // A torn-down parent takes no new children: the object becomes a root instead, as it does in
  // setParent.
  if (parent != nullptr && !parent->tornDown_) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    engine.adoptRoot(std::move(owned));
  }
  raw->refreshHierarchy();
  treeChanged();
  if (engine.constructionDepth_ > 0) engine.constructed_.emplace_back(raw);
  return raw;
}

void Object::refreshHierarchy() {
  bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
  // Reads the parent's cached value, so parents must be refreshed before children, as the
  // recursion below does. An object switched on under an inactive parent stays inactive here.
  activeInHierarchy_ = activeSelf_ && parentActive && !tornDown_;
  for (auto& child : children_) child->refreshHierarchy();
}

void Object::setActive(bool active) {
  if (activeSelf_ == active || tornDown_) return;
  activeSelf_ = active;
  treeChanged();
  // Kept from before the refresh: switching an object under an inactive parent changes activeSelf_
  // but not this value, and then the engine is not told.
  bool was = activeInHierarchy_;
  refreshHierarchy();
  if (was != activeInHierarchy_) engine_.activationChanged(*this);
}

Object* Object::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

int Object::siblingIndex() const {
  const auto& list = parent_ != nullptr ? parent_->children_ : engine_.roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Object::setSiblingIndex(int index) {
  auto& list = parent_ != nullptr ? parent_->children_ : engine_.roots_;
  int from = siblingIndex();
  if (from < 0) return;
  // The index is the place after the move. In A, B, C, D, moving A to 2 first leaves B, C, D and
  // then gives B, C, A, D. Indexes out of range go to the nearest end.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  treeChanged();
  auto owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

void Object::setAsLastSibling() {
  const auto& list = parent_ != nullptr ? parent_->children_ : engine_.roots_;
  setSiblingIndex(static_cast<int>(list.size()) - 1);
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o;
}

bool Object::isChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o != nullptr; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

// Takes the object out of the list that owns it and hands the ownership to the caller; letting the
// result go destroys the object with its subtree. The cached active state is left as it was, so a
// caller that puts the object elsewhere must refresh it, as setParent does.
std::unique_ptr<Object> Object::detach() {
  treeChanged();
  if (parent_ != nullptr) {
    auto& list = parent_->children_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == this) {
        auto owned = std::move(*it);
        list.erase(it);
        parent_ = nullptr;
        return owned;
      }
    }
    return nullptr;
  }
  return engine_.releaseRoot(this);
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == parent_ || tornDown_) return;
  // Such a parent would close a loop: the subtree would hang from no root, and walks up the
  // parents, as in root() and path(), would not end.
  if (parent == this || (parent != nullptr && parent->isChildOf(this))) {
    logError("Object || setParent || " + path() + " cannot become a child of its own subtree");
    return;
  }
  // The world place is worked out only when it is to be kept: a plain re-parent is frequent.
  Vec3 position{};
  Quat rotation{};
  Vec3 scale{};
  if (keepWorld) {
    position = transform_.position();
    rotation = transform_.rotation();
    scale = transform_.lossyScale();
  }
  auto owned = detach();
  if (!owned) return;
  treeChanged();
  if (parent != nullptr && !parent->tornDown_) {
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    engine_.adoptRoot(std::move(owned));
  }
  // Put back only after the move, because the local values that give the same world place depend
  // on the new parent.
  if (keepWorld) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    Vec3 parentScale = parent_ != nullptr ? parent_->transform_.lossyScale() : Vec3::one();
    // The local scale is the world scale divided by the new parent's: 6 under a parent of 2 gives
    // 3. On an axis where the parent's scale is 0 the world value is used undivided.
    auto div = [](float v, float s) { return s == 0 ? v : v / s; };
    transform_.setLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y),
                              div(scale.z, parentScale.z)});
  }
  // Still the state from under the old parent, since detaching does not refresh it.
  bool was = activeInHierarchy_;
  refreshHierarchy();
  if (was != activeInHierarchy_) engine_.activationChanged(*this);
}

Object* Object::findChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

// Depth first: the whole subtree of one child is searched before the next sibling, so a deep match
// under the first child wins over a direct child further on.
Object* Object::findDescendant(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Object* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

namespace {
// "Name[n]" → ("Name", n); a plain step gives n = 0.
std::pair<std::string_view, int> parseStep(std::string_view step) {
  if (!step.empty() && step.back() == ']') {
    auto open = step.rfind('[');
    if (open != std::string_view::npos) {
      int n = 0;
      auto digits = step.substr(open + 1, step.size() - open - 2);
      auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      // The brackets count only when a whole number fills them; "Slot[x]" and "Slot[]" are looked
      // up as plain names.
      if (ec == std::errc() && ptr == digits.data() + digits.size()) return {step.substr(0, open), n};
    }
  }
  return {step, 0};
}
}  // namespace

Object* Object::find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty steps are skipped, so "/a//b" finds the same as "a/b", and an empty path gives this
    // object.
    if (step.empty()) continue;
    auto [name, n] = parseStep(step);
    const Object* next = nullptr;
    for (const auto& c : at->children_) {
      // n goes down only on children with the right name, so "Slot[2]" is the third child called
      // Slot, whatever stands between them.
      if (c->name_ == name && n-- == 0) {
        next = c.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return const_cast<Object*>(at);
}

std::string Object::path() const {
  if (parent_ == nullptr) return name_;
  return parent_->path() + "/" + name_;
}

void Object::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  treeChanged();
  if (tornDown_) return;
  // During construction the component is not synced here; its object is noted with the engine
  // instead.
  if (engine_.constructionDepth_ > 0) {
    engine_.constructed_.emplace_back(this);
  } else {
    raw->sync();
  }
}

bool Object::isDoomed(const Component& c) { return c.destroyed_; }

void Object::markFrameHooks(Component& c, bool declared) { c.frameHooks_ = declared; }

// The flag sits on the root, so a call on any object marks its whole tree. After a move under
// another root, the new root's flag is the one that counts.
void Object::keepAcrossLoads() { root()->kept_ = true; }

bool Object::keptAcrossLoads() const {
  const Object* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o->kept_;
}

Object* instantiate(const Template& tmpl, Object* parent) {
  Engine& engine = parent != nullptr ? parent->engine() : Engine::current();
  Object* made = nullptr;
  {
    // The inner block ends the scope before the made object is returned to the caller.
    Engine::ConstructionScope scope(engine);
    made = tmpl(parent);
  }
  return made;
}

void destroy(Object* object, double delaySeconds) {
  if (object != nullptr) object->engine().markDestroy(*object, delaySeconds);
}

void destroy(Component* component, double delaySeconds) {
  if (component != nullptr) component->engine().markDestroy(*component, delaySeconds);
}

void destroyImmediate(Object* object) {
  if (object != nullptr) object->engine().destroyNow(*object);
}

}  // namespace tolvi::core
