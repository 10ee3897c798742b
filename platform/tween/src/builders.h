#pragma once

#include <cmath>
#include <memory>

#include "tolvi/tween/value_tweens.h"
#include "value_node.h"

namespace tolvi::tween::detail {

template <class T>
std::shared_ptr<ValueNode<T>> makeNode(Getter<T> get, Setter<T> set, T end, double duration,
                                       TweenTarget target) {
  auto node = std::make_shared<ValueNode<T>>();
  node->get = std::move(get);
  node->set = std::move(set);
  node->endValue = end;
  node->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  node->target = std::move(target);
  return node;
}

template <class T>
Tween start(std::shared_ptr<ValueNode<T>> node) {
  return Tween(launch(std::move(node)));
}

}  // namespace tolvi::tween::detail
