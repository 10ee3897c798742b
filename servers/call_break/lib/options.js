'use strict';
// The command line: the options every scripted server shares (common/options.js) and Call
// Break's own. Every option but --port, --pace and --demo can also be changed later over stdin
// (commands "scenario", "timers", "set", "heartbeat", "signup").

const common = require('../../common/options');
const scenarios = require('./scenarios');
const { TABLES } = require('./settings');

const USAGE = `usage: node call_break/server.js [options]
${common.sharedUsage(TABLES)}
  --scenario NAME          ${scenarios.NAMES.join(' | ')}
  --seed N --seat N --dealer N --rounds N --form string|object --via signup|message
  --bid-order together|sequential
                           shorthands of --set`;

const OPTIONS = {
  '--scenario': (given, config) => {
    if (!scenarios.isScenario(given)) return [`scenario is one of ${scenarios.NAMES.join(', ')}`];
    config.settings.scenario = given;
    return [];
  },
};

// Returns {port, config, heartbeat, signup, help} or throws an Error naming the bad option.
function parseOptions(argv) {
  return common.parseOptions(argv, { ...TABLES, options: OPTIONS });
}

module.exports = { parseOptions, USAGE };
