/*
 * Finds which hit areas overlap on screen and tells both sides when an overlap begins or ends.
 * Detection drops dead entries, reads the rects, sweeps them by left edge into a sorted pair list
 * and compares it with the list of the step before; a separate call then sends the differences.
 * Ids only grow and entries are appended, so the entries stay sorted by id, and the binary
 * searches, the pair order and the comparison rest on that.
 */
#include "hit_area_space.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "listeners.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/ui/canvas.h"

namespace tolvi::physics::detail {
namespace {
// Sorts behind every finite left edge, so the sweep can stop at the first entry that has it.
constexpr float kNowhere = std::numeric_limits<float>::infinity();

// A NaN edge would upset the sort by key, and a rect without width or height has nothing to
// overlap.
bool usable(const ui::Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         r.width > 0 && r.height > 0;
}
}  // namespace

HitAreaSpace::~HitAreaSpace() {
  for (Entry& e : entries_) {
    if (HitArea* a = e.area.get()) {
      // Areas can outlive the space; with no world set, their later onDisable does not call back
      // into it.
      a->world_ = nullptr;
      a->id_ = 0;
    }
  }
}

void HitAreaSpace::add(HitArea& area) {
  area.world_ = &world_;
  // Ids are not reused: an area that leaves and enters again is a new member, and events still
  // waiting under its old id no longer fit it.
  area.id_ = nextId_++;
  area.lastRect_ = {};
  entries_.push_back({area.id_, &area, area.object().getComponent<ui::RectTransform>(), {}, kNowhere});
  orderStale_ = true;
}

void HitAreaSpace::remove(HitArea& area) {
  std::uint64_t id = area.id_;
  area.world_ = nullptr;
  area.id_ = 0;
  area.lastRect_ = {};
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& e, std::uint64_t v) { return e.id < v; });
  if (it == entries_.end() || it->id != id || !it->area) return;
  // The entry is emptied, not erased, so the indexes in order_ hold until compact runs.
  it->area.reset();
  it->rect.reset();
  ++dead_;
  // Without its pairs the next comparison sees nothing end, so leaving the world sends no
  // onTouchEnd.
  std::erase_if(pairs_, [id](const IdPair& p) { return p.a == id || p.b == id; });
}

void HitAreaSpace::compact() {
  std::vector<std::uint64_t> gone;  // by id, so sorted
  for (const Entry& e : entries_) {
    if (!e.area) gone.push_back(e.id);
  }
  dead_ = 0;
  if (gone.empty()) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.area; });
  // Pairs of an area destroyed without leaving the world first.
  std::erase_if(pairs_, [&](const IdPair& p) {
    return std::binary_search(gone.begin(), gone.end(), p.a) || std::binary_search(gone.begin(), gone.end(), p.b);
  });
  // Erasing shifted the indexes that order_ holds.
  orderStale_ = true;
}

// True when nothing the screen rect depends on changed since it was read; refreshes the record.
bool HitAreaSpace::unchanged(Entry& e, const ui::RectTransform& rect) {
  ui::Rect local = rect.rect();
  if (e.read && !e.seenThroughCamera && local == e.local && e.placed.matches(rect.object())) return true;
  e.local = local;
  e.placed.take(rect.object());
  const ui::Canvas* canvas = rect.object().getComponentInParent<ui::Canvas>();
  const ui::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
  e.seenThroughCamera = root != nullptr && root->renderMode() == ui::RenderMode::World;
  e.read = true;
  return false;
}

void HitAreaSpace::readRects() {
  for (Entry& e : entries_) {
    HitArea* area = e.area.get();
    ui::RectTransform* rt = e.rect.get();
    if (area != nullptr && rt == nullptr) {
      rt = area->object().getComponent<ui::RectTransform>();
      e.rect = rt;
      e.read = false;
    }
    if (area == nullptr || rt == nullptr || leaving(area->object())) {
      e.screen = {};
      e.key = kNowhere;
      // The stored rect is now empty, so a later match of the inputs must not keep it.
      e.read = false;
    } else if (!unchanged(e, *rt)) {
      ui::Rect r = rt->screenRect();
      bool ok = usable(r);
      e.screen = ok ? r : ui::Rect{};
      e.key = ok ? r.x : kNowhere;
    }
    if (area != nullptr) area->lastRect_ = e.screen;
  }
}

