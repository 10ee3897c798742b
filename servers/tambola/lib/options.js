'use strict';
// The command line of the scripted Tambola server: the shared options and --scenario.

const common = require('../../common/options');
const { TABLES, SCENARIOS } = require('./settings');

const USAGE = `usage: node tambola/server.js [options]
${common.sharedUsage(TABLES)}
  --seed N                 the tickets' and balls' seed
  --scenario NAME          the first sign-up's table: ${SCENARIOS.join(', ')}`;

function parseOptions(argv) {
  let scenario = 'main';
  const tables = {
    ...TABLES,
    options: {
      '--scenario': (value) => {
        if (!SCENARIOS.includes(value)) return [`scenario is one of ${SCENARIOS.join(', ')}`];
        scenario = value;
        return [];
      },
    },
  };
  const options = common.parseOptions(argv, tables);
  options.scenario = scenario;
  return options;
}

module.exports = { parseOptions, USAGE };
