/*
 * Builds value nodes and hands them over to run: makeNodeOf allocates and fills a node, makeNode
 * adds its getter and setter, and start passes the finished node to launch.
 */
#pragma once

#include <cmath>
#include <memory>
#include <utility>

#include "node_memory.h"
#include "tolvi/tween/value_tweens.h"
#include "value_node.h"

namespace tolvi::tween::detail {

// A node of kind N (a value node) with its end, duration and target set.
template <class N, class T, class... Args>
std::shared_ptr<N> makeNodeOf(T end, double duration, TweenTarget target, Args&&... args) {
  auto node = std::allocate_shared<N>(NodeAllocator<N>{}, std::forward<Args>(args)...);
  node->endValue = end;
  // NaN, infinite, zero and negative durations all become 0, which makes a tween of a single pass;
  // 2.5 stays 2.5.
  node->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  node->target = std::move(target);
  return node;
}

template <class T>
std::shared_ptr<ValueNode<T>> makeNode(Getter<T> get, Setter<T> set, T end, double duration,
                                       TweenTarget target) {
  auto node = makeNodeOf<ValueNode<T>>(end, duration, std::move(target));
  node->get = std::move(get);
  node->set = std::move(set);
  return node;
}

template <class N>
Tween start(std::shared_ptr<N> node) {
  return launch(std::move(node));
}

}  // namespace tolvi::tween::detail
