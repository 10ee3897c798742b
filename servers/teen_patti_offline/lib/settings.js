'use strict';
// The scripted server's delays (milliseconds) and settings, in the tables of common/settings.js.

const HUMAN_TIMERS = {
  pingInterval: 25000,
  pingTimeout: 20000,
};

const DEFAULT_SETTINGS = {
  token: '', // the handshake token a connection must carry; empty: any non-empty token
  lobbyId: '', // the handshake lobby id it must carry; empty: any non-empty id
  chips: 5000, // the chips of the sign-up answer
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: {},
  shorthands: {},
  demo: {
    usage: 'answers every sign-up and heartbeat at once',
    settings: {},
    timers: {},
  },
};

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES };
