'use strict';
// The table's timers. Each timer has a kind (a timer name of the settings) so that its length
// comes from the settings when it is armed. A clock may run in virtual time: timers then fire in
// due order at once, with lengths of the caller's choosing, which is how a table is brought to a
// given state before a client sees it.
//
// In real time every timer armed in one turn of the event loop counts from the same instant, so
// that a shorter timer armed just after a longer one is still due first however the process is
// scheduled meanwhile (a bot's 1 ms move never loses to the 5 ms turn armed before it).
//
// A test that must see a state before a timer fires holds the timer's kind (`hold`): its timers
// then wait, whatever their length, until `fire` runs the earliest of them or `release` runs them
// all (in due order) and lets the kind run again. `remaining` of a held timer counts its length
// as armed, so a snapshot taken meanwhile still tells its time left.

class Clock {
  constructor(realLength) {
    this.realLength = realLength; // (kind) → ms
    this.virtualLength = null; // (kind) → ms, while virtual
    this.virtualNow = 0;
    this.entries = new Map();
    this.nextId = 1;
    this.instant = null; // the real instant of the current turn of the event loop
    this.held = new Set();
  }

  get virtual() {
    return this.virtualLength !== null;
  }

  now() {
    if (this.virtual) return this.virtualNow;
    if (this.instant === null) {
      this.instant = Date.now();
      queueMicrotask(() => { this.instant = null; });
    }
    return this.instant;
  }

  length(kind) {
    return this.virtual ? this.virtualLength(kind) : this.realLength(kind);
  }

  // Arms a timer of `kind`, `factor` times its length (or exactly `ms`); returns its id.
  after(kind, fn, { factor = 1, ms } = {}) {
    const id = this.nextId;
    this.nextId += 1;
    const length = ms !== undefined ? ms : this.length(kind) * factor;
    const entry = { id, kind, fn, due: this.now() + length, handle: null };
    this.entries.set(id, entry);
    if (this.held.has(kind)) entry.heldLeft = length;
    else if (!this.virtual) this.arm(entry, length);
    return id;
  }

  hold(kind) {
    this.held.add(kind);
    for (const entry of this.pendingOf(kind)) {
      if (entry.handle) clearTimeout(entry.handle);
      entry.handle = null;
      if (entry.heldLeft === undefined) entry.heldLeft = Math.max(0, entry.due - this.now());
    }
  }

  // The held timers of the kind run now, earliest first; the kind runs by itself again.
  release(kind) {
    this.held.delete(kind);
    for (const entry of this.pendingOf(kind)) this.runNow(entry.id);
  }

  // The earliest pending timer of the kind runs now; false when none is pending.
  fire(kind) {
    const [first] = this.pendingOf(kind);
    if (!first) return false;
    this.runNow(first.id);
    return true;
  }

  pendingOf(kind) {
    return [...this.entries.values()].filter((entry) => entry.kind === kind).sort((a, b) => a.due - b.due || a.id - b.id);
  }

  runNow(id) {
    const entry = this.entries.get(id);
    if (!entry) return;
    if (entry.handle) clearTimeout(entry.handle);
    this.entries.delete(id);
    entry.fn();
  }

  // Node drains its timer lists one duration at a time, so two overdue timers of different
  // lengths may fire out of order; each firing first runs whatever else is due, earliest first.
  arm(entry, length) {
    entry.handle = setTimeout(() => this.fireDue(entry), Math.max(0, length));
  }

  fireDue(entry) {
    if (!this.entries.has(entry.id)) return;
    for (;;) {
      let next = null;
      for (const candidate of this.entries.values()) {
        if (candidate.handle === null || candidate.due > entry.due) continue;
        if (next === null || candidate.due < next.due || (candidate.due === next.due && candidate.id < next.id)) next = candidate;
      }
      if (next === null) return;
      clearTimeout(next.handle);
      this.entries.delete(next.id);
      next.fn();
      if (next === entry) return;
    }
  }

  cancel(id) {
    const entry = this.entries.get(id);
    if (!entry) return;
    if (entry.handle) clearTimeout(entry.handle);
    this.entries.delete(id);
  }

  cancelAll() {
    for (const id of [...this.entries.keys()]) this.cancel(id);
  }

  remaining(id) {
    const entry = this.entries.get(id);
    if (!entry) return 0;
    if (entry.heldLeft !== undefined) return entry.heldLeft;
    return Math.max(0, entry.due - this.now());
  }

  startVirtual(virtualLength) {
    this.cancelAll();
    this.virtualLength = virtualLength;
    this.virtualNow = 0;
  }

  // Fires timers in due order until `reached()` holds; false when the timers ran out first.
  runUntil(reached, maxSteps = 100000) {
    for (let step = 0; step < maxSteps; step += 1) {
      if (reached()) return true;
      let next = null;
      for (const entry of this.entries.values()) {
        if (next === null || entry.due < next.due) next = entry;
      }
      if (next === null) return false;
      this.entries.delete(next.id);
      this.virtualNow = next.due;
      next.fn();
    }
    return reached();
  }

  // Back to real time: each pending timer restarts with `lengthOf(entry)` ms, or its kind's full
  // real length when that gives undefined; a timer for which it gives null is dropped.
  startReal(lengthOf = () => undefined) {
    this.virtualLength = null;
    for (const entry of [...this.entries.values()]) {
      const given = lengthOf(entry);
      if (given === null) {
        this.entries.delete(entry.id);
        continue;
      }
      const length = given !== undefined ? given : this.realLength(entry.kind);
      entry.due = this.now() + length;
      if (this.held.has(entry.kind)) entry.heldLeft = length;
      else this.arm(entry, length);
    }
  }
}

module.exports = { Clock };
