#pragma once
// Live instances of a kind, in creation order: a member registers in its constructor and leaves
// in its destructor, so the list never holds a dead one. Used for the few kinds the UI system
// visits every frame without walking the whole tree (layouts, late effects, canvases, cameras).

#include <algorithm>
#include <vector>

namespace tolvi::ui {

template <class T>
class Registered {
 public:
  Registered() { list().push_back(this); }
  ~Registered() { std::erase(list(), this); }
  Registered(const Registered&) = delete;
  Registered& operator=(const Registered&) = delete;
  // A copy: members may come and go while the caller works through it.
  static std::vector<T*> all() {
    std::vector<T*> out;
    out.reserve(list().size());
    for (Registered* r : list()) out.push_back(static_cast<T*>(r));
    return out;
  }

 private:
  static std::vector<Registered*>& list() {
    static std::vector<Registered*> items;
    return items;
  }
};

}  // namespace tolvi::ui
