'use strict';
// The table's timers, by kind. A test that must see a state before a timer fires holds that kind
// (`hold`): its timers then wait until `release` (or `fire`) runs them, whatever their length.

class Timers {
  constructor() {
    this.entries = new Map();
    this.held = new Set();
    this.nextId = 1;
  }

  after(kind, ms, fn) {
    const id = this.nextId;
    this.nextId += 1;
    const entry = { id, kind, fn, due: Date.now() + Math.max(0, ms), handle: null };
    this.entries.set(id, entry);
    if (!this.held.has(kind)) this.arm(entry);
    return id;
  }

  arm(entry) {
    entry.handle = setTimeout(() => this.run(entry.id), Math.max(0, entry.due - Date.now()));
  }

  run(id) {
    const entry = this.entries.get(id);
    if (!entry) return;
    if (entry.handle) clearTimeout(entry.handle);
    this.entries.delete(id);
    entry.fn();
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
    return entry ? Math.max(0, entry.due - Date.now()) : 0;
  }

  pending(kind) {
    return [...this.entries.values()].filter((e) => e.kind === kind).sort((a, b) => a.due - b.due);
  }

  hold(kind) {
    this.held.add(kind);
    for (const entry of this.pending(kind)) {
      if (entry.handle) clearTimeout(entry.handle);
      entry.handle = null;
    }
  }

  // Held timers of the kind run now, in due order; the kind is no longer held.
  release(kind) {
    this.held.delete(kind);
    for (const entry of this.pending(kind)) this.run(entry.id);
  }

  // The earliest pending timer of the kind runs now; false when there is none.
  fire(kind) {
    const [first] = this.pending(kind);
    if (!first) return false;
    this.run(first.id);
    return true;
  }
}

module.exports = { Timers };
