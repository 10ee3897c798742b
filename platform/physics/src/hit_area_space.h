#pragma once
// The 2D half of the world: hit areas by the order they entered, their rects of the last step, the
// pairs touching after it, and the events it found.

#include <cstdint>
#include <vector>

#include "contact_pairs.h"
#include "tolvi/core/placement_stamp.h"
#include "tolvi/core/ref.h"
#include "tolvi/physics/hit_area.h"
#include "tolvi/ui/rect_transform.h"

namespace tolvi::physics::detail {

class HitAreaSpace {
 public:
  explicit HitAreaSpace(PhysicsWorld& world) : world_(world) {}
  ~HitAreaSpace();
  HitAreaSpace(const HitAreaSpace&) = delete;
  HitAreaSpace& operator=(const HitAreaSpace&) = delete;

  void add(HitArea& area);
  void remove(HitArea& area);
  // Reads the rects and finds what began and ended touching.
  void detect();
  // Sends the events `detect` found.
  void deliver();
  std::size_t size() const { return entries_.size() - dead_; }

 private:
  struct Entry {
    std::uint64_t id;
    core::Ref<HitArea> area;
    core::Ref<ui::RectTransform> rect;
    ui::Rect screen{};
    float key;  // left edge, +inf when the area touches nothing
    // What the screen rect was read from: the local rect and the placement of its object.
    ui::Rect local{};
    core::PlacementStamp placed;
    bool seenThroughCamera = false;  // on a world canvas: read at every step
    bool read = false;
  };
  struct Found {
    std::uint32_t low, high;  // entry indexes, low < high
  };
  using Event = ContactEvent<HitArea>;
  void compact();
  void readRects();
  static bool unchanged(Entry& entry, const ui::RectTransform& rect);
  void sweep();
  void send(const Event& event, bool firstSide);

  PhysicsWorld& world_;
  std::vector<Entry> entries_;        // by id
  std::vector<std::uint32_t> order_;  // indexes of entries_ by left edge
  bool orderStale_ = true;
  std::size_t dead_ = 0;
  std::uint64_t nextId_ = 1;
  std::vector<IdPair> pairs_;  // touching after the last step, sorted
  std::vector<Found> raw_;
  std::vector<Found> bucketed_;
  std::vector<std::uint32_t> starts_;
  std::vector<IdPair> found_;
  std::vector<Event> events_;
};

}  // namespace tolvi::physics::detail
