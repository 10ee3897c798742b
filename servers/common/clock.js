'use strict';
// The table's timers. Each timer has a kind (a timer name of the settings) so that its length
// comes from the settings when it is armed. A clock may run in virtual time: timers then fire in
// due order at once, with lengths of the caller's choosing, which is how a table is brought to a
// given state before a client sees it.
//
// In real time every timer armed in one turn of the event loop counts from the same instant, so
// that a shorter timer armed just after a longer one is still due first however the process is
// scheduled meanwhile (a bot's 1 ms move never loses to the 5 ms turn armed before it).

class Clock {
  constructor(realLength) {
    this.realLength = realLength; // (kind) → ms
    this.virtualLength = null; // (kind) → ms, while virtual
    this.virtualNow = 0;
    this.entries = new Map();
    this.nextId = 1;
    this.instant = null; // the real instant of the current turn of the event loop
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
    if (!this.virtual) this.arm(entry, length);
    return id;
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
    return entry ? Math.max(0, entry.due - this.now()) : 0;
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
      this.arm(entry, length);
    }
  }
}

module.exports = { Clock };
