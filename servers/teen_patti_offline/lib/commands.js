'use strict';
// The server's own stdin commands, beside the shared fault commands.

const output = require('../../common/output');
const { needsClient } = require('../../common/control');
const { applyChanges } = require('../../common/settings');
const { DEFAULT_SETTINGS, TABLES } = require('./settings');

const COMMANDS = {
  // Any message {"en", "data"} on the event `event` (default: its en), or a raw `text` on `event`.
  push(game, { message, event, text }) {
    if (text !== undefined) {
      if (typeof event !== 'string') return { error: 'push with "text" needs "event"' };
      return needsClient(game) || (game.link.emitRaw(event, [text]), output.line({ event: 'sent', name: event, raw: true }), {});
    }
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"en": NAME, ...} or "event" and "text"' };
    const name = event || message.en;
    if (typeof name !== 'string') return { error: 'push needs "event" when the message has no "en"' };
    return needsClient(game) || (game.link.send(message, name), {});
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes, { choices: TABLES.choices });
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ connected: game.link.connected, signUps: game.signUps, heartbeats: game.heartbeats }),
};

module.exports = { COMMANDS };
