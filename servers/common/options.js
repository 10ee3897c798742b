'use strict';
// The command line every scripted game server shares:
//   --port N                 listen on 127.0.0.1:N (0: a free port); prints "LISTENING <port>"
//   --demo                   the game's demo (human pace) for a person at the real window
//   --pace human|fast        every delay at its human length, or 10 ms (the client's turns stay human)
//   --timer NAME=MS[,...]    delays (repeatable)
//   --set NAME=VALUE[,...]   settings (repeatable)
//   --heartbeat answer|slow:MS|silent
//   --signup answer|delay:MS|never|refuse:CODE
//   --help
// and the game's own: shorthands of --set (`tables.shorthands`: {"--seed": "seed"}) and options
// with a handler (`tables.options`: {"--scenario": (value, config) => [problems]}).

const { createConfig, applyChanges } = require('./settings');
const modes = require('./modes');

function pairs(textValue) {
  const out = {};
  for (const item of String(textValue).split(',')) {
    const at = item.indexOf('=');
    if (at > 0) out[item.slice(0, at)] = item.slice(at + 1);
    else out[item] = undefined;
  }
  return out;
}

// The usage lines of the shared options, for a game's own usage text.
function sharedUsage(tables) {
  const settingNames = Object.keys(tables.defaultSettings).filter((name) => !(tables.hiddenSettings || []).includes(name));
  return [
    '  --port N                 listen on 127.0.0.1:N (0: a free port); prints "LISTENING <port>"',
    `  --demo                   ${(tables.demo && tables.demo.usage) || 'human pace and the demo settings'}`,
    '  --pace human|fast        every delay at its human length, or 10 ms (the client\'s turns stay human)',
    `  --timer NAME=MS[,...]    set delays in ms (repeatable): ${Object.keys(tables.humanTimers).join(', ')}`,
    `  --set NAME=VALUE[,...]   set settings (repeatable): ${settingNames.join(', ')}`,
    '  --heartbeat answer|slow:MS|silent',
    '  --signup answer|delay:MS|never|refuse:CODE',
    '  --help',
  ].join('\n');
}

// Returns {port, help, config: {timers, settings}, heartbeat, signup} (the two modes null when not
// given) or throws an Error naming the bad option.
function parseOptions(argv, tables) {
  const flags = { port: 0, pace: 'human', demo: false, help: false };
  const steps = [];
  for (let i = 0; i < argv.length; i += 1) {
    const name = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${name} needs a value`);
      i += 1;
      return argv[i];
    };
    if (name === '--help') flags.help = true;
    else if (name === '--demo') flags.demo = true;
    else if (name === '--port') flags.port = Number(value());
    else if (name === '--pace') flags.pace = value();
    else steps.push([name, value()]);
  }
  if (!Number.isInteger(flags.port) || flags.port < 0 || flags.port > 65535) throw new Error('--port needs 0..65535');
  if (!['human', 'fast'].includes(flags.pace)) throw new Error('--pace is human or fast');
  const config = createConfig(tables, { pace: flags.pace, demo: flags.demo });
  const rules = { choices: tables.choices, minimum: tables.minimum };
  const result = { port: flags.port, help: flags.help, config, heartbeat: null, signup: null };
  const shorthands = tables.shorthands || {};
  const options = tables.options || {};
  for (const [name, given] of steps) {
    let problems = [];
    if (name === '--timer') problems = applyChanges(config.timers, tables.humanTimers, pairs(given));
    else if (name === '--set') problems = applyChanges(config.settings, tables.defaultSettings, pairs(given), rules);
    else if (shorthands[name]) problems = applyChanges(config.settings, tables.defaultSettings, { [shorthands[name]]: given }, rules);
    else if (options[name]) problems = options[name](given, config);
    else if (name === '--heartbeat') {
      const { value, error } = modes.heartbeatMode(modes.fromText(given, () => 'ms'));
      if (error) problems = [error];
      result.heartbeat = value;
    } else if (name === '--signup') {
      const { value, error } = modes.signUpMode(modes.fromText(given, (mode) => (mode === 'refuse' ? 'code' : 'ms')));
      if (error) problems = [error];
      result.signup = value;
    } else problems = [`unknown option ${name}`];
    if (problems.length) throw new Error(`${name} ${given}: ${problems.join('; ')}`);
  }
  return result;
}

module.exports = { parseOptions, sharedUsage, pairs };
