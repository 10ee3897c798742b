'use strict';
// The command line. Every option but --port, --pace and --demo can also be changed later over
// stdin (commands "scenario", "timers", "set", "heartbeat", "signup").

const { createConfig, applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');
const scenarios = require('./scenarios');
const modes = require('./modes');

const USAGE = `usage: node call_break/server.js [options]
  --port N                 listen on 127.0.0.1:N (0: a free port); prints "LISTENING <port>"
  --scenario NAME          ${scenarios.NAMES.join(' | ')}
  --demo                   human pace, forgiving, bots that vary their thinking time
  --pace human|fast        every delay at its human length, or 10 ms (the client's turns stay human)
  --timer NAME=MS[,...]    set delays in ms (repeatable): ${Object.keys(HUMAN_TIMERS).join(', ')}
  --set NAME=VALUE[,...]   set settings (repeatable): ${Object.keys(DEFAULT_SETTINGS).filter((n) => n !== 'scenario').join(', ')}
  --seed N --seat N --dealer N --rounds N --form string|object --via signup|message
  --bid-order together|sequential
                           shorthands of --set
  --heartbeat answer|slow:MS|silent
  --signup answer|delay:MS|never|refuse:CODE
  --help`;

const SHORTHANDS = {
  '--seed': 'seed', '--seat': 'seat', '--dealer': 'dealer', '--rounds': 'rounds',
  '--form': 'form', '--via': 'via', '--bid-order': 'bidOrder',
};

function pairs(textValue) {
  const out = {};
  for (const item of String(textValue).split(',')) {
    const at = item.indexOf('=');
    if (at > 0) out[item.slice(0, at)] = item.slice(at + 1);
    else out[item] = undefined;
  }
  return out;
}

// Returns {port, config, heartbeat, signup, help} or throws an Error naming the bad option.
function parseOptions(argv) {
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
  const config = createConfig({ pace: flags.demo ? 'human' : flags.pace, demo: flags.demo });
  const result = { port: flags.port, help: flags.help, config, heartbeat: null, signup: null };
  for (const [name, given] of steps) {
    let problems = [];
    if (name === '--timer') problems = applyChanges(config.timers, HUMAN_TIMERS, pairs(given));
    else if (name === '--set') problems = applyChanges(config.settings, DEFAULT_SETTINGS, pairs(given));
    else if (SHORTHANDS[name]) problems = applyChanges(config.settings, DEFAULT_SETTINGS, { [SHORTHANDS[name]]: given });
    else if (name === '--scenario') {
      if (!scenarios.isScenario(given)) problems = [`scenario is one of ${scenarios.NAMES.join(', ')}`];
      else config.settings.scenario = given;
    } else if (name === '--heartbeat') {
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

module.exports = { parseOptions, USAGE };
