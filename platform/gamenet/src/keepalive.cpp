/*
 * Sends a ping per interval when canSend allows it. cycle() adds one to waiting and flush() pays
 * it off, with polling_ keeping a single frame poll pending.
 */
#include "tolvi/gamenet/keepalive.h"

#include <utility>

namespace tolvi::gamenet {

Keepalive::Keepalive(core::Engine& engine, KeepaliveSettings s) : settings(std::move(s)), timer_(engine) {}

void Keepalive::start() {
  stop();
  cycle(timer_.begin());
}

void Keepalive::stop() {
  timer_.end();
  waiting = 0;
  polling_ = false;
}

void Keepalive::cycle(std::uint64_t run) {
  ++waiting;
  flush(run);
  if (!timer_.current(run)) return;
  timer_.after(settings.clock, settings.interval, run, [this, run] { cycle(run); });
}

void Keepalive::flush(std::uint64_t run) {
  while (waiting > 0 && (!canSend || canSend())) {
    --waiting;
    if (sendPing) sendPing();
    // sendPing may stop or restart the keepalive, and the old run must not spend the new one's
    // waiting pings.
    if (!timer_.current(run)) return;
  }
  // With holdWhileDown, three blocked cycles leave waiting at 3 and all three pings go out
  // together later; without it they are dropped.
  if (!settings.holdWhileDown) waiting = 0;
  if (waiting == 0 || polling_) return;
  // Waiting pings look at the connection once a frame.
  polling_ = true;
  timer_.after(settings.clock, 0, run, [this, run] {
    polling_ = false;
    flush(run);
  });
}

}  // namespace tolvi::gamenet
