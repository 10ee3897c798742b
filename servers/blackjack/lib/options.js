'use strict';
// The command line: the options every scripted server shares (common/options.js) and
// Blackjack's own. Every option but --port, --pace and --demo can also be changed later over
// stdin (commands "scenario", "timers", "set", "heartbeat", "signup").

const common = require('../../common/options');
const scenarios = require('./scenarios');
const { TABLES } = require('./settings');

const USAGE = `usage: node blackjack/server.js [options]
${common.sharedUsage(TABLES)}
  --scenario NAME          ${scenarios.NAMES.join(' | ')}
  --seed N --seat N --players N
                           shorthands of --set`;

const OPTIONS = {
  '--scenario': (given, config) => {
    if (!scenarios.isScenario(given)) return [`scenario is one of ${scenarios.NAMES.join(', ')}`];
    config.settings.scenario = given;
    return [];
  },
};

function parseOptions(argv) {
  return common.parseOptions(argv, { ...TABLES, options: OPTIONS });
}

module.exports = { parseOptions, USAGE };