void HitAreaSpace::sweep() {
  if (orderStale_ || order_.size() != entries_.size()) {
    order_.resize(entries_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::uint32_t l, std::uint32_t r) { return entries_[l].key < entries_[r].key; });
    orderStale_ = false;
  } else {
    // Things move a little between steps: the last order is nearly sorted.
    for (std::size_t i = 1; i < order_.size(); ++i) {
      std::uint32_t v = order_[i];
      float key = entries_[v].key;
      std::size_t j = i;
      for (; j > 0 && key < entries_[order_[j - 1]].key; --j) order_[j] = order_[j - 1];
      order_[j] = v;
    }
  }
  raw_.clear();
  for (std::size_t k = 0; k < order_.size(); ++k) {
    const std::uint32_t i = order_[k];
    const Entry& r = entries_[i];
    if (r.key == kNowhere) break;
    const float right = r.screen.xMax(), bottom = r.screen.y, top = r.screen.yMax();
    for (std::size_t m = k + 1; m < order_.size(); ++m) {
      const std::uint32_t j = order_[m];
      const Entry& s = entries_[j];
      // Later entries start no further left, so this one check settles x for the rest too. Shared
      // edges do not count: a rect from 0 to 10 misses one that starts at 10.
      if (!(s.key < right)) break;
      if (s.screen.y < top && bottom < s.screen.yMax()) raw_.push_back(i < j ? Found{i, j} : Found{j, i});
    }
  }
  // Into pair order: entries are kept by id, so a counting sort by the lower index and a short
  // insertion sort of each bucket give the pairs sorted by ids.
  starts_.assign(entries_.size() + 1, 0);
  // Counting one slot up makes starts_[b] the beginning of bucket b after the sums. With three
  // entries and lows 0, 2, 0 the counts {0, 2, 0, 1} become {0, 2, 2, 3}, and placing moves them
  // to the ends {2, 2, 3, 3}.
  for (const Found& f : raw_) ++starts_[f.low + 1];
  for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
  bucketed_.resize(raw_.size());
  for (const Found& f : raw_) bucketed_[starts_[f.low]++] = f;
  found_.clear();
  std::size_t begin = 0;
  for (std::size_t b = 0; b < entries_.size(); ++b) {
    std::size_t end = starts_[b];  // after placing, starts_[b] is the end of bucket b
    for (std::size_t x = begin + 1; x < end; ++x) {
      Found v = bucketed_[x];
      std::size_t y = x;
      for (; y > begin && v.high < bucketed_[y - 1].high; --y) bucketed_[y] = bucketed_[y - 1];
      bucketed_[y] = v;
    }
    for (std::size_t x = begin; x < end; ++x) found_.push_back({entries_[bucketed_[x].low].id, entries_[bucketed_[x].high].id});
    begin = end;
  }
}

void HitAreaSpace::detect() {
  // Most scenes have no hit areas; their step should cost nothing.
  if (entries_.empty() && pairs_.empty()) return;
  compact();
  readRects();
  sweep();
  auto areaOf = [this](std::uint64_t id) -> core::Ref<HitArea> {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? it->area : core::Ref<HitArea>{};
  };
  diffPairs(pairs_, found_, areaOf, events_);
  pairs_.swap(found_);
}

void HitAreaSpace::deliver() {
  if (events_.empty()) return;
  std::vector<Event> events;
  // Handlers may cause new events; those go into the emptied events_ and leave this loop alone.
  events.swap(events_);
  for (const Event& e : events) {
    send(e, true);
    send(e, false);
  }
}

void HitAreaSpace::send(const Event& e, bool firstSide) {
  // Ids are compared besides the refs, because an earlier handler may have switched an area off
  // and on again, which gives it a new id.
  auto holds = [&e] {
    HitArea* a = e.a.get();
    HitArea* b = e.b.get();
    return a != nullptr && b != nullptr && a->id_ == e.pair.a && b->id_ == e.pair.b &&
           !leaving(a->object()) && !leaving(b->object());
  };
  if (!holds()) return;
  HitArea* self = firstSide ? e.a.get() : e.b.get();
  HitArea* other = firstSide ? e.b.get() : e.a.get();
  notifyListeners<HitAreaListener>(
      self->object(), holds,
      [&](HitAreaListener& l) { e.starts ? l.onTouchBegin(*other) : l.onTouchEnd(*other); },
      e.starts ? "onTouchBegin" : "onTouchEnd");
}

}  // namespace tolvi::physics::detail
