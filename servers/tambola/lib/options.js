'use strict';
// The command line of the scripted Tambola server.

const { HUMAN_TIMERS, FAST_TIMERS, DEFAULT_SETTINGS, applyChanges } = require('./settings');

const USAGE = `usage: node tambola/server.js [--port N] [--demo] [--pace human|fast] [--scenario NAME]
  [--timer NAME=MS[,NAME=MS...]] [--set NAME=VALUE[,...]] [--seed N]
  [--heartbeat answer|slow:MS|silent]`;

function pairs(text) {
  const out = {};
  for (const part of String(text).split(',')) {
    if (!part) continue;
    const at = part.indexOf('=');
    if (at < 0) throw new Error(`"${part}" is no NAME=VALUE`);
    out[part.slice(0, at)] = part.slice(at + 1);
  }
  return out;
}

function parseOptions(argv) {
  const o = { port: 0, demo: false, pace: 'human', scenario: 'main', timerChanges: [], settingChanges: [], heartbeat: null, help: false };
  for (let i = 0; i < argv.length; i += 1) {
    const arg = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${arg} needs a value`);
      i += 1;
      return argv[i];
    };
    switch (arg) {
      case '--port': o.port = Number(value()); break;
      case '--demo': o.demo = true; break;
      case '--pace': o.pace = value(); break;
      case '--scenario': o.scenario = value(); break;
      case '--timer': o.timerChanges.push(pairs(value())); break;
      case '--set': o.settingChanges.push(pairs(value())); break;
      case '--seed': o.settingChanges.push({ seed: value() }); break;
      case '--heartbeat': o.heartbeat = value(); break;
      case '--help': o.help = true; break;
      default: throw new Error(`unknown option ${arg}`);
    }
  }
  if (!['human', 'fast'].includes(o.pace)) throw new Error('--pace is human or fast');
  const timers = { ...(o.pace === 'fast' && !o.demo ? FAST_TIMERS : HUMAN_TIMERS) };
  const settings = { ...DEFAULT_SETTINGS };
  if (o.demo) Object.assign(settings, { bots: 5, leaveAfterGame: false });
  for (const changes of o.timerChanges) {
    const problems = applyChanges(timers, HUMAN_TIMERS, changes);
    if (problems.length) throw new Error(problems.join('; '));
  }
  for (const changes of o.settingChanges) {
    const problems = applyChanges(settings, DEFAULT_SETTINGS, changes);
    if (problems.length) throw new Error(problems.join('; '));
  }
  o.timers = timers;
  o.settings = settings;
  return o;
}

module.exports = { parseOptions, USAGE };
