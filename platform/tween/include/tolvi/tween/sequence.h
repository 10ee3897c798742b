#pragma once
// Sequences: tweens, intervals and callbacks placed on one timeline.
//
// Rules of the facility:
// - append puts a tween at the current end; join at the start of the tween placed last; insert at
//   a time from the sequence's start. A placed tween takes its delay and its passes with it, so
//   configure it first; an endless tween counts as one pass. Only tweens that have not had an
//   update yet and belong to no other sequence can be placed; a zero-duration tween placed in a
//   sequence gives back its creation-time value and takes effect when the sequence reaches it.
// - A sequence is built before its first update and before it is placed in another sequence;
//   placing anything later is refused.
// - Callbacks at a point run when the timeline passes the point going forwards. Placed tweens'
//   onStart, onUpdate and onComplete run as the timeline plays them forwards; their onKill runs
//   when the sequence ends, before the sequence's own onKill. Yoyo passes play the placed tweens
//   backwards without callbacks. Incremental loops replay a sequence like Restart.
// - Killing or completing a sequence kills its tweens; a placed tween whose target is destroyed
//   drops out silently and the sequence goes on. killTarget finds a sequence by its own target
//   (setTarget), never by the targets of the tweens inside it.

#include <functional>

#include "tolvi/tween/tween.h"

namespace tolvi::tween {

class Sequence : public TweenChain<Sequence> {
 public:
  using TweenChain::TweenChain;

  Sequence& append(const TweenHandle& tween);
  Sequence& join(const TweenHandle& tween);
  Sequence& insert(double at, const TweenHandle& tween);
  Sequence& appendInterval(double seconds);
  Sequence& prependInterval(double seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(double at, std::function<void()> fn);
};

// A new empty sequence on the current tween manager.
Sequence sequence(TweenTarget target = {});

}  // namespace tolvi::tween
