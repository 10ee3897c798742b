'use strict';
// The command line: the options every scripted server shares (common/options.js) and Chowka
// Bara's own. Every option but --port, --pace and --demo can also be changed over stdin.

const common = require('../../common/options');
const scenarios = require('./scenarios');
const { TABLES } = require('./settings');

const USAGE = `usage: node chowka_bara/server.js [options]
${common.sharedUsage(TABLES)}
  --scenario NAME          ${scenarios.NAMES.join(' | ')}
  --seed N --seat N --players 2|4 --join create|join --fill N --throws 3,4,2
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
